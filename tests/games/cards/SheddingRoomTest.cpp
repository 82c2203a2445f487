// A made-up shedding game (three seats, four cards a hand, commands "fake.", its own action
// codes) built on the shedding rooms' shared flow: what the flow does goes through the
// game's hooks, so a play and a pass send the game's codes in the game's order, another
// seat's play shows the game's effect with its sound and money move, and only the local
// seat's board without a move reaches the game's hook for it.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/widgets/ChatDelegate.h"
#include "games/cards/BasicSets.h"
#include "games/cards/CardBoard.h"
#include "games/cards/CardMetrics.h"
#include "games/cards/CardRoomFixture.h"
#include "games/cards/PrivateHand.h"
#include "games/cards/RoomButton.h"
#include "games/cards/RoomEvents.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"
#include "games/cards/SheddingRoom.h"
#include "model/PlayerManager.h"
#include "support/EngineHarness.h"
#include "support/ScreenTestState.h"

namespace {

using cardroomtest::BoardSpec;
using cardroomtest::card;
using cardroomtest::pack;

// The type under which SetUp registers the room's entry and then asks the registry for its scene,
// so both calls must use the same value.
constexpr int kFakeGameType = 43;
// Must equal the playerId in the profile SetUp sends, since that is how a board's seat is known as
// the local one.
constexpr int64_t kMe = 7;
// Used for the hand's slot count and for the boards built in sendBoard, so the two agree on the
// size of a full hand.
constexpr int kHandSize = 4;

// The made-up game's action codes.
enum { LEAD = 21, PLAYED = 22, FOLLOW = 23, PASSED = 24, STUCK = 26, WON = 29 };

// Turns the game's codes into the questions the shared flow asks. WON ends the game and PLAYED is
// an action to replay, while a perfect ending is ruled out for every code, WON included.
class FakeSeat : public cards::SeatRecord {
 public:
  bool isEnding() const override { return getCardAction() == WON; }
  bool isReplayAction() const override { return getCardAction() == PLAYED; }
  bool isPerfectEnding() const override { return false; }
};

class FakeBoard : public cards::CardBoard<FakeSeat> {
 public:
  FakeBoard() : cards::CardBoard<FakeSeat>(3) {}
};

// Singles, pairs, triples and fours of one number; a set beats one of its kind and size with
// a stronger top card.
struct FakeRules {
  // The call has to be qualified: a plain sortByPower here would find this member first and call
  // itself without end.
  static cards::CardList sortByPower(cards::CardList list) { return cards::sortByPower(std::move(list)); }
  // A list that forms no set gives 0 instead of an empty optional. Two fives give 2, the value the
  // play test expects in cardSetType.
  static int getCardSetType(cards::CardList list) {
    return cards::basicSetType(list, {0, 1, 2, 3, 4}).value_or(0);
  }
  static bool checkCanAttackListCards(cards::CardList table, int tableType, cards::CardList mine,
                                      int myType) {
    // The first comparison looks at the last card of each list, so it needs lists that are not
    // empty and have their strongest card at the back. The second one answers no for whatever it
    // is given.
    return cards::judgeBeat(
        std::move(table), tableType, std::move(mine), myType,
        [](const cards::CardList& t, const cards::CardList& m) {
          return cards::isWeakerInPower(t.back(), m.back());
        },
        [](const cards::CardList&, const cards::CardList&) { return false; });
  }
};

class FakeHand : public cards::PrivateHand, public FakeRules {
 public:
  static constexpr int SLOT_COUNT = kHandSize;
  FakeHand() : cards::PrivateHand(SLOT_COUNT) {}
  // Every hand counts as able to attack, so in this game the check on the whole hand holds nothing
  // back.
  bool checkPrivateCardCanAttack(const cards::CardList&, int) const { return true; }
  bool checkSelectingCardCanAttack(const cards::CardList& table, int tableType) const {
    // The set type is worked out from a sorted copy, as sortByPower takes its list by value; the
    // selection itself is handed on in the order it was read.
    const cards::CardList selected = getSelectedCards();
    return checkCanAttackListCards(table, tableType, selected, getCardSetType(sortByPower(selected)));
  }

