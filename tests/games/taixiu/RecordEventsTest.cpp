// Game events 106 to 110 as they change the shared record: packed and plain payloads, the
// refund, the new game, unreadable input; and the same through a screen's event handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFixture.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "games/taixiu/TaiXiuHosting.h"
#include "games/taixiu/TaiXiuRecordEvents.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace taixiutest {
namespace {

using taixiu::applyEvent;
using taixiu::getHeldGamePlay;
using testsupport::packPayload;

// Payloads that are no game record, each for its own reason.
const char* const kUnreadablePackedPayloads[] = {
    "", "not base64 at all!",
    "eJzLSM3JyQcABiwCFQ",  // a zlib stream cut short
};

// These payloads unpack without trouble and fail only afterwards, when the text is parsed or read
// as a record. The fixed list above fails earlier, at decoding or unpacking, so together they
// cover both stages.
std::string packedUnreadable(int which) {
  switch (which) {
    case 0:
      return packPayload("{\"state\": ");  // not JSON
    case 1:
      return packPayload("[{\"state\": 1}]");  // not an object
    case 2:
      return packPayload("null");  // not an object
    default:
      return packPayload(R"({"state": "betting"})");  // a value of the wrong type
  }
}

class RecordEventsTest : public RecordTest {};

TEST_F(RecordEventsTest, TheFirstPackedRecordCreatesTheHeldRecordAndLaterOnesReadInPlace) {
  EXPECT_EQ(getHeldGamePlay(), nullptr);
  // The packed string is a temporary. It lives until the end of this full expression, which is
  // long enough for the call, but its c_str() must not be kept for later.
  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
  TaiXiuGamePlay* held = getHeldGamePlay();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->getMyBettingValue(), 6000u);

  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(R"({"state": 2})").c_str()));
  // The address has to stay the same, because the later record is read into the existing object.
  // The bet of 6000 survives for the same reason, as this record carries only a state.
  EXPECT_EQ(getHeldGamePlay(), held);
  EXPECT_EQ(held->getState(), TAI_XIU_STATE_BALANCING);
  EXPECT_EQ(held->getMyBettingValue(), 6000u);
}

TEST_F(RecordEventsTest, AnUnreadablePackedRecordCreatesNothingAndChangesNothing) {
  std::vector<std::string> payloads(std::begin(kUnreadablePackedPayloads),
                                    std::end(kUnreadablePackedPayloads));
  // The bound matches the cases of packedUnreadable, whose default branch takes every other
  // number. A new case there needs a higher bound here to be tested.
  for (int i = 0; i < 4; ++i) payloads.push_back(packedUnreadable(i));
  payloads.push_back(fullRecordJson());  // plain JSON where a packed record is due

  for (const std::string& payload : payloads) {
    EXPECT_FALSE(taixiu::parseTaiXiuGamePlayData(payload.c_str())) << payload;
    // With nothing held yet, a failed read must not leave an empty record behind, since other code
    // takes a non-null pointer to mean that a game is known.
    EXPECT_EQ(getHeldGamePlay(), nullptr) << payload;
  }
  EXPECT_FALSE(taixiu::parseTaiXiuGamePlayData(nullptr));

  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
  const std::string before = describe(*getHeldGamePlay());
  for (const std::string& payload : payloads) {
    // The same payloads are now tried against a held record. The new game event matters most: it
    // drops my bet after reading, and a failed read must not get that far.
    for (int id : {GAME_EVENT_TAIXIU_GAME_INFO, GAME_EVENT_TAIXIU_BET_INFO, GAME_EVENT_TAIXIU_NEW_GAME}) {
      EXPECT_FALSE(applyEvent(id, payload.c_str()).readable) << id << " " << payload;
      EXPECT_EQ(describe(*getHeldGamePlay()), before) << id << " " << payload;
    }
  }
}

