// What the trace shows of events and commands: readable, short, and never a secret.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "TraceText.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The ids are looked up exactly, negative ones included. An id without a name, such as 7, gives an
// empty string instead of a placeholder.
TEST(TraceTextTest, EventsAreNamedByTheLibrarysEventIds) {
  EXPECT_EQ(host::eventName(57), "INIT_INFO");
  EXPECT_EQ(host::eventName(74), "PUBLIC_MESSAGE");
  EXPECT_EQ(host::eventName(-1), "SFS_CUSTOM_ERROR");
  EXPECT_EQ(host::eventName(7), "");
}

TEST(TraceTextTest, SecretsAreRedactedAtAnyDepth) {
  std::string out;
  // The expected text has its keys in byte order, so "OTP" comes before "otpCode" and "inner"
  // before "password". A numeric value such as 5 is also replaced by the string "***".
  ASSERT_TRUE(host::redactSecrets(
      R"({"userName":"demo01","password":"demo123","inner":{"accessToken":"t0k","list":[{"otpCode":"1234","OTP":5}]},"passwordConfirm":"x"})",
      out));
  EXPECT_EQ(
      out,
      R"({"inner":{"accessToken":"***","list":[{"OTP":"***","otpCode":"***"}]},"password":"***","passwordConfirm":"***","userName":"demo01"})");
  EXPECT_FALSE(host::redactSecrets("demo01|demo123", out));
  // A bare number is valid JSON, yet it is refused like the plain text above: only false tells the
  // caller that nothing was redacted.
  EXPECT_FALSE(host::redactSecrets("12", out));
}

TEST(TraceTextTest, APreviewIsOneLineCutAtACharacterWithItsSizeSaid) {
  EXPECT_EQ(host::textPreview("a\nb\tc"), "a\\nb\\x09c");
  // "Tiến" is T, i, then the three bytes of ế: a cut inside it drops the whole character.
  EXPECT_EQ(host::textPreview("Tiến Lên", 4), "Ti… (11 bytes)");
  // A JSON text is redacted before it is shown, even when it is short enough to need no cut.
  EXPECT_EQ(host::textPreview(R"({"password":"demo123"})"), R"({"password":"***"})");
}

TEST(TraceTextTest, CommandsShowTheirJsonButNeverPlainArguments) {
  EXPECT_EQ(host::commandLine("tlmn.playCard", R"({"cardAction":2,"listCards":[34,39]})"),
            R"(command tlmn.playCard {"cardAction":2,"listCards":[34,39]})");
  EXPECT_EQ(host::commandLine("zone.getEvents", ""), "command zone.getEvents");
  EXPECT_EQ(host::commandLine("tlmn.ping", "1700000000"), "command tlmn.ping 1700000000");
  EXPECT_EQ(host::commandLine("updateTrackingScreenViewName", "LoginScene"),
            "command updateTrackingScreenViewName LoginScene");
  const std::string login = host::commandLine("sendGameLogin", "demo01|demo123|device-1");
  // The size counts the separators too: 6 + 1 + 7 + 1 + 8 = 23 bytes.
  EXPECT_EQ(login, "command sendGameLogin (23 bytes of arguments, not shown)");
  EXPECT_THAT(host::commandLine("a.b", R"({"pass":"demo123"})"), Not(HasSubstr("demo123")));
}

}  // namespace
