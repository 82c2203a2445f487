// The mail box: the inbox request on the first entry only, the cells with their read state
// and local date, marking a message read, the detail screen with text, HTML or a link, and
// the unreadable replies.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/FixedZone.h"
#include "account/MailDate.h"
#include "account/MessageBoxScene.h"
#include "account/MessageDetailScene.h"
#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "model/GameSetting.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Built through Json::Value so that quotes or HTML in the content are escaped properly. The
// defaults make a plain text message, content type 0.
std::string message(const std::string& id, int msgType, bool read, uint64_t createTime, int contentType = 0,
                    const std::string& content = "Nội dung") {
  Json::Value m;
  m["_id"] = id;
  m["title"] = "Tiêu đề " + id;
  m["msgType"] = msgType;
  m["typeName"] = "Hệ thống";
  m["contentType"] = contentType;
  m["content"] = content;
  m["isRead"] = read;
  // Creation times are in milliseconds and don't fit into 32 bits, so the 64-bit type is named
  // explicitly.
  m["createTime"] = Json::UInt64(createTime);
  return jsonread::writeStyled(m);
}

// No messages give "[]", and a comma is set only between entries.
std::string inbox(const std::vector<std::string>& messages) {
  std::string list;
  for (const std::string& m : messages) list += (list.empty() ? "" : ",") + m;
  return "[" + list + "]";
}

// 13/07/2017 23:40 UTC
constexpr uint64_t kLateEvening = 1499989200000ULL;

class MessageBoxSceneTest : public AccountTest {
 protected:
  // The settings with newMessage true must be held before the screen opens, since the tests watch
  // whether reading clears that marker. As an empty reply is not sent, the screen then stays under
  // its indicator.
  MessageBoxScene* openMailBox(const std::string& reply, GAME_TYPE type = GAME_TYPE_TIEN_LEN_MIEN_NAM) {
    holdState(R"({"userName":"player1","type":1})", R"({"playerId":7,"playerName":"Lan"})",
              R"({"listGames":[],"newMessage":true})");
    run(MessageBoxScene::createScene(type));
    if (!reply.empty()) send(GAME_EVENT_MESSAGE_BOX_INFO, reply);
    return screenAs<MessageBoxScene>();
  }
  engine::ui::TableViewCell* cell(MessageBoxScene* screen, ssize_t index) const {
    return screen->getTable()->cellAtIndex(index);
  }
  static std::string text(engine::Node* cell, int tag) {
    auto* label = dynamic_cast<engine::Label*>(cell ? cell->getChildByTag(tag) : nullptr);
    return label ? label->getString() : "<none>";
  }
  static std::string picture(engine::Node* cell, int tag) {
    engine::Node* node = cell ? cell->getChildByTag(tag) : nullptr;
    return node ? node->getName() : "<none>";
  }
  // The tap only starts the change of screen; the fade has to finish before the detail is the
  // current one.
  MessageDetailScene* openDetailOf(MessageBoxScene* screen, ssize_t index) {
    tapNode(cell(screen, index));
    finishFade();
    return screenAs<MessageDetailScene>();
  }
};

TEST_F(MessageBoxSceneTest, TheFirstEntryAsksForTheInboxUnderTheIndicator) {
  MessageBoxScene* screen = openMailBox("");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "THÔNG BÁO");
  EXPECT_TRUE(hasLoadingIndicator());
  EXPECT_THAT(commands("zone.getMessageInfo"), ElementsAre(""));
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "MessageBoxScene");
  // An empty inbox is a proper answer: the indicator goes although no cell appears.
  send(GAME_EVENT_MESSAGE_BOX_INFO, "[]");
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(screen->getMessageCount(), 0u);
  EXPECT_TRUE(screen->getTable()->getCellsUsed().empty());
  // Entered again after a pushed screen: nothing asked.
  harness.director()->pushScene(StandInScreen::createScene());
  // Each scene change gets its own frame, so the second entry really takes place before the
  // requests are counted.
  harness.step();
  harness.director()->popScene();
  harness.step();
  EXPECT_THAT(commands("zone.getMessageInfo"), ElementsAre(""));
}