TEST_F(RecordEventsTest, GameAndBetInfoReadTheRecordOverTheHeldOne) {
  for (int id : {GAME_EVENT_TAIXIU_GAME_INFO, GAME_EVENT_TAIXIU_BET_INFO}) {
    // Login state is reset for each id so that the second is not judged on what the first left
    // behind.
    GameBaseLayer::resetLoginStateForTesting();
    ASSERT_TRUE(applyEvent(id, packPayload(fullRecordJson()).c_str()).readable);
    ASSERT_TRUE(
        applyEvent(id, packPayload(R"({"state": 1, "listBettingPlayers": [9, 8]})").c_str()).readable);
    EXPECT_EQ(getHeldGamePlay()->getPlayerCounters(), (std::vector<int>{9, 8})) << id;
    EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 6000u) << id;
  }
}

TEST_F(RecordEventsTest, ANewGameReadsItsRecordAndThenDropsMyBetAndTheDice) {
  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
  // The new record is read over the held one before the bet and dice are dropped. The history of
  // five comes from this payload, while the three prices come from the record before it, as this
  // one lists none.
  const auto update =
      applyEvent(GAME_EVENT_TAIXIU_NEW_GAME, packPayload(R"({"state": 1, "countDownTime": 45, "gameId": 78,
                                                 "gameHistory": [1, 0, -1, 1, 1]})")
                                                 .c_str());
  ASSERT_TRUE(update.readable);
  TaiXiuGamePlay* held = getHeldGamePlay();
  EXPECT_EQ(held->getGameId(), 78u);
  EXPECT_EQ(held->getMyBettingPort(), TAI_XIU_PORT_NONE);
  EXPECT_EQ(held->getMyBettingValue(), 0u);
  EXPECT_TRUE(held->getGameResults().empty());
  EXPECT_EQ(held->getGameHistory().size(), 5u);
  EXPECT_EQ(held->getListPrices().size(), 3u);
}

TEST_F(RecordEventsTest, ANewGameAsTheFirstRecordCreatesItWithoutABet) {
  // This payload itself carries a bet of 6000. The bet ends at 0 only if the reset comes after the
  // read; the other way round, 6000 would remain.
  ASSERT_TRUE(applyEvent(GAME_EVENT_TAIXIU_NEW_GAME, packPayload(fullRecordJson()).c_str()).readable);
  EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 0u);
  EXPECT_EQ(getHeldGamePlay()->getMyBettingPort(), TAI_XIU_PORT_NONE);
}

TEST_F(RecordEventsTest, ARefundLeavesTheTotalBetMinusTheRefund) {
  struct Case {
    const char* json;
    int side;
    uint64_t bet;
  };
  // What remains is worked out from the event's own total, not from the held 6000, which is why a
  // total of 8000 with no refund gives 8000. The side is kept while something remains and freed at
  // zero. In unsigned numbers 6000 - 9000 would wrap to a huge bet, so a refund above the total
  // has to end at 0. Absent keys read as 0 and clear the bet.
  const Case cases[] = {
      {R"({"refundBet": 2000, "totalBet": 6000})", TAI_XIU_PORT_TAI, 4000},
      {R"({"refundBet": 6000, "totalBet": 6000})", TAI_XIU_PORT_NONE, 0},  // the whole bet
      {R"({"refundBet": 9000, "totalBet": 6000})", TAI_XIU_PORT_NONE, 0},  // more than the bet
      {R"({"refundBet": 0, "totalBet": 8000})", TAI_XIU_PORT_TAI, 8000},
      {R"({})", TAI_XIU_PORT_NONE, 0},
  };
  for (const Case& c : cases) {
    GameBaseLayer::resetLoginStateForTesting();
    ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
    const auto update = applyEvent(GAME_EVENT_TAIXIU_REFUND_BET, c.json);
    ASSERT_TRUE(update.readable) << c.json;
    ASSERT_NE(update.refund, nullptr);
    EXPECT_EQ(getHeldGamePlay()->getMyBettingPort(), c.side) << c.json;
    EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), c.bet) << c.json;
  }
}

