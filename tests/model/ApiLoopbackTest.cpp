// The REST messages against a loopback API server on port 9000: what goes out on the wire,
// and the replies read back through the envelope.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "ModelTestUtil.h"
#include "core/GameUtils.h"
#include "engine/HttpClient.h"
#include "model/AuthenRequest.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapRequest.h"
#include "model/BootStrapResponse.h"
#include "model/ResponseData.h"

namespace {

using modeltest::parseOrDie;

constexpr int kIdleBoundMillis = 10000;  // only a bound: the exchange finishes far sooner

// A loopback address of the running test's own (the API port is fixed): ctest runs each
// test in a process of its own, in parallel, and two servers on one address and port would
// share its connections. Host tests use 127.0.0.30-39, the framework's 127.0.0.61-62.
std::string testHost() {
  // The address is chosen by test name, so a new or renamed test falls through to the last one.
  // Another test added here needs its own entry if the two can run at once.
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  if (name == "BootstrapGoesOutAsGetWithQuery") return "127.0.0.50";
  if (name == "LogInAndRegistrationGoOutAsPost") return "127.0.0.51";
  return "127.0.0.52";
}

// One request as the server thread saw it, copied out so that the test can look at it after the
// exchange.
struct Seen {
  std::string method;
  std::string path;
  std::string query;
  std::string body;
  std::string contentType;
};

// Counts the replies. As an engine::Ref it can be passed as the target of a request, and the test
// gives up its own reference at the end.
struct Target : engine::Ref {
  int replies = 0;
};

class ApiLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = testHost();
    oldHost_ = GameUtils::getApiHost();
    GameUtils::setApiHost(host_);
    // One request per connection, so no idle kept-alive connection lingers when the server is
    // stopped.
    server_.set_keep_alive_max_count(1);
    // Runs on the server's thread, while the test reads seen_ and sets reply_ on its own; the
    // mutex guards both.
    const auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      std::string query;
      // httplib keeps the parameters in a map ordered by key, so the text comes out alphabetical
      // whatever order the client sent them in.
      for (const auto& param : req.params) query += param.first + "=" + param.second + ";";
      seen_ = {req.method, req.path, query, req.body, req.get_header_value("Content-Type")};
      res.set_content(reply_, "application/json");
    };
    server_.Get("/game/bootstrap", record);
    server_.Post("/auth/login", record);
    server_.Post("/auth/register", record);
    // Binding happens here and not on the thread, so a port in use fails the test at once and no
    // thread is started.
    ASSERT_TRUE(server_.bind_to_port(host_.c_str(), 9000)) << "cannot bind " << host_ << ":9000";
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // The client goes first, so that none of its connections is still open when the server stops.
    engine::HttpClient::destroyInstance();
    // The thread was never started if binding failed, and joining it then would throw.
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
    // The API host is global to the process, so it is put back for whatever runs next.
    GameUtils::setApiHost(oldHost_);
  }

  Seen seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

  void setReply(const std::string& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_ = reply;
  }

  std::string host_;
  std::string oldHost_;
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  Seen seen_;
  std::string reply_ = "{}";
};

TEST_F(ApiLoopbackTest, BootstrapGoesOutAsGetWithQuery) {
  setReply(
      R"({"error": 0, "message": "", "data": {"servers": [{"ip": "10.0.0.2", "port": 9933, "status": "Crowded"},
      {"ip": "10.0.0.1", "port": 9933, "status": "Good"}], "hotline": "1900"}})");
  auto* target = new Target();
  std::string tag;
  std::string replyText;
  BootStrapRequest request("GAMEID", "1", "PlayStore", "2.0");
  // The callback captures locals by reference, so the exchange has to end before they leave scope;
  // pollUntilIdle() below sees to that.
  request.sendBootStrapRequest(target, [&](engine::HttpClient*, engine::HttpResponse* response) {
    ++target->replies;
    tag = response->getHttpRequest()->getTag();
    replyText = response->getResponseDataString();
  });
  ASSERT_TRUE(engine::HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
  // Exactly one reply: neither lost nor delivered twice.
  EXPECT_EQ(target->replies, 1);
  EXPECT_EQ(tag, "/game/bootstrap");
  const Seen wire = seen();
  EXPECT_EQ(wire.method, "GET");
  EXPECT_EQ(wire.path, "/game/bootstrap");
  EXPECT_EQ(wire.query, "cpid=1;gameId=GAMEID;gameVersion=2.0;store=PlayStore;");
  EXPECT_EQ(wire.contentType, "application/json; charset=utf-8");
  // The body of a GET is not read by this test server; RestTest checks the request's body.

  ResponseData envelope;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&envelope, replyText));
  ASSERT_TRUE(envelope.isSuccess());
  // The data object is read in two passes: the envelope hands it out as JSON text, and that text
  // is then deserialized as the response.
  std::string data = envelope.getDataContent();
  BootStrapResponse bootstrap;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&bootstrap, data));
  ASSERT_EQ(bootstrap.getListAvailableServer().size(), 2u);
  // The reply lists this server second, behind the crowded one, yet it comes first here: the
  // response orders its servers and does not keep the wire order.
  EXPECT_EQ(bootstrap.getListAvailableServer()[0]->getAddress(), "10.0.0.1");
  EXPECT_EQ(bootstrap.getHotLine(), "1900");
  target->release();
}

TEST_F(ApiLoopbackTest, LogInAndRegistrationGoOutAsPost) {
  setReply(R"({"error": 0, "data": {"token": "tk", "id": "77"}})");
  // The same request goes out once as a log-in and once as a registration; only the path should
  // differ.
  for (bool registration : {false, true}) {
    AuthenRequest request("lan99", "pw", "", "dev-1", "", "1", "GAMEID");
    std::string replyText;
    const auto callback = [&](engine::HttpClient*, engine::HttpResponse* response) {
      replyText = response->getResponseDataString();
    };
    if (registration) {
      // There is no target here, so the callback alone receives the reply.
      request.sendRegisterRequest(nullptr, callback);
    } else {
      request.sendLoginRequest(nullptr, callback);
    }
    ASSERT_TRUE(engine::HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
    const Seen wire = seen();
    EXPECT_EQ(wire.method, "POST");
    EXPECT_EQ(wire.path, registration ? "/auth/register" : "/auth/login");
    EXPECT_EQ(wire.contentType, "application/json; charset=utf-8");
    // Both sides are parsed before comparing, so key order and spacing do not matter, but an extra
    // or missing field does.
    EXPECT_EQ(parseOrDie(wire.body), parseOrDie(R"({"userId": "lan99", "password": "pw", "deviceId": "dev-1",
        "cpId": "1", "gameId": "GAMEID"})"));
    ResponseData envelope;
    ASSERT_TRUE(CJsonSerializer::Deserialize(&envelope, replyText));
    std::string data = envelope.getDataContent();
    AuthenResponse authen;
    ASSERT_TRUE(CJsonSerializer::Deserialize(&authen, data));
    EXPECT_EQ(authen.getId(), "77");
    EXPECT_EQ(authen.getAuthenToken(), "tk");
  }
}

}  // namespace
