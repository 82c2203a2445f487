#pragma once
// The screen of one Sâm table (game type 5, five seats, ten cards a hand). Before the first
// play of a game every player may announce Sâm (claim to shed the whole hand unbeaten); then
// the players lead and follow with Sâm's sets and beat test. The room turns the game events
// into its board, seat and hand records, drives the on-screen state (waiting, count-down,
// dealing, announcing, playing, results), checks the player's plays with the card rules
// before sending them, and sends the table commands, chat and exit registration. The server
// deals, runs the announcement, keeps the turn, judges every play and settles the money.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat binding,
// the cards on the table, the deal, the touches) is the skeleton of the card-room base
// (cards::CardRoomScene), which also answers the events that only hand over to it; what the
// shedding games repeat (the entry, the board flow, the buttons, the touches' dispatch, the
// deal, the throws and the results) is the shedding-room base (cards::SheddingRoomScene),
// with Sâm's differences as its hooks (SamRoomHooks); the room keeps Sâm's layout of the
// seats.
//
// Sources: SamRoomScene.cpp (registry entry, Sâm's board handling, the announcement and
// Sâm's buttons), SamRoomSceneGui.cpp (layout of the seats), SamRoomSceneEffects.cpp
// (special sets, card backs and money labels); the shared flow is
// games/cards/SheddingRoomScene.h and games/cards/SheddingRoom.h.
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
#include "games/sam/CardManager.h"
#include "games/sam/OpenCardNode.h"
#include "games/sam/PrivateCardManager.h"
#include "games/sam/SamRoomHooks.h"

namespace Sam {

class PlayerInfoSprite;
class SamButtonSprite;
class SamHiddenCardSprite;

class SamRoomScene : public cards::SheddingRoomScene<SamRoomHooks> {
 public:
  static constexpr const char* COMMAND_PREFIX = "sam.";
  static constexpr const char* PING_COMMAND = "sam.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static SamRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 5).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "SamRoomScene"; }

  // The effect a play shows on the table (EFFECT_TYPE), or -1 for none.
  static int getSpecialCardGroupEffect(const PlayerCard* seat, const CardList& cards);

 protected:
  using Creator = cards::RoomCreator<SamRoomScene>;
  friend Creator;
  SamRoomScene() : SheddingRoomScene(COMMAND_PREFIX, "table_sam_icon.png") {}
  ~SamRoomScene() override;

 private:
  // ---- layout of the seats (SamRoomSceneGui.cpp)
  void createListPlayerOnBoard() override;
};

}  // namespace Sam