TEST_F(RecordEventsTest, ARefundWithoutAHeldRecordIsStillReadButChangesNoBet) {
  // The parsed refund is handed back even though there is no bet to change, so a caller can still
  // use its amounts.
  const auto update = applyEvent(GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet": 2000, "totalBet": 6000})");
  ASSERT_TRUE(update.readable);
  EXPECT_EQ(update.refund->getRefund(), 2000u);
  EXPECT_EQ(update.refund->getTotalBet(), 6000u);
  EXPECT_EQ(getHeldGamePlay(), nullptr);
}

TEST_F(RecordEventsTest, TheResultIsReadAndLeavesTheRecordAsItWas) {
  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
  const std::string before = describe(*getHeldGamePlay());
  // The payload has no influence on the held bet or dice; the amounts reach the caller only
  // through the returned update.
  auto update = applyEvent(GAME_EVENT_TAIXIU_RESULT, R"({"isWin": true, "amount": 12000, "exp": 12})");
  ASSERT_TRUE(update.readable);
  ASSERT_NE(update.result, nullptr);
  EXPECT_TRUE(update.result->isWin());
  EXPECT_EQ(update.result->getAmount(), 12000u);
  EXPECT_EQ(update.result->getExp(), 12);
  EXPECT_EQ(describe(*getHeldGamePlay()), before);

  // Every key of a result is optional, so an empty object is a loss with no amount and no
  // experience, not an error.
  update = applyEvent(GAME_EVENT_TAIXIU_RESULT, "{}");
  ASSERT_TRUE(update.readable);
  EXPECT_FALSE(update.result->isWin());
  EXPECT_EQ(update.result->getAmount(), 0u);
  EXPECT_EQ(update.result->getExp(), 0);
}

TEST_F(RecordEventsTest, UnreadableRefundsAndResultsChangeNothing) {
  // Refunds and results are read as plain JSON, so even a correctly packed empty object is refused
  // here, although "{}" itself is readable.
  const std::string notAnObject[] = {"",  "{\"refundBet\": ", "[]", "null",
                                     "7", packPayload("{}")};  // packed where plain JSON is due
  struct Case {
    int id;
    std::string text;
  };
  std::vector<Case> cases = {
      {GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet": "2000", "totalBet": 6000})"},
      {GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet": 2000, "totalBet": -1})"},
      {GAME_EVENT_TAIXIU_RESULT, R"({"isWin": "yes", "amount": 1})"},
      {GAME_EVENT_TAIXIU_RESULT, R"({"amount": -12000})"},
      {GAME_EVENT_TAIXIU_RESULT, R"({"exp": "12"})"},
  };
  for (const std::string& text : notAnObject) {
    cases.push_back({GAME_EVENT_TAIXIU_REFUND_BET, text});
    cases.push_back({GAME_EVENT_TAIXIU_RESULT, text});
  }
  // One held record serves all the cases, because none of them may change it.
  ASSERT_TRUE(taixiu::parseTaiXiuGamePlayData(packPayload(fullRecordJson()).c_str()));
  const std::string before = describe(*getHeldGamePlay());
  for (const Case& c : cases) {
    const auto update = applyEvent(c.id, c.text.c_str());
    EXPECT_FALSE(update.readable) << c.id << " " << c.text;
    // An unreadable event gives neither object, so callers have to look at readable before they
    // follow either pointer.
    EXPECT_EQ(update.refund, nullptr);
    EXPECT_EQ(update.result, nullptr);
    EXPECT_EQ(describe(*getHeldGamePlay()), before) << c.id << " " << c.text;
  }
  EXPECT_FALSE(applyEvent(GAME_EVENT_TAIXIU_REFUND_BET, nullptr).readable);
  EXPECT_FALSE(applyEvent(GAME_EVENT_TAIXIU_RESULT, nullptr).readable);
  // An id outside the handled events is reported as unreadable even when its text is a valid empty
  // object.
  EXPECT_FALSE(applyEvent(GAME_EVENT_TAIXIU_GAME_INFO - 1, "{}").readable);
}

// ---- through the screens' handlers