 protected:
  cards::CardList orderByPower(const cards::CardList& list) const override { return sortByPower(list); }
  // The same order as orderByPower, so arranging by groups changes nothing compared with arranging
  // by power.
  cards::CardList orderByGroups(const cards::CardList& list) const override { return sortByPower(list); }
};

class FakeSeatWidget : public cards::SeatWidget {
 public:
  const char* typeName() const override { return "FakeSeatWidget"; }

 protected:
  // A lead shows the title and a follow does not, although both are turns to act.
  bool showsPlayingTitle(int cardAction) const override { return cardAction == LEAD; }
  EFFECT_TYPE resultEffect(const cards::SeatRecord&) const override { return EFFECT_THANG; }
};

// Both metrics bases take FakeConstants itself as their argument, which gives this game its own
// instantiation of them. The room's init sets the sizes through setSheddingCardMetrics before
// anything reads them.
struct FakeConstants : cards::HandCardMetrics<FakeConstants>, cards::TableCardMetrics<FakeConstants> {
  // The test's plays() filters the recorded commands by this same text, so a change here must be
  // made there too.
  static constexpr const char* GAME_CMD_PLAY_CARD = "fake.playCard";
  static EFFECT_TYPE getEffectType(int, int, int) { return EFFECT_THANG; }
};

// The game's side of the flow: types, codes and static functions, with no object of its own. What
// a hook needs from the room comes in through the Flow reference. Flow is named while FakeHooks is
// still incomplete, which works because the function bodies are compiled after the whole struct is
// known.
struct FakeHooks : cards::SheddingHooks<FakeConstants, FakeBoard, FakeHand, FakeSeat, FakeSeatWidget,
                                        cards::HiddenCardSprite, cards::RoomButton> {
  using Flow = cards::SheddingRoom<FakeHooks>;

  static constexpr const char* kClassName = "FakeSheddingRoom";
  static constexpr int kSeats = 3;
  static constexpr int kLeadTurn = LEAD;
  static constexpr int kFollowTurn = FOLLOW;
  static constexpr int kPlayCards = PLAYED;
  static constexpr int kPerfectWin = WON;
  static constexpr float kDustScale = 0.5f;

  // Counts the calls of showLocalSeat. Being static it outlives the room and the test, so SetUp
  // has to put it back to 0.
  static inline int localSeatStill = 0;

  static void showLocalSeat(Flow& flow, const Seat&) {
    ++localSeatStill;
    flow.updateButtonState();
    flow.updatePlayerProgress();
  }
  static void showTurnButtons(Flow& flow, const Seat& mine) {
    // Codes other than these two show no buttons from here; STUCK, for one, falls through both
    // tests.
    if (mine.getCardAction() == LEAD) flow.showLeadButtons();
    if (mine.getCardAction() == FOLLOW) flow.showFollowButtons();
  }
  static void buttonPlayClicked(Flow& flow) {
    // The board is asked first, so a click out of turn or after the time has run out does not
    // reach playSelection.
    if (flow.board->isMyTurnAndNotTimeOut()) flow.playSelection();
  }
  static int leadSetType(const cards::CardList& selected) { return FakeRules::getCardSetType(selected); }
  // The pass button passes a follow and gives up when stuck.
  static int passAction(int action) {
    // A follow becomes PASSED, which is 24.
    if (action == FOLLOW) return PASSED;
    // 27 is outside the enum above, so finding it in a sent command shows that the number came
    // from this hook.
    if (action == STUCK) return 27;
    // No code for this action. The flow then sends no command, as the play test checks with a pass
    // on a lead.
    return -1;
  }
  // The made-up game sends its sets from the top card down.
  static void orderForSending(cards::CardList& cards, int) { std::reverse(cards.begin(), cards.end()); }
  static void tapHandCard(Flow& flow, int slot) { flow.hand->doClickOnPrivateCard(slot, true); }
  static int specialEffect(const Seat*, const cards::CardList& cards) {
    // Any two cards get the special effect, whatever their numbers; -1 means there is none. A pair
    // of sevens is what sets it off in the effect test.
    return cards.size() == 2 ? EFFECT_DOIHAI : -1;
  }
  // Takes the result of specialEffect, so the -1 for no effect comes back as -1 for no sound.
  static int specialEffectSound(int effect) { return effect == EFFECT_DOIHAI ? SFX_MOM : -1; }
  // Seat 1 sinks by half a card and half the label, the others rise.
  static cards::LabelMove moneyMove(int seat, float halfCard) {
    // The first value is a distance in half cards and the second a share of the label's height,
    // with the sign giving the direction. The effect test works out the resting place of seat 1's
    // label from this pair.
    return seat == 1 ? cards::LabelMove{-halfCard, -1.f} : cards::LabelMove{halfCard, 1.f};
  }
  static engine::Vec2 handSlotPosition(int index, const engine::Size&, float cardWidth, float) {
    // Slots lie side by side, one card width apart: with a width of 60, slot 2 is at x = 100 + 2 *
    // 60 = 220. The layer size and the last argument play no part.
    return {100.f + static_cast<float>(index) * cardWidth, 50.f};
  }
};

// A thin room: the engine's callbacks are passed to the shared flow, and the game's own behaviour
// comes from FakeHooks. Its members are public so that the tests can look into the flow, the hand
// and the table.
class FakeSheddingRoom : public GameBaseLayer, public ChatDelegate {
 public:
  static engine::Scene* createScene(const std::string& joinJson) { return Creator::createScene(joinJson); }
  const char* typeName() const override { return "FakeSheddingRoom"; }

