// The REST exchange, the game-server log-in with failover, the log-in events, the pings and
// the server's custom errors, on the in-memory HTTP transport.
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/DeviceInfo.h"
#include "core/GameEventId.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/SettingsStore.h"
#include "framework/FrameworkFixture.h"
#include "framework/MessageBoxLayer.h"
#include "framework/ScreenFactory.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapResponse.h"
#include "model/BuildSettings.h"
#include "model/GameSetting.h"
#include "model/Md5.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"
#include "model/ShoppingConfig.h"

namespace frameworktest {
namespace {

const char* const kThreeServers = R"({"error":0,"message":"","data":{"servers":[)"
                                  R"({"ip":"10.0.0.1","port":9931,"status":"Good"},)"
                                  R"({"ip":"10.0.0.9","port":9939,"status":"Maintain"},)"
                                  R"({"ip":"10.0.0.2","port":9932,"status":"Crowded"},)"
                                  R"({"ip":"10.0.0.3","port":9933,"status":"Full"}]}})";
// A successful reply whose only server is under maintenance, so the list of available servers
// comes out empty.
const char* const kNoServer =
    R"({"error":0,"data":{"servers":[{"ip":"10.0.0.9","port":1,"status":"Maintain"}]}})";
const char* const kLoginOk = R"({"error":0,"data":{"id":"user-7","token":"tok-SECRET-123"}})";

// Keeps the text handed to the success handler, so a test can compare it after the reply.
struct ResetScreen : StandInScreen {
  std::string message;
  void onSuccessResetPassword(std::string m) override { message = m; }
};

// Each test starts with a "login" screen on show. bootstrap() and logIn() send a request and
// answer it in the same call, so their effects can be checked at once. A test that should reach a
// game server calls bootstrap() first, because the server list comes from its reply.
class LoginFlowTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    screen = runScreen("login");
  }
  engine::HttpClient* http() const { return engine::HttpClient::getInstance(); }
  // Returns the first waiting request with this tag, or null. It can't show that there are two of
  // them, so tests about duplicates go through the list themselves.
  engine::HttpRequest* awaiting(const std::string& tag) const {
    for (engine::HttpRequest* r : http()->getRequestsAwaitingReplyForTesting()) {
      if (r->getTag() == tag) return r;
    }
    return nullptr;
  }
  void reply(const std::string& tag, long code, const std::string& body) {
    // The request must have been sent already. If it is missing, the assertion ends this helper
    // but not the test that called it.
    engine::HttpRequest* request = awaiting(tag);
    ASSERT_NE(request, nullptr) << tag;
    ASSERT_TRUE(http()->replyForTesting(request, code, body));
    // Runs a frame after the reply so that callers can check screens and bridge calls straight
    // away.
    harness.step();
  }
  void bootstrap(const char* body = kThreeServers) {
    screen->sendGetBootStrapInfoRequest(true);
    reply("/game/bootstrap", 200, body);
  }
  void logIn(const char* body = kLoginOk) {
    screen->sendLoginRequest("player1", "pass-SECRET-9", "");
    reply("/auth/login", 200, body);
  }
  // Lists the server of each game log-in so far as "ip:port", oldest first. The latest attempt is
  // therefore back().
  std::vector<std::string> gameLoginServers() const {
    std::vector<std::string> out;
    for (const auto& call : bridge.callsTo("sendGameLogin")) out.push_back(call.arg(0) + ":" + call.arg(1));
    return out;
  }
  // Init info, so that room states are taken.
  void initInfo() { send(GAME_EVENT_INIT_INFO, pack(R"({"listGames":[]})")); }

  StandInScreen* screen = nullptr;
};

TEST_F(LoginFlowTest, BootstrapGoesOutAsAGetBehindTheIndicator) {
  // The flag asks for the loading indicator. It has to be there while the request waits and be
  // gone once the reply is handled.
  screen->sendGetBootStrapInfoRequest(true);
  engine::HttpRequest* request = awaiting("/game/bootstrap");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getRequestType(), engine::HttpRequest::Type::GET);
  EXPECT_NE(request->getUrl().find("/game/bootstrap"), std::string::npos);
  EXPECT_NE(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  reply("/game/bootstrap", 200, kThreeServers);
  EXPECT_EQ(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  ASSERT_NE(GameBaseLayer::getBootStrapInfo(), nullptr);
  EXPECT_EQ(GameBaseLayer::getBootStrapInfo()->getListAvailableServer().size(), 3u);
}

TEST_F(LoginFlowTest, LogInPostsTheRequestThenLogsInToTheFirstGameServer) {
  bootstrap();
  screen->sendLoginRequest("player1", "pass-SECRET-9", "");
  engine::HttpRequest* request = awaiting("/auth/login");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getRequestType(), engine::HttpRequest::Type::POST);
  Json::Value body;
  ASSERT_TRUE(Json::Reader().parse(request->getRequestDataString(), body));
  EXPECT_EQ(body["userId"].asString(), "player1");
  EXPECT_EQ(body["password"].asString(), "pass-SECRET-9");
  EXPECT_EQ(body["deviceId"].asString(), "device-1");
  EXPECT_EQ(body["cpId"].asString(), "1");
  EXPECT_EQ(body["gameId"].asString(), buildsettings::applicationGameId());
  // The REST reply leads straight to the game-server log-in; no further event is sent in between.
  reply("/auth/login", 200, kLoginOk);

  ASSERT_EQ(bridge.countOf("sendGameLogin"), 1u);
  const auto call = bridge.callsTo("sendGameLogin")[0];
  EXPECT_EQ(call.arg(0), "10.0.0.1");
  EXPECT_EQ(call.arg(1), "9931");
  EXPECT_EQ(call.arg(2), "user-7");
  // The game server's password is the MD5 hex digest of the token with the suffix appended. The
  // plain token goes along as a separate argument.
  EXPECT_EQ(call.arg(3), md5::hexDigest("tok-SECRET-123" + buildsettings::gameServerPasswordSuffix()));
  EXPECT_EQ(call.arg(4), "tok-SECRET-123");
  EXPECT_EQ(call.arg(5), "Quendar");
  // The indicator is still up because the REST reply ends only the first half; the game server has
  // not answered yet.
  EXPECT_NE(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  // The sent request became the saved log-in.
  EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("userId"), "player1");
  // The password is read from the protected entries of the store, while the user id is an ordinary
  // one.
  EXPECT_EQ(engine::SettingsStore::getInstance()->getProtectedString("password"), "pass-SECRET-9");
}

