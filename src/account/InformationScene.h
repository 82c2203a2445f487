#pragma once
// The player's own profile with three tabs: "Hồ sơ" (the avatar, the player id, the buttons
// to change the avatar and the password and to register or cancel phone security, and the
// profile details), "VIP" and "Quy định" (web pages of the game settings, each loaded once
// into its own web view, shown only once it has loaded).
//
// Sources: InformationScene.cpp (frame, tabs, web pages, buttons, events 85 and 89),
// InformationProfile.cpp (the profile tab and its details grid).
#include "account/AccountScreen.h"
#include "engine/Label.h"
#include "engine/WebView.h"

class InformationScene : public AccountScreen {
 public:
  enum Tab { PROFILE = 0, VIP = 1, RULES = 2, TAB_COUNT = 3 };
  static constexpr int Z_ORDER_DIALOG = 5;

  static engine::Scene* createScene(GAME_TYPE gameType);
  static InformationScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "InformationScene"; }

  void onSuccessActivateTel(const char* text) override;
  void onSuccessRemoveTel(const char* text) override;

  void buttonProfileClicked();
  void buttonVipClicked();
  void buttonRulerClicked();
  void buttonChangeAvatarClicked();
  void buttonChangePasswordClicked();
  void buttonSecurityClicked();

  // ---- state, for tests
  engine::Node* getTabLayer(Tab tab) const { return tabLayers[tab]; }
  engine::Sprite* getTabButton(Tab tab) const { return tabButtons[tab]; }
  engine::ui::Scale9Sprite* getContentPanel(Tab tab) const { return contentPanels[tab]; }
  // VIP or RULES; null for PROFILE.
  engine::ui::WebView* getWebView(Tab tab) const { return tab == PROFILE ? nullptr : webViews[tab]; }
  bool isPageRequested(Tab tab) const { return tab != PROFILE && requested[tab]; }
  bool isPageLoaded(Tab tab) const { return tab != PROFILE && loaded[tab]; }
  engine::Sprite* getChangeAvatarButton() const { return changeAvatarButton; }
  // Null for an account that does not log in with a password.
  engine::Sprite* getChangePasswordButton() const { return changePasswordButton; }
  // Null when the game settings do not offer phone security.
  engine::Sprite* getSecurityButton() const { return securityButton; }
  engine::Label* getSecurityLabel() const { return securityLabel; }
  engine::Label* getPhoneLabel() const { return phoneLabel; }
  engine::Label* getChipLabel() const { return chipLabel; }
  engine::Label* getZuboLabel() const { return zuboLabel; }
  engine::ui::Scale9Sprite* getDetailsPanel() const { return detailsPanel; }

 protected:
  InformationScene();
  void createContent() override;
  void onNodeClicked(engine::Node* node) override;
  void onExitTransitionDidStart() override;

 private:
  // ---- InformationProfile.cpp
  void createProfileTab(engine::ui::Scale9Sprite* panel);
  void createProfileDetails(engine::ui::Scale9Sprite* panel);
  engine::Sprite* addLongButton(engine::ui::Scale9Sprite* panel, const char* picture, const char* text,
                                const engine::Vec2& fraction, engine::Label** label = nullptr);
  void refreshSecurityState();
  void refreshPhone();

  // ---- InformationScene.cpp
  void createPageView(Tab tab);
  void showTab(Tab tab);
  void openPage(Tab tab, const std::string& url);
  void onPageLoaded(Tab tab, bool succeeded);

  engine::Node* tabLayers[TAB_COUNT] = {};
  engine::Sprite* tabButtons[TAB_COUNT] = {};
  engine::ui::Scale9Sprite* contentPanels[TAB_COUNT] = {};
  engine::ui::WebView* webViews[TAB_COUNT] = {};
  bool requested[TAB_COUNT] = {};
  bool loaded[TAB_COUNT] = {};
  engine::Sprite* changeAvatarButton = nullptr;
  engine::Sprite* changePasswordButton = nullptr;
  engine::Sprite* securityButton = nullptr;
  engine::Label* securityLabel = nullptr;
  engine::Label* phoneLabel = nullptr;
  engine::Label* chipLabel = nullptr;
  engine::Label* zuboLabel = nullptr;
  engine::ui::Scale9Sprite* detailsPanel = nullptr;
};
