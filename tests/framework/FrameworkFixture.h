#pragma once
// A booted engine with the framework installed: stand-in screens behind the screen
// factory, the recording Java bridge, the in-memory HTTP transport (unless a test turns it
// off), placeholder pictures, in-memory settings and a fixed wall clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace frameworktest {

// Base64 of the zlib stream of text, as the server packs its large payloads.
std::string pack(const std::string& text);

// A plain screen derived from GameBaseLayer; its name tells the screens apart.
class StandInScreen : public GameBaseLayer {
 public:
  static StandInScreen* create(const std::string& name);
  // The screen inside a new scene.
  static engine::Scene* createScene(const std::string& name);
  const char* typeName() const override { return "StandInScreen"; }
  std::string name;
};

// The friend-invitation popup stand-in: the only layer that takes events 111 to 114.
class StandInInvitePopup : public GameBaseLayer {
 public:
  static StandInInvitePopup* create();
  bool receivesFriendInviteEvents() const override { return true; }
  void onReceivedFBInviteFriends(const char* text) override {
    calls.push_back(std::string("friends|") + text);
  }
  void onReceivedNextQueryFBInviteFriends(const char* text) override {
    calls.push_back(std::string("next|") + text);
  }
  void onFailWhileGetIniviteFBFriends() override { calls.push_back("fail"); }
  void onFinishGetInviteFBFriends() override { calls.push_back("finish"); }
  std::vector<std::string> calls;
};

// The player-name dialog stand-in: a GameBaseLayer whose init registers no listener.
class StandInPlayerNameDialog : public GameBaseLayer {
 public:
  static StandInPlayerNameDialog* create();
  std::vector<std::string> errors;

 protected:
  bool init() override { return engine::Layer::init(); }
};

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a stand-in screen as the running scene and lets its entry finish.
  StandInScreen* runScreen(const std::string& name);
  // The screen layer of the scene on screen (first child that is a GameBaseLayer).
  GameBaseLayer* currentScreen() const;
  std::string currentScreenName() const;
  void send(int eventId, const char* text);
  void send(int eventId, const std::string& text) { send(eventId, text.c_str()); }

  // The popup on the screen, null when none.
  engine::Node* popup() const;
  std::string popupTitle() const;
  std::string popupMessage() const;
  // Taps the OK (or cancel) button of the popup on the current screen once it has slid in,
  // then runs the frame in which its action runs.
  void tapPopupOk();
  void tapPopupCancel();
  bool logMentions(const std::string& fragment) const { return harness.logContains(fragment); }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::vector<bool> loginScenes;        // autoLogin flag of each log-in screen made
  std::vector<int> lobbyScenes;         // game type of each lobby made (8: Bầu Cua lobby)
  std::vector<std::string> roomScenes;  // "gameType|json" of each room made
  std::vector<int> shoppingScenes;
  std::vector<std::string> playerNameErrors;
  int64_t now = 1700000000;
};

}  // namespace frameworktest
