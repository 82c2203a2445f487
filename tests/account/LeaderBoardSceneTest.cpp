// The leaderboard: the request on every entry, the tabs per ranking in their order and
// colours, the rows with their rank decorations, and the unreadable replies.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/LeaderBoardScene.h"
#include "core/GameEventId.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Makes rows numbered from 1 in one of two shapes: a cash-out row has an item and a time, any
// other has an avatar, a level and an amount. The first ordinary row is "Người 1" with avatar 2,
// level 1 and "1.000.000". Times read properly only up to nine rows, since the number follows
// "10:0".
std::string items(int count, bool cashOut = false) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i + 1);
    list += (list.empty() ? "" : ",");
    if (cashOut) {
      list += R"({"playerName":"Khách )" + n + R"(","itemName":"Thẻ 50K","time":"10:0)" + n + R"("})";
    } else {
      list += R"({"playerName":"Người )" + n + R"(","avatarId":)" + std::to_string(i + 2) + R"(,"level":)" +
              n + R"(,"amount":")" + n + R"(.000.000"})";
    }
  }
  return "[" + list + "]";
}

std::string board(int count, bool cashOut = false) {
  return R"({"leaderBoardType":1,"listTopItems":)" + items(count, cashOut) + "}";
}

// The rankings differ in length, 5, 2 and 3 rows, so a table filled from the wrong ranking shows
// in its row count. Five rows also reach past the three specially decorated ranks.
const std::string kAllThree = R"({"topBigZubo":)" + board(5) + R"(,"topBigChip":)" + board(2) +
                              R"(,"topCashOut":)" + board(3, true) + "}";

class LeaderBoardSceneTest : public AccountTest {
 protected:
  // An empty reply means that nothing is sent at all, which leaves the screen waiting; it doesn't
  // send an empty text.
  LeaderBoardScene* openBoard(const std::string& reply, GAME_TYPE type = GAME_TYPE_TIEN_LEN_MIEN_NAM) {
    run(LeaderBoardScene::createScene(type));
    if (!reply.empty()) send(GAME_EVENT_LEADERBOARD_INFO, reply);
    return screenAs<LeaderBoardScene>();
  }
  static std::string text(engine::Node* parent, int tag) {
    auto* label = dynamic_cast<engine::Label*>(parent ? parent->getChildByTag(tag) : nullptr);
    return label ? label->getString() : "<none>";
  }
  static std::string tabText(engine::Node* tab) {
    for (engine::Node* child : tab->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
  }
  // The visible area may not start at 0, so its origin is added to the width. The tabs are placed
  // from this edge.
  float right() const {
    return harness.director()->getVisibleOrigin().x + harness.director()->getVisibleSize().width;
  }
};

TEST_F(LeaderBoardSceneTest, EveryEntryAsksAgainWithoutAPing) {
  LeaderBoardScene* screen = openBoard("");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "BẢNG XẾP HẠNG");
  EXPECT_TRUE(hasLoadingIndicator());
  EXPECT_FALSE(screen->getFrame().zonePing);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "LeaderBoardScene");
  harness.director()->pushScene(StandInScreen::createScene());
  // A frame is run after each change of scene so that the screen is really left and entered again.
  harness.step();
  harness.director()->popScene();
  harness.step();
  // One request for the first entry and one for the return, both with an empty payload. No reply
  // was sent, so the table below is still empty.
  EXPECT_THAT(commands("zone.getLeaderBoardInfo"), ElementsAre("", ""));
  EXPECT_EQ(screen->getTable(LeaderBoardScene::ZUBO)->getCellsUsed().size(), 0u);
}