TEST_F(MessageBoxSceneTest, CellsShowTitleTypeReadStateAndDate) {
  // Dates are shown in local time, so the zone is fixed for as long as this object lives;
  // otherwise the result would depend on the machine.
  FixedZone zone("UTC");
  MessageBoxScene* screen =
      openMailBox(inbox({message("m1", 1, true, kLateEvening), message("m2", 3, false, 1500000000000ULL)}));
  ASSERT_EQ(screen->getMessageCount(), 2u);
  engine::ui::TableViewCell* first = cell(screen, 0);
  engine::ui::TableViewCell* second = cell(screen, 1);
  EXPECT_EQ(picture(first, MessageBoxScene::TAG_ICON), "icon_read_message.png");
  EXPECT_EQ(text(first, MessageBoxScene::TAG_TITLE), "Tiêu đề m1");
  EXPECT_EQ(text(first, MessageBoxScene::TAG_TYPE_NAME), "Hệ thống");
  EXPECT_EQ(text(first, MessageBoxScene::TAG_READ_STATE), "Đã đọc");
  EXPECT_EQ(text(first, MessageBoxScene::TAG_DATE), "13/07/2017");
  EXPECT_EQ(picture(second, MessageBoxScene::TAG_ICON), "icon_unread_message.png");
  EXPECT_EQ(text(second, MessageBoxScene::TAG_READ_STATE), "Chưa đọc");
  // The second message dates from 02:40 UTC on 14 July, three hours after the first, which is
  // enough to cross midnight.
  EXPECT_EQ(text(second, MessageBoxScene::TAG_DATE), "14/07/2017");
  auto colour = [](engine::Node* c) {
    return dynamic_cast<engine::Label*>(c->getChildByTag(MessageBoxScene::TAG_READ_STATE))->getTextColor();
  };
  // Green stands for read and red for unread.
  EXPECT_EQ(colour(first), engine::Color4B(0, 255, 0, 255));
  EXPECT_EQ(colour(second), engine::Color4B(255, 0, 0, 255));
  // A repeated reply rebuilds the list.
  send(GAME_EVENT_MESSAGE_BOX_INFO, inbox({message("m3", 1, false, kLateEvening)}));
  EXPECT_EQ(screen->getMessageCount(), 1u);
  // The new list replaces the old one: one cell, not three.
  EXPECT_EQ(screen->getTable()->getCellsUsed().size(), 1u);
  EXPECT_EQ(text(cell(screen, 0), MessageBoxScene::TAG_TITLE), "Tiêu đề m3");
}

struct DateCase {
  const char* zone;
  uint64_t createTime;
  const char* date;
};

class MailDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(MailDateTest, TheDateIsTheLocalDayOfTheCreationTime) {
  // The zone object must stay alive while dateText() runs, so it is a named variable and not a
  // temporary.
  FixedZone zone(GetParam().zone);
  EXPECT_EQ(mail::dateText(GetParam().createTime), GetParam().date);
}

// Seven hours ahead, 23:40 on the 13th becomes 06:40 on the 14th; five hours behind, 02:40 on the
// 14th becomes 21:40 on the 13th. The 999 milliseconds are still within the first second of 1970,
// and 86400000 is exactly one day later.
INSTANTIATE_TEST_SUITE_P(Zones, MailDateTest,
                         testing::Values(
                             // POSIX zones count westwards: "UTC-7" is seven hours ahead of UTC
                             DateCase{"UTC", kLateEvening, "13/07/2017"},
                             DateCase{"UTC-7", kLateEvening, "14/07/2017"},
                             DateCase{"UTC+5", 1500000000000ULL, "13/07/2017"},
                             DateCase{"UTC", 0, "01/01/1970"}, DateCase{"UTC", 999, "01/01/1970"},
                             DateCase{"UTC", 86400000, "02/01/1970"}));

