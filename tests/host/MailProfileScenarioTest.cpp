// The scripted account screens in one run from the lobby: the demo account completes a chip
// mission by sharing a photo (the reward popup, then the mission checked), reads an HTML
// message, changes its avatar and its password from the profile, looks at the leaderboards
// and invites its social-network friends. Every screen is snapshotted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/JsonRead.h"
#include "framework/lobbykit/LobbySeams.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MailProfileScenarioTest : public testing::Test {
 protected:
  void TearDown() override {
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    testsupport::EngineHarness::resetEngine();
  }

  // The bodies of every `name` request sent, parsed; a request sent with no body gives null.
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

  static Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(jsonread::parse(text, value)) << text;
    return value;
  }

  // The SVG snapshot labelled `label` in `dir` (`NNN-label.svg`), or empty when none was written.
  static std::string snapshotText(const std::string& dir, const std::string& label) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string file = entry.path().filename();
      const size_t dash = file.find('-');
      if (dash == std::string::npos || file.substr(dash + 1) != label + ".svg") continue;
      std::ifstream in(entry.path());
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return "";
  }
};

TEST_F(MailProfileScenarioTest, TheDemoAccountGoesThroughEveryAccountScreenFromTheLobby) {
  const std::string path = host::findScenario("mail_profile.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  // A folder of this process's own: other checkouts may run the same test at the same time.
  const std::string snapshots = testing::TempDir() + "/scenario-mail_profile-" + std::to_string(getpid());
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
  for (const char* screen : {"MissionScene", "MessageBoxScene", "MessageDetailScene", "InformationScene",
                             "ChangeAvatarScene", "LeaderBoardScene"}) {
    EXPECT_THAT(trace, HasSubstr(std::string("(") + screen + ")")) << screen;
  }
  EXPECT_THAT(trace, HasSubstr("expected screen LobbyScene: reached"));
  // The passwords never reach the trace.
  EXPECT_THAT(trace, testing::Not(HasSubstr("demo123")));
  EXPECT_THAT(trace, testing::Not(HasSubstr("demo4567")));

  const platform::RecordingJavaBridge& bridge = link.bridge();
  EXPECT_THAT(sent(bridge, "zone.getMissions"), ElementsAre(Json::Value()));
  EXPECT_THAT(sent(bridge, "zone.getMessageInfo"), ElementsAre(Json::Value()));
  EXPECT_THAT(sent(bridge, "zone.updateReadMessage"), ElementsAre(parsed(R"({"_id":"m-1001","msgType":2})")));
  EXPECT_THAT(sent(bridge, "zone.updateAvatarId"), ElementsAre(parsed(R"({"avatarId":5})")));
  EXPECT_THAT(sent(bridge, "zone.changePass"),
              ElementsAre(parsed(R"({"oldPass":"demo123","newPass":"demo4567"})")));
  EXPECT_THAT(sent(bridge, "zone.getLeaderBoardInfo"), ElementsAre(Json::Value()));

  ASSERT_EQ(bridge.countOf("shareWithFriends"), 1u);
  EXPECT_EQ(bridge.callsTo("shareWithFriends")[0].argsText(), "http://cdn.quendar.vn/share/daily.png|true");
  EXPECT_EQ(bridge.countOf("inviteFacebookFriends"), 1u);
  EXPECT_EQ(bridge.countOf("getNextInviteFacebookFriends"), 0u);
  EXPECT_EQ(bridge.countOf("loadImageFromUrl"), 3u);
  ASSERT_EQ(bridge.countOf("sendInviteFacebookFriends"), 1u);
  EXPECT_EQ(bridge.callsTo("sendInviteFacebookFriends")[0].argsText(),
            "100001,100002,100003|Game Bài Quendar|Đăng cấp game bài.");

  // Each screen's snapshot, with the texts it must show.
  struct Shot {
    const char* label;
    std::vector<std::string> texts;
    std::vector<std::string> absent = {};
  };
  const std::vector<Shot> shots = {
      {"missions", {"Nhiệm Vụ", "Nạp Zubo lần đầu", "Đánh giá ứng dụng"}},
      {"missions-chip", {"Chia sẻ ảnh lên Facebook", "Thắng 10 ván Tiến Lên", "Thực hiện"}},
      // The shared photo's mission is marked done under the popup already: its row no longer shows
      // its button but the check mark, and stays so once the popup is closed.
      {"mission-reward",
       {"Hoàn thành nhiệm vụ", "Bạn đã chia sẻ ảnh lên Facebook.", "+2,000"},
       {"Thực hiện"}},
      {"mission-done", {"Chia sẻ ảnh lên Facebook", "Thắng 10 ván Tiến Lên"}, {"Thực hiện"}},
      {"mail", {"THÔNG BÁO", "Khuyến mãi tháng 12", "Chào mừng bạn"}},
      {"mail-detail", {"Khuyến mãi tháng 12", "Khuyến mãi"}},
      {"profile", {"THÔNG TIN", "Đổi Avatar", "ID: 1001"}},
      {"avatar", {"ĐỔI AVATAR", "Cập Nhật"}},
      {"avatar-updated", {"Cập nhật avatar thành công"}},
      {"password", {"Mật khẩu cũ", "Mật khẩu mới", "Nhập lại mật khẩu", "Đồng ý"}},
      {"password-changed", {"Đổi mật khẩu thành công."}},
      {"leaderboard", {"BẢNG XẾP HẠNG", "Vua Zubo 1", "9.000.000"}},
      {"leaderboard-chip", {"BXH Chip", "Cao thủ 1", "50.000.000"}},
      {"invite",
       {"MỜI BẠN BÈ CHƠI QUENDAR", "Nguyễn Văn An", "Trần Thị Bình", "Lê Hoàng Cường", "(Tặng 5,000 Chip)",
        "Mời Chơi"}},
      {"lobby-after-invite", {"TIẾN LÊN MIỀN NAM"}},
  };
  for (const Shot& shot : shots) {
    const std::string svg = snapshotText(snapshots, shot.label);
    EXPECT_FALSE(svg.empty()) << shot.label;
    for (const std::string& text : shot.texts) EXPECT_THAT(svg, HasSubstr(">" + text + "<")) << shot.label;
    for (const std::string& text : shot.absent)
      EXPECT_THAT(svg, testing::Not(HasSubstr(">" + text + "<"))) << shot.label;
    // The password boxes show dots, never what was typed.
    EXPECT_THAT(svg, testing::Not(HasSubstr("demo4567"))) << shot.label;
  }
  std::filesystem::remove_all(snapshots);
}

}  // namespace
