// The scripted mail, profile and leaderboard screens: from the lobby the demo account reads
// an HTML message, changes its avatar and its password from the profile, and looks at the
// leaderboards. Every screen is snapshotted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/JsonRead.h"
#include "framework/lobbykit/LobbySeams.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace {

using testing::HasSubstr;

class MailProfileScenarioTest : public testing::Test {
 protected:
  void TearDown() override {
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    testsupport::EngineHarness::resetEngine();
  }

  static std::vector<Json::Value> sent(const platform::RecordingJavaBridge& bridge, const std::string& name) {
    std::vector<Json::Value> out;
    for (const auto& call : bridge.callsTo("sendZoneExtensionRequest")) {
      if (call.arg(0) != name) continue;
      Json::Value body;
      if (!call.arg(1).empty()) {
        EXPECT_TRUE(jsonread::parse(call.arg(1), body)) << call.arg(1);
      }
      out.push_back(body);
    }
    return out;
  }
};

TEST_F(MailProfileScenarioTest, TheDemoAccountReadsMailChangesItsProfileAndSeesTheRankings) {
  const std::string path = host::findScenario("mail_profile.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-mail_profile";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = "127.0.0.43";
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  for (const char* screen : {"MessageBoxScene", "MessageDetailScene", "InformationScene", "ChangeAvatarScene",
                             "LeaderBoardScene"}) {
    EXPECT_THAT(trace, HasSubstr(std::string("(") + screen + ")")) << screen;
  }
  EXPECT_THAT(trace, HasSubstr("expected screen LeaderBoardScene: reached"));
  EXPECT_THAT(trace, HasSubstr("expected text \"Cao thủ 1\": shown"));
  // The passwords never reach the trace.
  EXPECT_THAT(trace, testing::Not(HasSubstr("demo4567")));

  const platform::RecordingJavaBridge& bridge = link.bridge();
  EXPECT_EQ(sent(bridge, "zone.getMessageInfo").size(), 1u);
  Json::Value read;
  read["_id"] = "m-1001";
  read["msgType"] = 2;
  EXPECT_THAT(sent(bridge, "zone.updateReadMessage"), testing::ElementsAre(read));
  Json::Value avatar;
  avatar["avatarId"] = 5;
  EXPECT_THAT(sent(bridge, "zone.updateAvatarId"), testing::ElementsAre(avatar));
  Json::Value password;
  password["oldPass"] = "demo123";
  password["newPass"] = "demo4567";
  EXPECT_THAT(sent(bridge, "zone.changePass"), testing::ElementsAre(password));
  EXPECT_EQ(sent(bridge, "zone.getLeaderBoardInfo").size(), 1u);

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots))
    files.push_back(entry.path().filename());
  for (const char* label : {"mail", "mail-detail", "profile", "avatar", "avatar-updated", "password",
                            "password-changed", "leaderboard", "leaderboard-chip"}) {
    const std::string name = std::string("-") + label + ".svg";
    bool found = false;
    for (const std::string& file : files) found = found || file.find(name) != std::string::npos;
    EXPECT_TRUE(found) << label;
  }
}

}  // namespace
