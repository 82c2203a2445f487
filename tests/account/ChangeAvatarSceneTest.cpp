// The avatar picker: the grid arithmetic, moving the selection, "zone.updateAvatarId" only
// for a changed avatar, and the confirmation by the profile that carries it.
#include <gmock/gmock.h>

#include <algorithm>

#include "account/AccountFixture.h"
#include "account/ChangeAvatarScene.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Checks the avatar picker in two parts: the pure column and row calculation, and the live screen
// with its selection frame and update command. openAvatars puts an avatar id into the held profile
// and runs the screen, which frames that avatar. Tests move the frame by tapping and press update,
// then play the server's part by sending a profile event. The screen compares the selection with
// the held profile, and a pending request ends when a profile with the requested id arrives.
class ChangeAvatarSceneTest : public AccountTest {
 protected:
  ChangeAvatarScene* openAvatars(int avatarId = 4) {
    holdState(R"({"userName":"lan99","type":1})",
              R"({"playerId":7,"playerName":"Lan","avatarId":)" + std::to_string(avatarId) + "}",
              R"({"listGames":[]})");
    run(ChangeAvatarScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    return screenAs<ChangeAvatarScene>();
  }
  // An id without a button counts as not framed, so callers need no null check.
  static bool framed(ChangeAvatarScene* screen, int id) {
    engine::ui::Button* button = screen->getAvatarButton(id);
    return button && button->getChildByTag(ChangeAvatarScene::TAG_SELECT_BORDER) != nullptr;
  }
  static int framedCount(ChangeAvatarScene* screen) {
    int count = 0;
    for (int i = 0; i < ChangeAvatarScene::AVATAR_COUNT; ++i) count += framed(screen, i) ? 1 : 0;
    return count;
  }
  void tapAvatar(ChangeAvatarScene* screen, int id) {
    engine::ui::Button* button = screen->getAvatarButton(id);
    // In this helper a failed ASSERT only returns from the helper. The percentage below runs from
    // the top: avatar 7 lies 165 under the top edge, so an inner height of 440 gives 37.5.
    ASSERT_NE(button, nullptr);
    // The scroll view shows the top of the grid; bring the avatar's row into view first.
    screen->getScrollView()->jumpToPercentVertical(
        100.f * (1.f - button->getPositionY() / screen->getScrollView()->getInnerContainerSize().height));
    // One step lets the new scroll position take effect before the button is tapped at its place
    // on screen.
    harness.step();
    tapNode(button);
  }
};

struct GridCase {
  float panelWidth;
  float avatarWidth;
  int columns;
  int rows;
};

class AvatarGridTest : public testing::TestWithParam<GridCase> {};

TEST_P(AvatarGridTest, EveryAvatarHasAPlace) {
  const GridCase& c = GetParam();
  const ChangeAvatarScene::Grid grid = ChangeAvatarScene::gridFor(c.panelWidth, c.avatarWidth);
  EXPECT_EQ(grid.columns, c.columns);
  EXPECT_EQ(grid.rows, c.rows);
  // Rows times columns may exceed the number of avatars but must not fall below it: 7 columns need
  // 3 rows, giving 21 places for 20 avatars.
  EXPECT_GE(grid.columns * grid.rows, ChangeAvatarScene::AVATAR_COUNT);
  // The gap is the unused width shared among the columns: (1179 - 5 * 200) / 5 = 35.8. It turns
  // negative when an avatar is wider than the panel.
  EXPECT_FLOAT_EQ(grid.gap, (c.panelWidth - static_cast<float>(c.columns) * c.avatarWidth) / c.columns);
}

// The last two cases are the limits: a panel of width 0 still gets one column, and a very wide one
// stops at 20 columns, one for each avatar.
INSTANTIATE_TEST_SUITE_P(Sizes, AvatarGridTest,
                         testing::Values(GridCase{1179, 200, 5, 4},    // 20 / 5
                                         GridCase{1179, 150, 7, 3},    // 20 / 7 rounded up
                                         GridCase{1179, 1500, 1, 20},  // wider than the panel
                                         GridCase{0, 100, 1, 20}, GridCase{5000, 10, 20, 1}));

TEST_F(ChangeAvatarSceneTest, TheHeaderAndTheGrid) {
  ChangeAvatarScene* screen = openAvatars(4);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "ĐỔI AVATAR");
  engine::Sprite* update = screen->getUpdateButton();
  const float right = harness.director()->getVisibleSize().width;
  EXPECT_FLOAT_EQ(update->getBoundingBox().getMaxX(), right - 20);
  EXPECT_EQ(update->getName(), "btn_title_blue.png");
  EXPECT_TRUE(screen->getTabs().empty());
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "ChangeAvatarScene");
  for (int i = 0; i < ChangeAvatarScene::AVATAR_COUNT; ++i) {
    engine::ui::Button* button = screen->getAvatarButton(i);
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->getTag(), i);
    EXPECT_EQ(button->getNormalPictureName(), "avatar_" + std::to_string(i) + ".png");
    EXPECT_TRUE(button->isPressedActionEnabled());
  }
  // Placeholder pictures are 200 x 100 here: 1179 / 210 gives five columns and four rows of
  // 110, in a container at least as high as the view.
  const float inner = screen->getScrollView()->getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(inner, std::max(4 * 110.f, screen->getScrollView()->getContentSize().height));
  const float gap = (1179.f - 5 * 200.f) / 5;
  // Each column is 235.8 wide and avatars sit in the middle of theirs, so avatar 0 is at 117.9.
  // Avatar 7 is in column 2 of row 1, hence the factors 2.5 and 1.5 below.
  EXPECT_FLOAT_EQ(screen->getAvatarButton(0)->getPositionX(), 0.5f * (gap + 200));
  EXPECT_FLOAT_EQ(screen->getAvatarButton(0)->getPositionY(), inner - 0.5f * 110);
  EXPECT_FLOAT_EQ(screen->getAvatarButton(7)->getPositionX(), 2.5f * (gap + 200));
  EXPECT_FLOAT_EQ(screen->getAvatarButton(7)->getPositionY(), inner - 1.5f * 110);
  EXPECT_FLOAT_EQ(screen->getAvatarButton(19)->getPositionY(), inner - 3.5f * 110);
  EXPECT_TRUE(framed(screen, 4));
  EXPECT_EQ(framedCount(screen), 1);
}

