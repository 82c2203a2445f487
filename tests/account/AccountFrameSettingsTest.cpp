// The frame's settings for the account screens that use them: fixed header buttons, the
// first-entry, every-entry and stale-data requests, screens without a zone ping, and the
// back targets other than the lobby. A made-up screen stands in for them.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/AccountScreen.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Makes the frame's hooks visible to the tests: it counts the calls to show held data, logs the
// clicked nodes and answers the freshness question with a fixed value. No server data is needed to
// reach either branch of a stale-data request.
class MadeUpScreen : public AccountScreen {
 public:
  // Built in two steps: a failed init deletes the layer and gives null. On success the layer is
  // autoreleased, so the caller must soon put it in a scene to keep it. The selected index counts
  // from 0; -1 selects no button.
  static MadeUpScreen* create(const AccountFrame& frame, std::vector<std::string> buttons, int selected,
                              bool fresh = false) {
    auto* layer = new MadeUpScreen(frame, std::move(buttons), selected, fresh);
    if (!layer->init(GAME_TYPE_SAM)) {
      delete layer;
      return nullptr;
    }
    layer->autorelease();
    return layer;
  }
  static engine::Scene* scene(MadeUpScreen* layer) {
    engine::Scene* s = engine::Scene::create();
    s->addChild(layer);
    return s;
  }
  const char* typeName() const override { return "MadeUpScreen"; }
  int heldDataShown = 0;
  std::vector<engine::Node*> clicked;

 protected:
  MadeUpScreen(const AccountFrame& frame, std::vector<std::string> buttons, int selected, bool fresh)
      : AccountScreen(frame), buttonTexts(std::move(buttons)), selectedButton(selected), freshData(fresh) {}
  void createContent() override {
    for (size_t i = 0; i < buttonTexts.size(); ++i)
      addHeaderButton(buttonTexts[i], static_cast<int>(i) == selectedButton);
  }
  bool hasFreshEntryData() const override { return freshData; }
  void showHeldEntryData() override { ++heldDataShown; }
  void onNodeClicked(engine::Node* node) override { clicked.push_back(node); }

 private:
  std::vector<std::string> buttonTexts;
  int selectedButton;
  bool freshData;
};

// Fills in only the settings the tests vary. The ping is on and the gap is 20 unless a test says
// otherwise.
AccountFrame frameWith(EntryRequest entry, BackTarget back, bool ping = true, float gap = 20.f) {
  AccountFrame frame;
  frame.screenName = "MadeUpScreen";
  frame.title = "THÔNG TIN";
  frame.entryCommand = "zone.getMadeUpInfo";
  frame.entry = entry;
  frame.zonePing = ping;
  frame.back = back;
  frame.headerButtonGap = gap;
  return frame;
}

class AccountFrameSettingsTest : public AccountTest {
 protected:
  // Makes the screen below leave and enter again without being built anew. Each scene change is
  // followed by a step so that it takes effect before the next one.
  void pushAndPop() {
    harness.director()->pushScene(StandInScreen::createScene());
    harness.step();
    harness.director()->popScene();
    harness.step();
  }
};

TEST_F(AccountFrameSettingsTest, HeaderButtonsArePlacedFromTheRightWithTheScreensGap) {
  MadeUpScreen* screen = MadeUpScreen::create(frameWith(EntryRequest::NONE, BackTarget::LOBBY, true, 10.f),
                                              {"Quy định", "VIP", "Hồ sơ"}, 2);
  run(MadeUpScreen::scene(screen));
  const auto& buttons = screen->getHeaderButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const float right = harness.winSize().width;
  const float width = buttons[0]->getBoundingBox().size.width;
  for (size_t i = 0; i < 3; ++i) {
    // With a right edge of 800 and buttons 100 wide, the centres are at 730, 620 and 510: a margin
    // of 20, then a gap of 10 between neighbours.
    EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), right - width / 2 - 20 - i * (width + 10.f)) << i;
    EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), screen->getBackButton()->getPositionY());
  }
  // Index 2 was passed as the selected button, so only the last one is expected in orange.
  EXPECT_EQ(buttons[2]->getName(), "btn_title_orange.png");
  EXPECT_EQ(buttons[0]->getName(), "btn_title_blue.png");
  // Back first, then the header buttons; a header button is the screen's to handle.
  EXPECT_THAT(screen->getTouchList().nodes(),
              ElementsAre(screen->getBackButton(), buttons[0], buttons[1], buttons[2]));
  tapNode(buttons[1]);
  EXPECT_THAT(screen->clicked, ElementsAre(buttons[1]));
  EXPECT_TRUE(commands("zone.getMadeUpInfo").empty());
}

