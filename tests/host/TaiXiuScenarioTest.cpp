// The scripted Tài Xỉu overlay: in the lobby the demo account opens the table from the
// floating icon, bets on TÀI, doubles, gets part of its bet back while the sides are
// balanced, watches the dice and is paid; it closes the table, joins a Tiến Lên room and
// opens the table again from the room's icon. Snapshots of the open table, the result and
// the table over the room are written and their texts checked.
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
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;

class TaiXiuScenarioTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

Json::Value object(const char* text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

TEST_F(TaiXiuScenarioTest, TheDemoAccountBetsFromTheLobbyAndOpensTheTableAgainInTheRoom) {
  const std::string path = host::findScenario("taixiu.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-taixiu";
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
  EXPECT_THAT(trace, HasSubstr("tap \"taiXiuIcon\""));
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (TLMNRoomScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen TLMNRoomScene: reached"));
  EXPECT_THAT(trace, HasSubstr("expected text \"Xin mời bạn đặt cửa.\": shown"));

  // The zone commands of the overlay, in the order they went out.
  std::vector<std::string> sent;
  std::vector<Json::Value> bodies;
  for (const auto& call : link.bridge().callsTo("sendZoneExtensionRequest")) {
    if (call.arg(0).rfind("zone.taixiu.", 0) != 0) continue;
    sent.push_back(call.arg(0));
    Json::Value body;
    if (call.args.size() > 1) {
      EXPECT_TRUE(jsonread::parse(call.arg(1), body)) << call.arg(1);
    }
    bodies.push_back(body);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"zone.taixiu.registerGetBetInfo", "zone.taixiu.bet",
                                            "zone.taixiu.double", "zone.taixiu.removeGetBetInfo",
                                            "zone.taixiu.registerGetBetInfo"}));
  ASSERT_EQ(bodies.size(), 5u);
  EXPECT_TRUE(bodies[0].isNull());  // no parameters at all
  EXPECT_EQ(bodies[1], object(R"({"i": 1, "m": 100, "p": 1})"));
  EXPECT_EQ(bodies[2], object(R"({"i": 2, "m": 100})"));
  EXPECT_TRUE(bodies[3].isNull());
  EXPECT_TRUE(bodies[4].isNull());

  // What the pictures show: my bet of 200 on TÀI with the table open; the score 15, the win
  // and the experience at the result; a fresh game over the room.
  struct Picture {
    const char* label;
    std::vector<const char*> texts;
  };
  const Picture pictures[] = {
      {"table-open", {">200<", ">Xin mời bạn đặt cửa.<", ">TÀI<", ">XỈU<"}},
      {"result", {">15<", "Thắng:", "+5 exp", ">Kết quả<"}},
      {"room-table", {">Bàn 8<", ">Xin mời bạn đặt cửa.<", ">Đặt cửa<"}},
  };
  for (const Picture& picture : pictures) {
    std::string svg;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
      const std::string file = entry.path().filename().string();
      if (file.find(std::string("-") + picture.label + ".svg") == std::string::npos) continue;
      ASSERT_TRUE(host::readWholeFile(entry.path().string(), svg));
      EXPECT_TRUE(std::filesystem::exists(snapshots + "/" + file.substr(0, file.size() - 4) + ".png"))
          << file;
    }
    ASSERT_FALSE(svg.empty()) << picture.label;
    for (const char* text : picture.texts)
      EXPECT_NE(svg.find(text), std::string::npos) << picture.label << " " << text;
  }
}

}  // namespace
