#pragma once
// A made-up lobby built from the lobby kit the way every lobby is: the frame's header and
// footer, the title and the two room tabs, and the frame's touch handling, entry steps and
// event hand-over. Its own taps (tabs, play now) are recorded. The fixture is the
// framework's, with the kit's slots installed, account screens that record what was asked
// of them, and a helper that holds a log-in state.
#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyFrame.h"
#include "framework/lobbykit/RoomTabs.h"

namespace kittest {

class KitLobby : public GameBaseLayer {
 public:
  static constexpr GAME_TYPE kGameType = GAME_TYPE_BAU_CUA;

  static KitLobby* create() { return createNode<KitLobby>(); }
  static engine::Scene* createScene();
  const char* typeName() const override { return "KitLobby"; }
  KitLobby() : frame(this, kGameType) {}

  void onChangePublicProfileInfo(const char* text) override;
  void onChangeMyOrderBet() override { frame.refreshBalances(); }
  void agreeToAddMoney() override { frame.agreeToAddMoney(); }
  void onReceivedEventInfo(const char* text) override;
  void onReceivedAnnoucement(const char* text) override;

  lobbykit::LobbyFrame frame;
  lobbykit::RoomTabs tabs;
  std::vector<std::string> ownTaps;  // names of the lobby's own nodes tapped

 protected:
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
};

extern const char* const kKitSettings;  // Bầu Cua with an open VIP tab and a default basic tab

class LobbyKitTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Holds profiles and game settings, then runs the made-up lobby and lets its entry finish.
  KitLobby* openLobby(const std::string& settings = kKitSettings, uint64_t chips = 5000, uint64_t zubo = 300);
  // Runs a new made-up lobby on the log-in state already held.
  KitLobby* reopenLobby();
  KitLobby* lobby() const { return dynamic_cast<KitLobby*>(currentScreen()); }
  void tapNode(const engine::Node* node);
  // The parameters of every zone or room command with that name.
  std::vector<std::string> commands(const std::string& name) const;
  // The files of the effects played since the audio record was last cleared.
  std::vector<std::string> playedEffects() const;

  std::vector<std::string> accountScenes;  // "<screen>|<gameType>"
};

}  // namespace kittest
