// The lobby's nodes: header, list of games, room tabs with their tiles, footer.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "framework/widgets/AvatarSprite.h"
#include "lobby/LobbyScene.h"
#include "lobby/RoomSprite.h"
#include "model/GameItem.h"
#include "model/GameSetting.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"
#include "model/RoomTabConfig.h"

namespace {

constexpr engine::Color3B kTitleColour(251, 218, 69);
constexpr int kTagTabLabel = 1;
constexpr size_t kGamePlaces = 8;
constexpr size_t kRoomPlaces = 12;

void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (!sprite->setTexture(picture)) sprite->setSpriteFrame(picture);
  sprite->setName(picture);
}

void addRedDot(engine::Node* button) {
  engine::DrawNode* dot = engine::DrawNode::create();
  const engine::Size size = button->getContentSize();
  dot->drawSolidCircle(engine::Vec2(0.9f * size.width, 0.75f * size.height), 10, 0, 30,
                       engine::Color4F(1, 0, 0, 1));
  dot->setName("red_dot");
  button->addChild(dot);
}

}  // namespace

engine::Sprite* LobbyScene::addButton(const std::string& picture, engine::Node* parent) {
  engine::Sprite* button = lobbykit::sprite(picture);
  button->setName(picture);
  button->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  (parent ? parent : this)->addChild(button);
  touchList.add(button);
  return button;
}

engine::Node* LobbyScene::getButton(const std::string& picture) const {
  for (engine::Node* node : touchList.nodes()) {
    if (node->getName() == picture) return node;
  }
  return getChildByName(picture);
}

void LobbyScene::createGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  engine::Sprite* background = lobbykit::sprite("lobby_background.jpg");
  background->setPosition(o.x + size.width / 2, o.y + size.height / 2);
  addChild(background, -1);
  createHeaderGUI();
  if (gameType == GAME_TYPE_NONE) createListGameGUI();
  createTableGUI();
  createFooterGUI();
}

float LobbyScene::taiXiuLeftEdge() const {
  if (taiXiuIcon) return lobbykit::worldBox(taiXiuIcon).getMinX();
  // Without the icon the tabs keep to where it would stand.
  return lobbykit::visibleOrigin().x + 0.88f * lobbykit::visibleSize().width;
}

