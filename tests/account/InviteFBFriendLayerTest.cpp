// The friend invitation: the request for the friends, the pages of events 111 and 112 up
// to the maximum, the grid built once on 114, the checkboxes, the invitation and the
// pictures; the popup neither holds nor releases game events.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/FacebookUserInfo.h"
#include "account/FacebookUserInfoSprite.h"
#include "account/InviteFBFriendLayer.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"
#include "support/PackedPayload.h"
#include "support/PictureFixtures.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

std::string friendJson(int i, const std::string& picture = "") {
  const std::string link = picture.empty() ? "http://fb/p" + std::to_string(i) + ".jpg" : picture;
  return R"({"name":"Bạn )" + std::to_string(i) + R"(","id":"fb)" + std::to_string(i) + R"(","picture":")" +
         link + R"(","installed":false})";
}

// Joins the friends from to from + count - 1 into one array, so page(5, 4) holds fb5 to fb8. A
// count of 0 gives "[]", a readable page without friends.
std::string page(int from, int count) {
  std::string list;
  for (int i = from; i < from + count; ++i) list += (list.empty() ? "" : ",") + friendJson(i);
  return "[" + list + "]";
}

class InviteFBFriendLayerTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    run(StandInScreen::createScene());
  }
  // Uses EXPECT and not ASSERT because ASSERT can't leave a function that returns a value. The
  // screen owns the popup once it is added; the returned pointer is good only while the popup
  // stays there or is retained.
  InviteFBFriendLayer* open() {
    InviteFBFriendLayer* layer = InviteFBFriendLayer::create();
    EXPECT_NE(layer, nullptr);
    if (layer) currentScreen()->addChild(layer, InviteFBFriendLayer::Z_ORDER);
    return layer;
  }
  // Sends one page and then a next query with an empty "after". That ends the paging, so the grid
  // is built without another request to the app.
  InviteFBFriendLayer* openWithFriends(int count) {
    InviteFBFriendLayer* layer = open();
    send(GAME_EVENT_FB_INVITE_FRIENDS, page(1, count));
    send(GAME_EVENT_FB_INVITE_NEXT_QUERY, R"({"limit":25,"after":""})");
    return layer;
  }
  // Feeds the settings through a layer that never joins a scene; the retain and release keep it
  // alive across the dispatch and free it afterwards. The settings outlive that layer, and the
  // tests call this before open() so that the popup finds them.
  void holdSettings(const std::string& json) {
    StandInScreen* layer = StandInScreen::create();
    layer->retain();
    layer->dispatchGameEvent(GAME_EVENT_INIT_INFO, testsupport::packPayload(json).c_str());
    layer->release();
  }
  // The list is reached through a static call and doesn't belong to one popup, so the count can
  // still be read after the popup has closed.
  static size_t friendsHeld() { return GameBaseLayer::getListInviteFBUserInfos()->size(); }
  // Compares pointers without reading through the layer, so it can be asked about a popup that has
  // been removed and perhaps freed.
  bool isOpen(const InviteFBFriendLayer* layer) const {
    for (engine::Node* child : currentScreen()->getChildren()) {
      if (child == layer) return true;
    }
    return false;
  }
  static void holdPicture(const std::string& key) {
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(testing_support::makeRgbaPng(50, 40)));
    engine::TextureCache::getInstance()->addImage(&image, key);
  }
};

