// The loading screen, the log-in screen and the two account screens: their steps, form
// rules, saved log-in, requests and fades.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstring>

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"
#include "lobby/AccountRules.h"
#include "lobby/ForgotPasswordScene.h"
#include "lobby/LoadingScene.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LoginScene.h"
#include "lobby/RegisterScene.h"
#include "model/BootStrapResponse.h"
#include "model/SavedLogin.h"

namespace lobbytest {
namespace {

// Serves as the good reply to both the log-in and the registration request. The token must not be
// empty: a reply with an empty one is treated as unreadable.
const char* const kLoginOk = R"({"error":0,"data":{"id":"user-7","token":"tok-1"}})";

// A parse failure is recorded with the offending text but does not stop the test, so the caller
// goes on with whatever value the parser left.
Json::Value parse(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errors;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &errors)) << text;
  return v;
}

// Keeps the order of the audio record, so a comparison with a list checks the order of preloading
// as well as the names.
std::vector<std::string> preloaded() {
  std::vector<std::string> out;
  for (const auto& rec : engine::AudioEngine::getInstance()->getRecord()) {
    if (rec.kind == engine::AudioRecord::Kind::PreloadEffect) out.push_back(rec.file);
  }
  return out;
}

// Looks through the whole record, so it tells that music was started at some time, not that it is
// still playing.
bool musicStarted() {
  for (const auto& rec : engine::AudioEngine::getInstance()->getRecord()) {
    if (rec.kind == engine::AudioRecord::Kind::PlayMusic) return true;
  }
  return false;
}

size_t selectSounds() {
  size_t n = 0;
  for (const auto& rec : engine::AudioEngine::getInstance()->getRecord()) {
    // The comparison yields 0 or 1, so n grows only when both the kind and the file name match.
    // Preloading the same file is not counted.
    n += rec.kind == engine::AudioRecord::Kind::PlayEffect && rec.file == "sfx_select.mp3";
  }
  return n;
}

// ---- form rules

struct RuleCase {
  const char* user;
  const char* password;
  const char* confirm;
  // An empty text means that the form accepts the input. The same holds for registerText.
  const char* loginText;     // the log-in form's answer
  const char* registerText;  // the registration form's answer
};

// The rows fix the order of the checks as well as their texts. User name rules come before
// password rules, and the length of a password before its confirmation: 21 characters with an
// empty confirmation give the length text. The log-in form accepts "aaaaaa" and "111111", while
// registration also demands both a letter and a digit and a matching confirmation.
const RuleCase kRuleCases[] = {
    {"", "abc123", "abc123", "Bạn hãy nhập tên tài khoản.", "Bạn hãy nhập tên tài khoản."},
    {"abcde", "abc123", "abc123", "Tên đăng nhập phải ít nhất 6 ký tự", "Tên đăng nhập phải ít nhất 6 ký tự"},
    {"abcdefghijklmnopqrstu", "abc123", "abc123", "Tên đăng nhập phải nhỏ hơn 20 ký tự",
     "Tên đăng nhập phải nhỏ hơn 20 ký tự"},
    {"abc def", "abc123", "abc123", "Tên đăng nhập chỉ chứa chữ cái và số.",
     "Tên đăng nhập chỉ chứa chữ cái và số."},
    // Six characters, eight bytes: the Vietnamese letter fails the character rule.
    {"ngườia", "abc123", "abc123", "Tên đăng nhập chỉ chứa chữ cái và số.",
     "Tên đăng nhập chỉ chứa chữ cái và số."},
    {"player1", "", "", "Bạn hãy nhập mật khẩu.", "Bạn hãy nhập mật khẩu."},
    {"player1", "ab12c", "ab12c", "Mật khẩu phải ít nhất 6 ký tự.", "Mật khẩu phải ít nhất 6 ký tự."},
    {"player1", "abcdefghij1234567890x", "", "Mật khẩu phải nhỏ hơn 20 ký tự.",
     "Mật khẩu phải nhỏ hơn 20 ký tự."},
    {"player1", "abc 123", "abc 123", "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%",
     "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%"},
    {"player1", "aaaaaa", "aaaaaa", "", "Mật khẩu phải bao gồm cả chữ và số."},
    {"player1", "111111", "111111", "", "Mật khẩu phải bao gồm cả chữ và số."},
    {"player1", "abc123", "", "", "Bạn hãy nhập lại mật khẩu"},
    {"player1", "abc123", "ABC123", "", "Mật khẩu không khớp"},
    // Exactly 6 and exactly 20 bytes pass.
    {"abcdef", "abc12!", "abc12!", "", ""},
    {"abcdefghij0123456789", "abcdefghij012345678@", "abcdefghij012345678@", "", ""},
};

