// The lobby frame's nodes: the background, the header and the footer.
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyFrame.h"
#include "framework/lobbykit/LobbyUi.h"
#include "framework/widgets/AvatarSprite.h"
#include "model/GameSetting.h"
#include "model/PublicUserProfile.h"

namespace lobbykit {

namespace {

// Marks a button with a dot near its upper right corner. The place is a fraction of the unscaled
// content size: on a 100 by 80 button the centre is at (90, 60). As a child of the button, the dot
// moves and scales with it.
void addRedDot(engine::Node* button) {
  engine::DrawNode* dot = engine::DrawNode::create();
  const engine::Size size = button->getContentSize();
  dot->drawSolidCircle(engine::Vec2(0.9f * size.width, 0.75f * size.height), 10, 0, 30,
                       engine::Color4F(1, 0, 0, 1));
  dot->setName("red_dot");
  button->addChild(dot);
}

}  // namespace

// Leaves the position and anchor to the caller. The name is what handleTap() and getButton() match
// on, and the scale is set here so that callers can read a correct bounding box as soon as they
// have placed the button.
engine::Sprite* LobbyFrame::addButton(const std::string& picture) {
  engine::Sprite* button = sprite(picture);
  button->setName(picture);
  button->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  host->addChild(button);
  touches.add(button);
  return button;
}

void LobbyFrame::createBackground(int zOrder) {
  const engine::Size size = visibleSize();
  const engine::Vec2 o = visibleOrigin();
  engine::Sprite* background = sprite("lobby_background.jpg");
  // Centred on the visible area, whose origin need not be (0, 0); the other layout code adds the
  // origin for the same reason.
  background->setPosition(o.x + size.width / 2, o.y + size.height / 2);
  host->addChild(background, zOrder);
}

float LobbyFrame::taiXiuLeftEdge() const {
  if (engine::Node* icon = host->getTaiXiuIcon()) return worldBox(icon).getMinX();
  // Without the icon the tabs keep to where it would stand.
  return visibleOrigin().x + 0.88f * visibleSize().width;
}

float LobbyFrame::taiXiuCentreX() const {
  if (engine::Node* icon = host->getTaiXiuIcon()) return worldBox(icon).getMidX();
  // Pairs with the 0.88 fallback of the left edge. On a visible width of 1000 from origin 0, the
  // edge is at 880 and the centre at 940, which reserves a place 120 wide.
  return visibleOrigin().x + 0.94f * visibleSize().width;
}

// Returns null when there is no button or no bubble; the tap handlers test the stored pointer
// before hiding it.
engine::Node* LobbyFrame::addHint(engine::Node* button, const char* text, int bonus) {
  if (!button) return nullptr;
  // A negative bonus is raised to 0 before the cast, since -1 as an unsigned 64-bit number would
  // read as 18446744073709551615.
  const std::string amount = GameUtils::convertMoneyToString(static_cast<uint64_t>(std::max(bonus, 0)));
  engine::Node* hint = GameUtils::createNotificationSprite(text, amount.c_str());
  if (!hint) return nullptr;
  // The bubble's lower right corner sits at the middle of the button's top edge, so it extends up
  // and to the left, away from the right side of the screen where the feature column stands.
  hint->setAnchorPoint(engine::Vec2(1.f, 0.f));
  const engine::Rect box = button->getBoundingBox();
  hint->setPosition(box.getMidX(), box.getMaxY());
  host->addChild(hint, 1);
  return hint;
}

// Each item is placed from the bounding box of its neighbour, so anchor and position must be set
// before the next item is built. Back and avatar run from the left edge, menu and the two balances
// from the right.
void LobbyFrame::createHeader() {
  const engine::Size size = visibleSize();
  const engine::Vec2 o = visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  GameSetting* settings = GameBaseLayer::getGameSetting();
  PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  engine::Node* taiXiuIcon = host->getTaiXiuIcon();

  engine::ui::Scale9Sprite* banner = scale9("lobby_banner.png");
  banner->setContentSize(engine::Size(size.width, scale * banner->getContentSize().height));
  banner->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  banner->setPosition(o.x + size.width / 2, o.y + size.height);
  host->addChild(banner);
  const float bannerHeight = banner->getContentSize().height;
  const float centreY = o.y + size.height - bannerHeight / 2;

  engine::Sprite* back = addButton("btn_back.png");
  back->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  back->setPosition(o.x + 10, centreY);

  avatar = AvatarSprite::create(profile);
  if (!avatar) {
    // Without a profile: the frame alone.
    engine::Sprite* frame = sprite("avatar_frame.png");
    // The avatar can be missing even though a profile is held, so the name is still shown when
    // there is one.
    engine::Label* name = ttf(profile ? profile->getPlayerName() : "", 26);
    name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name->setPosition(frame->getContentSize().width + 10, frame->getContentSize().height / 2);
    frame->addChild(name);
    // Whichever node was built must end up in this member, because handleTap() recognises the
    // avatar by pointer.
    avatar = frame;
  }
  avatar->setName("avatar");
  avatar->setScale(scale);
  avatar->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  // With a back button 60 wide starting at 10, its right edge is 70 and the avatar begins at 90.
  avatar->setPosition(back->getBoundingBox().getMaxX() + 20, centreY);
  host->addChild(avatar);
  touches.add(avatar);

  engine::Sprite* menu = addButton("btn_menu.png");
  menu->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  menu->setPosition(o.x + size.width - 10, centreY);
  engine::Sprite* addZubo = addButton("btn_add_zubo.png");
  addZubo->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  addZubo->setPosition(menu->getBoundingBox().getMinX() - 20, centreY);
  // The label is kept so that refreshBalances() can rewrite it later; "0" stands until a profile
  // is there.
  zuboLabel = addCentredLabel(addZubo, profile ? profile->getStringTotalZubo() : "0", 26);
  engine::Sprite* addChip = addButton("btn_add_chip.png");
  addChip->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  addChip->setPosition(addZubo->getBoundingBox().getMinX() - 20, centreY);
  chipLabel = addCentredLabel(addChip, profile ? profile->getStringTotalChip() : "0", 26);

  // Must come before the feature column, which starts below the ticker's bar when there is no
  // icon.
  ticker_.create(host, o.x + size.width / 2, o.y + size.height - bannerHeight);

  // The feature column under the Tài Xỉu icon.
  const float columnX = taiXiuCentreX();
  float nextTop =
      taiXiuIcon ? worldBox(taiXiuIcon).getMinY() : ticker_.getBar()->getBoundingBox().getMinY() - 10;
  // Sharing is offered even without settings; the other features need settings that enable them.
  std::vector<std::string> features = {"btn_share_facebook.png"};
  if (settings && settings->isCashOutEnabled()) features.push_back("btn_gift.png");
  if (settings && settings->isEventEnable()) features.push_back("btn_sukien.png");
  if (settings && settings->isInviteFBFriendEnable()) features.push_back("btn_invitefriend.png");
  for (const std::string& picture : features) {
    engine::Sprite* button = addButton(picture);
    button->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    button->setPosition(columnX, nextTop);
    // The next button hangs from the bottom of this one, so a disabled feature leaves no gap.
    // Starting at 500 with buttons 80 high, the tops are 500, 420 and 340.
    nextTop = button->getBoundingBox().getMinY();
  }

  if (settings && settings->hintShareFace()) {
    shareHint = addHint(getButton("btn_share_facebook.png"), "Chia sẻ ảnh mỗi ngày",
                        settings->getDailyShareFaceBonusChip());
  }
  // The enable check repeats the one that added the button, so a hint is made only when there is a
  // button to attach it to.
  if (settings && settings->isInviteFBFriendEnable() && settings->hintFBInviteFriend()) {
    inviteHint = addHint(getButton("btn_invitefriend.png"), "Mời bạn chơi mỗi ngày",
                         settings->getDailyInviteFBFriendBonusChip());
  }
  // The host provides the icon, so it is only added to the touch list here, not to the host again.
  if (taiXiuIcon) touches.add(taiXiuIcon);
}

void LobbyFrame::createFooter(bool playNow) {
  const engine::Size size = visibleSize();
  const engine::Vec2 o = visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  GameSetting* settings = GameBaseLayer::getGameSetting();
  engine::Sprite* footer = sprite("bg_footer.png");
  footer->setScale(scale);
  footer->setAnchorPoint(engine::Vec2(0.5f, 0.f));
  footer->setPosition(o.x + size.width / 2, o.y);
  host->addChild(footer);
  // Read after scaling, so this is the middle of the footer as displayed: 100 high at scale 0.8
  // puts the buttons 40 above the bottom.
  const float y = o.y + footer->getBoundingBox().size.height / 2;
  // The five places are 0.185 of the width apart, from 0.13 to 0.87, which puts the third exactly
  // in the centre.
  auto place = [&](const char* picture, float fraction) {
    engine::Sprite* button = addButton(picture);
    button->setPosition(o.x + fraction * size.width, y);
    return button;
  };
  engine::Sprite* missions = place("btn_nhiemvu.png", 0.13f);
  place("btn_xephang.png", 0.315f);
  if (playNow) {
    place("btn_play_now.png", 0.5f);
  } else if (settings && settings->isCashOutEnabled()) {
    place("btn_doithuong.png", 0.5f);
  } else {
    // Added without addButton(), so the logo is not in the touch list and does not react to taps.
    engine::Sprite* logo = sprite("small_game_logo.png");
    logo->setScale(scale);
    logo->setPosition(o.x + 0.5f * size.width, y + 5);
    host->addChild(logo);
  }
  place("btn_cuahang.png", 0.685f);
  engine::Sprite* inbox = place("btn_thongbao.png", 0.87f);
  // The dots are decided once, from the settings held while the footer is being built.
  if (settings && settings->isNewMission()) addRedDot(missions);
  if (settings && settings->isNewMessage()) addRedDot(inbox);
}

}  // namespace lobbykit
