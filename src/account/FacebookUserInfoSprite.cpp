/*
 * Builds a friend cell and keeps its picture, spinner and tick in step with later events. Creation
 * looks in the texture cache and, when the picture is not there, starts a spinner and asks for a
 * download; the load callbacks then look in the cache again or just drop the spinner. Ticks change
 * through setCheck, and only a tap on the checkbox is reported to the delegate, so the owner can
 * set many cells without being called back.
 */
#include "account/FacebookUserInfoSprite.h"

#include "account/FacebookUserInfo.h"
#include "core/GameUtils.h"
#include "core/NativeHelper.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"

FacebookUserInfoSprite::FacebookUserInfoSprite() = default;
FacebookUserInfoSprite::~FacebookUserInfoSprite() = default;

FacebookUserInfoSprite* FacebookUserInfoSprite::create(const FacebookUserInfo* info,
                                                       InviteFriendDelegate* delegate) {
  auto* cell = new FacebookUserInfoSprite();
  if (!cell->initWith(info, delegate)) {
    // A cell that fails to initialise has not been autoreleased yet, so it is deleted by hand.
    delete cell;
    return nullptr;
  }
  cell->autorelease();
  return cell;
}

bool FacebookUserInfoSprite::initWith(const FacebookUserInfo* friendInfo,
                                      InviteFriendDelegate* cellDelegate) {
  if (!friendInfo || !initWithFrameName("avatar_facebook.png")) return false;
  setName("avatar_facebook.png");
  info.reset(friendInfo->copy());
  delegate = cellDelegate;
  const engine::Size size = getContentSize();

  engine::Label* name = engine::Label::createWithSystemFont(
      GameUtils::getShort20DisplayString(info->getUserName()), "Arial", 24);
  name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  name->setPosition(size.width + 10, size.height / 2);
  addChild(name);

  checkbox = engine::ui::Button::create("btn_checkbox.png", "", "", engine::ui::TextureResType::PLIST);
  checkMark = engine::Sprite::createWithSpriteFrameName("btn_check.png");
  if (!checkbox || !checkMark) return false;
  checkbox->setName("btn_checkbox.png");
  checkMark->setName("btn_check.png");
  const engine::Size box = checkbox->getContentSize();
  // The checkbox hangs outside the frame: a 40-wide box gets its centre at -30, which leaves a gap
  // of 10 to the avatar.
  checkbox->setPosition(-10 - box.width / 2, size.height / 2);
  checkMark->setPosition(box.width / 2, box.height / 2);
  checkbox->addChild(checkMark);
  checkbox->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) checkboxClicked();
  });
  addChild(checkbox);

  pictureKey = GameUtils::getImageNameFromUrl(info->getAvatarLink().c_str());
  if (!addPictureIfHeld()) {
    spinner = engine::Sprite::createWithSpriteFrameName("icon_loading.png");
    if (spinner) {
      spinner->setName("icon_loading.png");
      spinner->setScale(0.5f);
      spinner->setPosition(size.width / 2, size.height / 2);
      spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
      addChild(spinner, 0, TAG_SPINNER);
    }
    NativeHelper::loadImageFromUrl(info->getAvatarLink().c_str());
  }
  return true;
}

bool FacebookUserInfoSprite::addPictureIfHeld() {
  // A repeated success callback stops here instead of adding a second sprite.
  if (picture) return true;
  engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(pictureKey);
  if (!texture) return false;
  picture = engine::Sprite::createWithTexture(texture);
  if (!picture) return false;
  const engine::Size size = getContentSize();
  const engine::Size own = picture->getContentSize();
  if (own.width > 0 && own.height > 0) {
    // Each axis is scaled by itself to 80% of the frame: a 200-wide picture in a 100-wide frame
    // gets 0.4 and is drawn 80 wide. The check above avoids dividing by zero.
    picture->setScaleX(0.8f * size.width / own.width);
    picture->setScaleY(0.8f * size.height / own.height);
  }
  picture->setPosition(size.width / 2, size.height / 2);
  addChild(picture);
  return true;
}

void FacebookUserInfoSprite::removeSpinner() {
  if (!spinner) return;
  spinner->removeFromParent();
  // Cleared because the node may be gone after removal; a later callback then finds nothing to
  // remove.
  spinner = nullptr;
}

void FacebookUserInfoSprite::onSuccessLoadImage() {
  addPictureIfHeld();
  removeSpinner();
}

void FacebookUserInfoSprite::onFailLoadImage() {
  removeSpinner();
}

void FacebookUserInfoSprite::setCheck(bool check) {
  if (check == checked) return;
  checked = check;
  checkMark->setVisible(checked);
}

void FacebookUserInfoSprite::checkboxClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // The tick must change before the delegate is told, because the popup reads isChecked of its
  // cells in that call.
  setCheck(!checked);
  if (delegate) delegate->onCheckChange();
}