class HostScreen : public GameBaseLayer {
 public:
  static HostScreen* create() { return createNode<HostScreen>(); }
  // The name returned here is the prefix of the log lines that the tests below search for.
  const char* typeName() const override { return "HostScreen"; }
};

// A screen with its own bet-info handler, as a room may have one.
class BetInfoScreen : public GameBaseLayer {
 public:
  static BetInfoScreen* create() { return createNode<BetInfoScreen>(); }
  const char* typeName() const override { return "BetInfoScreen"; }
  void onReceivedTaiXiuBetInfo(const char* text) override {
    // Storing the text as a string copies it, so the list stays valid after the sender's buffer is
    // gone.
    betInfos.push_back(text);
    // The base handler is what updates the shared record; without this call the override would
    // swallow the event.
    GameBaseLayer::onReceivedTaiXiuBetInfo(text);
  }
  std::vector<std::string> betInfos;
};

class RecordEventsOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::beginScreenTest(bridge, kStart, engine::Size(200, 100));
    taixiu::registerTaiXiuRecords(screenFactory());
    engine::Scene* scene = engine::Scene::create();
    screen = HostScreen::create();
    scene->addChild(screen);
    harness.runScene(scene);
    harness.step();
  }
  void TearDown() override { testsupport::endScreenTest(); }

  // Events go out as a broadcast, so they reach the screens by the same route as in the running
  // game and no handler is called directly.
  void send(int id, const std::string& text) { CommonFunction::SendBroadCastGameEvent(id, text.c_str()); }
  // The log-out popups shown so far, each with its log line naming the reason.
  size_t logOuts() const {
    // Log lines pile up over a test, so the result is a running total and not the count for the
    // last event. It is 0 when no popup is on the screen, whatever the log says, so both signs are
    // needed.
    size_t lines = 0;
    for (const std::string& line : harness.logLines())
      if (line.find("showSystemErrorAndLogOut -1 Wrong initiative gaming configuration") != std::string::npos)
        ++lines;
    return screen->getChildByTag(TAG_POPUP_MESSAGE) != nullptr ? lines : 0;
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  HostScreen* screen = nullptr;
};

