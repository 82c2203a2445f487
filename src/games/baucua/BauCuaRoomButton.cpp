/*
 * Builds one room's button and redraws its changing parts. create makes the button and
 * initWithRoom fills it in: it copies the room type's values, adds the children and ends with
 * showRoom, which writes the banker and player texts. Later changes go through showRoom alone, so
 * the picture, room name and copied values stay as they were at creation.
 */
#include "games/baucua/BauCuaRoomButton.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "framework/lobbykit/LobbyUi.h"
#include "framework/widgets/LargeAvatarSprite.h"
#include "games/baucua/BauCuaRoomInfo.h"
#include "model/ModelTypes.h"
#include "model/RoomConfig.h"

namespace BauCua {

namespace {

constexpr engine::Color3B kBlack(0, 0, 0);

// Heights of the children, as fractions of the button's height.
constexpr float kBankerNameHeight = 0.91f;
constexpr float kBankerMoneyHeight = 0.82f;
// Lies between the banker's name and balance; showRoom never shows this question together with
// them.
constexpr float kNoBankerHeight = 0.85f;
constexpr float kAvatarHeight = 0.57f;
constexpr float kPlayersHeight = 0.35f;
constexpr float kWingHeight = 0.37f;
constexpr float kEntryTitleHeight = 0.2f;
constexpr float kRoomNameHeight = 0.12f;

}  // namespace

BauCuaRoomButton* BauCuaRoomButton::create(const BauCuaRoomInfo& room, int index) {
  BauCuaRoomButton* button = createNode<BauCuaRoomButton>();
  if (!button || !button->initWithRoom(room, index)) return nullptr;  // the pool frees it
  return button;
}

engine::Label* BauCuaRoomButton::addLabel(const std::string& text, float size, const engine::Color3B& color,
                                          float height, int tag) {
  engine::Label* label = lobbykit::ttf(text, size, color);
  // Positions are fractions of the button's own content size: height 0.82 on a button 400 high
  // gives y = 328.
  label->setPosition(getContentSize().width / 2, height * getContentSize().height);
  addChild(label, 0, tag);
  return label;
}

bool BauCuaRoomButton::initWithRoom(const BauCuaRoomInfo& room, int index) {
  const RoomConfig* config = room.getRoomConfig();
  if (!config) return false;
  // Every money type other than Zubo gets the basic picture, the same split the lobby uses for its
  // two rows.
  const std::string picture = config->getMoneyType() == MONEY_TYPE_ZUBO ? "vip_room.png" : "thuong_room.png";
  // The picture must be loaded before any child is added, because the children are placed by the
  // button's content size.
  if (!loadTextures(picture, picture, "")) return false;
  moneyType_ = config->getMoneyType();
  roomId_ = config->getId();
  price_ = config->getPrice();
  minRequire_ = config->getMinRequire();
  requestRoomJson_ = config->getRequestRoomJson();

  setPressedActionEnabled(true);
  setTag(index);
  setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  const engine::Size size = getContentSize();

  bankerName_ = addLabel("", 28, kBlack, kBankerNameHeight, TAG_BANKER_NAME);
  bankerMoney_ = addLabel("", 24, kBlack, kBankerMoneyHeight, TAG_BANKER_MONEY);
  noBanker_ = addLabel("Bạn muốn làm cái?", 24, kBlack, kNoBankerHeight, TAG_NO_BANKER);
  bankerAvatar_ = LargeAvatarSprite::create(room.getZuboAvatarId());
  // The avatar is optional: without it the button is still made, and showRoom skips the avatar.
  if (bankerAvatar_) {
    bankerAvatar_->setPosition(size.width / 2, kAvatarHeight * size.height);
    addChild(bankerAvatar_, 0, TAG_BANKER_AVATAR);
  } else {
    engine::log("BauCuaRoomButton: no banker avatar for room %d", roomId_);
  }
  // The players' count sits on the wing, so the wing goes first.
  engine::Sprite* wing = lobbykit::sprite("wing_small.png");
  wing->setPosition(size.width / 2, kWingHeight * size.height);
  addChild(wing);
  players_ = addLabel("", 24, lobbykit::YELLOW, kPlayersHeight, TAG_PLAYERS);

  engine::Label* entryTitle = lobbykit::ttf("Tiền vào phòng", 20);
  entryTitle->setPosition(size.width / 2, kEntryTitleHeight * size.height);
  addChild(entryTitle);
  engine::Label* roomName = lobbykit::ttf(config->getDisplayName(), 30);
  roomName->setPosition(size.width / 2, kRoomNameHeight * size.height);
  addChild(roomName);

  // Comes last because showRoom writes to the labels without null checks.
  showRoom(room);
  return true;
}

void BauCuaRoomButton::showRoom(const BauCuaRoomInfo& room) {
  // An empty name alone decides that nobody is the banker; the balance is still written then, but
  // its label is hidden.
  const bool hasBanker = !room.getZuboPlayerName().empty();
  bankerName_->setString(GameUtils::getShort13DisplayString(room.getZuboPlayerName()));
  bankerName_->setVisible(hasBanker);
  bankerMoney_->setString(GameUtils::getShortDisplayMoney(room.getZuboMoney()));
  bankerMoney_->setVisible(hasBanker);
  noBanker_->setVisible(!hasBanker);
  if (bankerAvatar_) bankerAvatar_->updateAvatar(room.getZuboAvatarId());
  players_->setString(format("%i/%i", room.getActivePlayer(), room.getMaxPlayer()));
}

}  // namespace BauCua