  void onUpdateGameRoomVariableBoardData(const char* text) override {
    // The display is refreshed only after the board was read; a text that is refused leaves the
    // screen as it is.
    if (shedding.readBoard(text)) shedding.updateDisplayBoardGameData();
  }
  void onReceivedPrivateCards(const char* text) override { shedding.onReceivedPrivateCards(text); }
  void onRestartNewGame() override { shedding.onRestartNewGame(); }
  void onSelectEmotion(int) override {}
  void onFinishEditChatMessage(const char*) override {}

  cards::RoomSkeleton skeleton{"fake."};
  PlayerManager players;
  FakeBoard board;
  FakeHand hand;
  bool started = false;
  std::vector<bool> instantWinThrown;
  // Declared last because it is built from skeleton, started and instantWinThrown: members are
  // constructed in the order of declaration, and destroyed in reverse, so the flow goes before
  // what it refers to.
  FakeHooks::Flow shedding{this, skeleton, started, instantWinThrown};

 protected:
  using Creator = cards::RoomCreator<FakeSheddingRoom>;
  // init is protected, so the creator needs this friendship to call it.
  friend Creator;
  using GameBaseLayer::init;
  bool init(const std::string& joinJson) {
    if (!GameBaseLayer::init()) return false;
    if (!skeleton.enter(this, this, joinJson, 5)) showSystemErrorAndLogOut(-1, "Wrong fake room");
    cards::setSheddingCardMetrics<FakeConstants>(FakeHooks::kDustScale);
    // The flow gets pointers to members of this room, which stays their owner. They are handed
    // over before createGUI and before any board can arrive.
    shedding.attach(&players, &board, &hand);
    shedding.createGUI("table_fake_icon.png", [this] {
      for (int i = 0; i < FakeHooks::kSeats; ++i) {
        // Seat i has its widget at x = 100 + 200 * i, so 100, 300 and 500, with its card back 100
        // lower. The lists are filled in the same pass so that one index means the same seat in
        // each of them.
        auto* widget = cards::SeatWidget::create<FakeSeatWidget>(skeleton.join.room, i);
        widget->setPosition(100.f + 200.f * static_cast<float>(i), 500.f);
        addChild(widget, 1);
        skeleton.seats.add(widget);
        shedding.seatWidgets.push_back(widget);
        auto* back = cards::HiddenCardSprite::create();
        back->setPosition(100.f + 200.f * static_cast<float>(i), 400.f);
        addChild(back, 1);
        shedding.cardBacks.push_back(back);
        // An empty row for each seat, so that the row can be reached by seat index before any card
        // is shown.
        shedding.openCardRows.emplace_back();
      }
    });
    shedding.createTouchListener();
    return true;
  }
};

using cardroomtest::LobbyStandIn;

class SheddingRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    // The effect test looks for a sound in the audio record, so sound must be on whatever an
    // earlier test left behind.
    GlobalConstant::isSoundOn = true;
    FakeHooks::localSeatStill = 0;
    roomRegistry().clear();
    roomRegistry().add(kFakeGameType, RoomEntry::of<FakeSheddingRoom>("fake.ping", false, false));
    // The card rooms' configuration and the local player's profile, taken before the room.
    engine::Scene* lobby = engine::Scene::create();
    lobby->addChild(engine::Node::createNode<LobbyStandIn>());
    harness.runScene(lobby);
    harness.step();
    // The room id 2 and moneyType 0 listed here are the ones the join text below refers to with
    // roomTypeId and moneyType.
    send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản",
        "status":1,"listRooms":[{"id":2,"displayName":"Phòng giả","price":500,"moneyType":0}]}}]})"));
    send(59, R"({"playerId":7,"playerName":"Tôi","totalChip":7000})");
    engine::Scene* scene =
        roomRegistry().createScene(kFakeGameType, R"({"roomName":"Bàn giả","roomTypeId":2,"moneyType":0})");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use room without
    // checking it for null.
    ASSERT_NE(scene, nullptr);
    harness.runScene(scene);
    harness.step();
    room = dynamic_cast<FakeSheddingRoom*>(scene->getChildren().front());
    ASSERT_NE(room, nullptr);
    // The first board of a game only marks the start.
    sendBoard(board({{kMe, LEAD}, {8}, {9}}));
    // Drops the commands recorded while entering, so plays() starts from zero in each test.
    bridge.clearCalls();
  }
  void TearDown() override {
    roomRegistry().clear();
    testsupport::endScreenTest();
  }
  static BoardSpec board(std::vector<cardroomtest::SeatSpec> seats) {
    BoardSpec spec;
    spec.seats = std::move(seats);
    return spec;
  }
  void sendBoard(const BoardSpec& spec) { send(63, pack(cardroomtest::boardJson(spec, kHandSize))); }
  void send(int id, const std::string& text) { CommonFunction::SendBroadCastGameEvent(id, text.c_str()); }
  // Reads the bridge's record afresh on each call, so the list grows during a test and an index
  // keeps pointing at the same command.
  std::vector<Json::Value> plays() const { return cardroomtest::roomCommands(bridge, "fake.playCard"); }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  FakeSheddingRoom* room = nullptr;
};

