/*
 * Builds a room tile from a room record and later finds that record again by game type, tab and
 * id. The record itself is read only while building; no pointer to it is kept.
 */
#include "lobby/RoomSprite.h"

#include "core/GameUtils.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyUi.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/RoomConfig.h"
#include "model/RoomTabConfig.h"

RoomSprite* RoomSprite::create(const RoomConfig* room, GAME_TYPE type, bool vip) {
  if (!room) return nullptr;
  auto* tile = new RoomSprite();
  tile->gameType = type;
  tile->vipTab = vip;
  if (!tile->initWithRoom(room)) {
    delete tile;
    return nullptr;
  }
  tile->autorelease();
  return tile;
}

bool RoomSprite::initWithRoom(const RoomConfig* room) {
  const bool zubo = room->getMoneyType() == MONEY_TYPE_ZUBO;
  const char* background = zubo ? "btn_table_vip.png" : "btn_table_normal.png";
  // Tries a loose file, then a packed frame, then an empty sprite, so a missing picture alone does
  // not lose the tile.
  if (!initWithFile(background) && !initWithFrameName(background) && !engine::Sprite::init()) return false;
  roomId = room->getId();
  // Only an open room can be touched, but only a disabled one is greyed below; a room in another
  // state looks normal and does not react.
  canTouch = room->getRoomState() == ROOM_STATE_OPEN;
  const engine::Size size = getContentSize();
  engine::Sprite* icon = lobbykit::sprite(zubo ? "icon_zubo.png" : "icon_chip.png");
  icon->setScale(0.8f);
  icon->setPosition(0.25f * size.width, 0.5f * size.height);
  addChild(icon);
  engine::Label* name = lobbykit::ttf(room->getDisplayName(), 36);
  name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  name->setPosition(0.4f * size.width, 0.55f * size.height);
  addChild(name);
  if (room->getRoomState() == ROOM_STATE_DISABLED) {
    GameUtils::applyColorEffect(this, lobbykit::GREY);
    setOpacity(100);
    icon->setOpacity(100);
    name->setOpacity(100);
  }
  return true;
}

RoomConfig* RoomSprite::getRoomConfig() const {
  GameSetting* settings = GameBaseLayer::getGameSetting();
  if (!settings) return nullptr;
  for (GameItem* game : settings->getListGameItems()) {
    // The first entry of the right game type decides: if it lacks the tab, the result is null and
    // no later entry is tried.
    if (game->getGameType() != gameType) continue;
    RoomTabConfig* tab = vipTab ? game->getVipTab() : game->getBasicTab();
    return tab ? tab->getRoomConfig(roomId) : nullptr;
  }
  return nullptr;
}