TEST_F(LoginFlowTest, ThreeServersRefusedInTurnThenNetworkErrorAndTheNextAttemptStartsAtTheFirst) {
  bootstrap();
  logIn();
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
  EXPECT_EQ(gameLoginServers(),
            (std::vector<std::string>{"10.0.0.1:9931", "10.0.0.2:9932", "10.0.0.3:9933"}));
  // The third refusal runs past the end of the list: no fourth log-in goes out, the network popup
  // appears and the index returns to 0.
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 3u);
  EXPECT_EQ(popupTitle(), "Lỗi kết nối");
  EXPECT_EQ(popupMessage(), "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa.");
  EXPECT_EQ(GameBaseLayer::getCurrentServerIndex(), 0u);
  // The index acts as the server to try next. It is 0 here, so this event goes to the first server
  // and does not skip to the second.
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
  EXPECT_EQ(gameLoginServers().back(), "10.0.0.1:9931");
}

TEST_F(LoginFlowTest, ARegistrationContinuesAtTheCurrentServerAndALogInRestarts) {
  bootstrap();
  logIn();
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);  // now at the second server
  // A registration keeps the position in the list. The first two servers are used up, so its game
  // log-in goes to the third.
  screen->sendRegisterRequest("player2", "pw", "");
  EXPECT_NE(awaiting("/auth/register"), nullptr);
  reply("/auth/register", 200, kLoginOk);
  EXPECT_EQ(gameLoginServers().back(), "10.0.0.3:9933");
  // An ordinary log-in starts again at the first server, wherever the previous attempts had got
  // to.
  logIn();
  EXPECT_EQ(gameLoginServers().back(), "10.0.0.1:9931");
}

TEST_F(LoginFlowTest, NoAvailableServerShowsTheMaintenancePopup) {
  // Both REST replies succeed here; what stops the game log-in is the empty list of available
  // servers.
  bootstrap(kNoServer);
  logIn();
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 0u);
  EXPECT_EQ(popupTitle(), "Bảo trì hệ thống");
  EXPECT_EQ(popupMessage(), "Hệ thống đang bảo trì.\nBạn hãy quay lại sau ít phút!");
}

TEST_F(LoginFlowTest, NextServerWithoutALogInReplyTakesTheErrorPath) {
  bootstrap();
  // Servers are known, but no log-in reply has supplied a user id and token, so there is nothing
  // to log in with.
  send(GAME_EVENT_LOGIN_NEXT_SERVER, nullptr);
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 0u);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  // OK on this popup is what logs out: it disconnects the game and opens the log-in screen, which
  // the extra frame lets appear.
  tapPopupOk();
  harness.step();
  EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
  EXPECT_EQ(currentScreenName(), "login");
}

TEST_F(LoginFlowTest, AnEmptyTokenOrAnUnreadableLogInReplyIsAParseError) {
  bootstrap();
  // This reply is well-formed and reports no error, yet an empty token is refused like an
  // unreadable reply.
  logIn(R"({"error":0,"data":{"id":"u","token":""}})");
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 0u);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  // Here the id is a number and the token an array. The reply must leave no log-in record behind,
  // not even a partly filled one.
  logIn(R"({"error":0,"data":{"id":5,"token":[1]}})");
  EXPECT_EQ(GameBaseLayer::getAuthenResponse(), nullptr);
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 0u);
}

// One reply and the popup it should cause. A null message means that only the title is checked, as
// in the force-update case.
struct ReplyCase {
  const char* name;
  long code;  // -1: transfer failure
  const char* body;
  const char* title;
  const char* message;
};

TEST_F(LoginFlowTest, ReplyErrorsShowTheirPopups) {
  // The server's text reaches the popup in three ways. Plain text is shown as it is, a known key
  // such as wrong_pass is turned into its Vietnamese text, and under maintenance the message
  // inside data is shown in place of the outer "x".
  const ReplyCase cases[] = {
      {"no network", -1, "", "Lỗi kết nối", "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa."},
      {"client error", 404, "nope", "Thông báo", "Có lỗi xảy ra"},
      {"server error", 503, "down", "Thông báo", "Có lỗi xảy ra"},
      {"other code", 302, "", "Thông báo", "Có lỗi xảy ra"},
      {"not json", 200, "{token: SECRET", "Thông báo", "Có lỗi xảy ra"},
      {"server message", 200, R"({"error":3,"message":"Tài khoản đã bị khóa"})", "Thông báo",
       "Tài khoản đã bị khóa"},
      {"server key", 200, R"({"error":3,"message":"wrong_pass"})", "Thông báo", "Sai mật khẩu"},
      {"maintenance", 200,
       R"({"error":9,"message":"x","data":{"isMaintain":true,"message":"Bảo trì 2 giờ"}})", "Thông báo",
       "Bảo trì 2 giờ"},
      {"force update", 200, R"({"error":4,"message":"game_out_date","data":{"download":"market://x"}})",
       "Cập nhật phiên bản", nullptr},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen->sendGetBootStrapInfoRequest(false);
    engine::HttpRequest* request = awaiting("/game/bootstrap");
    ASSERT_NE(request, nullptr);
    // A failed transfer has no status code or body, so it goes through its own test call.
    if (c.code < 0) {
      http()->failForTesting(request, "timeout");
    } else {
      http()->replyForTesting(request, c.code, c.body);
    }
    harness.step();
    EXPECT_EQ(popupTitle(), c.title);
    if (c.message) {
      EXPECT_EQ(popupMessage(), c.message);
    }
    // Closes the popup so that the next case can't pass on the text left by this one.
    screen->closeShowingPopUp();
  }
}

