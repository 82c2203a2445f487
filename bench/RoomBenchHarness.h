#pragma once
// The set-up the screen benchmarks share: the engine booted on a 1280×720 view with the log
// silenced, a lobby screen, the logged-in player, events sent through the JNI entry and a
// room scene run. Everything here happens outside the timed loops; the destructor resets the
// engine and the log-in state so the next benchmark starts clean.
//
// Not built on the tests' EngineHarness: that one keeps every logged line, which the timed
// loops would pay for, and it lives in the test-support library that links the test framework.
#include <jni.h>

#include <optional>
#include <string>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "platform/AndroidLog.h"
#include "support/FakeJniEnv.h"
#include "support/PackedPayload.h"

extern "C" void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(JNIEnv*, jclass, jint,
                                                                                        jstring);

namespace benchsupport {

// Packs a payload as the server does, at the level the benchmarks measure.
inline std::string pack(const std::string& text) {
  return testsupport::packPayload(text, 6);
}

// The size of a card picture, given to every picture the engine does not know.
inline const engine::Size kCardPicture(60, 84);

class BenchLobby : public GameBaseLayer {};

class RoomBenchHarness {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  // Boots the engine; with a placeholder size, unknown pictures get frames of that size.
  explicit RoomBenchHarness(std::optional<engine::Size> placeholderSize = std::nullopt) {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    CommonFunction::resetForTesting();
    GameBaseLayer::resetLoginStateForTesting();
    if (placeholderSize) engine::SpriteFrameCache::getInstance()->setPlaceholderSize(*placeholderSize);
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
  }
  ~RoomBenchHarness() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    GameBaseLayer::resetLoginStateForTesting();
    CommonFunction::resetForTesting();
    engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
    platform::resetLogSink();
  }
  RoomBenchHarness(const RoomBenchHarness&) = delete;
  RoomBenchHarness& operator=(const RoomBenchHarness&) = delete;

  // Runs an empty lobby screen as the first scene.
  void runLobby() {
    engine::Scene* lobby = engine::Scene::create();
    lobby->addChild(engine::Node::createNode<BenchLobby>());
    engine::Director::getInstance()->runWithScene(lobby);
  }

  // One game with one room of 1.000, as the init info after log-in.
  void sendLobbyRooms() {
    send(GAME_EVENT_INIT_INFO, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản",
        "status":1,"listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"moneyType":0}]}}]})"));
  }

  // The local player: id 11, "Toi", 50000 chips.
  void sendProfile() {
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":11,"playerName":"Toi","totalChip":50000})");
  }

  // Creates the room scene of `Room`, runs it in place of the lobby for one frame and returns
  // the room layer.
  template <class Room>
  Room* enterRoom() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = Room::createScene(R"({"roomName":"Ban","roomTypeId":1,"moneyType":0})");
    director->replaceScene(scene);
    director->mainLoop(kFrame);
    return static_cast<Room*>(scene->getChildren().front());
  }

  // Seats players 11, 22, … (the first owns the room, the local player) with 100000 chips each.
  void seatPlayers(int seats) {
    std::string players = R"({"listPlayers":[)";
    for (int i = 1; i <= seats; ++i)
      players += std::string(i > 1 ? "," : "") + R"({"state":1,"isRoomOwner":)" +
                 (i == 1 ? "true" : "false") + R"(,"userInfo":{"playerId":)" + std::to_string(i * 11) +
                 R"(,"playerName":"P)" + std::to_string(i) + R"(","totalChip":100000}})";
    send(GAME_EVENT_ROOM_VARIABLE_LIST_PLAYER, pack(players + "]}"));
  }

  // The lobby, the log-in and a card room of `Room` with `seats` players seated.
  template <class Room>
  Room* enterCardRoom(int seats) {
    runLobby();
    sendLobbyRooms();
    sendProfile();
    Room* room = enterRoom<Room>();
    seatPlayers(seats);
    return room;
  }

  // Sends an event through the JNI entry, as the app's Java part does.
  void send(int eventId, const std::string& text) {
    testsupport::FakeJavaString javaText = testsupport::FakeJavaString::fromAscii(text);
    Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(
        fake.get(), nullptr, eventId, testsupport::FakeJniEnv::string(javaText));
  }

  testsupport::FakeJniEnv fake;
};

// A card room of `Room` with `kSeats` players seated, the local player first and owner.
template <class Room, int kSeats>
struct CardRoomBench : RoomBenchHarness {
  CardRoomBench() : RoomBenchHarness(kCardPicture) {}
  Room* room = enterCardRoom<Room>(kSeats);
};

}  // namespace benchsupport
