// Reading the large lobby payloads into records against parsing the same text with bare
// jsoncpp: the records' share should stay a small factor over the parse itself.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/CJsonSerializer.h"
#include "core/JsonRead.h"
#include "model/GameSetting.h"
#include "model/PlayerManager.h"

namespace {

// Builds large lobby texts once and times reading them into records beside a plain jsoncpp parse
// of the same text. With 9 games, 2 tabs and 60 rooms per tab, the init info carries 1,080 rooms
// of 6 price items each. The room-state benchmarks use a second, smaller text that refers to those
// rooms by id, and the last benchmark reads a seat list into a PlayerManager.
constexpr int kGames = 9;
constexpr int kRoomsPerTab = 60;

std::string rooms(int moneyType) {
  std::string text;
  for (int r = 0; r < kRoomsPerTab; ++r) {
    if (r) text += ",";
    text += R"({"id": )" + std::to_string(r) + R"(, "displayName": "Phòng )" + std::to_string(r) +
            R"(", "price": )" + std::to_string(100 * (r + 1)) + R"(, "minRequire": 5000, "moneyType": )" +
            std::to_string(moneyType) + R"(, "listPriceItems": [)";
    for (int p = 0; p < 6; ++p) {
      // The shift doubles the price with each item: 100, 200, 400 and so on up to 3200 for the
      // sixth.
      if (p) text += ",";
      text += R"({"id": )" + std::to_string(p) + R"(, "status": 1, "price": )" + std::to_string(100 << p) +
              R"(, "display": ")" + std::to_string(100 << p) + "\"}";
    }
    text += "]}";
  }
  return text;
}

const std::string& initInfoText() {
  // Built on the first call and kept, so later callers share one string. The benchmarks call this
  // before their loops, which leaves the building untimed.
  static const std::string text = [] {
    std::string t = R"({"listGames": [)";
    for (int g = 0; g < kGames; ++g) {
      if (g) t += ",";
      t += R"({"gameType": )" + std::to_string(g) +
           R"(, "status": 1, "imageName": "g.png", "gameName": "Game",
          "basicTab": {"tabName": "Chip", "status": 1, "listRooms": [)" +
           rooms(0) + R"(]},
          "vipTab": {"tabName": "Zubo", "status": 1, "listRooms": [)" +
           rooms(1) + "]}}";
    }
    t += R"(], "activeSMSsyntax": [{"number": "8085", "command": "ON"}], "gameRuleUrl": "http://r",
        "maxInviteFBFriends": 30, "inviteFBTitle": "Mời"})";
    return t;
  }();
  return text;
}

const std::string& roomStatesText() {
  static const std::string text = [] {
    std::string states;
    for (int r = 0; r < kRoomsPerTab; ++r) {
      if (r) states += ",";
      // The ids 0 to 59 are those that rooms() writes, and the state alternates between 0 and 1.
      // Both tabs get the same list.
      states += R"({"id": )" + std::to_string(r) + R"(, "state": )" + std::to_string(r % 2) + "}";
    }
    return R"({"gameType": 1, "newMessage": true, "eventEnable": true, "defaultRoomTab": 1, "basicRoomStates": [)" +
           states + R"(], "vipRoomStates": [)" + states + "]}";
  }();
  return text;
}

void BM_BareJsoncppParse_InitInfo(benchmark::State& state) {
  const std::string& text = initInfoText();
  Json::CharReaderBuilder builder;
  // One reader serves all rounds, so only the parse and the fresh root and error string are timed.
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value root;
    std::string errors;
    benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareJsoncppParse_InitInfo);

void BM_GameSettingDeserialize_InitInfo(benchmark::State& state) {
  std::string text = initInfoText();
  for (auto _ : state) {
    // A new record each round means every pass fills an empty one; its construction and
    // destruction are part of the time.
    GameSetting setting;
    benchmark::DoNotOptimize(CJsonSerializer::Deserialize(&setting, text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GameSettingDeserialize_InitInfo);

void BM_BareJsoncppParse_RoomStates(benchmark::State& state) {
  const std::string& text = roomStatesText();
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value root;
    std::string errors;
    benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
  }
}
BENCHMARK(BM_BareJsoncppParse_RoomStates);

void BM_LoadRoomStates(benchmark::State& state) {
  std::string init = initInfoText();
  GameSetting setting;
  // The states refer to rooms by id, so the setting is filled with the init info first, outside
  // the loop.
  CJsonSerializer::Deserialize(&setting, init);
  const std::string& text = roomStatesText();
  for (auto _ : state) {
    Json::Value root;
    // The parse is inside the loop, so this time covers text to updated rooms and can be set
    // against the bare parse of the same text. The setting is kept, so later rounds apply the same
    // states again.
    jsonread::parse(text, root);
    benchmark::DoNotOptimize(setting.loadRoomStates(root));
  }
}
BENCHMARK(BM_LoadRoomStates);

void BM_ReSynchronizeFiveSeats(benchmark::State& state) {
  std::string text = R"({"listPlayers": [)";
  for (int i = 0; i < 5; ++i) {
    if (i) text += ",";
    text += R"({"state": 1, "isRoomOwner": false, "userInfo": {"playerId": )" + std::to_string(i + 1) +
            R"(, "playerName": "P", "avatarId": 3, "totalChip": 123456789, "totalZubo": 42, "level": 5}})";
  }
  text += "]}";
  PlayerManager manager;
  // The manager outlives the rounds: the first meets an empty manager, and the later ones bring
  // the same five players, ids 1 to 5, again.
  for (auto _ : state) benchmark::DoNotOptimize(manager.reSynchronize(text.c_str(), 3));
}
BENCHMARK(BM_ReSynchronizeFiveSeats);

}  // namespace