TEST_F(InviteFBFriendLayerTest, OpeningAsksTheAppForTheFriendsUnderTheIndicator) {
  // Stands for a friend left over from an earlier popup. Opening has to empty the shared list, or
  // old friends would be counted and shown with the new ones.
  GameBaseLayer::getListInviteFBUserInfos()->push_back(new FacebookUserInfo());
  InviteFBFriendLayer* layer = open();
  EXPECT_EQ(friendsHeld(), 0u);  // the last invitation's friends are gone
  EXPECT_EQ(bridge.countOf("inviteFacebookFriends"), 1u);
  EXPECT_NE(layer->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_NE(harness.findByText("MỜI BẠN BÈ CHƠI QUENDAR"), nullptr);
  EXPECT_NE(harness.findByText("Mời Chơi"), nullptr);
  // No settings were held in this test, so the bonus reads as 0.
  EXPECT_EQ(layer->getSelectAllLabel()->getString(), "Chọn Tất Cả\n(Tặng 0 Chip)");
  EXPECT_TRUE(layer->getSelectAllMark()->isVisible());
  EXPECT_FALSE(layer->isGridBuilt());
}

TEST_F(InviteFBFriendLayerTest, TheSelectAllLabelNamesTheDailyBonus) {
  // The bonus is shortened for the label: 50000 becomes "50 K".
  holdSettings(R"({"listGames":[],"dailyInviteFBFriendBonusChip":50000})");
  EXPECT_EQ(open()->getSelectAllLabel()->getString(), "Chọn Tất Cả\n(Tặng 50 K Chip)");
}

TEST_F(InviteFBFriendLayerTest, OpeningAndClosingNeitherHoldNorReleaseEvents) {
  // The later checks mean something only if events aren't held at the start.
  ASSERT_FALSE(CommonFunction::isPending());
  InviteFBFriendLayer* layer = open();
  harness.step();
  EXPECT_FALSE(CommonFunction::isPending());
  layer->removeFromParent();
  harness.step();
  EXPECT_FALSE(CommonFunction::isPending());
  // Held events stay held while a popup comes and goes.
  CommonFunction::SetEventReceiveState(true);
  InviteFBFriendLayer* again = open();
  harness.step();
  // With events already held, opening must not let them through either; the same is checked again
  // after the removal.
  EXPECT_TRUE(CommonFunction::isPending());
  again->removeFromParent();
  EXPECT_TRUE(CommonFunction::isPending());
  // The state is set through static calls and not through the popup, so the test puts it back
  // itself.
  CommonFunction::SetEventReceiveState(false);
}

TEST_F(InviteFBFriendLayerTest, AFullFirstPageKeepsEveryFriendAndFinishesAtOnce) {
  InviteFBFriendLayer* layer = open();
  // Thirty friends pass the maximum that applies without settings. The page is kept whole and not
  // cut to the maximum, and the grid doesn't wait for a next query.
  send(GAME_EVENT_FB_INVITE_FRIENDS, page(1, 30));
  EXPECT_EQ(friendsHeld(), 30u);
  EXPECT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 0u);
  EXPECT_TRUE(layer->isGridBuilt());
  EXPECT_EQ(layer->getFriendCells().size(), 30u);
  EXPECT_EQ(layer->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
}

TEST_F(InviteFBFriendLayerTest, PagesAreAskedForUntilTheLastOne) {
  // With a maximum of 10, neither 4 nor 8 friends fill the list, so only the missing cursor ends
  // the paging.
  holdSettings(R"({"listGames":[],"maxInviteFBFriends":10})");
  InviteFBFriendLayer* layer = open();
  send(GAME_EVENT_FB_INVITE_FRIENDS, page(1, 4));
  EXPECT_FALSE(layer->isGridBuilt());
  send(GAME_EVENT_FB_INVITE_NEXT_QUERY, R"({"limit":4,"after":"QVFIUmF"})");
  ASSERT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 1u);
  // The arguments are the limit, the number of friends held and the cursor. The two fours are
  // different things: after the second page the call reads 4, 8 and the new cursor.
  EXPECT_EQ(bridge.callsTo("getNextInviteFacebookFriends")[0].argsText(), "4|4|QVFIUmF");
  // A further page arrives through the same event as the first and is appended: 4 + 4 = 8 friends.
  send(GAME_EVENT_FB_INVITE_FRIENDS, page(5, 4));
  send(GAME_EVENT_FB_INVITE_NEXT_QUERY, R"({"limit":4,"after":"QVFIUmG"})");
  EXPECT_EQ(bridge.callsTo("getNextInviteFacebookFriends")[1].argsText(), "4|8|QVFIUmG");
  EXPECT_FALSE(layer->isGridBuilt());
  // No next page: the grid.
  send(GAME_EVENT_FB_INVITE_NEXT_QUERY, R"({"limit":4,"after":""})");
  EXPECT_TRUE(layer->isGridBuilt());
  EXPECT_EQ(layer->getFriendCells().size(), 8u);
  EXPECT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 2u);
}