TEST_F(ChangeAvatarSceneTest, AnUnchangedAvatarSendsNothing) {
  ChangeAvatarScene* screen = openAvatars(4);
  // The tap is answered with a sound even though there is nothing to send.
  tapNode(screen->getUpdateButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  EXPECT_TRUE(commands("zone.updateAvatarId").empty());
  EXPECT_FALSE(hasLoadingIndicator());
  // Avatar 7, then the current one again: the frame is back on it and nothing is sent.
  tapAvatar(screen, 7);
  EXPECT_TRUE(framed(screen, 7));
  EXPECT_EQ(framedCount(screen), 1);
  tapAvatar(screen, 4);
  EXPECT_TRUE(framed(screen, 4));
  EXPECT_EQ(framedCount(screen), 1);
  // What counts is the difference from the held avatar, not whether the selection has moved in
  // between.
  tapNode(screen->getUpdateButton());
  EXPECT_TRUE(commands("zone.updateAvatarId").empty());
}

TEST_F(ChangeAvatarSceneTest, AChangedAvatarIsSentAndConfirmedByItsProfile) {
  ChangeAvatarScene* screen = openAvatars(4);
  tapAvatar(screen, 12);
  EXPECT_EQ(screen->getSelectedAvatarId(), 12);
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(screen->getUpdateButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  Json::Value expected;
  expected["avatarId"] = 12;
  EXPECT_EQ(sentJson("zone.updateAvatarId"), expected);
  EXPECT_TRUE(hasLoadingIndicator());

  // A balance update is no confirmation of the avatar.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Lan","avatarId":4,"totalChip":9})");
  EXPECT_EQ(harness.findByText("Cập nhật avatar thành công"), nullptr);
  EXPECT_EQ(screen->getRequestedAvatarId(), 12);
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Lan","avatarId":12})");
  EXPECT_NE(harness.findByText("Cập nhật avatar thành công"), nullptr);
  EXPECT_FALSE(hasLoadingIndicator());
  // -1 means no request is pending, so a later profile event cannot show the toast again.
  EXPECT_EQ(screen->getRequestedAvatarId(), -1);
  // With the new avatar held, "Cập Nhật" has nothing left to send.
  tapNode(screen->getUpdateButton());
  EXPECT_EQ(commands("zone.updateAvatarId").size(), 1u);
}

TEST_F(ChangeAvatarSceneTest, AProfileWithoutAPendingChangeShowsNoToast) {
  openAvatars(4);
  // The avatar does change here, from 4 to 9, but this screen asked for nothing, so there is
  // nothing to confirm.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":7,"playerName":"Lan","avatarId":9})");
  EXPECT_EQ(harness.findByText("Cập nhật avatar thành công"), nullptr);
}

TEST_F(ChangeAvatarSceneTest, AnAvatarIdOutsideTheGridFramesNothing) {
  // The grid has ids 0 to 19, so a held id of 25 has no button to frame. Picking an avatar must
  // still work from that state.
  ChangeAvatarScene* screen = openAvatars(25);
  EXPECT_EQ(framedCount(screen), 0);
  tapAvatar(screen, 0);
  EXPECT_TRUE(framed(screen, 0));
}

}  // namespace
}  // namespace accounttest