TEST_F(SheddingRoomTest, PlayAndPassSendTheGamesCodesInTheGamesOrder) {
  // The hand is sent before the board, since the clicks below select slots 0 and 1, which hold the
  // two fives.
  send(64, cardroomtest::privateCardsJson({card(5, 0), card(5, 1), card(9, 2)}, false));
  // The two extra values make it the local seat's turn with time left, which buttonPlayClicked
  // requires.
  sendBoard(board({{kMe, LEAD, true, 20}, {8}, {9}}));
  EXPECT_TRUE(room->shedding.playButton->isVisible());
  room->hand.doClickOnPrivateCard(0, true);
  room->hand.doClickOnPrivateCard(1, true);
  FakeHooks::buttonPlayClicked(room->shedding);
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0]["cardAction"], PLAYED);
  EXPECT_EQ(plays()[0]["cardSetType"], 2);
  // The pair is selected as suit 0, then suit 1; orderForSending reverses it, so the stronger five
  // is expected first.
  Json::Value fromTheTop(Json::arrayValue);
  fromTheTop.append(card(5, 1));
  fromTheTop.append(card(5, 0));
  EXPECT_EQ(plays()[0]["listCards"], fromTheTop);
  EXPECT_FALSE(room->shedding.playButton->isVisible());

  sendBoard(board({{kMe, FOLLOW, true, 20}, {8}, {9}}));
  room->shedding.buttonIgnoreClicked();
  sendBoard(board({{kMe, STUCK, true, 20}, {8}, {9}}));
  room->shedding.buttonIgnoreClicked();
  // Neither a lead nor a follow: the play sends nothing, nor does a pass the game gives no code.
  FakeHooks::buttonPlayClicked(room->shedding);
  sendBoard(board({{kMe, LEAD, true, 20}, {8}, {9}}));
  room->shedding.buttonIgnoreClicked();
  // One play, the pass on the follow and the giving up when stuck make three; the clicks on STUCK
  // and on the lead added none.
  ASSERT_EQ(plays().size(), 3u);
  EXPECT_EQ(plays()[1]["cardAction"], PASSED);
  EXPECT_EQ(plays()[1]["cardSetType"], 0);
  // A pass carries no cards: the list is either absent or null, and JsonCpp reads both as null.
  EXPECT_TRUE(plays()[1]["listCards"].isNull());
  EXPECT_EQ(plays()[2]["cardAction"], 27);
}

