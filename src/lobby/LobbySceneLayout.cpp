// The lobby's own nodes: the list of games, and the room tabs with their tiles.
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "framework/lobbykit/LobbyUi.h"
#include "lobby/LobbyScene.h"
#include "lobby/RoomSprite.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/RoomConfig.h"
#include "model/RoomTabConfig.h"

namespace {

// Four columns by two rows. Index 7 is the last that fits, at column 3 and row 1; index 8 would
// read past the row table.
constexpr size_t kGamePlaces = 8;
// Four columns by three rows, so the last place is 11, at column 3 and row 2.
constexpr size_t kRoomPlaces = 12;

}  // namespace

// The order matters: createTableGUI reads the ticker bar's box and the frame's left edge for its
// layout, so the frame's parts must exist first. For the list of games createTableGUI finds no
// game and adds nothing.
void LobbyScene::createGUI() {
  frame.createBackground(-1);
  frame.createHeader();
  if (gameType == GAME_TYPE_NONE) createListGameGUI();
  createTableGUI();
  frame.createFooter(gameType != GAME_TYPE_NONE);
}

void LobbyScene::createListGameGUI() {
  GameSetting* settings = getGameSetting();
  if (!settings) return;
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  static const float kX[] = {0.2f, 0.4f, 0.6f, 0.8f};
  static const float kY[] = {0.65f, 0.3f};
  const std::vector<GameItem*>& games = settings->getListGameItems();
  for (size_t i = 0; i < games.size(); ++i) {
    // A game with status -1 is not drawn, but its place stays empty because positions follow the
    // list index.
    if (games[i]->getStatus() == -1) continue;
    if (i >= kGamePlaces) {
      engine::log("LobbyScene::createListGameGUI - no place for game %zu", i);
      continue;
    }
    engine::Sprite* picture = lobbykit::sprite(games[i]->getImageName());
    // Fills row by row: index 5 gives column 1 and row 1, so 0.4 of the width and 0.3 of the
    // height.
    picture->setPosition(o.x + kX[i % 4] * size.width, o.y + kY[i / 4] * size.height);
    addChild(picture);
    // Only status 1 makes a picture touchable; the others are just shown. The tag carries the list
    // index to buttonGameItemClicked.
    if (games[i]->getStatus() == 1) {
      picture->setTag(static_cast<int>(i));
      listGameNodes.push_back(picture);
      frame.touchList().add(picture);
    }
  }
}

void LobbyScene::createTableGUI() {
  GameItem* game = getGameItem();
  if (!game) return;
  tabs.create(this, game, getTickerBar()->getBoundingBox().getMinY(), frame.taiXiuLeftEdge(),
              frame.touchList());
  createListRoomSprite(game, true);
  createListRoomSprite(game, false);
  // Both tile lists are filled before the first selection, because doSelectRoomTab sets the
  // visibility of the tiles it finds in them.
  bool vip = false;
  if (tabs.initialTab(game, vip)) doSelectRoomTab(vip);
}

void LobbyScene::createListRoomSprite(GameItem* game, bool vip) {
  RoomTabConfig* tab = vip ? game->getVipTab() : game->getBasicTab();
  if (!tab) return;
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  static const float kX[] = {0.18f, 0.4f, 0.6f, 0.82f};
  static const float kY[] = {0.6f, 0.425f, 0.25f};
  std::vector<RoomSprite*>& tiles = vip ? vipRoomTiles : basicRoomTiles;
  // Counts placed tiles, not rooms, so invisible rooms and failed tiles leave no gap.
  size_t k = 0;
  for (RoomConfig* room : tab->getListRooms()) {
    if (!room->isRoomVisible()) continue;
    if (k >= kRoomPlaces) {
      engine::log("LobbyScene::createListRoomSprite - no place for room %d", room->getId());
      continue;
    }
    RoomSprite* tile = RoomSprite::create(room, gameType, vip);
    if (!tile) continue;
    tile->setScale(0.8f);
    // Fills column by column from the top: k of 4 gives column 1 and row 1, so 0.4 of the width
    // and 0.425 of the height.
    tile->setPosition(o.x + kX[k / 3] * size.width, o.y + kY[k % 3] * size.height);
    addChild(tile);
    tiles.push_back(tile);
    if (tile->isCanTouch()) frame.touchList().add(tile);
    ++k;
  }
}

// Tiles of both tabs stay in the layer; switching only shows one set and hides the other.
void LobbyScene::doSelectRoomTab(bool vip) {
  tabs.select(vip);
  for (RoomSprite* tile : vipRoomTiles) tile->setVisible(vip);
  for (RoomSprite* tile : basicRoomTiles) tile->setVisible(!vip);
}