TEST_F(LoginFlowTest, ForceUpdateKeepsTheStoreLink) {
  screen->sendGetBootStrapInfoRequest(false);
  // The popup shows no link, so the address from data.download has to be kept on the screen that
  // sent the request.
  reply("/game/bootstrap", 200, R"({"error":4,"message":"game_out_date","data":{"download":"market://x"}})");
  EXPECT_EQ(screen->getForceUpdateUrl(), "market://x");
}

TEST_F(LoginFlowTest, AWrongPasswordClearsEverySavedLogInAndAFailedSocialLogInOnlyTheToken) {
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  // Stores both kinds of log-in, a password and a social token. It is called again for the second
  // half because the first half wipes everything it saved.
  auto save = [&] {
    store->setStringForKey("userId", "player1");
    store->setIntegerForKey("successType", 1);
    store->setProtectedString("password", "pw");
    store->setProtectedString("fbToken", "fb");
  };
  save();
  screen->sendLoginRequest("player1", "bad", "");
  // The key wrong_pass drops the user id, the password and also the social token, although the
  // token played no part in this log-in.
  reply("/auth/login", 200, R"({"error":2,"message":"wrong_pass"})");
  EXPECT_EQ(popupMessage(), "Sai mật khẩu");
  EXPECT_FALSE(store->hasProtectedKey("password"));
  EXPECT_FALSE(store->hasProtectedKey("fbToken"));
  EXPECT_EQ(store->getStringForKey("userId"), "");

  save();
  screen->sendLoginRequest("", "", "fb");
  // The key error_login_fb drops only the token; the saved password must still be there for an
  // ordinary log-in.
  reply("/auth/login", 200, R"({"error":2,"message":"error_login_fb"})");
  EXPECT_FALSE(store->hasProtectedKey("fbToken"));
  EXPECT_TRUE(store->hasProtectedKey("password"));
}

TEST_F(LoginFlowTest, ResetPasswordPostsItsBodyAndPassesTheMessageOn) {
  ResetScreen* reset = engine::Node::createNode<ResetScreen>();
  // The reset layer sits on top of the log-in screen, and the reply has to come back to the layer
  // that sent the request.
  screen->addChild(reset, 5);
  reset->sendForgotPasswordRequest("123456", "newpw");
  engine::HttpRequest* request = awaiting("/auth/resetPasswordUsingTel");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getRequestType(), engine::HttpRequest::Type::POST);
  EXPECT_EQ(request->getHeaders(), std::vector<std::string>{"Content-Type: application/json; charset=utf-8"});
  Json::Value body;
  ASSERT_TRUE(Json::Reader().parse(request->getRequestDataString(), body));
  EXPECT_EQ(body["otp"].asString(), "123456");
  EXPECT_EQ(body["newPass"].asString(), "newpw");
  EXPECT_EQ(body["gameId"].asString(), buildsettings::applicationGameId());
  // No loading indicator is put on the layer for this request, unlike the bootstrap and the
  // log-in.
  EXPECT_EQ(reset->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  // Error 0 means success, yet the message is a key. It shows that success texts are translated in
  // the same way as error texts.
  reply("/auth/resetPasswordUsingTel", 200, R"({"error":0,"message":"wrong_pass"})");
  EXPECT_EQ(reset->message, "Sai mật khẩu");
}

TEST_F(LoginFlowTest, FacebookTokenStartsTheLogInAndAnEmptyOneShowsTheError) {
  // An empty token ends in the error popup and is not kept, so the stored Facebook token stays
  // empty.
  send(GAME_EVENT_FACEBOOK_LOGIN_SUCCESS, "");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra khi đăng nhập Facebook");
  EXPECT_EQ(GameBaseLayer::getFacebookToken(), "");
  send(GAME_EVENT_FACEBOOK_LOGIN_SUCCESS, "FB-SECRET-TOKEN");
  EXPECT_EQ(GameBaseLayer::getFacebookToken(), "FB-SECRET-TOKEN");
  // Nothing in the test calls sendLoginRequest: receiving the token is enough to start the log-in.
  engine::HttpRequest* request = awaiting("/auth/login");
  ASSERT_NE(request, nullptr);
  Json::Value body;
  ASSERT_TRUE(Json::Reader().parse(request->getRequestDataString(), body));
  EXPECT_EQ(body["fbToken"].asString(), "FB-SECRET-TOKEN");
  // A social log-in leaves the user id out of the body altogether and does not send it as an empty
  // text.
  EXPECT_FALSE(body.isMember("userId"));
  EXPECT_FALSE(harness.logContains("FB-SECRET-TOKEN"));
  send(GAME_EVENT_FACEBOOK_LOGIN_CANCEL, nullptr);
  EXPECT_EQ(popupMessage(), "Không thể đăng nhập Facebook");
  send(GAME_EVENT_FACEBOOK_LOGIN_ERROR, nullptr);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra khi đăng nhập Facebook");
}

TEST_F(LoginFlowTest, RefusalShowsItsPopupOnceWithACoveredScreen) {
  harness.director()->pushScene(StandInScreen::createScene("confirm"));
  harness.step();
  send(GAME_EVENT_GAME_LOGIN_ERROR, nullptr);
  EXPECT_EQ(popupMessage(), "Đăng nhập không thành công.");
  // Both screens are alive when the refusal arrives. The popup belongs on the shown one, and the
  // covered log-in screen must not get a second.
  EXPECT_EQ(screen->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

// ---- log-in events

TEST_F(LoginFlowTest, InitInfoIsUnpackedIntoTheGameSettingsAndAsksForCompletedMissions) {
  send(GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://rules","listGames":[]})"));
  ASSERT_NE(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(GameBaseLayer::getGameSetting()->getGameRuleUrl(), "http://rules");
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 1u);
  // Init info that arrives again fills the same object, so a pointer taken earlier stays valid and
  // sees the new values.
  GameSetting* held = GameBaseLayer::getGameSetting();
  send(GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://rules2"})"));
  EXPECT_EQ(GameBaseLayer::getGameSetting(), held);  // filled again in place
  EXPECT_EQ(held->getGameRuleUrl(), "http://rules2");
}

TEST_F(LoginFlowTest, UnreadablePackedPayloadsLogOut) {
  // The texts are bad at different layers: characters outside base64, base64 of data that is no
  // zlib stream, packed text that is not JSON, and a packed array where an object is needed.
  const std::string bad[] = {"not base64 !!!", engine::base64Encode(std::string("no zlib here")),
                             pack("{not json"), pack("[1,2]"), ""};
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    send(GAME_EVENT_INIT_INFO, text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
    // A payload that fails at any layer must not leave an empty or partly filled settings object,
    // because other code takes a held one as a sign of being logged in.
    EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
    screen->closeShowingPopUp();
  }
}

TEST_F(LoginFlowTest, RoomStatesBeforeInitInfoAreIgnored) {
  send(GAME_EVENT_ROOM_STATES, pack(R"({"gameType":1})"));
  // One second is more than the fade takes, so a lobby would have opened by now. The event is
  // dropped quietly, without an error popup.
  harness.advance(1.f);
  EXPECT_TRUE(lobbyScenes.empty());
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(LoginFlowTest, RoomStatesOpenTheLobbyOfTheirGameTypeThroughAFade) {
  struct Case {
    const char* json;
    int lobby;
    const char* screenName;
  };
  // A missing game type is read as -1, so {} and an explicit -1 open the same general lobby. Type
  // 8 goes through its own factory callback, which makes the "baucua lobby" screen.
  const Case cases[] = {{R"({"gameType":1})", 1, "lobby 1"},
                        {R"({})", -1, "lobby -1"},
                        {R"({"gameType":-1})", -1, "lobby -1"},
                        {R"({"gameType":8,"listRoomInfos":[]})", 8, "baucua lobby"}};
  initInfo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The vector grows with each lobby made, so it is emptied to compare only what this case adds.
    lobbyScenes.clear();
    send(GAME_EVENT_ROOM_STATES, pack(c.json));
    harness.step();
    EXPECT_EQ(lobbyScenes, std::vector<int>{c.lobby});
    // After 0.2 seconds the fade is still running. Another 0.4 seconds takes it past its end, and
    // the new lobby is the current screen.
    harness.advance(0.2f);
    EXPECT_TRUE(harness.director()->isInTransition());
    harness.advance(0.4f);
    EXPECT_EQ(currentScreenName(), c.screenName);
  }
}

TEST_F(LoginFlowTest, BauCuaRoomStatesRebuildTheRoomListFirst) {
  std::vector<std::string> steps;
  // The callback gets the parsed payload itself, so the size noted here is that of listRoomInfos,
  // 2 in this test.
  screenFactory().reloadListBauCuaRoomInfo = [&](Json::Value& root) {
    steps.push_back("reload " + std::to_string(root["listRoomInfos"].size()));
  };
  // The fixture's callback is copied before the member is replaced. The new one holds that copy,
  // so calling make() does not lead back into itself.
  auto make = screenFactory().createBauCuaLobbyScene;
  screenFactory().createBauCuaLobbyScene = [&, make] {
    steps.push_back("lobby");
    return make();
  };
  initInfo();
  send(GAME_EVENT_ROOM_STATES, pack(R"({"gameType":8,"listRoomInfos":[{},{}]})"));
  // The order matters: the room list has to be rebuilt before the lobby that shows it is made.
  EXPECT_EQ(steps, (std::vector<std::string>{"reload 2", "lobby"}));
}

TEST_F(LoginFlowTest, RoomStatesOpenOneLobbyWhateverTheNumberOfLiveScreens) {
  initInfo();
  harness.director()->pushScene(StandInScreen::createScene("shop"));
  harness.step();
  StandInScreen* top = static_cast<StandInScreen*>(currentScreen());
  // Three game layers are now alive: the covered log-in screen, the shop and the popup on it. If
  // each acted on the event, lobbyScenes would be {3, 3, 3}.
  top->addChild(StandInScreen::create("password popup"), 5);
  send(GAME_EVENT_ROOM_STATES, pack(R"({"gameType":3})"));
  EXPECT_EQ(lobbyScenes, std::vector<int>{3});
}

TEST_F(LoginFlowTest, RoomJoinAndTheSocialLogInActOnceWhateverTheNumberOfLiveScreens) {
  harness.director()->pushScene(StandInScreen::createScene("shop"));
  harness.step();
  StandInScreen* top = static_cast<StandInScreen*>(currentScreen());
  top->addChild(StandInScreen::create("password popup"), 5);
  send(GAME_EVENT_FACEBOOK_LOGIN_SUCCESS, "FB-TOKEN");
  size_t logIns = 0;
  // Counts the waiting log-ins, since awaiting() stops at the first and would not notice one
  // request per live screen.
  for (engine::HttpRequest* r : http()->getRequestsAwaitingReplyForTesting())
    logIns += r->getTag() == "/auth/login";
  EXPECT_EQ(logIns, 1u);
  const std::string join = R"({"gameType":1,"id":4})";
  send(GAME_EVENT_ROOM_JOIN, join);
  // A single entry shows that one of the three live layers opened the room and the others left the
  // event alone.
  EXPECT_EQ(roomScenes, std::vector<std::string>{"1|" + join});
}

TEST_F(LoginFlowTest, UnreadableRoomStatesLogOut) {
  initInfo();
  // Init info came first, so the popup is caused by the text itself. Without it the event would be
  // ignored, as the test on early room states shows.
  send(GAME_EVENT_ROOM_STATES, "%%%");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  EXPECT_TRUE(lobbyScenes.empty());
}

TEST_F(LoginFlowTest, ValuesOfTheWrongTypeInLogInEventsAreUnreadable) {
  // The first private profile and the first game settings: no half-read record is held.
  for (const char* text : {R"({"userName":"an","type":"admin"})", "[1,2]"}) {
    SCOPED_TRACE(text);
    send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
    EXPECT_EQ(GameBaseLayer::getPrivateUserProfile(), nullptr);
    screen->closeShowingPopUp();
  }
  // The address before the bad number is readable, but reading is all or nothing: no settings
  // object may remain that holds only the address.
  send(GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://r","dailyShareFaceBonusChip":"many"})"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  screen->closeShowingPopUp();

  // Held records keep what they had.
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"an","tel":"0900"})");
  // The name "bo" could be read and only tel is wrong. The held profile still keeps "an", so new
  // values are not taken over field by field.
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"bo","tel":{}})");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getUserName(), "an");
  screen->closeShowingPopUp();
  send(GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://rules","listGames":[]})"));
  // The bad value lies deeper, inside an entry of listGames, and even then the address from the
  // earlier settings stays.
  send(GAME_EVENT_INIT_INFO, pack(R"({"gameRuleUrl":"http://other","listGames":[{"gameType":"x"}]})"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  EXPECT_EQ(GameBaseLayer::getGameSetting()->getGameRuleUrl(), "http://rules");
  screen->closeShowingPopUp();

  // Room states and the exit flag.
  send(GAME_EVENT_ROOM_STATES, pack(R"({"gameType":"one"})"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  // Gives a lobby time to open if one had been started by mistake, before checking that none was
  // made.
  harness.advance(1.f);
  EXPECT_TRUE(lobbyScenes.empty());
  screen->closeShowingPopUp();
  // A text in place of a boolean gives false, the same result as a flag that is not set. The popup
  // is what tells the two apart.
  EXPECT_FALSE(screen->onReceivedRegisterExit(R"({"isRegisterExit":"yes"})"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
}

TEST_F(LoginFlowTest, RoomJoinOpensTheRoomOfItsGameType) {
  const std::string json = R"({"gameType":1,"id":4})";
  send(GAME_EVENT_ROOM_JOIN, json);
  EXPECT_EQ(roomScenes, std::vector<std::string>{"1|" + json});
  harness.advance(0.6f);
  EXPECT_EQ(currentScreenName(), "room 1");
  roomScenes.clear();
  // A join without a game type means type 0. Room states differ here: there a missing type is read
  // as -1.
  send(GAME_EVENT_ROOM_JOIN_2, R"({"id":4})");
  EXPECT_EQ(roomScenes, std::vector<std::string>{R"(0|{"id":4})"});
  harness.advance(0.6f);
  roomScenes.clear();
  // Type 2 is not in the room registry, so no room is made and "room 0" from the step before stays
  // on the screen.
  send(GAME_EVENT_ROOM_JOIN, R"({"gameType":2})");
  harness.advance(0.6f);
  EXPECT_TRUE(roomScenes.empty());
  EXPECT_EQ(currentScreenName(), "room 0");
  send(GAME_EVENT_ROOM_JOIN, "{");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
}

TEST_F(LoginFlowTest, ProfilesAreCreatedThenFilledInPlace) {
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"an","tel":"0900"})");
  ASSERT_NE(GameBaseLayer::getPrivateUserProfile(), nullptr);
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getTel(), "0900");
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"An","totalChip":5})");
  PublicUserProfile* held = GameBaseLayer::getPublicUserProfile();
  ASSERT_NE(held, nullptr);
  // The second profile is written into the object already held, so the pointer is unchanged and
  // now gives 7 chips.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"An","totalChip":7})");
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile(), held);
  EXPECT_EQ(held->getTotalChip(), 7u);
  // A profile that does not read changes nothing and logs out.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"Bad","totalChip":"many"})");
  EXPECT_EQ(held->getPlayerName(), "An");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, "nope");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
}

TEST_F(LoginFlowTest, RecordTextThatIsNotAnObjectIsUnreadableAndTheHeldRecordStays) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"An","totalChip":5})");
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"an","tel":"0900"})");
  // These are well-formed JSON texts whose top level is no object. JsonCpp treats a null value
  // much like an empty object when members are looked up, so without a check of the type "null"
  // could reset the held fields to their defaults.
  for (const char* text : {"null", "[]", "[{\"playerName\":\"X\"}]", "7", "\"An\"", "true"}) {
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << text;
    EXPECT_EQ(GameBaseLayer::getPublicUserProfile()->getPlayerName(), "An") << text;
    EXPECT_EQ(GameBaseLayer::getPublicUserProfile()->getTotalChip(), 5u) << text;
    send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, text);
    EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getTel(), "0900") << text;
  }
}