// Each row is put to both forms. The confirmation goes to registration alone, which is why a row
// with an empty one can still pass as a log-in.
TEST(AccountRulesTest, LogInAndRegistrationFormsInTheirOrder) {
  for (const RuleCase& c : kRuleCases) {
    EXPECT_EQ(accountrules::checkLogin(c.user, c.password), c.loginText) << c.user << " / " << c.password;
    EXPECT_EQ(accountrules::checkRegister(c.user, c.password, c.confirm), c.registerText)
        << c.user << " / " << c.password << " / " << c.confirm;
  }
}

// The code is checked before the password, and the password rules then follow the order of the
// registration form. The 21-character row has an empty confirmation as well, and the length text
// wins.
TEST(AccountRulesTest, ResetFormInItsOrder) {
  struct Case {
    const char *otp, *password, *confirm, *text;
  } cases[] = {
      {"", "abc123", "abc123", "Bạn hãy nhập mã OTP"},
      {"1234", "", "", "Bạn hãy nhập mật khẩu."},
      {"1234", "ab1", "ab1", "Mật khẩu phải ít nhất 6 ký tự."},
      {"1234", "abcdefghij1234567890x", "", "Mật khẩu phải nhỏ hơn 20 ký tự."},
      {"1234", "abc-123", "abc-123", "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%"},
      {"1234", "abcdef", "abcdef", "Mật khẩu phải bao gồm cả chữ và số."},
      {"1234", "abc123", "", "Bạn hãy nhập lại mật khẩu"},
      {"1234", "abc123", "abc124", "Mật khẩu không khớp"},
      {"1234", "abc123", "abc123", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(accountrules::checkResetPassword(c.otp, c.password, c.confirm), c.text)
        << c.otp << "/" << c.password;
  }
}

// ---- loading screen

class LoadingSceneTest : public LobbyTest {};

TEST_F(LoadingSceneTest, EntryPreloadsReadsDefaultSwitchesAndAsksForTheBootstrap) {
  // Music and vibration are set to the opposite of their defaults first, so the checks below prove
  // that the screen overwrote them on entry.
  GlobalConstant::isMusicOn = true;
  GlobalConstant::isVibrationOn = false;
  run(LoadingScene::createScene());
  EXPECT_EQ(preloaded(),
            (std::vector<std::string>{"sfx_back.mp3", "sfx_bonus.mp3", "sfx_exit_room.mp3", "sfx_levelup.mp3",
                                      "sfx_lose.mp3", "sfx_playing_card.mp3", "sfx_popup_close.mp3",
                                      "sfx_popup_open.mp3", "sfx_select.mp3", "sfx_showdown_card.mp3",
                                      "sfx_shuffling_card.mp3", "sfx_throw_card.mp3", "sfx_win.mp3",
                                      "sfx_anbai.mp3", "sfx_habai.mp3", "sfx_guibai.mp3", "sfx_mom.mp3"}));
  EXPECT_TRUE(GlobalConstant::isSoundOn);
  EXPECT_FALSE(GlobalConstant::isMusicOn);
  EXPECT_TRUE(GlobalConstant::isVibrationOn);
  EXPECT_FALSE(musicStarted());
  EXPECT_EQ(countAwaiting("/game/bootstrap"), 1u);
  // The bootstrap request of this screen runs without the loading indicator, unlike the one sent
  // by the password recovery screen.
  EXPECT_EQ(currentScreen()->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  auto* loading = screenAs<LoadingScene>();
  // No reply has come yet, so 20 percent is as far as the bar gets by itself. The server error
  // test below shows that it then waits there.
  harness.advance(0.2f);
  EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 20.f);
}

TEST_F(LoadingSceneTest, SavedMusicSwitchStartsTheLoopingMusic) {
  // The switches are saved before the scene runs because it reads them on entry. Turning sound off
  // here also shows that music does not depend on the sound switch.
  engine::SettingsStore::getInstance()->setBoolForKey("musicOn", true);
  engine::SettingsStore::getInstance()->setBoolForKey("soundOn", false);
  run(LoadingScene::createScene());
  EXPECT_TRUE(GlobalConstant::isMusicOn);
  EXPECT_FALSE(GlobalConstant::isSoundOn);
  EXPECT_TRUE(musicStarted());
}

TEST_F(LoadingSceneTest, BootstrapReplyFillsTheBarThenFadesToAutomaticLogIn) {
  run(LoadingScene::createScene());
  auto* loading = screenAs<LoadingScene>();
  reply("/game/bootstrap", 200, kBootstrap);
  ASSERT_NE(GameBaseLayer::getBootStrapInfo(), nullptr);
  // The two steps bracket the change of screen: after 0.9 s the loading screen is still current,
  // and after 1.05 s the fade has begun.
  harness.advance(0.9f);
  EXPECT_EQ(screenAs<LoadingScene>(), loading);
  harness.advance(0.15f);
  // The bar is read through the pointer taken earlier, since the running scene is now the
  // transition and no longer the loading screen itself.
  EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 100.f);
  auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  // 0.3 s is longer than the 0.2 s fade, so the log-in screen is the current one afterwards.
  harness.advance(0.3f);
  ASSERT_NE(screenAs<LoginScene>(), nullptr);
  EXPECT_TRUE(screenAs<LoginScene>()->isAutoLogin());
}

