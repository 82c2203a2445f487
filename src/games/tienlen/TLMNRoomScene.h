#pragma once
// The screen of one Tiến Lên Miền Nam table (game type 1, four seats). It turns the room's
// game events into its board, seat and hand records, drives the on-screen state (waiting,
// count-down, dealing, playing, results), checks the player's plays with the card rules
// before sending them, and sends the table commands, chat and exit registration. The
// server deals, keeps the turn, judges every play and settles the money.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat
// binding, the cards on the table, the deal, the touches) is the skeleton of the card-room
// base (cards::CardRoomScene), which also answers the events that only hand over to it; what
// the shedding games repeat (the entry, the board flow, the buttons, the touches' dispatch,
// the deal, the throws and the results) is the shedding-room base
// (cards::SheddingRoomScene), with Tiến Lên's differences as its hooks (TLMNRoomHooks); the
// room keeps Tiến Lên's layout of the seats.
//
// Sources: TLMNRoomScene.cpp (registry entry, the chop out of turn and Tiến Lên's buttons),
// TLMNRoomSceneGui.cpp (layout of the seats), TLMNRoomSceneEffects.cpp (special sets); the
// shared flow is games/cards/SheddingRoomScene.h and games/cards/SheddingRoom.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/RoomRegistry.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/SheddingRoomScene.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PrivateCardManager.h"
#include "games/tienlen/TLMNRoomHooks.h"

namespace TienLenMienNam {

class PlayerInfoSprite;
class TLMNButtonSprite;
class TLMNHiddenCardSprite;

class TLMNRoomScene : public cards::SheddingRoomScene<TLMNRoomHooks> {
 public:
  static constexpr const char* COMMAND_PREFIX = "tlmn.";
  static constexpr const char* PING_COMMAND = "tlmn.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static TLMNRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 1).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "TLMNRoomScene"; }

  // The effect a play shows on the table (EFFECT_TYPE), or -1 for none.
  static int getSpecialCardGroupEffect(const CardList& cards);

 protected:
  using Creator = cards::RoomCreator<TLMNRoomScene>;
  friend Creator;
  TLMNRoomScene() : SheddingRoomScene(COMMAND_PREFIX, "table_tlmn_icon.png") {}
  ~TLMNRoomScene() override;

 private:
  // ---- layout of the seats (TLMNRoomSceneGui.cpp)
  void createListPlayerOnBoard() override;
};

}  // namespace TienLenMienNam
