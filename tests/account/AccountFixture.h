#pragma once
// The account screens on a booted engine: the recording Java bridge, placeholder pictures,
// in-memory settings and a fixed wall clock, with stand-in lobbies and information screen
// that record the game type they were opened for.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace accounttest {

// A plain screen that only holds the base's listeners (the lobbies' stand-in).
class StandInScreen : public GameBaseLayer {
 public:
  static StandInScreen* create();
  static engine::Scene* createScene();
  const char* typeName() const override { return "StandInScreen"; }
};

class AccountTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a scene as the first scene; its entry has finished on return.
  void run(engine::Scene* scene);
  // The screen layer of the scene on screen.
  GameBaseLayer* currentScreen() const;
  template <class T>
  T* screenAs() const {
    return dynamic_cast<T*>(currentScreen());
  }
  // Profiles and game settings as after a game-server log-in.
  void holdLoginState(uint64_t chips = 5000, uint64_t zubo = 300, const std::string& tel = "0912345678",
                      bool exchangeConfirm = true);
  // The profiles and the game settings of these texts (the settings unpacked).
  void holdState(const std::string& privateJson, const std::string& publicJson,
                 const std::string& settingsJson);
  void send(int eventId, const std::string& text);
  void sendNull(int eventId);
  // Lets a 0.5 s fade finish.
  void finishFade();
  std::string popupTitle() const;
  std::string popupMessage() const;
  bool hasLoadingIndicator() const;
  // The parameters of every zone command with that name ("" for the one-argument form).
  std::vector<std::string> commands(const std::string& name) const;
  // The only command of that name, parsed; fails the test when there is not exactly one.
  Json::Value sentJson(const std::string& name) const;
  void tapNode(const engine::Node* node);
  std::vector<std::string> soundsPlayed() const;

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::vector<int> lobbies;  // game types of the lobbies opened; 8 for the Bầu Cua lobby
  std::vector<int> informationScreens;
  int64_t now = 1700000000;
};

}  // namespace accounttest