TEST_F(LoadingSceneTest, UnreadableBootstrapShowsTheErrorAndStillGoesOn) {
  run(LoadingScene::createScene());
  // The envelope reports success but its data is a string where an object is needed. No record is
  // kept and a popup is shown, yet the screen moves on, unlike after a transport failure or a
  // server error.
  reply("/game/bootstrap", 200, R"({"error":0,"data":"not an object"})");
  EXPECT_EQ(GameBaseLayer::getBootStrapInfo(), nullptr);
  EXPECT_NE(currentScreen()->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
  harness.advance(1.5f);
  EXPECT_NE(screenAs<LoginScene>(), nullptr);
}

TEST_F(LoadingSceneTest, NetworkDownShowsTheRetryPopupAndEachRetrySendsOneRequest) {
  run(LoadingScene::createScene());
  failTransport("/game/bootstrap");
  EXPECT_EQ(popupTitle(), "Lỗi kết nối");
  EXPECT_EQ(popupMessage(), "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa.");
  EXPECT_TRUE(
      harness.logContains("request timeout + turn off wi-fi + wrong server ip address, server turn off"));
  ASSERT_NE(harness.findByText("Thử lại"), nullptr);
  harness.advance(0.6f);
  tapNode(harness.findByText("Thử lại"));
  harness.step();
  // The first request has already failed, so the one waiting here is the one the tap sent. A count
  // of 2 would mean that one tap sent the request twice.
  EXPECT_EQ(countAwaiting("/game/bootstrap"), 1u);
  EXPECT_EQ(currentScreen()->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  EXPECT_NE(screenAs<LoadingScene>(), nullptr);
}

TEST_F(LoadingSceneTest, ServerErrorEnvelopeStaysAtTwentyPercent) {
  run(LoadingScene::createScene());
  reply("/game/bootstrap", 500, "");
  // 2 s is well past the 1.05 s after which a readable reply leads on to the log-in screen, so the
  // screen is really held and not just slow.
  harness.advance(2.f);
  ASSERT_NE(screenAs<LoadingScene>(), nullptr);
  EXPECT_FLOAT_EQ(screenAs<LoadingScene>()->getProgressBar()->getPercentage(), 20.f);
}

// ---- log-in screen

class LoginSceneTest : public LobbyTest {
 protected:
  // Each call runs a new scene. A test that opens the screen twice must take the returned pointer
  // again and stop using the earlier one.
  LoginScene* open(bool autoLogin) {
    run(LoginScene::createScene(autoLogin));
    return screenAs<LoginScene>();
  }
  // Writes into the boxes directly, without the return key event. A test that depends on that
  // event has to call editBoxReturn itself.
  void fill(LoginScene* login, const std::string& user, const std::string& password) {
    login->getUserNameBox()->setText(user);
    login->getPasswordBox()->setText(password);
  }
  // When no such request waits, the failure is recorded and an empty value is returned, so the
  // caller's comparisons fail normally instead of reading through a null pointer.
  Json::Value sentBody(const std::string& tag) {
    engine::HttpRequest* r = awaiting(tag);
    EXPECT_NE(r, nullptr) << tag;
    return r ? parse(r->getRequestDataString()) : Json::Value();
  }
};

TEST_F(LoginSceneTest, TextsAndBoxesAsShown) {
  holdBootstrap();
  LoginScene* login = open(false);
  for (const char* text : {"Đăng nhập Facebook", "Đăng nhập", "Đăng ký", "Quên mật khẩu?"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  EXPECT_EQ(login->getUserNameBox()->getPlaceHolder(), "Tên đăng nhập");
  EXPECT_EQ(login->getPasswordBox()->getPlaceHolder(), "Mật khẩu");
  // This limit is why the tests that fill the forms skip the table rows with longer texts.
  EXPECT_EQ(login->getUserNameBox()->getMaxLength(), 20);
  EXPECT_TRUE(login->getHotLineLabel()->isVisible());
  // The message strip exists from the start but is fully transparent until a rule is broken.
  EXPECT_EQ(login->getNotificationSprite()->getOpacity(), 0);
  // The log-in and registration buttons line up with the Facebook button's edges.
  EXPECT_FLOAT_EQ(login->getLoginButton()->getBoundingBox().getMinX(),
                  login->getFacebookButton()->getBoundingBox().getMinX());
  EXPECT_FLOAT_EQ(login->getRegisterButton()->getBoundingBox().getMaxX(),
                  login->getFacebookButton()->getBoundingBox().getMaxX());
}

TEST_F(LoginSceneTest, ReviewModeOrNoBootstrapHasNoLinkNorHotline) {
  holdBootstrap(R"({"error":0,"data":{"servers":[],"hotline":"1900","runningStatus":"Rmode"}})");
  LoginScene* login = open(false);
  EXPECT_EQ(login->getForgotPasswordLink(), nullptr);
  ASSERT_NE(login->getHotLineLabel(), nullptr);
  EXPECT_FALSE(login->getHotLineLabel()->isVisible());
  // The hidden label must not react either: a tap at its place makes no call.
  tapNode(login->getHotLineLabel());
  EXPECT_EQ(bridge.countOf("callHotLine"), 0u);
  // With the login state reset there is no bootstrap record, and the hotline label is not created
  // at all. In review mode it exists but is invisible, so code using the label must allow for null
  // as well as hidden.
  GameBaseLayer::resetLoginStateForTesting();
  login = open(false);
  EXPECT_EQ(login->getForgotPasswordLink(), nullptr);
  EXPECT_EQ(login->getHotLineLabel(), nullptr);
}

TEST_F(LoginSceneTest, RuleViolationsShowOnTheStripAndSendNothing) {
  holdBootstrap();
  LoginScene* login = open(false);
  // Rows with an empty loginText are left out because the log-in form accepts them and would send
  // a request. The length limit is applied to bytes, so the 21-letter user name and the
  // 21-character password are skipped.
  for (const RuleCase& c : kRuleCases) {
    // The boxes take at most 20 characters: longer texts cannot be typed there.
    if (!*c.loginText || std::strlen(c.user) > 20 || std::strlen(c.password) > 20) continue;
    fill(login, c.user, c.password);
    tapNode(login->getLoginButton());
    // The text is set at once by the tap, while the strip itself needs time to fade in, which is
    // checked once after the loop.
    EXPECT_EQ(login->getNotificationLabel()->getString(), c.loginText);
    EXPECT_EQ(login->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  }
  harness.advance(0.6f);
  EXPECT_EQ(login->getNotificationSprite()->getOpacity(), 255);
  // Checked after the whole loop, so a request sent by any of the rows would be found here.
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  EXPECT_EQ(login->getPendingLoginKind(), LoginScene::LOGIN_NONE);
}

TEST_F(LoginSceneTest, ValidFormWithAFreshBootstrapSendsTheLogIn) {
  holdBootstrap();
  LoginScene* login = open(false);
  fill(login, "player1", "abc123");
  tapNode(login->getLoginButton());
  // The sound belongs to the tap on the button. An automatic log-in sends the same request
  // silently, as the saved account test shows.
  EXPECT_EQ(selectSounds(), 1u);
  EXPECT_EQ(login->getPendingLoginKind(), LoginScene::LOGIN_ACCOUNT);
  Json::Value body = sentBody("/auth/login");
  EXPECT_EQ(body["userId"].asString(), "player1");
  // The held record is still recent enough, so the log-in goes out directly without fetching
  // another one.
  EXPECT_EQ(countAwaiting("/game/bootstrap"), 0u);
}

TEST_F(LoginSceneTest, StaleBootstrapIsFetchedFirstThenTheLogInGoesOut) {
  holdBootstrap();
  // The clock is moved after the record is held, which makes the record 301 old and no longer
  // fresh. The tap then sends the bootstrap request first and the log-in waits for its reply.
  engine::WallClock::setNowForTesting(now + 301);
  LoginScene* login = open(false);
  fill(login, "player1", "abc123");
  tapNode(login->getLoginButton());
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  reply("/game/bootstrap", 200, kBootstrap);
  EXPECT_EQ(sentBody("/auth/login")["userId"].asString(), "player1");
}

TEST_F(LoginSceneTest, UnreadableBootstrapReplyStopsTheLogIn) {
  LoginScene* login = open(false);
  fill(login, "player1", "abc123");
  tapNode(login->getLoginButton());
  // The data is an array here instead of an object. The waiting log-in is dropped and the popup
  // tells the player, so the tap has to be repeated.
  reply("/game/bootstrap", 200, R"({"error":0,"data":[1]})");
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  EXPECT_NE(login->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(LoginSceneTest, SuccessfulLogInStartsTheGameServerLogIn) {
  holdBootstrap();
  LoginScene* login = open(false);
  fill(login, "player1", "abc123");
  tapNode(login->getLoginButton());
  reply("/auth/login", 200, kLoginOk);
  // Two log-ins follow each other: the reply to the web request triggers the one to the game
  // server, which goes through the Java side.
  ASSERT_EQ(bridge.countOf("sendGameLogin"), 1u);
  EXPECT_EQ(bridge.callsTo("sendGameLogin")[0].arg(0), "10.0.0.1");
  // 1 marks an account log-in and 2 a Facebook one, as the saved log-in tests below use them. The
  // default of -1 makes a missing entry fail the comparison.
  EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("successType", -1), 1);
}

TEST_F(LoginSceneTest, SavedAccountFillsTheBoxesAndLogsInOnlyWhenAutomatic) {
  holdBootstrap();
  engine::SettingsStore* settings = engine::SettingsStore::getInstance();
  settings->setIntegerForKey("successType", 1);
  settings->setStringForKey("userId", "player1");
  // The password goes through the protected setter while the user name is stored as an ordinary
  // string. The screen must read each of them back in the matching way.
  settings->setProtectedString("password", "abc123");
  LoginScene* login = open(false);
  EXPECT_EQ(login->getUserNameBox()->getText(), "player1");
  EXPECT_EQ(login->getPasswordBox()->getText(), "abc123");
  // Filling the boxes alone sends nothing. The same saved account is sent only when the screen is
  // opened with the automatic flag, as below.
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  login = open(true);
  EXPECT_EQ(countAwaiting("/auth/login"), 1u);
  // No button was tapped, so the automatic log-in must not play the selection sound.
  EXPECT_EQ(selectSounds(), 0u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "LoginScene");
}

TEST_F(LoginSceneTest, SavedFacebookTokenLogsInAutomaticallyAfterTheBootstrapCheck) {
  engine::SettingsStore* settings = engine::SettingsStore::getInstance();
  settings->setIntegerForKey("successType", 2);
  settings->setProtectedString("fbToken", "fb-token-1");
  open(true);
  // No bootstrap record: it is fetched before the log-in.
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  reply("/game/bootstrap", 200, kBootstrap);
  EXPECT_EQ(sentBody("/auth/login")["fbToken"].asString(), "fb-token-1");
  // The saved token also becomes the shared one of GameBaseLayer, and the Java side is not asked
  // for a new one.
  EXPECT_EQ(GameBaseLayer::getFacebookToken(), "fb-token-1");
  EXPECT_EQ(bridge.countOf("startLogInFacebook"), 0u);
}

TEST_F(LoginSceneTest, FacebookButtonUsesTheSavedTokenOrTheJavaPart) {
  holdBootstrap();
  LoginScene* login = open(false);
  tapNode(login->getFacebookButton());
  EXPECT_EQ(login->getPendingLoginKind(), LoginScene::LOGIN_FACEBOOK);
  // No token is saved at this point, so the tap has to ask the Java side for one.
  EXPECT_EQ(bridge.countOf("startLogInFacebook"), 1u);
  EXPECT_EQ(selectSounds(), 1u);
  // The token is saved while the screen is already open, and the next tap uses it: the settings
  // are read at the tap, not when the screen is built.
  engine::SettingsStore::getInstance()->setProtectedString("fbToken", "fb-2");
  tapNode(login->getFacebookButton());
  EXPECT_EQ(sentBody("/auth/login")["fbToken"].asString(), "fb-2");
  // Still 1 after the second tap, so the saved token replaced the call to the Java side instead of
  // being sent along with it.
  EXPECT_EQ(bridge.countOf("startLogInFacebook"), 1u);
}

TEST_F(LoginSceneTest, FacebookButtonWithoutBootstrapAsksTheJavaPartAfterTheReply) {
  // A token is saved, yet the path through the bootstrap fetch does not use it: once the reply is
  // in, the Java side is asked and no log-in request is sent. With a record already held, the same
  // tap would send the token.
  engine::SettingsStore::getInstance()->setProtectedString("fbToken", "fb-2");
  LoginScene* login = open(false);
  tapNode(login->getFacebookButton());
  EXPECT_EQ(bridge.countOf("startLogInFacebook"), 0u);
  reply("/game/bootstrap", 200, kBootstrap);
  EXPECT_EQ(bridge.countOf("startLogInFacebook"), 1u);
  EXPECT_EQ(countAwaiting("/auth/login"), 0u);
  EXPECT_EQ(login->getPendingLoginKind(), LoginScene::LOGIN_FACEBOOK);
}

TEST_F(LoginSceneTest, ReturnKeyTrimsBlanksAroundTheText) {
  LoginScene* login = open(false);
  // Tabs, carriage returns and line feeds count as blanks too, on both sides of the text.
  login->getUserNameBox()->setText(" \t player1\r\n ");
  login->editBoxReturn(login->getUserNameBox());
  EXPECT_EQ(login->getUserNameBox()->getText(), "player1");
}

TEST_F(LoginSceneTest, HotlineCallsTheDigitsOnly) {
  holdBootstrap();
  LoginScene* login = open(false);
  tapNode(login->getHotLineLabel());
  ASSERT_EQ(bridge.countOf("callHotLine"), 1u);
  EXPECT_EQ(bridge.callsTo("callHotLine")[0].arg(0), "190056789");
}

TEST_F(LoginSceneTest, RegistrationAndRecoveryOpenThroughTheShortFade) {
  holdBootstrap();
  LoginScene* login = open(false);
  tapNode(login->getRegisterButton());
  // During the fade the running scene is the transition, so the cast gives null if the screen was
  // changed without one.
  auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  harness.advance(0.3f);
  ASSERT_NE(screenAs<RegisterScene>(), nullptr);
  // The registration screen has replaced the first log-in screen, so a new one is opened and its
  // pointer taken before the second link is tapped.
  login = open(false);
  tapNode(login->getForgotPasswordLink());
  harness.advance(0.3f);
  EXPECT_NE(screenAs<ForgotPasswordScene>(), nullptr);
}

// ---- registration

class RegisterSceneTest : public LobbyTest {
 protected:
  // Holds no bootstrap record by itself. Tests that need the registration to go out at once call
  // holdBootstrap first.
  RegisterScene* open() {
    run(RegisterScene::createScene());
    return screenAs<RegisterScene>();
  }
  void fill(RegisterScene* s, const std::string& u, const std::string& p, const std::string& c) {
    s->getUserNameBox()->setText(u);
    s->getPasswordBox()->setText(p);
    s->getConfirmBox()->setText(c);
  }
};

TEST_F(RegisterSceneTest, EveryRuleShowsItsTextOnTheStrip) {
  holdBootstrap();
  RegisterScene* reg = open();
  for (const char* text : {"Huỷ bỏ", "Đăng ký"}) EXPECT_NE(harness.findByText(text), nullptr) << text;
  EXPECT_EQ(reg->getConfirmBox()->getPlaceHolder(), "Nhập lại mật khẩu");
  // More rows apply here than on the log-in form: the letter-and-digit rule and both confirmation
  // rules have a text only in registerText.
  for (const RuleCase& c : kRuleCases) {
    if (!*c.registerText || std::strlen(c.user) > 20 || std::strlen(c.password) > 20) continue;
    fill(reg, c.user, c.password, c.confirm);
    tapNode(reg->getRegisterButton());
    EXPECT_EQ(reg->getNotificationLabel()->getString(), c.registerText);
  }
  EXPECT_EQ(countAwaiting("/auth/register"), 0u);
}

TEST_F(RegisterSceneTest, RegistrationThenLogInScreenLogsTheNewAccountIn) {
  holdBootstrap();
  RegisterScene* reg = open();
  fill(reg, "newplayer", "abc123", "abc123");
  tapNode(reg->getRegisterButton());
  EXPECT_EQ(reg->getPendingLoginKind(), 1);
  // A good registration does not log in by itself. It leaves the new account for the log-in
  // screen, which opens with the automatic flag, fills its boxes and sends the request.
  reply("/auth/register", 200, kLoginOk);
  auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  harness.advance(0.3f);
  LoginScene* login = screenAs<LoginScene>();
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->isAutoLogin());
  EXPECT_EQ(login->getUserNameBox()->getText(), "newplayer");
  EXPECT_EQ(login->getPasswordBox()->getText(), "abc123");
  // The bootstrap record is still held, so the log-in goes out as soon as the screen opens, with
  // no fetch in between.
  EXPECT_EQ(countAwaiting("/auth/login"), 1u);
}

TEST_F(RegisterSceneTest, TokenlessReplyShowsTheParseErrorAndStays) {
  holdBootstrap();
  RegisterScene* reg = open();
  fill(reg, "newplayer", "abc123", "abc123");
  tapNode(reg->getRegisterButton());
  // The error code is 0 and an id is present, but the empty token alone makes the reply unusable.
  reply("/auth/register", 200, R"({"error":0,"data":{"id":"u","token":""}})");
  // Long enough for a 0.2 s fade to finish, so a change of screen would have shown by now.
  harness.advance(0.3f);
  EXPECT_EQ(screenAs<RegisterScene>(), reg);
  EXPECT_NE(reg->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(RegisterSceneTest, MissingBootstrapIsFetchedBeforeTheRegistration) {
  RegisterScene* reg = open();
  fill(reg, "newplayer", "abc123", "abc123");
  tapNode(reg->getRegisterButton());
  // The registration is kept back until the bootstrap reply arrives, then goes out without a
  // second tap.
  EXPECT_EQ(countAwaiting("/auth/register"), 0u);
  reply("/game/bootstrap", 200, kBootstrap);
  EXPECT_EQ(countAwaiting("/auth/register"), 1u);
}

TEST_F(RegisterSceneTest, UnreadableBootstrapReplyStopsTheRegistration) {
  RegisterScene* reg = open();
  fill(reg, "newplayer", "abc123", "abc123");
  tapNode(reg->getRegisterButton());
  reply("/game/bootstrap", 200, R"({"error":0,"data":"x"})");
  EXPECT_EQ(countAwaiting("/auth/register"), 0u);
}

TEST_F(RegisterSceneTest, CancelFadesToTheLogInScreenWithoutAutomaticLogIn) {
  RegisterScene* reg = open();
  tapNode(reg->getCancelButton());
  harness.advance(0.3f);
  ASSERT_NE(screenAs<LoginScene>(), nullptr);
  // The flag must be off here: with it on, a saved account would be logged in right after the
  // player cancelled.
  EXPECT_FALSE(screenAs<LoginScene>()->isAutoLogin());
}

// ---- password recovery

class ForgotPasswordSceneTest : public LobbyTest {
 protected:
  ForgotPasswordScene* open() {
    run(ForgotPasswordScene::createScene());
    return screenAs<ForgotPasswordScene>();
  }
  void fill(ForgotPasswordScene* s, const std::string& o, const std::string& p, const std::string& c) {
    s->getOtpBox()->setText(o);
    s->getPasswordBox()->setText(p);
    s->getConfirmBox()->setText(c);
  }
};

TEST_F(ForgotPasswordSceneTest, TextsAndTheSubmitButtonTurningWhiteWhenComplete) {
  ForgotPasswordScene* s = open();
  for (const char* text :
       {"Lấy mã OTP", "Đóng", "Hoàn thành",
        "Lưu ý: Để lấy lại mật khẩu của tài khoản đã đăng ký trước đó bạn phải đăng ký bảo mật bằng "
        "một số điện thoại"}) {
    EXPECT_NE(harness.findByText(text), nullptr) << text;
  }
  // Grey marks a form that is not complete yet.
  EXPECT_EQ(s->getSubmitButton()->getColor(), engine::Color3B(166, 166, 166));
  fill(s, "1234", "abc123", "abc123");
  // Called directly because the boxes were filled by code and not typed into. The colour of the
  // button is checked after this event.
  s->editBoxReturn(s->getConfirmBox());
  EXPECT_EQ(s->getSubmitButton()->getColor(), engine::Color3B(255, 255, 255));
  // Completing the form affects the submit button alone; the OTP button stays grey.
  EXPECT_EQ(s->getOtpButton()->getColor(), engine::Color3B(166, 166, 166));
}

TEST_F(ForgotPasswordSceneTest, StaleBootstrapFirstThenTheResetAndItsMessage) {
  holdBootstrap();
  engine::WallClock::setNowForTesting(now + 400);
  ForgotPasswordScene* s = open();
  fill(s, "1234", "abc123", "abc123");
  tapNode(s->getSubmitButton());
  EXPECT_EQ(countAwaiting("/auth/resetPasswordUsingTel"), 0u);
  // The indicator is already up while the bootstrap is being fetched, before the reset request
  // itself exists.
  EXPECT_NE(s->getChildByTag(TAG_LOADING_INDICATOR), nullptr);
  reply("/game/bootstrap", 200, kBootstrap);
  engine::HttpRequest* reset = awaiting("/auth/resetPasswordUsingTel");
  // Stops the test here if the reset was not sent, since the next line reads through the pointer.
  ASSERT_NE(reset, nullptr);
  Json::Value body = parse(reset->getRequestDataString());
  EXPECT_EQ(body["otp"].asString(), "1234");
  EXPECT_EQ(body["newPass"].asString(), "abc123");
  // An empty data object is enough for a reset, unlike a log-in or registration, whose reply must
  // carry a token.
  reply("/auth/resetPasswordUsingTel", 200, R"({"error":0,"message":"Đổi mật khẩu thành công","data":{}})");
  EXPECT_EQ(popupTitle(), "Thông báo");
}

TEST_F(ForgotPasswordSceneTest, OtpButtonOpensTheSmsDialogOnlyWithABootstrapRecord) {
  ForgotPasswordScene* s = open();
  // Without a record the tap must add nothing at all, and comparing the number of children catches
  // a dialog of whatever type.
  const size_t before = s->getChildrenCount();
  tapNode(s->getOtpButton());
  EXPECT_EQ(s->getChildrenCount(), before);
  // The record arrives while the screen is open and the next tap works, so the button looks for it
  // at the tap and not when the screen is created.
  holdBootstrap();
  tapNode(s->getOtpButton());
  bool found = false;
  // The dialog is looked for by type name among the direct children, so one attached deeper in the
  // tree would not be found.
  for (engine::Node* child : s->getChildren())
    found = found || std::string(child->typeName()) == "SendSMSLayer";
  EXPECT_TRUE(found);
}

TEST_F(ForgotPasswordSceneTest, RuleViolationShowsOnTheStrip) {
  holdBootstrap();
  ForgotPasswordScene* s = open();
  // Only the code is missing while both passwords are valid, so the text on the strip can come
  // from no other rule.
  fill(s, "", "abc123", "abc123");
  tapNode(s->getSubmitButton());
  EXPECT_EQ(s->getNotificationLabel()->getString(), "Bạn hãy nhập mã OTP");
  EXPECT_EQ(countAwaiting("/auth/resetPasswordUsingTel"), 0u);
}

TEST_F(ForgotPasswordSceneTest, CloseFadesBackToTheLogInScreen) {
  ForgotPasswordScene* s = open();
  tapNode(s->getCloseButton());
  harness.advance(0.3f);
  ASSERT_NE(screenAs<LoginScene>(), nullptr);
  // Closing must not log a saved account in, just as cancelling the registration must not.
  EXPECT_FALSE(screenAs<LoginScene>()->isAutoLogin());
}

}  // namespace
}  // namespace lobbytest