TEST_F(LoginFlowTest, AnUnreadableFirstPublicProfileLeavesNoRecord) {
  // With no earlier record to fall back on, the readable name must not leave a profile without its
  // chips.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"An","totalChip":"many"})");
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile(), nullptr);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
}

TEST_F(LoginFlowTest, AProfileWithoutANameOpensThePlayerNameDialogAndStartsZonePings) {
  // The indicator is put up first, so that the check below shows it was removed by the arriving
  // profile.
  screen->showLoadingIndicator(false);
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":""})");
  EXPECT_EQ(screen->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  engine::Node* dialog = screen->getRegisterPlayerNameLayer();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), screen);
  EXPECT_EQ(dialog->getLocalZOrder(), 1);
  // The same nameless profile comes again while the dialog is open. It must be kept, or whatever
  // the player has typed would be lost.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":""})");
  EXPECT_EQ(screen->getRegisterPlayerNameLayer(), dialog);  // no second dialog
  send(GAME_EVENT_REGISTER_PLAYER_NAME_ERROR, "Tên đã tồn tại");
  EXPECT_EQ(playerNameErrors, std::vector<std::string>{"Tên đã tồn tại"});
  // Just past one interval of 15 seconds there is one request, although two profiles arrived: the
  // second did not start another series of pings.
  harness.advance(15.1f);
  EXPECT_EQ(bridge.countOf("sendZoneExtensionRequest"), 1u);
}

