/*
 * Draws the table that lies behind a card room's own layout and carries out small shared tasks
 * around a game. The waiting status and the money copy both ask RoomSeats::seatOf for the local
 * player's index first and do nothing when it is -1, which also keeps their access to the list
 * within bounds.
 */
#include "games/cards/RoomTable.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "games/cards/RoomJoin.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomSeats.h"
#include "games/cards/StartWidgets.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace cards {

void buildTable(engine::Node* room, int moneyType, const std::string& markPicture, TablePlace place) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);

  engine::Sprite* background = spriteOrEmpty(moneyType == 1 ? "TaLa_Bg_Vip.png" : "TaLa_Bg_Normal.png");
  const engine::Size picture = background->getContentSize();
  // spriteOrEmpty gives a zero size for a missing picture, which would divide by zero here. The
  // axes scale apart: a 1000 x 500 picture on 1280 x 720 gets 1.28 and 1.44.
  if (picture.width > 0 && picture.height > 0)
    background->setScale(visible.width / picture.width, visible.height / picture.height);
  background->setPosition(centre);
  // The three pieces share z-order -1, so the order of adding decides what covers what:
  // background, table, then mark.
  room->addChild(background, -1);

  engine::ui::Scale9Sprite* table =
      engine::ui::Scale9Sprite::createWithSpriteFrameName("table_rectangle.png");
  // The same fallback as spriteOrEmpty, which makes plain sprites only; the calls below need a
  // node.
  if (!table) table = engine::ui::Scale9Sprite::create();
  table->setContentSize(engine::Size(827, 511));
  table->setScale(scaled);
  if (place == TablePlace::WINDOW) {
    // The window's size is used without the visible origin, so the two places differ where the
    // visible area is smaller than the window.
    const engine::Size win = director->getWinSize();
    table->setPosition(0.5f * win.width, 0.55f * win.height);
  } else {
    table->setPosition(origin.x + 0.5f * visible.width, origin.y + 0.55f * visible.height);
  }
  room->addChild(table, -1);

  engine::Sprite* mark = spriteOrEmpty(markPicture);
  mark->setScale(scaled);
  mark->setPosition(centre);
  room->addChild(mark, -1);
}

engine::Vec2 seatPlace(int seat) {
  static const engine::Vec2 places[kRoomSeats] = {
      {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.5688f, 0.8677f}, {0.0657f, 0.6086f}};
  // A seat outside 0 to 3 gives (0, 0) instead of reading past the table.
  return seat >= 0 && seat < kRoomSeats ? places[seat] : engine::Vec2();
}

void showWaitingStatus(StartWidgets& start, const RoomSeats& seats, PlayerManager& players,
                       int64_t myPlayerId, int countDown) {
  const int mine = seats.seatOf(players, myPlayerId);
  if (mine < 0) return;
  // Ownership comes from the local player's own list entry, so it follows the latest list.
  const bool owner = players.getListPlayers()[static_cast<size_t>(mine)]->isRoomOwner();
  start.update(owner, players.getTotalUsers(), countDown);
}

void storeMyShownMoney(const RoomSeats& seats, PlayerManager& players, int64_t myPlayerId,
                       PublicUserProfile* stored) {
  const int mine = seats.seatOf(players, myPlayerId);
  if (mine < 0 || !stored) return;
  PublicUserProfile* shown = players.getListPlayers()[static_cast<size_t>(mine)]->getUserProfile();
  if (!shown) return;
  // Money goes from the list to the stored profile here, the reverse of RoomSeats::refreshMyMoney.
  stored->setCurrentMoney(MONEY_TYPE_ZUBO, shown->getTotalZubo());
  stored->setCurrentMoney(MONEY_TYPE_CHIP, shown->getTotalChip());
}

void sendDealAnalytics(const char* screenName, const RoomJoin& join, int activeSeats) {
  // Money type 1 and price 500 give "VIP_500". With four active seats the first event is labelled
  // "Players_4" with value 1, the second "ActivePlayer" with value 4.
  const std::string action =
      format("%s_%i", join.moneyType == 1 ? "VIP" : "Basic", static_cast<int>(join.room.price));
  NativeHelper::sendGoogleAnalyticsEvent(screenName, action.c_str(),
                                         format("Players_%i", activeSeats).c_str(), 1);
  NativeHelper::sendGoogleAnalyticsEvent(screenName, action.c_str(), "ActivePlayer", activeSeats);
}

}  // namespace cards