TEST_F(SheddingRoomTest, AnotherSeatsPlayShowsTheGamesEffectWithItsSoundAndMoneyMove) {
  BoardSpec spec = board({{kMe, FOLLOW}, {8, PLAYED}, {9, FOLLOW}});
  spec.seats[1].actionCards = {{card(7, 0), card(7, 1)}};
  spec.seats[1].moneyAdd = "+300";
  // Sounds from entering the room are dropped, so a match below must come from this board.
  engine::AudioEngine::getInstance()->clearRecord();
  sendBoard(spec);
  EXPECT_EQ(room->skeleton.table.getCurrentRound().size(), 2u);
  bool mom = false;
  // Looks through the whole record, as other sounds may be played along with the one wanted.
  for (const auto& played : engine::AudioEngine::getInstance()->getRecord())
    mom |= played.file == "sfx_mom.mp3";
  EXPECT_TRUE(mom);
  EXPECT_NE(harness.findByTag(cards::SheddingLayers::TAG_MONEY_LABEL + 1), nullptr);
  // Gives the label time to finish its move; its position is compared only after that.
  harness.advance(1.f);
  engine::Node* label = room->getChildByTag(cards::SheddingLayers::TAG_MONEY_LABEL + 1);
  ASSERT_NE(label, nullptr);
  // Half a card plus half a label below the card back, from moneyMove for seat 1. With a card 84
  // high and a label 20 high it would be 42 + 10 = 52.
  const float sink = FakeConstants::OPEN_CARD_SIZE.height / 2 + label->getContentSize().height / 2;
  EXPECT_FLOAT_EQ(label->getPositionY(), room->shedding.cardBacks[1]->getPositionY() - sink);
}

TEST_F(SheddingRoomTest, OnlyTheLocalSeatWithoutAMoveReachesTheGamesHook) {
  sendBoard(board({{kMe, FOLLOW}, {8, FOLLOW}, {9, FOLLOW}}));
  // The counter was reset before SetUp sent its first board, so 1 also shows that the starting
  // board did not reach the hook.
  EXPECT_EQ(FakeHooks::localSeatStill, 1);

  // The local seat's play leaves the hand for the table; the hook is not asked.
  send(64, cardroomtest::privateCardsJson({card(4, 0), card(9, 2)}, false));
  BoardSpec spec = board({{kMe, PLAYED}, {8, FOLLOW}, {9, FOLLOW}});
  spec.seats[0].actionCards = {{card(4, 0)}};
  sendBoard(spec);
  EXPECT_EQ(FakeHooks::localSeatStill, 1);
  // The card is still on its way to the table, yet the hand has already given it up; the table is
  // free again once the move has had its time.
  EXPECT_TRUE(room->skeleton.table.isBusy());
  ASSERT_EQ(room->hand.getListPrivateCards().size(), 1u);
  EXPECT_EQ(room->hand.getListPrivateCards()[0]->getCardId(), card(9, 2));
  harness.advance(1.f);
  EXPECT_FALSE(room->skeleton.table.isBusy());
}

}  // namespace