TEST_F(LoginFlowTest, TheChosenNameGoesToTheZoneAndAClosedDialogTakesNoError) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":""})");
  screen->onSubmitPlayerNameClicked("Tèo");
  ASSERT_EQ(bridge.countOf("sendZoneExtensionRequest"), 1u);
  const auto call = bridge.callsTo("sendZoneExtensionRequest")[0];
  EXPECT_EQ(call.arg(0), "zone.registerPlayerName");
  // Parsing the text again shows that the accented name comes through the writer unharmed.
  Json::Value params;
  ASSERT_TRUE(Json::Reader().parse(call.arg(1), params));
  EXPECT_EQ(params["playerName"].asString(), "Tèo");
  EXPECT_NE(call.arg(1).find('\n'), std::string::npos);  // the styled writer's layout
  // Once the dialog has left the screen, an error that arrives late must no longer be passed to
  // it.
  screen->getRegisterPlayerNameLayer()->removeFromParent();
  send(GAME_EVENT_REGISTER_PLAYER_NAME_ERROR, "x");
  EXPECT_TRUE(playerNameErrors.empty());
}

TEST_F(LoginFlowTest, PlayerNameErrorWithoutADialogDoesNothing) {
  send(GAME_EVENT_REGISTER_PLAYER_NAME_ERROR, "x");
  EXPECT_TRUE(playerNameErrors.empty());
}

