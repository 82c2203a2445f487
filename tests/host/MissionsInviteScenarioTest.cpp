// The scripted missions and friend invitation: from the lobby the demo account opens its
// missions, shares a photo for a chip mission, sees the reward popup and the mission
// checked, goes back and invites its social-network friends. Every screen is snapshotted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "framework/lobbykit/LobbySeams.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;

class MissionsInviteScenarioTest : public testing::Test {
 protected:
  void TearDown() override {
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    testsupport::EngineHarness::resetEngine();
  }
};

TEST_F(MissionsInviteScenarioTest, TheDemoAccountCompletesAMissionAndInvitesItsFriends) {
  const std::string path = host::findScenario("missions_invite.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  // A folder of this process's own: other checkouts may run the same test at the same time.
  const std::string snapshots = testing::TempDir() + "/scenario-missions_invite-" + std::to_string(getpid());
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = testsupport::testLoopbackAddress();
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  EXPECT_THAT(trace, HasSubstr("(MissionScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen LobbyScene: reached"));

  const platform::RecordingJavaBridge& bridge = link.bridge();
  std::vector<std::string> missionRequests;
  for (const auto& call : bridge.callsTo("sendZoneExtensionRequest")) {
    if (call.arg(0) == "zone.getMissions") missionRequests.push_back(call.arg(1));
  }
  EXPECT_THAT(missionRequests, testing::ElementsAre(""));
  ASSERT_EQ(bridge.countOf("shareWithFriends"), 1u);
  EXPECT_EQ(bridge.callsTo("shareWithFriends")[0].argsText(), "http://cdn.quendar.vn/share/daily.png|true");
  EXPECT_EQ(bridge.countOf("inviteFacebookFriends"), 1u);
  EXPECT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 0u);
  EXPECT_EQ(bridge.countOf("loadImageFromUrl"), 3u);
  ASSERT_EQ(bridge.countOf("sendInviteFacebookFriends"), 1u);
  EXPECT_EQ(bridge.callsTo("sendInviteFacebookFriends")[0].argsText(),
            "100001,100002,100003|Game Bài Quendar|Đăng cấp game bài.");

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots))
    files.push_back(entry.path().filename());
  for (const char* label : {"missions", "missions-chip", "mission-reward", "mission-done", "invite"}) {
    const std::string name = std::string("-") + label + ".svg";
    bool found = false;
    for (const std::string& file : files) found = found || file.find(name) != std::string::npos;
    EXPECT_TRUE(found) << label;
  }
  std::filesystem::remove_all(snapshots);
}

}  // namespace
