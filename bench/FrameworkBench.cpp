// One compressed init-info event of about 5 KB of JSON from the JNI entry to the game
// settings its handler reads, against the bare Base64 + inflate + jsoncpp parse of the same
// text (the ratio of the two is the figure to watch; target at most 1.5).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "RoomBenchHarness.h"
#include "core/GameUtils.h"
#include "engine/Base64.h"
#include "model/GameSetting.h"

namespace {

// Builds one init-info text and times two ways of reading it: through the JNI entry into the game
// settings, and by bare decoding, inflating and parsing. Both start from the same packed string,
// made before the loop, so their times differ only by the work done on it. The text holds 6 games
// with 2 tabs of 4 rooms, 48 rooms in all.
std::string initInfoJson() {
  std::string games;
  for (int g = 0; g < 6; ++g) {
    std::string tabs;
    const char* tabKeys[] = {"basicTab", "vipTab"};
    for (int t = 0; t < 2; ++t) {
      std::string rooms;
      for (int r = 0; r < 4; ++r) {
        if (!rooms.empty()) rooms += ",";
        rooms += R"({"id":)" + std::to_string(r) + R"(,"displayName":"Phòng )" + std::to_string(r) +
                 R"(","price":)" + std::to_string(1000 * (r + 1)) + R"(,"minRequire":20000,"moneyType":)" +
                 std::to_string(t) + "}";
      }
      if (!tabs.empty()) tabs += ",";
      tabs += std::string("\"") + tabKeys[t] + R"(":{"tabName":"Bàn )" + std::to_string(t) +
              R"(","status":1,"isDefault":false,"listRooms":[)" + rooms + "]}";
    }
    if (!games.empty()) games += ",";
    games += R"({"gameType":)" + std::to_string(g) +
             R"(,"status":1,"imageName":"game.png","gameName":"Trò chơi",)" + tabs + "}";
  }
  return R"({"gameRuleUrl":"http://rules.example/luat-choi","helpUrl":"http://help.example","listGames":[)" +
         games + "]}";
}

using testsupport::FakeJavaString;
using testsupport::FakeJniEnv;

void BM_InitInfoFromJniEntryToGameSetting(benchmark::State& state) {
  benchsupport::RoomBenchHarness bench;
  bench.runLobby();

  const std::string packed = benchsupport::pack(initInfoJson());
  // The names in the JSON are not ASCII, but the packed form is Base64 text, so the ASCII
  // conversion is enough.
  FakeJavaString text = FakeJavaString::fromAscii(packed);

  for (auto _ : state) {
    // Calls the entry directly instead of bench.send, which would build the Java string anew
    // inside the timed loop.
    Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(
        bench.fake.get(), nullptr, GAME_EVENT_INIT_INFO, FakeJniEnv::string(text));
    benchmark::DoNotOptimize(GameBaseLayer::getGameSetting());
  }
  // A payload that was rejected early would look very fast, so the result is checked against the
  // six games written by initInfoJson. The null test must come first.
  if (!GameBaseLayer::getGameSetting() || GameBaseLayer::getGameSetting()->getListGameItems().size() != 6) {
    state.SkipWithError("the init info was not read");
  }
  state.counters["json_bytes"] = static_cast<double>(initInfoJson().size());
}
BENCHMARK(BM_InitInfoFromJniEntryToGameSetting)->Unit(benchmark::kMicrosecond);

void BM_InitInfoBareBase64InflateParse(benchmark::State& state) {
  const std::string packed = benchsupport::pack(initInfoJson());
  for (auto _ : state) {
    std::vector<uint8_t> bytes;
    engine::base64Decode(packed, bytes);
    std::string json = GameUtils::decompress_string(bytes.data(), bytes.size());
    Json::Value root;
    // The builder, reader and buffers are made anew each round, so the floor includes the set-up
    // cost of parsing a single message.
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(json.data(), json.data() + json.size(), &root, &errors);
    benchmark::DoNotOptimize(root);
  }
}
BENCHMARK(BM_InitInfoBareBase64InflateParse)->Unit(benchmark::kMicrosecond);

}  // namespace
