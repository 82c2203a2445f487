/*
 * Ties one screen to the Tài Xỉu overlay. An event is logged, read into the record that all
 * screens share, and then shown on whichever of the open table and the floating icon the screen
 * has. Between events a timer hands the same record to both, which keeps the countdown moving. The
 * screen itself holds the icon and the table, and the two lookup helpers give null for an absent
 * one, so each path also works with either missing. The screen reaches these functions through the
 * factory slots filled at the end.
 */
#include "games/taixiu/TaiXiuHosting.h"

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace taixiu {

namespace {

constexpr float kRoomIconScale = 0.6f;
constexpr float kLobbyIconScale = 0.7f;

const char* handlerName(int eventId) {
  switch (eventId) {
    case GAME_EVENT_TAIXIU_GAME_INFO:
      return "onReceivedTaiXiuGameInfo";
    case GAME_EVENT_TAIXIU_BET_INFO:
      return "onReceivedTaiXiuBetInfo";
    case GAME_EVENT_TAIXIU_REFUND_BET:
      return "onReceivedRefundTaiXiuBetInfo";
    case GAME_EVENT_TAIXIU_RESULT:
      return "onReceivedTaiXiuResult";
    case GAME_EVENT_TAIXIU_NEW_GAME:
      return "onReceivedNewTaiXiuGame";
    default:
      return "onReceivedTaiXiuEvent";
  }
}

// A picture missing from the frame cache gives a default Size instead of stopping the placement.
engine::Size pictureSize(const char* name) {
  return engine::SpriteFrameCache::getInstance()->getOriginalSize(name).value_or(engine::Size());
}

// The room registry decides the layout: a layer found there gets the room position, any other
// layer the lobby one.
void placeFloatingIcon(GameBaseLayer* layer, TaiXiuIconSprite* icon) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float top = origin.y + visible.height, right = origin.x + visible.width;
  if (roomRegistry().findByLayer(layer)) {
    // Under the room's chat button, in the right-hand column of the header.
    icon->setScale(kRoomIconScale);
    // The content size does not include the node's scale, so the scale is multiplied in by hand
    // before the height is used for spacing.
    const float iconHeight = icon->getContentSize().height * kRoomIconScale;
    const engine::Size chat = pictureSize("icon_chat.png");
    const float chatCentreY = top - 5 - chat.height / 2;
    // Leaves 40 units between the chat button and the icon. With a chat picture 60 high and a
    // scaled icon 60 high, the chat centre is at top - 35, its bottom edge at top - 65, and the
    // icon's centre at top - 135, which puts the icon's upper edge at top - 105.
    icon->setPosition(right - 10 - chat.width / 2, chatCentreY - chat.height / 2 - 40 - iconHeight / 2);
    return;
  }
  // Under the lobby's header banner and ticker bar, at the right edge.
  icon->setScale(kLobbyIconScale);
  const engine::Size iconSize(icon->getContentSize().width * kLobbyIconScale,
                              icon->getContentSize().height * kLobbyIconScale);
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  // Both pictures are measured at their original size, so their sum is scaled; the gap of 40 below
  // them is not. Heights of 100 and 40 at a scale of 0.5 make a header of 70, and the icon's upper
  // edge lies at top - 110.
  const float header =
      (pictureSize("lobby_banner.png").height + pictureSize("bar_notification.png").height) * scale;
  icon->setPosition(right - 20 * scale - iconSize.width / 2, top - header - 40 - iconSize.height / 2);
}

}  // namespace

TaiXiuIconSprite* floatingIconOf(const GameBaseLayer* layer) {
  // The cast also turns a node of another type into null, so callers need a single check.
  return layer ? dynamic_cast<TaiXiuIconSprite*>(layer->getTaiXiuIcon()) : nullptr;
}

TaiXiuGameLayer* openTableOf(const GameBaseLayer* layer) {
  return layer ? dynamic_cast<TaiXiuGameLayer*>(layer->getTaiXiuLayer()) : nullptr;
}

void createTaiXiuGame(GameBaseLayer* layer) {
  if (!layer) return;
  // The icon is built even when no event has arrived yet and the held record is still null.
  if (!layer->getTaiXiuIcon()) {
    if (TaiXiuIconSprite* icon = TaiXiuIconSprite::create(getHeldGamePlay())) {
      placeFloatingIcon(layer, icon);
      icon->setName(kFloatingIconName);
      layer->addChild(icon, Z_FLOATING_ICON);
      layer->setTaiXiuIcon(icon);
    }
  }
  // Stands outside the icon check, so the refresh is scheduled on each call, also when the icon
  // could not be built.
  layer->schedule([layer](float) { scheduleUpdateTaiXiu(layer); }, kRefreshSeconds, "scheduleUpdateTaiXiu");
}

