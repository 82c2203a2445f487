#pragma once
// The lobby of Bầu Cua: the lobby frame every lobby shares (header, footer, ticker, events
// popup, touch handling, entering and leaving), the game's title with the VIP and basic
// tabs, and under each tab a horizontally scrolling row of banker rooms. A tap on a room
// asks the server to match the player into it; play now into the cheapest room of the
// selected tab; one room can change while the lobby is shown (event 101).
//
// Sources: BauCuaLobbyScene.cpp (lifecycle, events, handlers), BauCuaLobbySceneLayout.cpp
// (the tabs, the scroll views and their rows of room buttons).
#include <string>
#include <vector>

#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyFrame.h"
#include "framework/lobbykit/RoomTabs.h"

namespace engine {
class Label;
class Scene;
class Sprite;
namespace ui {
class ScrollView;
}
}  // namespace engine
class BauCuaRoomInfo;
class GameItem;

namespace BauCua {

class BauCuaRoomButton;

class BauCuaLobbyScene : public GameBaseLayer {
 public:
  static engine::Scene* createScene();
  static BauCuaLobbyScene* create() { return createNode<BauCuaLobbyScene>(); }
  const char* typeName() const override { return "BauCuaLobbyScene"; }

  // ---- buttons (those of the header and footer are the frame's)
  void buttonBackClicked() { frame.buttonBackClicked(); }
  void buttonPlayNowClicked();
  void buttonVipRoomTabClicked();
  void buttonBasicRoomTabClicked();
  void buttonRoomClicked(BauCuaRoomButton* button);
  void doSelectRoomTab(bool vip);

  // ---- events
  void onChangePublicProfileInfo(const char* text) override;
  void onChangeMyOrderBet() override;
  void agreeToAddMoney() override;
  void onReceivedEventInfo(const char* text) override;
  void onReceivedAnnoucement(const char* text) override;
  void onChangeGameRoomInfo(const char* text) override;

  // ---- the ticker
  void showAnnoucementBanner() { frame.ticker().show(); }
  void resetAnnoucementPos() { frame.ticker().resetPosition(); }

  // ---- state, for the screens above and tests
  // The game of this lobby in the held game settings (looked up each time); null when the
  // settings hold no Bầu Cua.
  static GameItem* getGameItem();
  bool isVipTabSelected() const { return tabs.isVipSelected(); }
  bool isLeaving() const { return frame.isLeaving(); }
  const std::vector<BauCuaRoomButton*>& getVipRoomButtons() const { return vipRoomButtons; }
  const std::vector<BauCuaRoomButton*>& getBasicRoomButtons() const { return basicRoomButtons; }
  engine::ui::ScrollView* getVipScrollView() const { return vipScrollView; }
  engine::ui::ScrollView* getBasicScrollView() const { return basicScrollView; }
  engine::Sprite* getVipTab() const { return tabs.getVipTab(); }
  engine::Sprite* getBasicTab() const { return tabs.getBasicTab(); }
  engine::Label* getTitle() const { return tabs.getTitle(); }
  engine::Label* getZuboLabel() const { return frame.getZuboLabel(); }
  engine::Label* getChipLabel() const { return frame.getChipLabel(); }
  engine::Label* getTickerLabel() const { return frame.ticker().getLabel(); }
  engine::Node* getButton(const std::string& picture) const { return frame.getButton(picture); }

  BauCuaLobbyScene() : frame(this, GAME_TYPE_BAU_CUA) {}

 protected:
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 private:
  void createGUI();
  void createTableGUI();
  engine::ui::ScrollView* createScrollView(float bottom, float height);
  void createListRoomSprite(engine::ui::ScrollView* view, const std::vector<BauCuaRoomInfo*>& rooms,
                            std::vector<BauCuaRoomButton*>& buttons);
  void onNodeClicked(engine::Node* node);

  lobbykit::LobbyFrame frame;
  lobbykit::RoomTabs tabs;
  engine::ui::ScrollView* vipScrollView = nullptr;
  engine::ui::ScrollView* basicScrollView = nullptr;
  std::vector<BauCuaRoomButton*> vipRoomButtons;
  std::vector<BauCuaRoomButton*> basicRoomButtons;
};

}  // namespace BauCua
