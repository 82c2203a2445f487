// The Bầu Cua room's cost per event: a compressed board event of the betting phase with
// nine players' chips on all six faces, from the JNI entry to the updated room (also as a
// catch-up that places the chips anew), and one frame step while the payout moves the
// chips. Targets: the board event under 200 µs, a payout frame under 100 µs. The floor is
// parsing the same board text through the reading entry (its quick plain-JSON reader), shown
// beside bare jsoncpp: what the event costs above that floor is the room's.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>

#include "RoomBenchHarness.h"
#include "core/JsonRead.h"
#include "games/baucua/BauCuaRoomList.h"
#include "games/baucua/BauCuaRoomScene.h"

namespace {

using benchsupport::pack;

struct BauCuaBench : benchsupport::RoomBenchHarness {
  BauCua::BauCuaRoomScene* room = nullptr;

  BauCuaBench() : RoomBenchHarness(engine::Size(60, 60)) {
    runLobby();
    sendProfile();
    Json::Value rooms;
    jsonread::parse(
        R"({"listRoomInfos":[{"maxPlayer":20,"maxBetOnAnItem":5000,"roomConfig":{"id":1,"moneyType":0,
        "price":10,"displayName":"10","listPriceItems":[{"id":1,"status":1,"price":10},{"id":2,"status":1,"price":50},
        {"id":3,"status":1,"price":100}]}}]})",
        rooms);
    BauCua::reloadListBauCuaRoomInfo(rooms);
    room = enterRoom<BauCua::BauCuaRoomScene>();
    // I am the banker: all nine board seats are in use.
    std::string players =
        R"({"listPlayers":[{"state":1,"isRoomOwner":true,"userInfo":{"playerId":11,"playerName":"Toi"}})";
    for (int i = 1; i <= 9; ++i)
      players += R"(,{"state":1,"userInfo":{"playerId":)" + std::to_string(100 + i) + R"(,"playerName":"P)" +
                 std::to_string(i) + R"(","totalChip":100000}})";
    send(GAME_EVENT_ROOM_VARIABLE_LIST_PLAYER, pack(players + "]}"));
  }
};

// Nine players with a chip of 10 and one of 50 on every face.
std::string board(int logicState, bool reconnect) {
  std::string stakes;
  for (int i = 1; i <= 9; ++i) {
    std::string ports;
    for (int face = 0; face < 6; ++face)
      ports += std::string(face ? "," : "") + R"({"port":)" + std::to_string(face) +
               R"(,"bettingPrices":[{"price":10,"counter":1},{"price":50,"counter":1}]})";
    stakes += std::string(i > 1 ? "," : "") + R"({"playerId":)" + std::to_string(100 + i) +
              R"(,"listPorts":[)" + ports + "]}";
  }
  return R"({"state":1,"logicState":)" + std::to_string(logicState) +
         R"(,"countDownTime":8,"maxTime":10,"gameId":3,)" + R"("isReconnect":)" +
         (reconnect ? "true" : "false") +
         R"(,"gameResults":[1,0,2,0,0,0],"gameHistory":[1,2,3,4,5,6],"listBettingInfos":[)" + stakes + "]}";
}

// Bare jsoncpp parsing the unpacked board text.
void BM_BareJsoncppParse_Board(benchmark::State& state) {
  const std::string text = board(BauCua::LOGIC_BETTING, false);
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value root;
    std::string errors;
    benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareJsoncppParse_Board)->Unit(benchmark::kMicrosecond);

// The floor of the board event: the reading entry parsing the unpacked board text.
void BM_ReadingEntryParse_Board(benchmark::State& state) {
  const std::string text = board(BauCua::LOGIC_BETTING, false);
  for (auto _ : state) {
    Json::Value root;
    benchmark::DoNotOptimize(jsonread::parse(text, root));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadingEntryParse_Board)->Unit(benchmark::kMicrosecond);

// A board of the betting phase while nine players' chips lie on all six faces: the room
// reads every stake and updates its phase, timers and history.
void BM_BoardEventNineSeatsSixFaces(benchmark::State& state) {
  BauCuaBench bench;
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, pack(board(BauCua::LOGIC_BETTING, true)));
  const std::string packed = pack(board(BauCua::LOGIC_BETTING, false));
  for (auto _ : state) bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
}
BENCHMARK(BM_BoardEventNineSeatsSixFaces)->Unit(benchmark::kMicrosecond);

// The same board as the catch-up of a player who joins: the 108 chips are placed anew.
void BM_CatchUpBoardNineSeatsSixFaces(benchmark::State& state) {
  BauCuaBench bench;
  const std::string packed = pack(board(BauCua::LOGIC_BETTING, true));
  for (auto _ : state) bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
}
BENCHMARK(BM_CatchUpBoardNineSeatsSixFaces)->Unit(benchmark::kMicrosecond);

void BM_PayoutFrame(benchmark::State& state) {
  BauCuaBench bench;
  const std::string catchUp = pack(board(BauCua::LOGIC_BETTING, true));
  const std::string result = pack(board(BauCua::LOGIC_SHOW_RESULT, false));
  engine::Director* director = engine::Director::getInstance();
  auto startPayout = [&] {
    bench.send(GAME_EVENT_RESTART_NEW_GAME, "");
    bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, catchUp);
    bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, result);
    // The bowl opens for 3.1 s; the payout starts a second after it.
    for (int i = 0; i < 250; ++i) director->mainLoop(1.f / 60.f);
  };
  startPayout();
  int frames = 0;
  for (auto _ : state) {
    director->mainLoop(1.f / 60.f);
    if (++frames == 120) {
      state.PauseTiming();
      startPayout();
      frames = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
