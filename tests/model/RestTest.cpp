/*
 * Checks the REST models from both ends: requests are serialised and turned into HTTP requests
 * whose URL, tag, headers and body are compared, and replies are parsed from JSON and queried
 * through getters. JSON texts are compared after parsing, so key order and whitespace don't
 * matter. Server list tests pin the wall clock, because a reply's age is measured against it. The
 * last test captures the log while requests are sent, so it must restore the sink and empty the
 * HTTP client's queue before it ends.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ModelTestUtil.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Clock.h"
#include "model/AuthenRequest.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapRequest.h"
#include "model/BootStrapResponse.h"
#include "model/BuildSettings.h"
#include "model/Md5.h"
#include "model/ResponseData.h"
#include "platform/AndroidLog.h"

namespace {

using modeltest::parseOrDie;

// The longer inputs cross MD5's 64-byte block. The 62-character one needs a second block for
// padding alone, since 62 + 1 + 8 bytes is 71, and the 80-digit one has message bytes in two
// blocks.
TEST(Md5Test, Rfc1321Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& v : vectors) EXPECT_EQ(md5::hexDigest(v.first), v.second) << v.first;
}

// Checks length and character set only, so the values themselves are not repeated here.
TEST(BuildSettingsTest, ShapesOfTheSecrets) {
  const std::string& gameId = buildsettings::applicationGameId();
  EXPECT_EQ(gameId.size(), 32u);
  // The cast matters: the cctype functions are undefined for negative values, which a plain char
  // may hold.
  for (char c : gameId)
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
  const std::string suffix = buildsettings::gameServerPasswordSuffix();
  EXPECT_EQ(suffix.size(), 32u);
  for (char c : suffix) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
}

TEST(AuthenResponseTest, ReadsAndDerivesTheGameServerPassword) {
  auto reply = modeltest::read<AuthenResponse>(R"({"token": "tok-123", "id": "u42", "message": "ok"})");
  EXPECT_EQ(reply->getId(), "u42");
  EXPECT_EQ(reply->getAuthenToken(), "tok-123");
  EXPECT_EQ(reply->getMessage(), "ok");
  const std::string password = reply->getUserPassword();
  // The password is the MD5 hex digest of the token followed directly by the suffix, with no
  // separator. Swapping the order would change every derived password.
  EXPECT_EQ(password, md5::hexDigest("tok-123" + buildsettings::gameServerPasswordSuffix()));
  EXPECT_EQ(password.size(), 32u);
  // With no token in the reply the getter still returns a digest, that of the suffix alone.
  auto empty = modeltest::read<AuthenResponse>("{}");
  EXPECT_EQ(empty->getId(), "");
  EXPECT_EQ(empty->getUserPassword(), md5::hexDigest(buildsettings::gameServerPasswordSuffix()));
}

// One envelope and the flags derived from it. The key is the raw message of the envelope, while
// the maintenance text and the link come from inside its data object.
struct EnvelopeCase {
  const char* json;
  bool success;
  int code;
  const char* key;
  bool forceUpdate;
  bool maintain;
  const char* maintainMessage;
  const char* link;
};

void PrintTo(const EnvelopeCase& c, std::ostream* os) {
  *os << modeltest::label(c.json);
}

class ResponseDataTest : public ::testing::TestWithParam<EnvelopeCase> {};

// Expected whenever the data holds no non-empty message string, even if maintenance is off, so
// callers always get a text to show.
const char* const kFixedMaintenance = "Hệ thống đang bảo trì. Xin bạn vui lòng hãy quay lại sau ít phút.";

TEST_P(ResponseDataTest, ReadsTheEnvelope) {
  const EnvelopeCase& c = GetParam();
  auto r = modeltest::read<ResponseData>(c.json);
  EXPECT_EQ(r->isSuccess(), c.success);
  EXPECT_EQ(r->getErrorCode(), c.code);
  EXPECT_EQ(r->getErrorMessage(), c.key);
  EXPECT_EQ(r->isNeedForceUpdate(), c.forceUpdate);
  EXPECT_EQ(r->isMaintainance(), c.maintain);
  EXPECT_EQ(r->getMaintainanceMessage(), c.maintainMessage);
  EXPECT_EQ(r->getForceUpdateAppLink(), c.link);
}

// The update flag needs the exact key game_out_date; with a capital G it stays off. Maintenance
// needs a real boolean true in data, so the string "yes" doesn't count. When data is an array or a
// plain string the derived fields keep their defaults and the error code is still read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ResponseDataTest,
    ::testing::Values(
        EnvelopeCase{R"({"error": 0, "data": {"token": "t"}})", true, 0, "", false, false, kFixedMaintenance,
                     ""},
        EnvelopeCase{"{}", true, 0, "", false, false, kFixedMaintenance, ""},
        EnvelopeCase{R"({"error": 3, "message": "game_out_date", "data": {"download": "market://x"}})", false,
                     3, "game_out_date", true, false, kFixedMaintenance, "market://x"},
        EnvelopeCase{R"({"error": 3, "message": "Game_out_date"})", false, 3, "Game_out_date", false, false,
                     kFixedMaintenance, ""},
        EnvelopeCase{R"({"error": 5, "data": {"isMaintain": true, "message": "Bảo trì đến 10h"}})", false, 5,
                     "", false, true, "Bảo trì đến 10h", ""},
        EnvelopeCase{R"({"error": 5, "data": {"isMaintain": true, "message": ""}})", false, 5, "", false,
                     true, kFixedMaintenance, ""},
        EnvelopeCase{R"({"error": 5, "data": [1, 2]})", false, 5, "", false, false, kFixedMaintenance, ""},
        EnvelopeCase{R"({"error": 5, "data": "maintain"})", false, 5, "", false, false, kFixedMaintenance,
                     ""},
        // wrong types inside the data read as nothing
        EnvelopeCase{R"({"error": 5, "data": {"isMaintain": "yes", "message": [1], "download": {}}})", false,
                     5, "", false, false, kFixedMaintenance, ""}));

TEST(ResponseDataTest, DataIsKeptAsStyledText) {
  auto r = modeltest::read<ResponseData>(
      R"({"error": 0, "message": "", "data": {"servers": [{"ip": "1.2.3.4"}]}})");
  // Both sides are parsed before comparing, so this checks content; the newline check below covers
  // the styled layout.
  EXPECT_EQ(parseOrDie(r->getDataContent()), parseOrDie(R"({"servers": [{"ip": "1.2.3.4"}]})"));
  EXPECT_NE(r->getDataContent().find('\n'), std::string::npos);
  auto absent = modeltest::read<ResponseData>(R"({"error": 0})");
  // A missing data member is stored as text that parses to JSON null, so a caller can parse the
  // content without checking first.
  EXPECT_TRUE(parseOrDie(absent->getDataContent()).isNull());
  // Starts as true so that the false afterwards is known to come from the read. The string "0" is
  // not accepted as a number, and the code keeps its default 0, so the code alone can't tell this
  // failure from success.
  bool ok = true;
  auto wrong = modeltest::read<ResponseData>(R"({"error": "0"})", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(wrong->getErrorCode(), 0);
}

TEST(ResponseDataTest, DisplayTextOfTheKey) {
  auto r = modeltest::read<ResponseData>(R"({"error": 1, "message": "wrong_pass"})");
  // The key is translated by the shared table in GlobalConstant; the raw key stays available
  // through getErrorMessage.
  EXPECT_EQ(r->getDisplayErrorMessage(), GlobalConstant::getDisplayErrorMessage("wrong_pass"));
}

// Pins the clock at an arbitrary start for each test. The clock is global state, so it has to be
// reset afterwards or later tests would see the fixed time.
class BootStrapTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::setNowForTesting(700000); }
  void TearDown() override { engine::WallClock::reset(); }
};

// Reduces the servers to their addresses so that a whole ordering can be compared in one
// expectation. The pointers are only read here, never freed.
std::vector<std::string> addresses(const std::vector<ServerInfo*>& servers) {
  std::vector<std::string> result;
  for (const ServerInfo* s : servers) result.push_back(s->getAddress());
  return result;
}

// The full list is ordered Good, Crowded, Full, Maintain, then unknown, with ties kept in input
// order. Status names are case-sensitive, so "good" counts as unknown just like a missing status.
// The available list leaves out the maintained and unknown servers.
TEST_F(BootStrapTest, ServersInStatusOrderStable) {
  auto reply = modeltest::read<BootStrapResponse>(R"({"servers": [
      {"ip": "full", "port": 9933, "status": "Full"}, {"ip": "good2", "status": "Good"},
      {"ip": "maintain", "status": "Maintain"}, {"ip": "crowded", "status": "Crowded"},
      {"ip": "good5", "status": "Good", "available_time": "now"}, {"ip": "lower", "status": "good"},
      {"ip": "nostatus"}]})");
  EXPECT_EQ(addresses(reply->getListServers()),
            (std::vector<std::string>{"good2", "good5", "crowded", "full", "maintain", "lower", "nostatus"}));
  EXPECT_EQ(addresses(reply->getListAvailableServer()),
            (std::vector<std::string>{"good2", "good5", "crowded", "full"}));
  // Indices refer to the sorted list: 3 is "full", which came first in the input. A numeric port
  // is returned as text and a missing one as "0".
  EXPECT_EQ(reply->getListServers()[3]->getPort(), "9933");
  EXPECT_EQ(reply->getListServers()[0]->getPort(), "0");
  EXPECT_EQ(reply->getListServers()[1]->getAvailableTime(), "now");
  EXPECT_EQ(reply->getListServers()[5]->getStatus(), ServerInfo::UNKNOWN);
}

// Forty entries, because an unstable sort may happen to keep ties in order on short ranges, where
// implementations often switch to insertion sort.
TEST_F(BootStrapTest, LongListsKeepEqualStatusesInOrder) {
  std::string json = R"({"servers": [)";
  for (int i = 0; i < 40; ++i) {
    if (i) json += ",";
    // Odd numbers are Good and even ones Crowded, so the input alternates between the two.
    json += R"({"ip": ")" + std::to_string(i) + R"(", "status": ")" + (i % 2 ? "Good" : "Crowded") + "\"}";
  }
  auto reply = modeltest::read<BootStrapResponse>(json + "]}");
  const auto servers = reply->getListAvailableServer();
  ASSERT_EQ(servers.size(), 40u);
  // Good servers fill positions 0 to 19 with addresses 1, 3, up to 39; the Crowded ones follow
  // with 0, 2, up to 38.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(servers[static_cast<size_t>(i)]->getAddress(), std::to_string(2 * i + 1));
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(servers[static_cast<size_t>(20 + i)]->getAddress(), std::to_string(2 * i));
}

TEST_F(BootStrapTest, CachesAndLifetime) {
  auto reply = modeltest::read<BootStrapResponse>(R"({"hotline": "1900 1234", "runningStatus": "Live",
      "listOTPSyntaxs": [{"number": "8077", "command": "OTP"}], "isGameServerMaintain": true})");
  EXPECT_TRUE(reply->getListServers().empty());
  EXPECT_EQ(reply->getHotLine(), "1900 1234");
  EXPECT_FALSE(reply->isReviewMode());
  ASSERT_EQ(reply->getOtpListSyntaxs().size(), 1u);
  EXPECT_EQ(reply->getOtpListSyntaxs()[0]->getNumber(), "8077");
  EXPECT_TRUE(reply->isGameServerMaintain());
  // The reply is valid for 300 seconds from the read: at 299 it is still fresh, and one more
  // second makes it stale.
  engine::WallClock::advanceForTesting(299);
  EXPECT_FALSE(reply->isOutOfDate());
  engine::WallClock::advanceForTesting(1);
  EXPECT_TRUE(reply->isOutOfDate());
}

// A missing or empty status counts as review mode, as does the exact text Rmode. Any difference in
// case or a trailing blank turns it off.
TEST_F(BootStrapTest, ReviewMode) {
  const std::pair<const char*, bool> cases[] = {{"{}", true},
                                                {R"({"runningStatus": ""})", true},
                                                {R"({"runningStatus": "Rmode"})", true},
                                                {R"({"runningStatus": "rmode"})", false},
                                                {R"({"runningStatus": "Rmode "})", false}};
  for (const auto& c : cases)
    EXPECT_EQ(modeltest::read<BootStrapResponse>(c.first)->isReviewMode(), c.second) << c.first;
}

TEST(BootStrapRequestTest, BodyAndHttpRequest) {
  BootStrapRequest request("GAMEID", "1", "PlayStore", "2.0");
  std::string body;
  ASSERT_TRUE(CJsonSerializer::Serialize(&request, body));
  EXPECT_EQ(parseOrDie(body),
            parseOrDie(R"({"gameId": "GAMEID", "cpid": "1", "store": "PlayStore", "gameVersion": "2.0"})"));

  // A GET that carries the fields twice, in the query string and as a JSON body. The tag is the
  // bare path without host or query. The test releases the request itself once it is done.
  engine::HttpRequest* http = request.createHttpRequest();
  EXPECT_EQ(http->getRequestType(), engine::HttpRequest::Type::GET);
  EXPECT_EQ(http->getUrl(), "http://" + GameUtils::getApiHost() +
                                ":9000/game/bootstrap?gameId=GAMEID&cpid=1&store=PlayStore&gameVersion=2.0");
  EXPECT_EQ(http->getTag(), "/game/bootstrap");
  EXPECT_EQ(http->getHeaders(), std::vector<std::string>{"Content-Type: application/json; charset=utf-8"});
  EXPECT_EQ(parseOrDie(http->getRequestDataString()), parseOrDie(body));
  http->release();

  // Empty fields are left out of the body altogether instead of being sent as empty strings.
  BootStrapRequest partial("", "1", "", "");
  std::string partialBody;
  CJsonSerializer::Serialize(&partial, partialBody);
  EXPECT_EQ(parseOrDie(partialBody), parseOrDie(R"({"cpid": "1"})"));
  // A null object is reported as a failure, not dereferenced.
  EXPECT_FALSE(CJsonSerializer::Serialize(nullptr, partialBody));
}

TEST(AuthenRequestTest, BodyOnlyHoldsNonEmptyFieldsAndReadsBack) {
  // The third argument is the Facebook token. It and the fifth argument are empty here, so neither
  // shows up in the body.
  AuthenRequest account("lan99", "secret", "", "dev-1", "", "1", "GAMEID");
  std::string body;
  ASSERT_TRUE(CJsonSerializer::Serialize(&account, body));
  EXPECT_EQ(parseOrDie(body), parseOrDie(R"({"userId": "lan99", "password": "secret", "deviceId": "dev-1",
      "cpId": "1", "gameId": "GAMEID"})"));
  AuthenRequest reread;
  ASSERT_TRUE(CJsonSerializer::Deserialize(&reread, body));
  // Serialising the reread object and comparing the bodies checks every sent field without needing
  // getters.
  std::string again;
  CJsonSerializer::Serialize(&reread, again);
  EXPECT_EQ(parseOrDie(again), parseOrDie(body));

  // With only a token set, the body has no userId or password, and the same login path is used as
  // for an account.
  AuthenRequest social("", "", "fb-token", "dev-1", "", "1", "GAMEID");
  engine::HttpRequest* login = social.createLoginHttpRequest();
  EXPECT_EQ(login->getRequestType(), engine::HttpRequest::Type::POST);
  EXPECT_EQ(login->getUrl(), "http://" + GameUtils::getApiHost() + ":9000/auth/login");
  EXPECT_EQ(login->getTag(), "/auth/login");
  EXPECT_EQ(login->getHeaders(), std::vector<std::string>{"Content-Type: application/json; charset=utf-8"});
  EXPECT_EQ(parseOrDie(login->getRequestDataString()),
            parseOrDie(R"({"fbToken": "fb-token", "deviceId": "dev-1", "cpId": "1", "gameId": "GAMEID"})"));
  login->release();
  // Registration reuses the account's fields; path and tag are what distinguish it from a log-in.
  engine::HttpRequest* reg = account.createRegisterHttpRequest();
  EXPECT_EQ(reg->getUrl(), "http://" + GameUtils::getApiHost() + ":9000/auth/register");
  EXPECT_EQ(reg->getTag(), "/auth/register");
  EXPECT_EQ(reg->getRequestType(), engine::HttpRequest::Type::POST);
  reg->release();
}

TEST(ApiRequestTest, SendingLogsNoSecret) {
  std::vector<std::string> lines;
  // The sink captures the local vector by reference, so it has to be removed before this function
  // returns.
  platform::setLogSink([&lines](platform::LogPriority, const std::string& tag, const std::string& text) {
    lines.push_back(tag + " " + text);
  });
  AuthenRequest account("lan99", "pw-s3cret", "", "dev-1", "", "1", "GAMEIDSECRET");
  account.sendLoginRequest(nullptr, [](engine::HttpClient*, engine::HttpResponse*) {});
  AuthenRequest social("", "", "fb-t0ken", "dev-1", "", "1", "GAMEIDSECRET");
  social.sendRegisterRequest(nullptr, [](engine::HttpClient*, engine::HttpResponse*) {});
  BootStrapRequest bootstrap("GAMEIDSECRET", "1", "PlayStore", "2.0");
  bootstrap.sendBootStrapRequest(nullptr, [](engine::HttpClient*, engine::HttpResponse*) {});
  // The client is a shared singleton, so this count also relies on earlier tests having left
  // nothing queued.
  EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 3u);
  // Drops the three requests so that they don't leak into later tests.
  engine::HttpClient::getInstance()->cancelAll();
  {
    // Parsing a reply and deriving the password handle the token too, so their logging is captured
    // as well.
    auto reply = modeltest::read<AuthenResponse>(R"({"token": "fb-t0ken"})");
    reply->getUserPassword();
  }
  platform::resetLogSink();
  // Searches tag and text together, since either could carry a secret.
  for (const std::string& line : lines) {
    for (const char* secret : {"pw-s3cret", "fb-t0ken", "GAMEIDSECRET"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
