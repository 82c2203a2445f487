#pragma once
// The lobby: the list of games (game type -1) or the lobby of one card game with its VIP
// and basic room tabs and their room tiles. The header, footer, ticker, events popup,
// touch handling and the steps of entering and leaving are the lobby frame every lobby
// shares (framework/lobbykit); this screen adds the list of games, the room tiles and the
// matching commands.
//
// Sources: LobbyScene.cpp (lifecycle, events, handlers), LobbySceneLayout.cpp (the list of
// games, the tabs and their tiles).
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyFrame.h"
#include "framework/lobbykit/RoomTabs.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine
class GameItem;
class RoomConfig;
class RoomSprite;

class LobbyScene : public GameBaseLayer {
 public:
  static engine::Scene* createScene(GAME_TYPE gameType);
  static LobbyScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "LobbyScene"; }
  bool init(GAME_TYPE gameType);

  // ---- buttons (those of the header and footer are the frame's)
  void buttonBackClicked() { frame.buttonBackClicked(); }
  void buttonAvatarClicked() { frame.buttonAvatarClicked(); }
  void buttonMenuClicked() { frame.buttonMenuClicked(); }
  void buttonAddZuboClicked() { frame.buttonAddZuboClicked(); }
  void buttonAddChipClicked() { frame.buttonAddChipClicked(); }
  void buttonShareFacebookClicked() { frame.buttonShareFacebookClicked(); }
  void buttonCashOutClicked() { frame.buttonCashOutClicked(); }
  void buttonEventClicked() { frame.buttonEventClicked(); }
  void buttonInviteFBFriendClicked() { frame.buttonInviteFBFriendClicked(); }
  void buttonMissionClicked() { frame.buttonMissionClicked(); }
  void buttonLeaderBoardClicked() { frame.buttonLeaderBoardClicked(); }
  void buttonShoppingClicked() { frame.buttonShoppingClicked(); }
  void buttonAnouncementClicked() { frame.buttonAnouncementClicked(); }
  void buttonPlayNowClicked();
  void buttonVipRoomTabClicked();
  void buttonBasicRoomTabClicked();
  void buttonRoomClicked(RoomSprite* tile);
  void buttonGameItemClicked(engine::Node* gameNode);
  void doSelectRoomTab(bool vip);

  // ---- events
  void onChangePublicProfileInfo(const char* text) override;
  void onChangeMyOrderBet() override;
  void agreeToAddMoney() override;
  void onReceivedEventInfo(const char* text) override;
  void onReceivedAnnoucement(const char* text) override;

  // ---- the ticker
  void showAnnoucementBanner() { frame.ticker().show(); }
  void resetAnnoucementPos() { frame.ticker().resetPosition(); }

  // ---- state, for the screens above and tests
  GAME_TYPE getGameType() const { return gameType; }
  // The game of this lobby in the held game settings (looked up each time); null for -1.
  GameItem* getGameItem() const;
  bool isVipTabSelected() const { return tabs.isVipSelected(); }
  bool isLeaving() const { return frame.isLeaving(); }
  const widgets::TouchList& getTouchList() const { return frame.touchList(); }
  const std::vector<engine::Node*>& getListGameNodes() const { return listGameNodes; }
  const std::vector<RoomSprite*>& getVipRoomTiles() const { return vipRoomTiles; }
  const std::vector<RoomSprite*>& getBasicRoomTiles() const { return basicRoomTiles; }
  engine::Sprite* getVipTab() const { return tabs.getVipTab(); }
  engine::Sprite* getBasicTab() const { return tabs.getBasicTab(); }
  engine::Label* getZuboLabel() const { return frame.getZuboLabel(); }
  engine::Label* getChipLabel() const { return frame.getChipLabel(); }
  engine::Sprite* getTickerBar() const { return frame.ticker().getBar(); }
  engine::Label* getTickerLabel() const { return frame.ticker().getLabel(); }
  engine::Node* getButton(const std::string& picture) const { return frame.getButton(picture); }

 protected:
  // The base's init() is kept beside init(GAME_TYPE), not hidden by it.
  using GameBaseLayer::init;
  explicit LobbyScene(GAME_TYPE gameType);
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 private:
  void createGUI();
  void createListGameGUI();
  void createTableGUI();
  void createListRoomSprite(GameItem* game, bool vip);
  void onNodeClicked(engine::Node* node);
  // The not-enough-money check and the matching command for a room of the settings.
  void matchRoom(const RoomConfig* room, const char* command, bool autoMatching);

  GAME_TYPE gameType = GAME_TYPE_NONE;
  lobbykit::LobbyFrame frame;
  lobbykit::RoomTabs tabs;
  std::vector<engine::Node*> listGameNodes;
  std::vector<RoomSprite*> vipRoomTiles;
  std::vector<RoomSprite*> basicRoomTiles;
};