TEST_F(MessageBoxSceneTest, OpeningAnUnreadMessageMarksItReadAndPushesItsDetail) {
  MessageBoxScene* screen =
      openMailBox(inbox({message("m1", 2, false, kLateEvening), message("m2", 3, false, kLateEvening)}));
  // Held by the test because the pointer is compared and read again after the detail has come and
  // gone.
  screen->retain();
  tapNode(cell(screen, 1));
  Json::Value expected;
  expected["_id"] = "m2";
  expected["msgType"] = 3;
  // The whole object is compared, so a field beyond the id and type would fail the test as well.
  EXPECT_EQ(sentJson("zone.updateReadMessage"), expected);
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  // The message is marked as soon as it is tapped; no answer from the server is sent or awaited.
  EXPECT_TRUE(screen->getMessage(1)->isRead());
  EXPECT_EQ(text(cell(screen, 1), MessageBoxScene::TAG_READ_STATE), "Đã đọc");
  // One message is still unread: the lobby's marker stays.
  EXPECT_FALSE(screen->isReadAllMessage());
  EXPECT_TRUE(GameBaseLayer::getGameSetting()->isNewMessage());
  finishFade();
  auto* detail = screenAs<MessageDetailScene>();
  ASSERT_NE(detail, nullptr);
  // The detail is pushed on top, so the mail box stays below it with its list and marks.
  EXPECT_EQ(harness.director()->getSceneStackSize(), 2u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "MessageDetailScene");

  // Back: the list comes back with its marks and asks nothing again.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(detail->getBackButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
  harness.step();
  EXPECT_EQ(currentScreen(), screen);
  EXPECT_EQ(screen->getMessageCount(), 2u);
  EXPECT_THAT(commands("zone.getMessageInfo"), ElementsAre(""));

  // Reading the last unread message clears the marker.
  tapNode(cell(screen, 0));
  // The number is a total: one report from the first message opened and one from this one.
  EXPECT_EQ(commands("zone.updateReadMessage").size(), 2u);
  EXPECT_TRUE(screen->isReadAllMessage());
  EXPECT_FALSE(GameBaseLayer::getGameSetting()->isNewMessage());
  screen->release();
}

TEST_F(MessageBoxSceneTest, AReadMessageOpensWithoutTellingTheServer) {
  MessageBoxScene* screen = openMailBox(inbox({message("m1", 2, true, kLateEvening)}));
  EXPECT_NE(openDetailOf(screen, 0), nullptr);
  EXPECT_TRUE(commands("zone.updateReadMessage").empty());
  // The only message is read, yet the marker stays: opening a message that was read before doesn't
  // clear it.
  EXPECT_TRUE(GameBaseLayer::getGameSetting()->isNewMessage());
}