TEST_F(AccountFrameSettingsTest, FirstEntryRequestsAreNotSentAgainWhenAPushedScreenIsPopped) {
  run(MadeUpScreen::scene(
      MadeUpScreen::create(frameWith(EntryRequest::FIRST_ENTRY, BackTarget::LOBBY), {}, -1)));
  pushAndPop();
  // A command without parameters is listed as "", so a single "" stands for exactly one request.
  EXPECT_THAT(commands("zone.getMadeUpInfo"), ElementsAre(""));
  // Two reports of the view name prove that the screen was entered twice, so the single request
  // above is not due to a missing second entry.
  EXPECT_EQ(bridge.countOf("updateTrackingScreenViewName"), 2u);
}

TEST_F(AccountFrameSettingsTest, EveryEntryRequestsAreSentOnEachEntry) {
  run(MadeUpScreen::scene(
      MadeUpScreen::create(frameWith(EntryRequest::EVERY_ENTRY, BackTarget::LOBBY, false), {}, -1)));
  pushAndPop();
  EXPECT_THAT(commands("zone.getMadeUpInfo"), ElementsAre("", ""));
  // A screen without the zone ping sends none.
  harness.advance(16.f);
  EXPECT_TRUE(commands("zone.ping").empty());
}

// Runs two screens with the same frame that differ only in the freshness flag. The stale one must
// ask and show the indicator, the fresh one must show its held data instead.
TEST_F(AccountFrameSettingsTest, StaleDataRequestsAskOnlyWhenTheHeldDataIsNotFresh) {
  AccountFrame frame = frameWith(EntryRequest::WHEN_STALE, BackTarget::LOBBY);
  frame.indicatorBeforeRequest = true;
  MadeUpScreen* stale = MadeUpScreen::create(frame, {}, -1, false);
  run(MadeUpScreen::scene(stale));
  EXPECT_THAT(commands("zone.getMadeUpInfo"), ElementsAre(""));
  EXPECT_TRUE(hasLoadingIndicator());
  EXPECT_EQ(stale->heldDataShown, 0);
  // Removes the first screen's request, otherwise the check for no command from the second screen
  // would fail.
  bridge.clearCalls();
  MadeUpScreen* fresh = MadeUpScreen::create(frame, {}, -1, true);
  run(MadeUpScreen::scene(fresh));
  EXPECT_TRUE(commands("zone.getMadeUpInfo").empty());
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(fresh->heldDataShown, 1);
}

TEST_F(AccountFrameSettingsTest, APushedScreenPopsItselfWithTheBackSound) {
  // A screen has to lie below, so that the pop has something to return to. It stays on the stack
  // while covered, which keeps the pointer below valid for the comparison.
  run(StandInScreen::createScene());
  GameBaseLayer* below = currentScreen();
  // Both targets can run on one stack because each round ends with the pushed screen gone and a
  // stack size of 1 again.
  for (BackTarget back : {BackTarget::POP, BackTarget::POP_WITHOUT_TOUCHES}) {
    MadeUpScreen* screen = MadeUpScreen::create(frameWith(EntryRequest::NONE, back), {}, -1);
    harness.director()->pushScene(MadeUpScreen::scene(screen));
    harness.step();
    // Cleared after the push, so that only the sound of the tap is counted.
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode(screen->getBackButton());
    EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
    EXPECT_EQ(currentScreen(), below);
    EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
  }
}

TEST_F(AccountFrameSettingsTest, TheAvatarScreensBackLeadsToTheInformationScreenSilently) {
  MadeUpScreen* screen =
      MadeUpScreen::create(frameWith(EntryRequest::NONE, BackTarget::INFORMATION_SILENT), {}, -1);
  run(MadeUpScreen::scene(screen));
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(screen->getBackButton());
  EXPECT_THAT(informationScreens, ElementsAre(GAME_TYPE_SAM));
  // Here silence is the point: the other back targets tested play sfx_back.mp3.
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_TRUE(lobbies.empty());
}

}  // namespace
}  // namespace accounttest