void LobbyScene::createHeaderGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  GameSetting* settings = getGameSetting();
  PublicUserProfile* profile = getPublicUserProfile();

  banner = lobbykit::scale9("lobby_banner.png");
  banner->setContentSize(engine::Size(size.width, scale * banner->getContentSize().height));
  banner->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  banner->setPosition(o.x + size.width / 2, o.y + size.height);
  addChild(banner);
  const float bannerHeight = banner->getContentSize().height;
  const float centreY = o.y + size.height - bannerHeight / 2;

  engine::Sprite* back = addButton("btn_back.png");
  back->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  back->setPosition(o.x + 10, centreY);

  avatar = AvatarSprite::create(profile);
  if (!avatar) {
    // Without a profile: the frame alone.
    engine::Sprite* frame = lobbykit::sprite("avatar_frame.png");
    engine::Label* name = lobbykit::ttf(profile ? profile->getPlayerName() : "", 26);
    name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name->setPosition(frame->getContentSize().width + 10, frame->getContentSize().height / 2);
    frame->addChild(name);
    avatar = frame;
  }
  avatar->setName("avatar");
  avatar->setScale(scale);
  avatar->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  avatar->setPosition(back->getBoundingBox().getMaxX() + 20, centreY);
  addChild(avatar);
  touchList.add(avatar);

  engine::Sprite* menu = addButton("btn_menu.png");
  menu->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  menu->setPosition(o.x + size.width - 10, centreY);
  engine::Sprite* addZubo = addButton("btn_add_zubo.png");
  addZubo->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  addZubo->setPosition(menu->getBoundingBox().getMinX() - 20, centreY);
  zuboLabel = lobbykit::addCentredLabel(addZubo, profile ? profile->getStringTotalZubo() : "0", 26);
  engine::Sprite* addChip = addButton("btn_add_chip.png");
  addChip->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  addChip->setPosition(addZubo->getBoundingBox().getMinX() - 20, centreY);
  chipLabel = lobbykit::addCentredLabel(addChip, profile ? profile->getStringTotalChip() : "0", 26);

  tickerBar = lobbykit::sprite("bar_notification.png");
  tickerBar->setScale(scale);
  tickerBar->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  tickerBar->setPosition(o.x + size.width / 2, o.y + size.height - bannerHeight);
  addChild(tickerBar);
  tickerLabel = lobbykit::ttf("", 32);
  tickerLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  tickerLabel->setPosition(tickerBar->getContentSize().width, tickerBar->getContentSize().height / 2);
  tickerBar->addChild(tickerLabel);

  // The feature column under the Tài Xỉu icon.
  const float columnX = taiXiuIcon ? lobbykit::worldBox(taiXiuIcon).getMidX() : o.x + 0.94f * size.width;
  float nextTop =
      taiXiuIcon ? lobbykit::worldBox(taiXiuIcon).getMinY() : tickerBar->getBoundingBox().getMinY() - 10;
  std::vector<std::string> features = {"btn_share_facebook.png"};
  if (settings && settings->isCashOutEnabled()) features.push_back("btn_gift.png");
  if (settings && settings->isEventEnable()) features.push_back("btn_sukien.png");
  if (settings && settings->isInviteFBFriendEnable()) features.push_back("btn_invitefriend.png");
  for (const std::string& picture : features) {
    engine::Sprite* button = addButton(picture);
    button->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    button->setPosition(columnX, nextTop);
    nextTop = button->getBoundingBox().getMinY();
  }
  featureColumnBottom = nextTop;

  auto addHint = [this](engine::Node* button, const char* text, int bonus) -> engine::Node* {
    if (!button) return nullptr;
    const std::string amount = GameUtils::convertMoneyToString(static_cast<uint64_t>(std::max(bonus, 0)));
    engine::Node* hint = GameUtils::createNotificationSprite(text, amount.c_str());
    if (!hint) return nullptr;
    hint->setAnchorPoint(engine::Vec2(1.f, 0.f));
    const engine::Rect box = button->getBoundingBox();
    hint->setPosition(box.getMidX(), box.getMaxY());
    addChild(hint, 1);
    return hint;
  };
  if (settings && settings->hintShareFace()) {
    shareHint = addHint(getButton("btn_share_facebook.png"), "Chia sẻ ảnh mỗi ngày",
                        settings->getDailyShareFaceBonusChip());
  }
  if (settings && settings->isInviteFBFriendEnable() && settings->hintFBInviteFriend()) {
    inviteHint = addHint(getButton("btn_invitefriend.png"), "Mời bạn chơi mỗi ngày",
                         settings->getDailyInviteFBFriendBonusChip());
  }
  if (taiXiuIcon) touchList.add(taiXiuIcon);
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
    if (games[i]->getStatus() == -1) continue;
    if (i >= kGamePlaces) {
      engine::log("LobbyScene::createListGameGUI - no place for game %zu", i);
      continue;
    }
    engine::Sprite* picture = lobbykit::sprite(games[i]->getImageName());
    picture->setPosition(o.x + kX[i % 4] * size.width, o.y + kY[i / 4] * size.height);
    addChild(picture);
    if (games[i]->getStatus() == 1) {
      picture->setTag(static_cast<int>(i));
      listGameNodes.push_back(picture);
      touchList.add(picture);
    }
  }
}

