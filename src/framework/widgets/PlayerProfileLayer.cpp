/*
 * Builds the profile card in one pass: dim, card, title, content panel, the two columns in that
 * panel, then the close button. Each builder returns false when a picture it needs is missing;
 * that runs up through initWith to create, which deletes the layer, so no half-built card is
 * handed out. Values are turned into labels and sprites during the build and the profile pointer
 * is not kept. After that the only activity is the close button's handler, which takes the layer
 * off its parent.
 */
#include "framework/widgets/PlayerProfileLayer.h"

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "framework/widgets/AvatarPicture.h"
#include "framework/widgets/LevelProgressSprite.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/PublicUserProfile.h"

namespace {

// The anchor defaults to the middle, which suits titles and plaques; the right column passes (0,
// 0.5) so that its texts start at the given x whatever their length.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& position, const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f)) {
  engine::Label* label = engine::Label::createWithTTF(text, widgets::kTtfFont, size);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  parent->addChild(label);
  return label;
}

// Null means the frame is missing and nothing was added to the parent.
engine::Sprite* addSprite(engine::Node* parent, const char* frame, const engine::Vec2& position) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

PlayerProfileLayer* PlayerProfileLayer::create(const PublicUserProfile* profile) {
  auto* layer = new PlayerProfileLayer();
  if (!layer->initWith(profile)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool PlayerProfileLayer::initWith(const PublicUserProfile* profile) {
  // The null test comes first because the column builders take the profile by reference.
  if (profile == nullptr || !engine::Layer::init()) return false;
  // The z order of -1 keeps the dim behind the card, which is added at the default order.
  addChild(widgets::createDim(200), -1);

  card_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!card_) return false;
  card_->setContentSize(engine::Size(CARD_WIDTH, CARD_HEIGHT));
  card_->setPosition(widgets::visibleCentre());
  addChild(card_);

  engine::Label* title =
      addLabel(card_, "Thông tin người chơi", 48, engine::Vec2(CARD_WIDTH / 2, 0.9306f * CARD_HEIGHT));
  title->setTextColor(widgets::opaque(engine::Color3B(170, 233, 250)));
  // The panel is centred at 0.55 x 648 = 356.4 and is 419 high, so it covers about 147 to 566.
  // That leaves room for the title at about 603 above it and the close button at about 78 below
  // it.
  engine::ui::Scale9Sprite* panel = widgets::addContentPanel(
      card_, engine::Size(1013, 419), engine::Vec2(CARD_WIDTH / 2, 0.55f * CARD_HEIGHT));
  if (!panel) return false;
  if (!buildLeftColumn(panel, *profile) || !buildRightColumn(panel, *profile)) return false;

  closeButton_ = widgets::createPopupButton("popup_button_yes.png", "Đóng");
  if (!closeButton_) return false;
  closeButton_->setPosition(CARD_WIDTH / 2, 0.12f * CARD_HEIGHT);
  card_->addChild(closeButton_);
  buttons_.add(closeButton_);

  // The list holds just the close button, so the handler has no need to look at the node it is
  // given. Removal comes last because it can destroy this layer, and buttons_ with it.
  buttons_.listenOn(this, [this](engine::Node*) {
    GameUtils::playSoundEffect(SFX_SELECT);
    removeFromParentAndCleanup(true);
  });
  return true;
}

// Stacks the left column around one x, a fifth of the panel's width. Siblings are drawn in the
// order they are added, so the background has to come first, then the avatar, then its frame.
bool PlayerProfileLayer::buildLeftColumn(engine::Node* panel, const PublicUserProfile& profile) {
  const engine::Size panelSize = panel->getContentSize();
  const float x = 0.2f * panelSize.width;
  const engine::Vec2 avatarCentre(x, 0.62f * panelSize.height);
  if (!addSprite(panel, "avatar_info_background.png", engine::Vec2(x, panelSize.height / 2))) return false;
  // The avatar is the one picture that may be missing: the card is still built, with the frame
  // around an empty place.
  if (engine::Sprite* avatar = widgets::createAvatarPicture(profile.getAvatarId())) {
    avatar->setPosition(avatarCentre);
    panel->addChild(avatar);
  }
  if (!addSprite(panel, "avatar_user_blue.png", avatarCentre)) return false;  // the frame over the picture
  engine::Sprite* idBackground =
      addSprite(panel, "avatar_id_black_bg.png", engine::Vec2(x, 0.3f * panelSize.height));
  engine::Sprite* vipBackground =
      addSprite(panel, "vip_level_background.png", engine::Vec2(x, 0.15f * panelSize.height));
  if (!idBackground || !vipBackground) return false;
  // The id and VIP texts are children of their plaques, so their positions are in the plaque's own
  // space, not the panel's.
  const engine::Size idSize = idBackground->getContentSize();
  addLabel(idBackground, format("ID: %i", profile.getPlayerId()), 28,
           engine::Vec2(idSize.width / 2, idSize.height / 2));
  const engine::Size vipSize = vipBackground->getContentSize();
  addLabel(vipBackground, format("VIP LEVEL %i", profile.getVipLevel()), 32,
           engine::Vec2(vipSize.width / 2, vipSize.height / 2));
  return true;
}

// Lays out six rows: captions from 0.42 of the width, values from 0.65. The rows are name, wins,
// losses, level, chips and Zubo, and the row numbers used below must stay in step with the
// captions.
bool PlayerProfileLayer::buildRightColumn(engine::Node* panel, const PublicUserProfile& profile) {
  const engine::Size panelSize = panel->getContentSize();
  const float labelX = 0.42f * panelSize.width;
  const float valueX = 0.65f * panelSize.width;
  const engine::Vec2 left(0.f, 0.5f);
  // Row centres as fractions of the panel's height, from the top down in steps of 0.14; y grows
  // upwards, so row 0 has the largest value.
  const float rows[] = {0.85f, 0.71f, 0.57f, 0.43f, 0.29f, 0.15f};
  auto rowY = [&](int row) { return rows[row] * panelSize.height; };

  const char* captions[] = {
      "Tên người chơi:", "Số lần thắng:", "Số lần thua:", "Cấp độ:", "Tổng số Chip:", "Tổng số Zubo:"};
  for (int row = 0; row < 6; ++row) addLabel(panel, captions[row], 28, engine::Vec2(labelX, rowY(row)), left);
  addLabel(panel, profile.getPlayerName(), 28, engine::Vec2(valueX, rowY(0)), left);
  addLabel(panel, format("%i", profile.getWinCounter()), 28, engine::Vec2(valueX, rowY(1)), left);
  addLabel(panel, format("%i", profile.getLoseCounter()), 28, engine::Vec2(valueX, rowY(2)), left);

  LevelProgressSprite* level = LevelProgressSprite::create(profile.getLevel(), profile.getLevelProgress());
  if (!level) return false;
  // Half the width is added so that the bar's left edge, not its middle, meets the value column.
  level->setPosition(valueX + level->getContentSize().width / 2, rowY(3));
  panel->addChild(level);

  const struct {
    const char* icon;
    uint64_t amount;
  } balances[] = {{"icon_chip.png", profile.getTotalChip()}, {"icon_zubo.png", profile.getTotalZubo()}};
  // Balance i goes to row 4 + i, so the chips take row 4 and Zubo row 5. The amount starts 10
  // units after the icon's right edge, so it follows the icon's width.
  for (int i = 0; i < 2; ++i) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(balances[i].icon);
    if (!icon) return false;
    icon->setPosition(valueX + icon->getContentSize().width / 2, rowY(4 + i));
    panel->addChild(icon);
    addLabel(panel, GameUtils::convertMoneyToString(balances[i].amount), 28,
             engine::Vec2(valueX + icon->getContentSize().width + 10, rowY(4 + i)), left);
  }
  // The line lies midway between the losses and level rows: 0.5 x (0.57 + 0.43) is half the
  // panel's height.
  if (!addSprite(panel, "profile_line.png",
                 engine::Vec2(0.7f * panelSize.width, 0.5f * (rowY(2) + rowY(3))))) {
    return false;
  }
  return true;
}