void scheduleUpdateTaiXiu(GameBaseLayer* layer) {
  TaiXiuGamePlay* held = getHeldGamePlay();
  // Without a held record the icon is left as it is, while the table is still called and receives
  // the null.
  if (TaiXiuIconSprite* icon = floatingIconOf(layer); icon && held) icon->scheduleUpdateGameInfo(held);
  if (TaiXiuGameLayer* table = openTableOf(layer)) table->scheduleUpdateGameInfo(held);
}

void openTaiXiuTable(GameBaseLayer* layer, int roomPrice) {
  // One table per screen: a second request while one is set does nothing.
  if (!layer || layer->getTaiXiuLayer()) return;
  TaiXiuGameLayer* table = TaiXiuGameLayer::create(getHeldGamePlay(), layer, roomPrice);
  if (!table) return;
  layer->addChild(table, Z_TABLE);
  layer->setTaiXiuLayer(table);
}

void updateMyMoneyForTaiXiuGame(GameBaseLayer* layer) {
  if (TaiXiuGameLayer* table = openTableOf(layer)) table->onChangePublicProfileInfo();
}

namespace {

// Event 110: the new game's record goes through the screen's own bet-info handler, then the
// last game's bets go and the open table clears. An unreadable record changes nothing, not
// even the bets.
void startNewGame(GameBaseLayer* layer, const char* text) {
  // Checked before anything else, because the steps below both overwrite the record and clear the
  // bets.
  if (!isReadableGamePlayData(text)) {
    if (layer) layer->showSystemErrorAndLogOut(-1, kUnreadableGameData);
    return;
  }
  if (layer) {
    layer->onReceivedTaiXiuBetInfo(text);
  } else {
    // Without a screen the record is still updated, since the other screens share it.
    parseTaiXiuGamePlayData(text);
  }
  // Must follow the reading: the reset clears the side, bet and dice, including any left from the
  // last game, and the table then starts from the cleared record.
  if (TaiXiuGamePlay* held = getHeldGamePlay()) held->resetGameInfo();
  if (TaiXiuGameLayer* table = openTableOf(layer)) table->startNewGame();
}

}  // namespace

// The layer may be null; the record is then still updated and only the display steps fall away. A
// null text is logged as empty.
void onTaiXiuEvent(GameBaseLayer* layer, int eventId, const char* text) {
  engine::log("%s::%s\n%s", layer ? layer->typeName() : "GameBaseLayer", handlerName(eventId),
              text ? text : "");
  // Handled apart and before applyEvent, because startNewGame does its own reading and checking.
  if (eventId == GAME_EVENT_TAIXIU_NEW_GAME) {
    startNewGame(layer, text);
    return;
  }
  // The record is brought up to date first, so the widgets called below already see the new
  // values.
  EventUpdate update = applyEvent(eventId, text);
  if (!update.readable) {
    if (layer) layer->showSystemErrorAndLogOut(-1, kUnreadableGameData);
    return;
  }
  TaiXiuGameLayer* table = openTableOf(layer);
  TaiXiuIconSprite* icon = floatingIconOf(layer);
  // Game info and bet info make no call to the icon, whose timer picks up the same record within
  // 0.1 s. The refund and the result are lent from the local update, so a widget should take what
  // it needs during the call.
  switch (eventId) {
    case GAME_EVENT_TAIXIU_GAME_INFO:
      if (table) table->updateGameBoardData(getHeldGamePlay());
      break;
    case GAME_EVENT_TAIXIU_BET_INFO:
      if (table) table->updateChangeTotalBetData();
      break;
    case GAME_EVENT_TAIXIU_REFUND_BET:
      if (table) table->onReceivedRefundTaiXiuBetInfo(update.refund.get());
      if (icon) icon->refundMoney(update.refund->getRefund());
      break;
    case GAME_EVENT_TAIXIU_RESULT:
      if (table) table->updateTaiXiuResult(update.result.get());
      if (icon) icon->onReceivedTaiXiuResult(update.result.get());
      break;
    default:
      break;
  }
}

void registerTaiXiuRecords(ScreenFactory& factory) {
  factory.createTaiXiuGame = createTaiXiuGame;
  factory.openTaiXiuTable = openTaiXiuTable;
  factory.updateTaiXiuMoney = updateMyMoneyForTaiXiuGame;
  factory.onTaiXiuEvent = onTaiXiuEvent;
}

}  // namespace taixiu