void LobbyScene::createTableGUI() {
  GameItem* game = getGameItem();
  if (!game) return;
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  titleLabel = lobbykit::ttf(game->getGameName(), 48, kTitleColour);
  titleLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
  titleLabel->setPosition(o.x + 20, tickerBar->getBoundingBox().getMinY());
  addChild(titleLabel);
  const float tabY = titleLabel->getBoundingBox().getMidY();
  const float right = taiXiuLeftEdge();

  RoomTabConfig* vip = game->getVipTab();
  RoomTabConfig* basic = game->getBasicTab();
  if (vip && vip->getStatus() != -1) {
    vipTab = lobbykit::sprite("tab_room_hide.png");
    vipTab->setScale(scale);
    vipTab->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    vipTab->setPosition(right - vipTab->getBoundingBox().size.width, tabY);
    engine::Label* name = lobbykit::addCentredLabel(vipTab, vip->getTabName(), 24);
    name->setTag(kTagTabLabel);
    addChild(vipTab);
    if (vip->getStatus() == 1) touchList.add(vipTab, false);
    if (vip->getStatus() == 0) GameUtils::applyColorEffect(vipTab, lobbykit::GREY);
  }
  if (basic && basic->getStatus() != -1) {
    basicTab = lobbykit::sprite("tab_room_selected.png");
    basicTab->setFlippedX(true);
    basicTab->setScale(scale);
    basicTab->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    basicTab->setPosition(right, tabY);
    engine::Label* name = lobbykit::addCentredLabel(basicTab, basic->getTabName(), 24);
    name->setTag(kTagTabLabel);
    addChild(basicTab);
    if (basic->getStatus() == 1) touchList.add(basicTab, false);
    if (basic->getStatus() == 0) GameUtils::applyColorEffect(basicTab, lobbykit::GREY);
  }
  createListRoomSprite(game, true);
  createListRoomSprite(game, false);
  if (vip && vipTab && vip->getStatus() == 1 && vip->isDefault()) {
    doSelectRoomTab(true);
  } else if (basic && basicTab && basic->getStatus() == 1 && basic->isDefault()) {
    doSelectRoomTab(false);
  }
}

void LobbyScene::createListRoomSprite(GameItem* game, bool vip) {
  RoomTabConfig* tab = vip ? game->getVipTab() : game->getBasicTab();
  if (!tab) return;
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  static const float kX[] = {0.18f, 0.4f, 0.6f, 0.82f};
  static const float kY[] = {0.6f, 0.425f, 0.25f};
  std::vector<RoomSprite*>& tiles = vip ? vipRoomTiles : basicRoomTiles;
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
    tile->setPosition(o.x + kX[k / 3] * size.width, o.y + kY[k % 3] * size.height);
    addChild(tile);
    tiles.push_back(tile);
    if (tile->isCanTouch()) touchList.add(tile);
    ++k;
  }
}

void LobbyScene::doSelectRoomTab(bool vip) {
  vipSelected = vip;
  auto style = [](engine::Sprite* tab, bool selected) {
    if (!tab) return;
    setPicture(tab, selected ? "tab_room_selected.png" : "tab_room_hide.png");
    if (auto* label = dynamic_cast<engine::Label*>(tab->getChildByTag(kTagTabLabel))) {
      label->setTextColor(selected ? engine::Color4B(255, 255, 0, 255) : engine::Color4B(255, 255, 255, 255));
    }
  };
  style(vipTab, vip);
  style(basicTab, !vip);
  for (RoomSprite* tile : vipRoomTiles) tile->setVisible(vip);
  for (RoomSprite* tile : basicRoomTiles) tile->setVisible(!vip);
}

void LobbyScene::createFooterGUI() {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  GameSetting* settings = getGameSetting();
  engine::Sprite* footer = lobbykit::sprite("bg_footer.png");
  footer->setScale(scale);
  footer->setAnchorPoint(engine::Vec2(0.5f, 0.f));
  footer->setPosition(o.x + size.width / 2, o.y);
  addChild(footer);
  const float y = o.y + footer->getBoundingBox().size.height / 2;
  auto place = [&](const char* picture, float fraction) {
    engine::Sprite* button = addButton(picture);
    button->setPosition(o.x + fraction * size.width, y);
    return button;
  };
  engine::Sprite* missions = place("btn_nhiemvu.png", 0.13f);
  place("btn_xephang.png", 0.315f);
  if (gameType != GAME_TYPE_NONE) {
    place("btn_play_now.png", 0.5f);
  } else if (settings && settings->isCashOutEnabled()) {
    place("btn_doithuong.png", 0.5f);
  } else {
    engine::Sprite* logo = lobbykit::sprite("small_game_logo.png");
    logo->setScale(scale);
    logo->setPosition(o.x + 0.5f * size.width, y + 5);
    addChild(logo);
  }
  place("btn_cuahang.png", 0.685f);
  engine::Sprite* inbox = place("btn_thongbao.png", 0.87f);
  if (settings && settings->isNewMission()) addRedDot(missions);
  if (settings && settings->isNewMessage()) addRedDot(inbox);
}