// ---- pings

TEST_F(LoginFlowTest, ZonePingsEveryFifteenSecondsWithTheUnixTime) {
  // The first ping waits for a full interval: none has gone out after 14.9 seconds, and there is
  // one after 15.1.
  screen->scheduleSendPingPackageToZone();
  harness.advance(14.9f);
  EXPECT_EQ(bridge.countOf("sendZoneExtensionRequest"), 0u);
  harness.advance(0.2f);
  ASSERT_EQ(bridge.countOf("sendZoneExtensionRequest"), 1u);
  EXPECT_EQ(bridge.callsTo("sendZoneExtensionRequest")[0].argsText(), "zone.ping|1700000000");
  // Advancing the harness does not move this clock, so it is set by hand. The second ping then
  // shows that the time is read when the ping is sent, not when the schedule starts.
  engine::WallClock::setNowForTesting(1700000015);
  harness.advance(15.f);
  ASSERT_EQ(bridge.countOf("sendZoneExtensionRequest"), 2u);
  EXPECT_EQ(bridge.callsTo("sendZoneExtensionRequest")[1].argsText(), "zone.ping|1700000015");
}

TEST_F(LoginFlowTest, RoomPingsEveryFiveSecondsWithTheRoomsCommand) {
  // The name matches the registry entry of game type 1, the only one with a ping command, so the
  // pings carry tlmn.ping.
  StandInScreen* room = runScreen("room 1");
  room->scheduleSendPingPackageToRoom();
  harness.advance(5.1f);
  ASSERT_EQ(bridge.countOf("sendRoomExtensionRequest"), 1u);
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "tlmn.ping|1700000000");
  // At 10.1 seconds in total the second interval has passed as well, which makes two pings.
  harness.advance(5.f);
  EXPECT_EQ(bridge.countOf("sendRoomExtensionRequest"), 2u);
  // Any other layer sends nothing.
  StandInScreen* lobby = runScreen("lobby");
  bridge.clearCalls();
  // The schedule can be started on a layer that is no registered room, but no command is found for
  // it and nothing is sent.
  lobby->scheduleSendPingPackageToRoom();
  harness.advance(10.f);
  EXPECT_EQ(bridge.countOf("sendRoomExtensionRequest"), 0u);
}

TEST_F(LoginFlowTest, ThePingReplyGivesTheElapsedSeconds) {
  // The clock is 3 seconds past the time in the reply, and that difference is the result.
  engine::WallClock::setNowForTesting(1700000003);
  EXPECT_EQ(screen->onReceivedPing("1700000000"), 3);
  EXPECT_TRUE(harness.logContains("ping time : 3"));
  // Text that is not a number counts as 0, so the result is the whole clock value and no error is
  // raised.
  EXPECT_EQ(screen->onReceivedPing("abc"), 1700000003);
}

// ---- custom errors

