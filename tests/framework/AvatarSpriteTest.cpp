/*
 * Builds the avatar widgets from fixed data and reads back their node trees: picture names,
 * positions, colours and child counts. A profile made from JSON feeds the small avatar, which
 * shows the player's name, level and VIP level beside a clipped picture and nests a level progress
 * star for the VIP part. The large avatar takes a bare avatar id and can swap its picture later.
 * Creation is checked along with its edge cases: progress at 0 and 100, ids without a picture, and
 * a null profile.
 */
#include <memory>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "framework/widgets/AvatarSprite.h"
#include "framework/widgets/LargeAvatarSprite.h"
#include "framework/widgets/LevelProgressSprite.h"
#include "model/PublicUserProfile.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Goes through Deserialize, so the tests depend on these JSON keys. The numbers differ from one
// another (level 7, VIP level 3, score 120, progress 45), so a widget that read the wrong field
// would show a value the checks reject.
std::unique_ptr<PublicUserProfile> makeProfile(int avatarId) {
  Json::Value value(Json::objectValue);
  value["playerId"] = 4242;
  value["playerName"] = "tuan_anh";
  value["avatarId"] = avatarId;
  value["level"] = 7;
  value["vipLevel"] = 3;
  value["vipLevelScore"] = 120;
  value["vipLevelProgress"] = 45;
  auto profile = std::make_unique<PublicUserProfile>();
  profile->Deserialize(value);
  return profile;
}

class AvatarSpriteTest : public SharedWidgetTest {};

TEST_F(AvatarSpriteTest, LevelProgressShowsStarNumberAndBars) {
  LevelProgressSprite* sprite = LevelProgressSprite::create(12, 40);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getSpriteFrameName(), "img_star_icon.png");
  EXPECT_EQ(sprite->getLevelLabel()->getString(), "12");
  EXPECT_EQ(sprite->getLevelLabel()->getFontSize(), 16);
  EXPECT_EQ(sprite->getLevelLabel()->getTextColor(), engine::Color4B(96, 50, 9, 255));
  EXPECT_EQ(sprite->getLevelLabel()->getPosition(), engine::Vec2(20, 20));

  engine::Sprite* gray = sprite->getGrayBar();
  EXPECT_EQ(gray->getSpriteFrameName(), "bg_gray_progress.png");
  EXPECT_EQ(gray->getLocalZOrder(), -1);
  EXPECT_EQ(gray->getAnchorPoint(), engine::Vec2(0, 0.5f));
  // The grey bar hangs on the middle of its left edge at y 20, while the green bar hangs on its
  // lower left corner at y 10. The two cover each other because half the grey bar's height is 10.
  EXPECT_EQ(gray->getPosition(), engine::Vec2(20, 20));

  engine::ProgressTimer* bar = sprite->getProgressBar();
  EXPECT_EQ(bar->getSprite()->getSpriteFrameName(), "bg_green_progress.png");
  EXPECT_EQ(bar->getLocalZOrder(), -1);
  EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
  // Midpoint x 0 pins the left end and change rate (1, 0) lets just the width follow the
  // percentage, so the bar fills from left to right at full height.
  EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
  EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(bar->getPosition(), engine::Vec2(20, 10));  // the grey bar's lower edge
  EXPECT_FLOAT_EQ(bar->getPercentage(), 40.f);
}

TEST_F(AvatarSpriteTest, LevelProgressAtTheEnds) {
  LevelProgressSprite* empty = LevelProgressSprite::create(1, 0);
  // The shown rectangle is the part left after the percentage is applied: width 0 at 0 percent,
  // the full grey bar width at 100.
  EXPECT_FLOAT_EQ(empty->getProgressBar()->getShownRect().size.width, 0.f);
  LevelProgressSprite* full = LevelProgressSprite::create(1, 100);
  const engine::Rect shown = full->getProgressBar()->getShownRect();
  EXPECT_FLOAT_EQ(shown.size.width, full->getGrayBar()->getContentSize().width);
  // Compares boxes and not positions, since the two bars use different anchors.
  EXPECT_EQ(full->getProgressBar()->getBoundingBox(), full->getGrayBar()->getBoundingBox());
}