TEST_F(RecordEventsOnScreenTest, EveryEventIsLoggedWithItsHandlerAndPayloadAndUpdatesTheRecord) {
  const std::string record = packPayload(fullRecordJson());
  send(GAME_EVENT_TAIXIU_GAME_INFO, record);
  ASSERT_NE(getHeldGamePlay(), nullptr);
  // The refund leaves 6000 - 1000 = 5000. The events after it build on the same record, so their
  // order matters to the expected values.
  send(GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet": 1000, "totalBet": 6000})");
  EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 5000u);
  send(GAME_EVENT_TAIXIU_RESULT, R"({"isWin": false, "amount": 5000})");
  send(GAME_EVENT_TAIXIU_BET_INFO, packPayload(R"({"state": 3})"));
  EXPECT_EQ(getHeldGamePlay()->getState(), TAI_XIU_STATE_RESULT);
  send(GAME_EVENT_TAIXIU_NEW_GAME, packPayload(R"({"state": 1})"));
  EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 0u);

  // Each line starts with the screen's type name and the handler, followed by a line break and the
  // payload exactly as it was received.
  EXPECT_TRUE(harness.logContains("HostScreen::onReceivedTaiXiuGameInfo\n" + record));
  EXPECT_TRUE(harness.logContains("HostScreen::onReceivedRefundTaiXiuBetInfo\n{\"refundBet\": 1000"));
  EXPECT_TRUE(harness.logContains("HostScreen::onReceivedTaiXiuResult\n{\"isWin\": false"));
  EXPECT_TRUE(harness.logContains("HostScreen::onReceivedTaiXiuBetInfo\n"));
  EXPECT_TRUE(harness.logContains("HostScreen::onReceivedNewTaiXiuGame\n"));
  EXPECT_EQ(screen->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(RecordEventsOnScreenTest, ARefundBeforeAnyRecordShowsNoErrorAndCreatesNoRecord) {
  send(GAME_EVENT_TAIXIU_REFUND_BET, R"({"refundBet": 1000, "totalBet": 6000})");
  // Having no record to update is a normal situation for a refund, unlike text that cannot be
  // read, so no popup may appear.
  EXPECT_EQ(getHeldGamePlay(), nullptr);
  EXPECT_EQ(screen->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(RecordEventsOnScreenTest, AnUnreadablePayloadOfAnyEventLogsThePlayerOutAndChangesNothing) {
  struct Case {
    int id;
    std::string text;
  };
  const Case cases[] = {
      {GAME_EVENT_TAIXIU_GAME_INFO, "not base64!"},
      {GAME_EVENT_TAIXIU_BET_INFO, packPayload("{")},
      {GAME_EVENT_TAIXIU_NEW_GAME, packPayload(R"({"gameResults": ["six"]})")},
      {GAME_EVENT_TAIXIU_REFUND_BET, "{"},
      {GAME_EVENT_TAIXIU_RESULT, R"({"amount": "lots"})"},
  };
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(fullRecordJson()));
  const std::string before = describe(*getHeldGamePlay());
  size_t expected = 0;
  for (const Case& c : cases) {
    send(c.id, c.text);
    // Each bad event must add exactly one log-out, so the expected total rises by one per case. A
    // skipped or doubled log-out fails at the case that caused it.
    EXPECT_EQ(logOuts(), ++expected) << c.id << " " << c.text;
    EXPECT_EQ(describe(*getHeldGamePlay()), before) << c.id;
  }
}

TEST_F(RecordEventsOnScreenTest, ANewGameGoesThroughTheScreensBetInfoHandlerOnlyWhenItReads) {
  BetInfoScreen* rooms = BetInfoScreen::create();
  // The second screen sits under the first and receives the same broadcasts, but only this one has
  // its own bet-info handler.
  screen->addChild(rooms);
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload(fullRecordJson()));
  // This is valid JSON that unpacks well and fails only on the type of a die, so a check that
  // stopped at parsing would let it through.
  const std::string unreadable = packPayload(R"({"gameResults": ["six"]})");
  EXPECT_FALSE(taixiu::isReadableGamePlayData(unreadable.c_str()));
  send(GAME_EVENT_TAIXIU_NEW_GAME, unreadable);
  EXPECT_TRUE(rooms->betInfos.empty());
  // The bet survives because the payload is tested before the handler runs and before anything is
  // dropped.
  EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 6000u);

  const std::string fresh = packPayload(R"({"state": 1, "countDownTime": 45})");
  EXPECT_TRUE(taixiu::isReadableGamePlayData(fresh.c_str()));
  send(GAME_EVENT_TAIXIU_NEW_GAME, fresh);
  // The comparison covers the whole list: the handler ran once, and it was given the original
  // packed text, not an unpacked one.
  EXPECT_EQ(rooms->betInfos, std::vector<std::string>{fresh});
  EXPECT_EQ(getHeldGamePlay()->getMyBettingValue(), 0u);
  EXPECT_EQ(getHeldGamePlay()->getOrgCountDownTime(), 45);
  EXPECT_TRUE(harness.logContains("BetInfoScreen::onReceivedNewTaiXiuGame\n" + fresh));
  // Both handler names appear for one event, as the new game is passed on to the bet-info handler,
  // which logs it again.
  EXPECT_TRUE(harness.logContains("BetInfoScreen::onReceivedTaiXiuBetInfo\n" + fresh));
}

TEST_F(RecordEventsOnScreenTest, AnUnreadableFirstRecordLeavesNoRecord) {
  // The text unpacks to valid JSON, but an array is no record. The player is logged out once and
  // no half-made record is left.
  send(GAME_EVENT_TAIXIU_GAME_INFO, packPayload("[]"));
  EXPECT_EQ(logOuts(), 1u);
  EXPECT_EQ(getHeldGamePlay(), nullptr);
}

}  // namespace
}  // namespace taixiutest