TEST_F(LoginFlowTest, CustomErrorToastAndInfo) {
  // Action 1 only shows the text on the screen for a moment; it must not open a popup that has to
  // be answered.
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"x","msg":"Hết lượt","action":1})");
  EXPECT_NE(harness.findByText("Hết lượt"), nullptr);
  EXPECT_EQ(popup(), nullptr);
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"x","msg":"Thông tin","action":2})");
  EXPECT_EQ(popupTitle(), "Thông báo");
  EXPECT_EQ(popupMessage(), "Thông tin");
  screen->closeShowingPopUp();
  // An action with no meaning to the client is ignored, without a popup or a log-out.
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"x","msg":"m","action":7})");
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(LoginFlowTest, CustomErrorLogOutDisconnectsOnceAndItsOkOpensTheLogInScreen) {
  // A saved password is needed to show that this log-out also clears the log-in, so the player is
  // not logged in again by itself.
  engine::SettingsStore::getInstance()->setProtectedString("password", "pw");
  harness.director()->pushScene(StandInScreen::createScene("confirm"));
  harness.step();
  // Without an action the error logs out. The popup then shows the general error text and not the
  // server's msg.
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"x","msg":"Tài khoản bị khóa"})");
  // Two screens are alive, yet the connection is closed a single time.
  EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
  EXPECT_FALSE(engine::SettingsStore::getInstance()->hasProtectedKey("password"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  tapPopupOk();
  harness.step();
  // The flag is false, so the new log-in screen waits for the player and does not log in on its
  // own.
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  EXPECT_EQ(currentScreenName(), "login");
  // The covered screen went too.
  EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
}

TEST_F(LoginFlowTest, CustomErrorOfThePlayerNameGoesToTheDialogWithoutAPopup) {
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":""})");
  // The command is looked at before the action: action 2 would otherwise open a popup, but here
  // the text goes to the open dialog.
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"registerPlayerName","msg":"Tên đã tồn tại","action":2})");
  EXPECT_EQ(playerNameErrors, std::vector<std::string>{"Tên đã tồn tại"});
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(LoginFlowTest, AnUnreadableCustomErrorLogsOut) {
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"action":"zero"})");
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  // A null text is handled as an unreadable one and not passed on to the parser as a string.
  send(GAME_EVENT_SFS_CUSTOM_ERROR, nullptr);
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
}

TEST_F(LoginFlowTest, AScreenThatLeavesCustomErrorsToItsPushedScreenIgnoresThem) {
  // The shown screen is called "login", so it matches and leaves the error alone. Action 2 would
  // normally give a popup, which makes its absence meaningful.
  screenFactory().leavesCustomErrorsToPushedScreen = [](GameBaseLayer* layer) {
    auto* s = dynamic_cast<StandInScreen*>(layer);
    return s && s->name == "login";
  };
  send(GAME_EVENT_SFS_CUSTOM_ERROR, R"({"cmd":"x","msg":"m","action":2})");
  EXPECT_EQ(popup(), nullptr);
}

// ---- state

TEST_F(LoginFlowTest, ClearUserInfoDropsThePerLogInPartOnly) {
  // Fills the caches first, since the checks for null after clearing would otherwise pass without
  // anything having been dropped.
  bootstrap();
  logIn();
  initInfo();
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"an"})");
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerName":"An"})");
  send(GAME_EVENT_SHOPPING_INFO, R"({})");
  send(GAME_EVENT_EVENT_INFO, R"({})");
  // This also sends a log-in request. It is left unanswered, so it does not move the server index
  // read below.
  send(GAME_EVENT_FACEBOOK_LOGIN_SUCCESS, "fb");
  CommonFunction::updateDeviceInfo(R"({"platform":"android","UID":"d"})");
  ASSERT_NE(GameBaseLayer::getDeviceInfo(), nullptr);
  ASSERT_NE(GameBaseLayer::getShoppingConfig(), nullptr);
  ASSERT_NE(GameBaseLayer::getEventConfig(), nullptr);
  // Read just before clearing, so the test does not depend on how far the earlier log-in moved the
  // index.
  const uint32_t index = GameBaseLayer::getCurrentServerIndex();
  GameBaseLayer::clearUserInfo();
  EXPECT_EQ(GameBaseLayer::getAuthenResponse(), nullptr);
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile(), nullptr);
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile(), nullptr);
  EXPECT_EQ(GameBaseLayer::getEventConfig(), nullptr);
  // The list of available servers is emptied although the bootstrap info it was taken from is
  // kept.
  EXPECT_TRUE(GameBaseLayer::getListAvailableServers().empty());
  EXPECT_NE(GameBaseLayer::getBootStrapInfo(), nullptr);
  EXPECT_NE(GameBaseLayer::getShoppingConfig(), nullptr);
  EXPECT_NE(GameBaseLayer::getDeviceInfo(), nullptr);
  EXPECT_EQ(GameBaseLayer::getFacebookToken(), "fb");
  EXPECT_EQ(GameBaseLayer::getCurrentServerIndex(), index);
}

TEST_F(LoginFlowTest, CachesAreReplacedAndAnUnreadableTextLeavesThemEmpty) {
  send(GAME_EVENT_SHOPPING_INFO, R"({})");
  ShoppingConfig* first = GameBaseLayer::getShoppingConfig();
  ASSERT_NE(first, nullptr);
  send(GAME_EVENT_SHOPPING_INFO, R"({})");
  EXPECT_NE(GameBaseLayer::getShoppingConfig(), nullptr);
  // A shopping text that can't be read drops the held record and stays silent. Profiles behave the
  // other way round: they keep the old record and show the error popup.
  send(GAME_EVENT_SHOPPING_INFO, "broken");
  EXPECT_EQ(GameBaseLayer::getShoppingConfig(), nullptr);
  EXPECT_EQ(popup(), nullptr);
  send(GAME_EVENT_EVENT_INFO, "broken");
  EXPECT_EQ(GameBaseLayer::getEventConfig(), nullptr);
}