TEST_F(AvatarSpriteTest, AvatarSpriteShowsClippedPictureAndThreeLines) {
  auto profile = makeProfile(5);
  AvatarSprite* sprite = AvatarSprite::create(profile.get());
  profile.reset();  // the widget copied what it shows
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getSpriteFrameName(), "image_avatar_circle.png");
  engine::ClippingNode* clip = sprite->getClip();
  EXPECT_EQ(clip->getLocalZOrder(), -1);
  EXPECT_EQ(clip->getPosition(), engine::Vec2(50, 50));
  EXPECT_FLOAT_EQ(clip->getScale(), 0.55f);
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.f);
  EXPECT_EQ(static_cast<engine::Sprite*>(clip->getStencil())->getSpriteFrameName(), "imgTimelineShader.png");
  ASSERT_NE(sprite->getAvatarPicture(), nullptr);
  EXPECT_EQ(sprite->getAvatarPicture()->getSpriteFrameName(), "avatar_5.png");

  // lines at 0.8, 0.5 and 0.2 of the banner's height (110), 20 right of the frame
  EXPECT_EQ(sprite->getNameLabel()->getString(), "tuan_anh");
  // x is the frame's width of 100 plus the gap of 20; y is 0.8 x 110 = 88. The level line at 55
  // and the VIP line at 22 follow from the same height.
  EXPECT_EQ(sprite->getNameLabel()->getPosition(), engine::Vec2(120, 88));
  EXPECT_EQ(sprite->getLevelLabel()->getString(), "Level: 7");
  EXPECT_EQ(sprite->getLevelLabel()->getPosition(), engine::Vec2(120, 55));
  EXPECT_EQ(sprite->getVipLabel()->getString(), "VIP: ");
  EXPECT_FLOAT_EQ(sprite->getVipLabel()->getPositionY(), 22.f);
  EXPECT_EQ(sprite->getVipLabel()->getTextColor(), engine::Color4B(252, 216, 62, 255));
  for (engine::Label* label : {sprite->getNameLabel(), sprite->getLevelLabel(), sprite->getVipLabel()}) {
    EXPECT_EQ(label->getFontSize(), 19);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
  }
  LevelProgressSprite* vip = sprite->getVipProgress();
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->getLevelLabel()->getString(), "3");
  // Comes from vipLevelProgress (45), not from vipLevelScore (120).
  EXPECT_FLOAT_EQ(vip->getProgressBar()->getPercentage(), 45.f);
  // directly after the "VIP: " text
  EXPECT_FLOAT_EQ(vip->getBoundingBox().getMinX(), sprite->getVipLabel()->getBoundingBox().getMaxX());
}

// An unknown id still gives a usable widget, so callers must expect a null picture; the id is
// logged. A null profile gives no widget.
TEST_F(AvatarSpriteTest, AvatarIdWithoutPictureShowsNoPicture) {
  auto profile = makeProfile(99);
  AvatarSprite* sprite = AvatarSprite::create(profile.get());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getAvatarPicture(), nullptr);
  EXPECT_TRUE(harness.logContains("no picture for avatar id 99"));
  EXPECT_EQ(AvatarSprite::create(nullptr), nullptr);
}

TEST_F(AvatarSpriteTest, LargeAvatarLayout) {
  LargeAvatarSprite* sprite = LargeAvatarSprite::create(3);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getSpriteFrameName(), "big_circle_avatar.png");
  engine::ClippingNode* clip = sprite->getClip();
  EXPECT_EQ(clip->getLocalZOrder(), -1);
  EXPECT_EQ(clip->getPosition(), engine::Vec2(100, 100));
  EXPECT_FLOAT_EQ(clip->getScale(), 1.f);
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.f);
  ASSERT_EQ(clip->getChildrenCount(), 2u);
  // Index 0 fixes the order inside the clip: the white square comes first and the picture lies
  // over it.
  auto* background = dynamic_cast<engine::DrawNode*>(clip->getChildren()[0]);
  ASSERT_NE(background, nullptr);
  ASSERT_EQ(background->getPrimitives().size(), 1u);
  const auto& rect = background->getPrimitives()[0];
  EXPECT_EQ(rect.kind, engine::DrawNode::Kind::SOLID_RECT);
  // Opposite corners of a 200 x 200 square around the clip's origin. With the clip at (100, 100)
  // it spans 0 to 200 on both axes of the sprite.
  EXPECT_EQ(rect.points[0], engine::Vec2(-100, -100));
  EXPECT_EQ(rect.points[2], engine::Vec2(100, 100));
  EXPECT_EQ(rect.fillColor, engine::Color4F(1, 1, 1, 1));
  EXPECT_EQ(sprite->getAvatarPicture()->getSpriteFrameName(), "avatar_3.png");
}

TEST_F(AvatarSpriteTest, LargeAvatarUpdates) {
  LargeAvatarSprite* sprite = LargeAvatarSprite::create(3);
  engine::Sprite* first = sprite->getAvatarPicture();
  sprite->updateAvatar(3);
  // Comparing pointers shows that the picture node was kept, not rebuilt with the same image.
  EXPECT_EQ(sprite->getAvatarPicture(), first);  // the same id changes nothing

  // The id -1 has a picture of its own, unlike other ids without an avatar. The count stays at 2,
  // so the old picture was taken out when the new one went in.
  sprite->updateAvatar(-1);
  EXPECT_EQ(sprite->getAvatarId(), -1);
  EXPECT_EQ(sprite->getAvatarPicture()->getSpriteFrameName(), "anymous_avatar.png");
  EXPECT_EQ(sprite->getClip()->getChildrenCount(), 2u);

  sprite->updateAvatar(57);  // no picture: the old one goes, nothing replaces it
  EXPECT_EQ(sprite->getAvatarPicture(), nullptr);
  // Just the white background is left. The next update has to add a picture without an old one to
  // remove.
  EXPECT_EQ(sprite->getClip()->getChildrenCount(), 1u);
  sprite->updateAvatar(8);
  EXPECT_EQ(sprite->getAvatarPicture()->getSpriteFrameName(), "avatar_8.png");
  EXPECT_EQ(sprite->getClip()->getChildrenCount(), 2u);
}

}  // namespace
}  // namespace widgettest