TEST_F(LeaderBoardSceneTest, AllThreeRankingsBuildThreeTabsFromTheRight) {
  LeaderBoardScene* screen = openBoard(kAllThree);
  EXPECT_FALSE(hasLoadingIndicator());
  engine::Sprite* cash = screen->getTab(LeaderBoardScene::CASH_OUT);
  engine::Sprite* chip = screen->getTab(LeaderBoardScene::CHIP);
  engine::Sprite* zubo = screen->getTab(LeaderBoardScene::ZUBO);
  ASSERT_TRUE(cash && chip && zubo);
  EXPECT_EQ(tabText(cash), "Đổi Thưởng");
  EXPECT_EQ(tabText(chip), "BXH Chip");
  EXPECT_EQ(tabText(zubo), "BXH Zubo");
  const float w = cash->getBoundingBox().size.width;
  // The first tab keeps 20 from the edge, and each further one moves left by its width plus 20.
  // With a width of 200 the centres lie 120, 340 and 560 left of the edge.
  EXPECT_FLOAT_EQ(cash->getPositionX(), right() - w / 2 - 20);
  EXPECT_FLOAT_EQ(chip->getPositionX(), right() - w / 2 - 20 - (w + 20));
  EXPECT_FLOAT_EQ(zubo->getPositionX(), right() - w / 2 - 20 - 2 * (w + 20));
  EXPECT_FLOAT_EQ(zubo->getPositionY(), screen->getBackButton()->getPositionY());
  // Zubo is chosen at first although its tab is the leftmost; orange marks the chosen tab and blue
  // the others.
  EXPECT_EQ(zubo->getName(), "btn_title_orange.png");
  EXPECT_EQ(chip->getName(), "btn_title_blue.png");
  EXPECT_EQ(cash->getName(), "btn_title_blue.png");
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::ZUBO)->isVisible());
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::CHIP)->isVisible());
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::CASH_OUT)->isVisible());

  // The chip tab: its panel alone, its picture orange.
  tapNode(chip);
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  EXPECT_EQ(chip->getName(), "btn_title_orange.png");
  EXPECT_EQ(zubo->getName(), "btn_title_blue.png");
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::ZUBO)->isVisible());
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::CHIP)->isVisible());
  EXPECT_EQ(screen->getTable(LeaderBoardScene::CHIP)->getCellsUsed().size(), 2u);
  tapNode(cash);
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::CASH_OUT)->isVisible());
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::CHIP)->isVisible());
  // Index 2 is the third row, hence "Khách 3" and "10:03".
  engine::Node* row = screen->getTable(LeaderBoardScene::CASH_OUT)->cellAtIndex(2);
  EXPECT_EQ(text(row, LeaderBoardScene::TAG_NAME), "Khách 3");
  EXPECT_EQ(text(row, LeaderBoardScene::TAG_ITEM), "Thẻ 50K");
  EXPECT_EQ(text(row, LeaderBoardScene::TAG_TIME), "10:03");

  // A repeated reply rebuilds the tabs instead of adding three more.
  send(GAME_EVENT_LEADERBOARD_INFO, kAllThree);
  // The tabs were made anew, so the tab pointers taken above must not be used from here on.
  EXPECT_EQ(screen->getTabs().size(), 3u);
  // The cash-out panel was open before the reply; the rebuild goes back to Zubo instead of keeping
  // the player's choice.
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::ZUBO)->isVisible());
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::CASH_OUT)->isVisible());
}

TEST_F(LeaderBoardSceneTest, RowsCarryTheRankDecorations) {
  LeaderBoardScene* screen = openBoard(kAllThree);
  // What one row must look like; borderPicture is null where the border is hidden and its picture
  // isn't checked.
  struct Row {
    ssize_t index;
    const char* icon;
    const char* number;
    bool border;
    const char* borderPicture;
  };
  const Row rows[] = {{0, "icon_rank_1.png", "", true, "border_rank_1.png"},
                      {1, "icon_rank_2.png", "", true, "border_rank_2.png"},
                      {2, "icon_rank_3.png", "", true, "border_rank_3.png"},
                      {3, "icon_rank_common.png", "4", false, nullptr},
                      {4, "icon_rank_common.png", "5", false, nullptr}};
  for (const Row& r : rows) {
    engine::Node* row = screen->getTable(LeaderBoardScene::ZUBO)->cellAtIndex(r.index);
    ASSERT_NE(row, nullptr) << r.index;
    engine::Node* icon = row->getChildByTag(LeaderBoardScene::TAG_RANK_ICON);
    EXPECT_EQ(icon->getName(), r.icon) << r.index;
    EXPECT_EQ(text(icon, LeaderBoardScene::TAG_RANK_NUMBER), r.number) << r.index;
    engine::Node* border = row->getChildByTag(LeaderBoardScene::TAG_BORDER);
    // The border node exists in every row looked at and is only hidden from the fourth on, so it
    // can be read without a null check.
    EXPECT_EQ(border->isVisible(), r.border) << r.index;
    if (r.borderPicture) {
      EXPECT_EQ(border->getName(), r.borderPicture) << r.index;
    }
    const std::string n = std::to_string(r.index + 1);
    EXPECT_EQ(text(row, LeaderBoardScene::TAG_NAME), "Người " + n);
    EXPECT_EQ(text(row, LeaderBoardScene::TAG_LEVEL), "Level " + n);
    EXPECT_EQ(text(row, LeaderBoardScene::TAG_AMOUNT), n + ".000.000");
    // The avatar is nested: the outer node and the picture inside it carry the same tag, so the
    // tag is looked up twice.
    engine::Node* avatar =
        row->getChildByTag(LeaderBoardScene::TAG_AVATAR)->getChildByTag(LeaderBoardScene::TAG_AVATAR);
    // items() gives the row at index i the avatar i + 2, so the picture must come from the reply
    // and not from the rank.
    EXPECT_EQ(avatar->getName(), "avatar_" + std::to_string(r.index + 2) + ".png");
  }
  EXPECT_NE(screen->getTable(LeaderBoardScene::ZUBO)->cellAtIndex(0), nullptr);
}

