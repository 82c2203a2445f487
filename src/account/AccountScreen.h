#pragma once
// The frame every account screen (shop, cash-out, exchange, leaderboard, mail, information,
// avatar, missions) shares: created for the game type of the lobby it returns to, the
// background, the header with the back button, the title and the header buttons or the
// tabs built from server data, the requests of its entry step, the zone ping, the screen
// name for analytics, the back target and the press-tint touch list. Each screen gives its
// settings (AccountFrame) and builds its own content.
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class Scene;
}

// When the entry step asks the server for the screen's data.
enum class EntryRequest {
  NONE,
  FIRST_ENTRY,  // only the first entry: coming back from a pushed screen asks nothing
  EVERY_ENTRY,
  WHEN_STALE,  // when no data is held or it is out of date; otherwise the held data is shown
};

// Where the back button leads.
enum class BackTarget {
  LOBBY,                // the lobby of the game type (the Bầu Cua lobby for 8)
  POP,                  // pops this pushed screen
  POP_WITHOUT_TOUCHES,  // disables the touch listener, then pops
  INFORMATION_SILENT,   // the information screen of the same game type, without a sound
};

struct AccountFrame {
  const char* screenName = "";  // for analytics
  const char* title = "";
  const char* entryCommand = nullptr;
  EntryRequest entry = EntryRequest::NONE;
  // The loading indicator goes up before a stale-data request (the missions screen).
  bool indicatorBeforeRequest = false;
  bool zonePing = true;
  // createGUI ends with the loading indicator; the answer to the entry request removes it.
  bool loadingIndicator = false;
  BackTarget back = BackTarget::LOBBY;
  // Between fixed header buttons.
  float headerButtonGap = 20.f;
};

class AccountScreen : public GameBaseLayer {
 public:
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr float TAB_GAP = 20.f;

  // The frame's steps: the base's init, the game type, the screen's state reset, createGUI,
  // the touch listener.
  virtual bool init(GAME_TYPE gameType);

  GAME_TYPE getGameType() const { return gameType; }
  const AccountFrame& getFrame() const { return frame; }
  const widgets::TouchList& getTouchList() const { return touchList; }
  engine::Sprite* getBackButton() const { return backButton; }
  engine::Label* getTitleLabel() const { return titleLabel; }
  engine::ui::Scale9Sprite* getBanner() const { return banner; }
  const std::vector<engine::Sprite*>& getHeaderButtons() const { return headerButtons; }
  const std::vector<engine::Sprite*>& getTabs() const { return tabs; }
  engine::Sprite* getSelectedTab() const { return selectedTab; }
  // The panel a tab shows; null for a node that is no tab.
  engine::Node* panelOfTab(const engine::Node* tab) const;
  bool isLeaving() const { return leaving; }

  virtual void buttonBackClicked();
  // Selects a tab built from server data: the select sound when byUser; when it is not the
  // selected tab, the old one turns blue, the new one orange, every tab panel hides and the
  // tab's panel shows.
  void buttonTabClicked(engine::Node* tab, bool byUser);

  // Replaces the running scene through the 0.5 s fade through black, leaving no covered
  // scene below it (from a pushed screen too); the screen then takes no more taps.
  void openScene(engine::Scene* scene);
  // The scene change itself (false when there is no scene to open).
  static bool replaceLeavingOneScene(engine::Scene* scene);
  // The lobby of the game type: the Bầu Cua lobby for 8.
  static engine::Scene* createLobbyOf(GAME_TYPE gameType);

 protected:
  explicit AccountScreen(const AccountFrame& settings) : frame(settings) {}
  // The base's own step, which init(GAME_TYPE) runs first.
  using GameBaseLayer::init;

  void onEnterTransitionDidFinish() override;

  // ---- what a screen adds to the frame
  virtual void resetState() {}
  virtual void createContent() {}
  // WHEN_STALE: whether the held data can be shown without asking, and showing it.
  virtual bool hasFreshEntryData() const { return false; }
  virtual void showHeldEntryData() {}
  // Every entry, after the request and before the ping: the screen's own entry work.
  virtual void onEntered() {}
  // A node of the touch list lifted over (the back button and tabs are handled before).
  virtual void onNodeClicked(engine::Node* node) { (void)node; }
  // After a tab's panel is shown.
  virtual void onTabShown(engine::Sprite* tab) { (void)tab; }

  // ---- header
  // A fixed header button ("btn_title_blue.png", or orange when selected) with its label,
  // placed from the right edge leftwards in the order added.
  engine::Sprite* addHeaderButton(const std::string& text, bool selected);
  // A tab for a panel, placed as tab i of those built so far; in the touch list.
  engine::Sprite* addTab(const std::string& text, engine::Node* panel);
  // With a single tab, that tab hides (and, when selectSingle, it is selected).
  void finishTabs(bool selectSingle);
  // Drops every tab (a repeated reply builds them again); the panels stay.
  void clearTabs();
  // The screens whose listener is off while they are covered (mail box, missions).
  void setTouchesEnabled(bool enabled);
  float headerCentreY() const { return headerY; }
  float bannerHeight() const;

  widgets::TouchList touchList;

 private:
  void createGUI();
  void createHeaderGUI();
  void createTouchListener();
  void runEntryRequest();
  void clicked(engine::Node* node);

  AccountFrame frame;
  GAME_TYPE gameType = GAME_TYPE_NONE;
  bool firstEntry = true;
  bool leaving = false;
  engine::ui::Scale9Sprite* banner = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Label* titleLabel = nullptr;
  float headerY = 0.f;
  std::vector<engine::Sprite*> headerButtons;
  std::vector<engine::Sprite*> tabs;
  std::vector<engine::Node*> tabPanels;
  engine::Sprite* selectedTab = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