TEST_F(MessageBoxSceneTest, TheDetailShowsTextHtmlOrALink) {
  // One message for each way of showing content: text, HTML, a web link, a link that isn't a web
  // address, and the unknown content type -1.
  MessageBoxScene* screen =
      openMailBox(inbox({message("t", 1, true, kLateEvening, 0, "Chào bạn"),
                         message("h", 1, true, kLateEvening, 1, "<b>Quà</b>"),
                         message("l", 1, true, kLateEvening, 2, "https://example.com/tin"),
                         message("f", 1, true, kLateEvening, 2, "file:///data/secret"),
                         message("n", 1, true, kLateEvening, -1, "không hiện")}));
  screen->retain();
  // What the detail must hold for one message; loads counts what the web view was asked to load,
  // be it HTML or a link.
  struct Expected {
    bool label;
    std::string labelText;
    bool webView;
    std::string html;
    std::string url;
    int loads;
  };
  // In the fourth row the web view is created but loads nothing, as its link is neither http nor
  // https. In the last row the unknown type gets neither a label nor a web view.
  const std::vector<Expected> expected = {{true, "Chào bạn", false, "", "", 0},
                                          {false, "", true, "<b>Quà</b>", "", 1},
                                          {false, "", true, "", "https://example.com/tin", 1},
                                          {false, "", true, "", "", 0},
                                          {false, "", false, "", "", 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    MessageDetailScene* detail = openDetailOf(screen, static_cast<ssize_t>(i));
    ASSERT_NE(detail, nullptr) << i;
    EXPECT_EQ(detail->getTitleLabel()->getString(), "THÔNG BÁO");
    EXPECT_EQ(detail->getContentLabel() != nullptr, expected[i].label) << i;
    if (detail->getContentLabel()) {
      EXPECT_EQ(detail->getContentLabel()->getString(), expected[i].labelText);
    }
    engine::ui::WebView* web = detail->getWebView();
    EXPECT_EQ(web != nullptr, expected[i].webView) << i;
    if (web) {
      EXPECT_TRUE(web->getScalesPageToFit());
      EXPECT_EQ(web->getLastHTML(), expected[i].html) << i;
      EXPECT_EQ(web->getBaseURL(), "") << i;
      EXPECT_EQ(web->getLastURL(), expected[i].url) << i;
      EXPECT_EQ(web->getLoadCount(), expected[i].loads) << i;
      // Navigation stays on http and https.
      EXPECT_TRUE(web->simulateLoad("http://example.com/a", true));
      // The scheme is compared without regard to case, so "HTTPS" passes like "https".
      EXPECT_TRUE(web->simulateLoad("HTTPS://example.com/b", true));
      EXPECT_FALSE(web->simulateLoad("file:///etc/hosts", true));
      EXPECT_FALSE(web->simulateLoad("javascript:alert(1)", true));
      EXPECT_FALSE(web->simulateLoad("intent://pay", true));
    }
    // Going back is needed before the next round, because the next cell to tap belongs to the mail
    // box.
    tapNode(detail->getBackButton());
    harness.step();
    ASSERT_EQ(currentScreen(), screen);
  }
  screen->release();
}

TEST_F(MessageBoxSceneTest, AnInboxReplyWhileAMessageIsOpenLeavesTheOpenMessageAsItIs) {
  MessageBoxScene* screen = openMailBox(inbox({message("m1", 1, true, kLateEvening, 0, "Thư cũ")}));
  screen->retain();
  // The detail is opened before the second reply arrives, so the mail box handles that reply while
  // it is covered.
  MessageDetailScene* detail = openDetailOf(screen, 0);
  ASSERT_NE(detail, nullptr);
  // The list below is rebuilt; the open message keeps its own copy.
  send(GAME_EVENT_MESSAGE_BOX_INFO,
       inbox({message("m7", 1, false, 0, 0, "Thư mới"), message("m8", 1, false, 0)}));
  EXPECT_EQ(screen->getMessageCount(), 2u);
  EXPECT_EQ(detail->getContentLabel()->getString(), "Thư cũ");
  EXPECT_NE(harness.findByText("Tiêu đề m1"), nullptr);
  tapNode(detail->getBackButton());
  harness.step();
  // The reply wasn't lost while the list was covered: going back shows the new messages.
  EXPECT_EQ(text(cell(screen, 0), MessageBoxScene::TAG_TITLE), "Tiêu đề m7");
  screen->release();
}

TEST_F(MessageBoxSceneTest, UnreadableRepliesLogOutAndOtherJsonLeavesTheListEmpty) {
  // The cases are a cut-off array, plain text, a good entry followed by a number, and a read flag
  // given as text. In the third, one bad entry is enough to refuse the whole reply.
  for (const char* bad : {"[{", "not json", R"([{"_id":"a"}, 5])", R"([{"isRead":"yes"}])"}) {
    MessageBoxScene* screen = openMailBox(inbox({message("m1", 1, false, kLateEvening)}));
    send(GAME_EVENT_MESSAGE_BOX_INFO, bad);
    EXPECT_EQ(popupTitle(), "Thông báo") << bad;
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << bad;
    // Nothing of the bad reply replaces the list.
    EXPECT_EQ(screen->getMessageCount(), 1u) << bad;
  }
  MessageBoxScene* screen = openMailBox("");
  // A null payload is treated like unreadable text.
  sendNull(GAME_EVENT_MESSAGE_BOX_INFO);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  // Valid JSON that isn't an array brings no error: the indicator goes and the list stays empty.
  screen = openMailBox(R"({"list": []})");
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(popupMessage(), "");
  EXPECT_EQ(screen->getMessageCount(), 0u);
}

TEST_F(MessageBoxSceneTest, BackLeadsToTheLobbyItCameFrom) {
  MessageBoxScene* screen = openMailBox("[]", GAME_TYPE_BAU_CUA);
  tapNode(screen->getBackButton());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
  finishFade();
  // The mail box was opened with the Bau Cua type, and its back button leads to that lobby,
  // recorded as 8.
  EXPECT_THAT(lobbies, ElementsAre(8));
}

}  // namespace
}  // namespace accounttest