TEST_F(LeaderBoardSceneTest, OnlyTheRankingsOfTheReplyGetTabs) {
  LeaderBoardScene* screen = openBoard(R"({"topBigZubo":)" + board(1) + "}");
  ASSERT_EQ(screen->getTabs().size(), 1u);
  engine::Sprite* zubo = screen->getTab(LeaderBoardScene::ZUBO);
  ASSERT_NE(zubo, nullptr);
  EXPECT_TRUE(zubo->isVisible());
  EXPECT_EQ(zubo->getName(), "btn_title_orange.png");
  // A lone tab takes the rightmost place. Places are handed out to the tabs that exist and are not
  // reserved for each ranking.
  EXPECT_FLOAT_EQ(zubo->getPositionX(), right() - zubo->getBoundingBox().size.width / 2 - 20);
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::ZUBO)->isVisible());

  // Null counts as absent: its table stays empty.
  screen = openBoard(R"({"topBigZubo":null,"topBigChip":)" + board(2) + "}");
  ASSERT_EQ(screen->getTabs().size(), 1u);
  EXPECT_EQ(screen->getTab(LeaderBoardScene::ZUBO), nullptr);
  EXPECT_EQ(screen->getTable(LeaderBoardScene::ZUBO)->getCellsUsed().size(), 0u);
  // Without a Zubo ranking no tab is chosen, so the chip tab stays blue until it is tapped.
  EXPECT_EQ(screen->getTab(LeaderBoardScene::CHIP)->getName(), "btn_title_blue.png");
  tapNode(screen->getTab(LeaderBoardScene::CHIP));
  EXPECT_TRUE(screen->getPanel(LeaderBoardScene::CHIP)->isVisible());
  EXPECT_FALSE(screen->getPanel(LeaderBoardScene::ZUBO)->isVisible());
}

TEST_F(LeaderBoardSceneTest, UnreadableRepliesLogOut) {
  // The cases are cut-off JSON, an array instead of an object, a number where a ranking belongs,
  // and a level given as text deep inside a row.
  for (const char* bad :
       {"{", "[1]", R"({"topBigZubo":5})", R"({"topBigChip":{"listTopItems":[{"level":"high"}]}})"}) {
    // A good reply comes first in each round, so there are rankings that the bad one could damage.
    LeaderBoardScene* screen = openBoard(kAllThree);
    send(GAME_EVENT_LEADERBOARD_INFO, bad);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << bad;
    // The rankings shown before stay.
    EXPECT_EQ(screen->getTabs().size(), 3u) << bad;
    EXPECT_NE(screen->getBoard(LeaderBoardScene::ZUBO), nullptr) << bad;
  }
}

TEST_F(LeaderBoardSceneTest, BackFromTheBauCuaLobbyReturnsThere) {
  // An object without rankings is a valid reply: it ends the waiting and leaves the screen without
  // tabs.
  LeaderBoardScene* screen = openBoard("{}");
  EXPECT_TRUE(screen->getTabs().empty());
  EXPECT_FALSE(hasLoadingIndicator());
  tapNode(screen->getBackButton());
  // The lobby is checked only once the transition has run to its end.
  finishFade();
  EXPECT_THAT(lobbies, ElementsAre(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  screen = openBoard("{}", GAME_TYPE_BAU_CUA);
  tapNode(screen->getBackButton());
  finishFade();
  // The record of lobbies isn't cleared between the two visits, so the second return adds 8 behind
  // the first entry.
  EXPECT_THAT(lobbies, ElementsAre(GAME_TYPE_TIEN_LEN_MIEN_NAM, 8));
}

}  // namespace
}  // namespace accounttest
