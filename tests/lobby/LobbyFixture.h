#pragma once
// The real entry and lobby screens on a booted engine: the recording Java bridge, the
// in-memory HTTP transport, placeholder pictures, in-memory settings and a fixed wall
// clock. Screens of other subsystems are stand-ins that record what was asked of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace lobbytest {

// Base64 of the zlib stream of text, as the server packs its large payloads.
std::string pack(const std::string& text);
// An API reply envelope around a data object.
std::string envelope(const std::string& dataJson);

// A plain screen that only holds the base's listeners.
class StandInScreen : public GameBaseLayer {
 public:
  static StandInScreen* create();
  static engine::Scene* createScene();
  const char* typeName() const override { return "StandInScreen"; }
};

extern const char* const kBootstrap;     // a fresh bootstrap with one server and a hotline
extern const char* const kGameSettings;  // Tiến Lên with both tabs, one room per state

class LobbyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::HttpClient* http() const { return engine::HttpClient::getInstance(); }
  // The request with this tag waiting for its reply; null when none.
  engine::HttpRequest* awaiting(const std::string& tag) const;
  size_t countAwaiting(const std::string& tag) const;
  // Answers the waiting request of this tag and runs the frame that delivers it.
  void reply(const std::string& tag, long code, const std::string& body);
  void failTransport(const std::string& tag);

  // Runs a scene as the first scene and lets its entry finish.
  void run(engine::Scene* scene);
  // The screen layer of the scene on screen.
  GameBaseLayer* currentScreen() const;
  template <class T>
  T* screenAs() const {
    return dynamic_cast<T*>(currentScreen());
  }
  // Holds a bootstrap record as if the loading screen had fetched one.
  void holdBootstrap(const char* body = kBootstrap);
  // The log-in state after a game-server log-in: profiles, settings and room states.
  void holdLoginState(const std::string& settingsJson = kGameSettings, uint64_t chips = 5000,
                      uint64_t zubo = 300);
  void send(int eventId, const std::string& text);
  std::string popupTitle() const;
  std::string popupMessage() const;
  // The parameters of every command sent as a zone or room request with that name.
  std::vector<std::string> commands(const std::string& name) const;
  void tapNode(const engine::Node* node);

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::vector<std::string> accountScenes;  // "<screen>|<gameType>"
  std::vector<int> shoppingScenes;
  int64_t now = 1700000000;
};

}  // namespace lobbytest