TEST_F(InviteFBFriendLayerTest, ANextPageIsNotAskedForWithANegativeLimitOrAFullList) {
  // Each case gives a next query and the number of friends sent just before it. The last query
  // would be good for another page, but 25 friends already fill the list.
  const struct {
    const char* query;
    int held;
  } cases[] = {{R"({"limit":-1,"after":"x"})", 3},
               {R"({"after":"x"})", 3},
               {R"({"limit":5})", 3},
               {R"({"limit":5,"after":"x"})", 25}};
  for (const auto& c : cases) {
    // The count of requests is compared with 1 in each round, so calls from the round before must
    // be gone.
    bridge.clearCalls();
    InviteFBFriendLayer* layer = open();
    send(GAME_EVENT_FB_INVITE_FRIENDS, page(1, c.held));
    send(GAME_EVENT_FB_INVITE_NEXT_QUERY, c.query);
    const bool asked = bridge.countOf("getNextInviteFacebookFriends") == 1;
    // "limit" 0 (absent) still asks; -1, no "after" or a full list finish.
    EXPECT_EQ(asked, std::string(c.query) == R"({"after":"x"})") << c.query;
    // The two outcomes exclude each other: while another page is awaited there is no grid, and
    // when none is asked for the grid is built at once.
    EXPECT_EQ(layer->isGridBuilt(), !asked) << c.query;
    // Without the removal this popup would also receive the next round's events and could ask for
    // pages itself.
    layer->removeFromParent();
  }
}

TEST_F(InviteFBFriendLayerTest, UnreadablePagesLogOutThroughTheErrorPopupAndAddNoFriend) {
  // The cases are an empty text, a cut-off array, and well-formed JSON in which "installed" is a
  // string instead of a boolean.
  for (const char* text : {"", "[{", R"([{"name":"A","installed":"yes"}])"}) {
    InviteFBFriendLayer* layer = open();
    send(GAME_EVENT_FB_INVITE_FRIENDS, text);
    // In the last case the name can be read, yet the friend isn't added: an entry with one bad
    // field is dropped as a whole.
    EXPECT_EQ(friendsHeld(), 0u) << text;
    // The error popup hangs on the invitation layer itself, not on the screen under it.
    EXPECT_NE(layer->getChildByTag(TAG_POPUP_MESSAGE), nullptr) << text;
    EXPECT_NE(harness.findByText("Có lỗi xảy ra"), nullptr) << text;
    layer->removeFromParent();
  }
  InviteFBFriendLayer* layer = open();
  // The next query is checked in the same way: a limit given as text brings the error popup and no
  // request.
  send(GAME_EVENT_FB_INVITE_NEXT_QUERY, R"({"limit":"ten","after":"x"})");
  EXPECT_NE(layer->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
  EXPECT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 0u);
}

