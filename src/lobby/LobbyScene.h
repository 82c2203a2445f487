#pragma once
// The lobby: the list of games (game type -1) or the lobby of one card game with its VIP
// and basic room tabs, under a shared header (balances, ticker, feature buttons) and
// footer. It opens the events popup, runs the announcement ticker and pings the zone.
//
// Sources: LobbyScene.cpp (lifecycle, events, handlers), LobbySceneLayout.cpp (the header,
// the list of games, the tabs and the footer).
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyUi.h"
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
  static constexpr float FADE_SECONDS = 0.5f;

  static engine::Scene* createScene(GAME_TYPE gameType);
  static LobbyScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "LobbyScene"; }
  bool init(GAME_TYPE gameType);

  // ---- buttons
  void buttonBackClicked();
  void buttonAvatarClicked();
  void buttonMenuClicked();
  void buttonAddZuboClicked();
  void buttonAddChipClicked();
  void buttonShareFacebookClicked();
  void buttonCashOutClicked();
  void buttonEventClicked();
  void buttonInviteFBFriendClicked();
  void buttonMissionClicked();
  void buttonLeaderBoardClicked();
  void buttonPlayNowClicked();
  void buttonShoppingClicked();
  void buttonAnouncementClicked();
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
  void showAnnoucementBanner();
  void resetAnnoucementPos();

  // ---- state, for the screens above and tests
  GAME_TYPE getGameType() const { return gameType; }
  // The game of this lobby in the held game settings (looked up each time); null for -1.
  GameItem* getGameItem() const;
  bool isVipTabSelected() const { return vipSelected; }
  bool isLeaving() const { return leaving; }
  const widgets::TouchList& getTouchList() const { return touchList; }
  const std::vector<engine::Node*>& getListGameNodes() const { return listGameNodes; }
  const std::vector<RoomSprite*>& getVipRoomTiles() const { return vipRoomTiles; }
  const std::vector<RoomSprite*>& getBasicRoomTiles() const { return basicRoomTiles; }
  engine::Sprite* getVipTab() const { return vipTab; }
  engine::Sprite* getBasicTab() const { return basicTab; }
  engine::Label* getZuboLabel() const { return zuboLabel; }
  engine::Label* getChipLabel() const { return chipLabel; }
  engine::Sprite* getTickerBar() const { return tickerBar; }
  engine::Label* getTickerLabel() const { return tickerLabel; }
  engine::Node* getButton(const std::string& picture) const;

 protected:
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 private:
  void createGUI();
  void createHeaderGUI();
  void createListGameGUI();
  void createTableGUI();
  void createListRoomSprite(GameItem* game, bool vip);
  void createFooterGUI();
  void createTouchListener();
  void onNodeClicked(engine::Node* node);
  // A header or footer picture scaled by the absolute content scale, in the touch list.
  engine::Sprite* addButton(const std::string& picture, engine::Node* parent = nullptr);
  void refreshBalances();
  // The not-enough-money check and the matching command for a room of the settings.
  void matchRoom(const RoomConfig* room, const char* command, bool autoMatching);
  // Replaces the scene with a fade; the lobby takes no more taps.
  void fadeTo(engine::Scene* scene);
  engine::Scene* accountScene(int screen) const;
  float taiXiuLeftEdge() const;

  GAME_TYPE gameType = GAME_TYPE_NONE;
  bool vipSelected = false;
  bool leaving = false;
  widgets::TouchList touchList;
  std::vector<engine::Node*> listGameNodes;
  std::vector<RoomSprite*> vipRoomTiles;
  std::vector<RoomSprite*> basicRoomTiles;
  engine::ui::Scale9Sprite* banner = nullptr;
  engine::Node* avatar = nullptr;
  engine::Label* zuboLabel = nullptr;
  engine::Label* chipLabel = nullptr;
  engine::Sprite* tickerBar = nullptr;
  engine::Label* tickerLabel = nullptr;
  engine::Node* shareHint = nullptr;
  engine::Node* inviteHint = nullptr;
  engine::Sprite* vipTab = nullptr;
  engine::Sprite* basicTab = nullptr;
  engine::Label* titleLabel = nullptr;
  float featureColumnBottom = 0.f;
};
