// The whole log-in road on the real HTTP client: a loopback API server answers the
// bootstrap and the log-in, the recording Java bridge plays the game server's answers to
// the game-server log-in, and the road ends on the lobby with the log-in state filled.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "framework/FrameworkFixture.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapResponse.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"

namespace frameworktest {
namespace {

// Each test serves the API on an address of its own: ctest runs the tests in parallel, one
// process each, and two servers on one address and port would share its connections.
std::string apiAddress() {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return name == "FromBootstrapToTheLobby" ? "127.0.0.61" : "127.0.0.62";
}
constexpr int kApiPort = 9000;  // the API's port in every link

class LoopbackApi {
 public:
  LoopbackApi() {
    server_.Get("/game/bootstrap", [this](const httplib::Request& request, httplib::Response& response) {
      record("GET " + request.path);
      response.set_content(
          R"({"error":0,"message":"","data":{"servers":[)"
          R"({"ip":"10.1.0.1","port":9933,"status":"Good"},{"ip":"10.1.0.2","port":9934,"status":"Crowded"}],)"
          R"("hotline":"1900"}})",
          "application/json");
    });
    server_.Post("/auth/login", [this](const httplib::Request& request, httplib::Response& response) {
      record("POST " + request.path + " " + request.body);
      response.set_content(R"({"error":0,"message":"","data":{"id":"user-42","token":"road-token"}})",
                           "application/json");
    });
    // One request per connection: stop() then has no idle keep-alive connection to wait for.
    server_.set_keep_alive_max_count(1);
    bound_ = server_.bind_to_port(apiAddress(), kApiPort);
    if (bound_) {
      thread_ = std::thread([this] { server_.listen_after_bind(); });
      while (!server_.is_running()) std::this_thread::yield();
    }
  }
  ~LoopbackApi() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  bool bound() const { return bound_; }
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  void record(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(line);
  }
  httplib::Server server_;
  std::thread thread_;
  bool bound_ = false;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

class LoginRoadEndToEndTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    savedHost = GameUtils::getApiHost();
    GameUtils::setApiHost(apiAddress());
    engine::HttpClient::getInstance()->setFakeTransportForTesting(false);
    // The Java part answers the game-server log-in with game events on a later frame, as the
    // JNI entry points would deliver them.
    bridge.setCallHandler([this](const platform::JavaCall& call) {
      if (call.methodName != "sendGameLogin") return;
      const std::string server = call.arg(0);
      harness.director()->queueInput([this, server] {
        if (server == refusingServer) {
          CommonFunction::SendBroadCastGameEvent(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
          return;
        }
        CommonFunction::SendBroadCastGameEvent(GAME_EVENT_PRIVATE_PROFILE_CHANGED,
                                               R"({"userName":"player1","type":1,"tel":""})");
        CommonFunction::SendBroadCastGameEvent(
            GAME_EVENT_PUBLIC_PROFILE_CHANGED,
            R"({"playerId":42,"playerName":"Người Chơi","totalChip":150000})");
        CommonFunction::SendBroadCastGameEvent(
            GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://rules","listGames":[]})").c_str());
        CommonFunction::SendBroadCastGameEvent(GAME_EVENT_ROOM_STATES, pack(R"({"gameType":-1})").c_str());
      });
    });
  }
  void TearDown() override {
    bridge.setCallHandler(nullptr);
    GameUtils::setApiHost(savedHost);
    FrameworkTest::TearDown();
  }
  // Lets the real client finish its transfer, then runs the frame that follows.
  void waitForReplies() {
    ASSERT_TRUE(engine::HttpClient::getInstance()->pollUntilIdle(10000));
    harness.step();
  }
  void runTheRoad() {
    StandInScreen* loading = runScreen("loading");
    loading->sendGetBootStrapInfoRequest(true);
    waitForReplies();
    ASSERT_NE(GameBaseLayer::getBootStrapInfo(), nullptr);
    loading->sendLoginRequest("player1", "pw-road", "");
    waitForReplies();
    // The game events, the room states' 0.5 s fade to the lobby.
    harness.advance(1.f);
  }

  std::string savedHost;
  std::string refusingServer;
};

TEST_F(LoginRoadEndToEndTest, FromBootstrapToTheLobby) {
  LoopbackApi api;
  ASSERT_TRUE(api.bound());
  runTheRoad();

  const std::vector<std::string> requests = api.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], "GET /game/bootstrap");
  EXPECT_EQ(requests[1].rfind("POST /auth/login ", 0), 0u);
  EXPECT_NE(requests[1].find("\"userId\" : \"player1\""), std::string::npos);

  ASSERT_EQ(bridge.countOf("sendGameLogin"), 1u);
  EXPECT_EQ(bridge.callsTo("sendGameLogin")[0].arg(0), "10.1.0.1");
  EXPECT_EQ(bridge.callsTo("sendGameLogin")[0].arg(1), "9933");
  EXPECT_EQ(bridge.callsTo("sendGameLogin")[0].arg(2), "user-42");

  EXPECT_EQ(currentScreenName(), "lobby -1");
  EXPECT_EQ(lobbyScenes, std::vector<int>{-1});
  ASSERT_NE(GameBaseLayer::getAuthenResponse(), nullptr);
  EXPECT_EQ(GameBaseLayer::getAuthenResponse()->getId(), "user-42");
  ASSERT_NE(GameBaseLayer::getPublicUserProfile(), nullptr);
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile()->getPlayerName(), "Người Chơi");
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile()->getTotalChip(), 150000u);
  ASSERT_NE(GameBaseLayer::getPrivateUserProfile(), nullptr);
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getUserName(), "player1");
  ASSERT_NE(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(GameBaseLayer::getGameSetting()->getGameRuleUrl(), "http://rules");
  EXPECT_EQ(currentScreen()->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
  EXPECT_FALSE(CommonFunction::isPending());
  EXPECT_FALSE(harness.logContains("road-token"));
  EXPECT_FALSE(harness.logContains("pw-road"));
}

TEST_F(LoginRoadEndToEndTest, TheFirstGameServerRefusesAndTheRoadGoesOnThroughTheNext) {
  LoopbackApi api;
  ASSERT_TRUE(api.bound());
  refusingServer = "10.1.0.1";
  runTheRoad();
  std::vector<std::string> servers;
  for (const auto& call : bridge.callsTo("sendGameLogin")) servers.push_back(call.arg(0));
  EXPECT_EQ(servers, (std::vector<std::string>{"10.1.0.1", "10.1.0.2"}));
  EXPECT_EQ(currentScreenName(), "lobby -1");
  EXPECT_NE(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(GameBaseLayer::getCurrentServerIndex(), 2u);
}

}  // namespace
}  // namespace frameworktest