TEST_F(InviteFBFriendLayerTest, APageThatIsNoArrayAddsNothing) {
  InviteFBFriendLayer* layer = open();
  // An object and null are both valid JSON, so they are ignored quietly, unlike text that can't be
  // parsed.
  send(GAME_EVENT_FB_INVITE_FRIENDS, R"({"name":"A"})");
  send(GAME_EVENT_FB_INVITE_FRIENDS, "null");
  EXPECT_EQ(friendsHeld(), 0u);
  EXPECT_EQ(layer->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(InviteFBFriendLayerTest, TheGridHasTwoColumnsSpacedByTheCellHeight) {
  InviteFBFriendLayer* layer = openWithFriends(5);
  const auto& cells = layer->getFriendCells();
  ASSERT_EQ(cells.size(), 5u);
  const float h = cells[0]->getContentSize().height;  // the placeholder picture: 100
  const float view = InviteFBFriendLayer::PANEL_HEIGHT;
  const float width = InviteFBFriendLayer::PANEL_WIDTH;
  // The gap makes two rows and two gaps fill the view exactly. One row step, h + gap, is therefore
  // view / 2 whatever the cell height is.
  const float gap = (view - 2 * h) / 2;
  // Five friends take three rows, and the content is half a step taller than that: 3.5 * view / 2
  // = 1.75 times the view.
  const float height = 3.5f * (h + gap);
  EXPECT_FLOAT_EQ(layer->getGrid()->getInnerContainerSize().height, height);
  // Distances from the top of the content in row steps. Both cells of a row share a value; the
  // fifth friend stands alone at 2.5 steps, which leaves one step, half the view, below its
  // position.
  const float rows[] = {0.5f, 0.5f, 1.5f, 1.5f, 2.5f};
  for (size_t i = 0; i < cells.size(); ++i) {
    // Even indexes go into the left column and odd ones into the right, so the friends read from
    // left to right and then down.
    EXPECT_FLOAT_EQ(cells[i]->getPositionX(), (i % 2 == 0 ? 0.15f : 0.65f) * width) << i;
    EXPECT_FLOAT_EQ(cells[i]->getPositionY(), height - rows[i] * (h + gap)) << i;
    EXPECT_EQ(cells[i]->getParent(), layer->getGrid()->getInnerContainer()) << i;
    EXPECT_EQ(cells[i]->getFacebookUserInfo()->getFacebookId(), "fb" + std::to_string(i + 1));
  }
  EXPECT_NE(harness.findByText("Bạn 1"), nullptr);
}

TEST_F(InviteFBFriendLayerTest, AFewFriendsFillAtLeastTheView) {
  // By the formula of the five-friend grid, one row would give 1.5 * view / 2, or 0.75 of the
  // view. The content is raised to the full view height instead.
  InviteFBFriendLayer* layer = openWithFriends(1);
  EXPECT_FLOAT_EQ(layer->getGrid()->getInnerContainerSize().height, InviteFBFriendLayer::PANEL_HEIGHT);
  InviteFBFriendLayer* none = openWithFriends(0);
  // An empty list still counts as a built grid, so an absence of cells doesn't mean that the popup
  // is still loading.
  EXPECT_TRUE(none->isGridBuilt());
  EXPECT_TRUE(none->getFriendCells().empty());
}

TEST_F(InviteFBFriendLayerTest, ASecondFinishBuildsNoSecondGrid) {
  InviteFBFriendLayer* layer = openWithFriends(3);
  // A page that comes after the grid was built adds no cells to it, and neither does the finish
  // event that follows.
  send(GAME_EVENT_FB_INVITE_FRIENDS, page(4, 2));
  sendNull(GAME_EVENT_FB_INVITE_FINISH);
  EXPECT_EQ(layer->getFriendCells().size(), 3u);
  // Counts the nodes in the container too, since a second set of cells could be drawn there
  // without appearing in getFriendCells().
  EXPECT_EQ(layer->getGrid()->getInnerContainer()->getChildrenCount(), 3u);
}

TEST_F(InviteFBFriendLayerTest, UntickingOneClearsSelectAllAndTickingItAgainSetsIt) {
  InviteFBFriendLayer* layer = openWithFriends(3);
  FacebookUserInfoSprite* second = layer->getFriendCells()[1];
  EXPECT_TRUE(second->isChecked());
  // Drops the sounds recorded so far, so the list at the end holds one sound for each of the two
  // taps.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(second->getCheckbox());
  EXPECT_FALSE(second->isChecked());
  EXPECT_FALSE(second->getCheckMark()->isVisible());
  // The select-all state follows the cells: one unticked friend out of three clears it, and
  // ticking that friend sets it again without a tap on select-all.
  EXPECT_FALSE(layer->isAllSelected());
  EXPECT_FALSE(layer->getSelectAllMark()->isVisible());
  tapNode(second->getCheckbox());
  EXPECT_TRUE(second->isChecked());
  EXPECT_TRUE(layer->isAllSelected());
  EXPECT_TRUE(layer->getSelectAllMark()->isVisible());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3", "sfx_select.mp3"));
}

TEST_F(InviteFBFriendLayerTest, SelectAllSetsEveryFriend) {
  InviteFBFriendLayer* layer = openWithFriends(3);
  // With one friend unticked, the next tap on select-all must tick everyone, not flip each
  // checkbox; a flip would leave the first ticked and the others not.
  tapNode(layer->getFriendCells()[0]->getCheckbox());
  tapNode(layer->getSelectAllCheckbox());  // not all selected: every friend ticked
  EXPECT_TRUE(layer->isAllSelected());
  for (auto* cell : layer->getFriendCells()) EXPECT_TRUE(cell->isChecked());
  tapNode(layer->getSelectAllCheckbox());
  EXPECT_FALSE(layer->isAllSelected());
  EXPECT_FALSE(layer->getSelectAllMark()->isVisible());
  for (auto* cell : layer->getFriendCells()) EXPECT_FALSE(cell->isChecked());
}

TEST_F(InviteFBFriendLayerTest, InvitingNobodyAsksToChooseAndKeepsThePopup) {
  InviteFBFriendLayer* layer = openWithFriends(2);
  // Friends start out ticked, so a single tap on select-all leaves nobody chosen.
  tapNode(layer->getSelectAllCheckbox());
  tapNode(layer->getInviteButton());
  // A frame passes before the check, so a removal put off until then would be noticed too.
  harness.step();
  EXPECT_TRUE(isOpen(layer));
  EXPECT_NE(harness.findByText("Bạn cần chọn ít nhất 1 người bạn."), nullptr);
  EXPECT_EQ(bridge.countOf("sendInviteFacebookFriends"), 0u);
}

TEST_F(InviteFBFriendLayerTest, TheTickedFriendsAreInvitedInGridOrderAndThePopupCloses) {
  InviteFBFriendLayer* layer = openWithFriends(3);
  // Unticking the middle friend shows that the ids come from the ticks and not from the first
  // cells in the grid.
  tapNode(layer->getFriendCells()[1]->getCheckbox());
  engine::AudioEngine::getInstance()->clearRecord();
  harness.tapNode(layer->getInviteButton());
  ASSERT_EQ(bridge.countOf("sendInviteFacebookFriends"), 1u);
  // The arguments are the ids joined by commas, the title and the message. Title and message are
  // the defaults here because no settings were held.
  EXPECT_EQ(bridge.callsTo("sendInviteFacebookFriends")[0].argsText(),
            "fb1,fb3|Game Bài Quendar|Đăng cấp game bài.");
  EXPECT_FALSE(isOpen(layer));
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
}

TEST_F(InviteFBFriendLayerTest, TheInvitationCarriesTheTitleAndMessageOfTheGameSettings) {
  holdSettings(R"({"listGames":[],"inviteFBTitle":"Chơi cùng nhé","inviteFBContent":"Vào chơi!"})");
  InviteFBFriendLayer* layer = openWithFriends(1);
  tapNode(layer->getInviteButton());
  ASSERT_EQ(bridge.countOf("sendInviteFacebookFriends"), 1u);
  EXPECT_EQ(bridge.callsTo("sendInviteFacebookFriends")[0].argsText(), "fb1|Chơi cùng nhé|Vào chơi!");
}

TEST_F(InviteFBFriendLayerTest, CloseRemovesThePopupWithoutInviting) {
  InviteFBFriendLayer* layer = openWithFriends(2);
  engine::AudioEngine::getInstance()->clearRecord();
  harness.tapNode(layer->getCloseButton());
  EXPECT_FALSE(isOpen(layer));
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  // Both friends were still ticked when the popup closed, so ticks alone send nothing.
  EXPECT_EQ(bridge.countOf("sendInviteFacebookFriends"), 0u);
}

TEST_F(InviteFBFriendLayerTest, AFailureClosesThePopupAtOnce) {
  InviteFBFriendLayer* layer = open();
  sendNull(GAME_EVENT_FB_INVITE_FAIL);
  // No frame is run in between: the popup is already gone when the event has been handled.
  EXPECT_FALSE(isOpen(layer));
  EXPECT_EQ(currentScreen()->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(InviteFBFriendLayerTest, PicturesComeFromTheCacheOrAreDownloaded) {
  // The picture must be in the cache before the popup opens, because each cell looks for it when
  // the grid is built.
  holdPicture("p2.jpg");
  InviteFBFriendLayer* layer = open();
  // The third friend is given the first one's link, so two cells wait for the same picture.
  send(GAME_EVENT_FB_INVITE_FRIENDS,
       "[" + friendJson(1) + "," + friendJson(2) + "," + friendJson(3, "http://fb/p1.jpg") + "]");
  sendNull(GAME_EVENT_FB_INVITE_FINISH);
  const auto& cells = layer->getFriendCells();
  ASSERT_EQ(cells.size(), 3u);
  // Held: the picture at 0.8 of the cell, no spinner, no download.
  ASSERT_NE(cells[1]->getPicture(), nullptr);
  EXPECT_EQ(cells[1]->getSpinner(), nullptr);
  EXPECT_FLOAT_EQ(cells[1]->getPicture()->getBoundingBox().size.width,
                  0.8f * cells[1]->getContentSize().width);
  EXPECT_FLOAT_EQ(cells[1]->getPicture()->getBoundingBox().size.height,
                  0.8f * cells[1]->getContentSize().height);
  // Not held: the spinner and a download per cell.
  EXPECT_NE(cells[0]->getChildByTag(FacebookUserInfoSprite::TAG_SPINNER), nullptr);
  std::vector<std::string> asked;
  for (const auto& call : bridge.callsTo("loadImageFromUrl")) asked.push_back(call.arg(0));
  // The two cells ask separately for the link they share, and p2.jpg doesn't appear because it
  // came from the cache.
  EXPECT_THAT(asked, ElementsAre("http://fb/p1.jpg", "http://fb/p1.jpg"));

  // Another link changes nothing; the friends' link reaches both of its cells.
  holdPicture("p1.jpg");
  // p1.jpg is already in the cache at this point, so a cell that reacted to any finished download
  // would wrongly drop its spinner here.
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://fb/other.jpg");
  EXPECT_NE(cells[0]->getSpinner(), nullptr);
  send(GAME_EVENT_LOAD_IMAGE_SUCCESS, "http://fb/p1.jpg");
  // The second cell is left out, as it had its picture from the start.
  for (size_t i : {0u, 2u}) {
    EXPECT_EQ(cells[i]->getChildByTag(FacebookUserInfoSprite::TAG_SPINNER), nullptr) << i;
    EXPECT_NE(cells[i]->getPicture(), nullptr) << i;
  }
}

TEST_F(InviteFBFriendLayerTest, AClosedPopupTakesNoMoreFriendsOrPictures) {
  InviteFBFriendLayer* layer = openWithFriends(1);
  FacebookUserInfoSprite* cell = layer->getFriendCells()[0];
  layer->retain();  // as the frame's release pool would, until the frame ends
  layer->removeFromParent();
  // The list would grow from 1 to 4 if the removed popup still listened.
  send(GAME_EVENT_FB_INVITE_FRIENDS, page(2, 3));
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://fb/p1.jpg");
  EXPECT_EQ(friendsHeld(), 1u);
  // The failed link is this cell's own, so a remaining spinner proves that the event no longer
  // reached it.
  EXPECT_NE(cell->getSpinner(), nullptr);
  // Balances the retain above; the cell pointer must not be used after this.
  layer->release();
}

TEST_F(InviteFBFriendLayerTest, AFailedDownloadOnlyRemovesTheSpinner) {
  InviteFBFriendLayer* layer = openWithFriends(1);
  FacebookUserInfoSprite* cell = layer->getFriendCells()[0];
  ASSERT_NE(cell->getSpinner(), nullptr);
  send(GAME_EVENT_LOAD_IMAGE_FAIL, "http://fb/p1.jpg");
  // The failure ends the waiting but puts no picture in place, so getPicture() stays null and
  // callers have to allow for that.
  EXPECT_EQ(cell->getSpinner(), nullptr);
  EXPECT_EQ(cell->getPicture(), nullptr);
}

TEST_F(InviteFBFriendLayerTest, TheFriendPagesReachOnlyThePopup) {
  open();
  // Sends an empty text where the other failure test sends null, so both forms must leave the
  // screen without a popup.
  send(GAME_EVENT_FB_INVITE_FAIL, "");
  // The screen under it shows no "Có lỗi xảy ra trong khi mời chơi." popup.
  EXPECT_EQ(currentScreen()->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

}  // namespace
}  // namespace accounttest