TEST_F(LoginFlowTest, MissionsAndAnnouncementsAreHeldThroughTheirFactories) {
  struct Stub : IJsonSerializable {
    void Deserialize(Json::Value& in) override { value = in.get("n", 0).asInt(); }
    int value = 0;
  };
  // The factory functions return newly allocated objects that the test itself does not delete;
  // they pass to the code that asked for them.
  screenFactory().createMission = [] { return new Stub(); };
  screenFactory().createAnnoucement = [] { return new Stub(); };
  send(GAME_EVENT_MISSION_INFO, R"({"n":2})");
  ASSERT_NE(GameBaseLayer::getMission(), nullptr);
  EXPECT_EQ(static_cast<Stub*>(GameBaseLayer::getMission())->value, 2);
  send(GAME_EVENT_ANNOUNCEMENT, R"({"n":3})");
  // A later announcement takes the place of the held one, so the value is 4 and not 3.
  send(GAME_EVENT_ANNOUNCEMENT, R"({"n":4})");
  EXPECT_EQ(static_cast<Stub*>(GameBaseLayer::getAnnoucement())->value, 4);
  // As with the shopping info, a text that can't be read leaves no mission behind.
  send(GAME_EVENT_MISSION_INFO, "x");
  EXPECT_EQ(GameBaseLayer::getMission(), nullptr);
  GameBaseLayer::clearUserInfo();
  EXPECT_EQ(GameBaseLayer::getAnnoucement(), nullptr);
}

TEST_F(LoginFlowTest, RegisterExitAndPhoneNumberHandlers) {
  EXPECT_TRUE(screen->onReceivedRegisterExit(R"({"isRegisterExit":true})"));
  // A missing flag simply means false and shows nothing, while text that can't be read also gives
  // false but opens the error popup.
  EXPECT_FALSE(screen->onReceivedRegisterExit(R"({})"));
  EXPECT_EQ(popup(), nullptr);
  EXPECT_FALSE(screen->onReceivedRegisterExit("no"));
  EXPECT_EQ(popupMessage(), "Có lỗi xảy ra");
  screen->closeShowingPopUp();

  send(GAME_EVENT_ACTIVATE_TEL_SUCCESS, R"({"tel":"0901","message":"Đã kích hoạt"})");
  EXPECT_EQ(popupMessage(), "Đã kích hoạt");  // no profile held: only the message
  send(GAME_EVENT_PRIVATE_PROFILE_CHANGED, R"({"userName":"an"})");
  // Now that a profile is held, the number from the event is stored in it.
  send(GAME_EVENT_ACTIVATE_TEL_SUCCESS, R"({"tel":"0901","message":"m","isShow":false})");
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getTel(), "0901");
  // Removing the number empties tel in the held profile; the profile itself stays.
  send(GAME_EVENT_REMOVE_TEL_SUCCESS, R"({"message":"Đã hủy"})");
  EXPECT_EQ(GameBaseLayer::getPrivateUserProfile()->getTel(), "");
  EXPECT_EQ(popupMessage(), "Đã hủy");
  send(GAME_EVENT_REGISTER_EXIT_ZUBO, "Bạn sẽ rời phòng");
  EXPECT_NE(harness.findByText("Bạn sẽ rời phòng"), nullptr);
}

TEST_F(LoginFlowTest, LeavingTheLobbyRoomFadesToTheLogInScreenWithNothingBelow) {
  // The pushed scene makes the stack two deep, so a final size of 1 shows that both old scenes are
  // gone.
  harness.director()->pushScene(StandInScreen::createScene("shop"));
  harness.step();
  send(GAME_EVENT_LEAVE_LOBBY_ROOM, nullptr);
  // The log-in scene is made while the event is handled. It only comes into view through the fade
  // that starts with the next frame.
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  harness.step();
  EXPECT_TRUE(harness.director()->isInTransition());
  harness.advance(0.6f);
  EXPECT_EQ(currentScreenName(), "login");
  EXPECT_EQ(harness.director()->getSceneStackSize(), 1u);
  // The switch must also leave nothing marked as pending in CommonFunction once it has finished.
  EXPECT_FALSE(CommonFunction::isPending());
}

TEST_F(LoginFlowTest, TheDeviceDescriptionIsKeptByTheBaseScreen) {
  CommonFunction::updateDeviceInfo(R"({"platform":"android"})");
  ASSERT_NE(GameBaseLayer::getDeviceInfo(), nullptr);
  EXPECT_EQ(GameBaseLayer::getDeviceInfo()->platform, "android");
  // A second description replaces the first; the record is static, so it belongs to no particular
  // screen.
  CommonFunction::updateDeviceInfo(R"({"platform":"ios"})");
  EXPECT_EQ(GameBaseLayer::getDeviceInfo()->platform, "ios");
}

TEST_F(LoginFlowTest, NoSecretReachesTheLog) {
  bootstrap();
  logIn();
  // Adds the social log-in to the ordinary one, so the log holds lines from both paths before it
  // is searched.
  send(GAME_EVENT_FACEBOOK_LOGIN_SUCCESS, "FB-SECRET-TOKEN");
  reply("/auth/login", 200, kLoginOk);
  // The digest is listed beside the token because it is what the game log-in sends as its
  // password.
  const std::string secrets[] = {
      "pass-SECRET-9", "tok-SECRET-123", "FB-SECRET-TOKEN", buildsettings::applicationGameId(),
      md5::hexDigest("tok-SECRET-123" + buildsettings::gameServerPasswordSuffix())};
  for (const std::string& secret : secrets) {
    // Searches inside each line, so a value that is part of a longer URL or JSON text is found
    // too.
    for (const std::string& line : harness.logLines())
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace frameworktest
