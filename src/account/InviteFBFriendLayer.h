#pragma once
// The invitation of social-network friends: the popup asks the app's Java part for the
// invitable friends, takes them page by page (game events 111 and 112) until the most the
// game settings allow or the last page, then (114) shows them in a two-column grid with a
// checkbox each, all ticked, and sends the invitation for the ticked ones. A failure (113)
// closes it. It is a popup over a lobby: opening and closing it neither holds nor releases
// game events.
#include <vector>

#include "account/FacebookUserInfo.h"
#include "engine/Button.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/TouchList.h"

class FacebookUserInfoSprite;

class InviteFBFriendLayer : public GameBaseLayer, public InviteFriendDelegate {
 public:
  static constexpr float BOX_WIDTH = 1022.f;
  static constexpr float BOX_HEIGHT = 648.f;
  static constexpr float PANEL_WIDTH = 1013.f;
  static constexpr float PANEL_HEIGHT = 419.f;
  static constexpr float STRIP_Y = 72.f;
  static constexpr int Z_ORDER = 5;

  static InviteFBFriendLayer* create();
  const char* typeName() const override { return "InviteFBFriendLayer"; }

  void onCheckChange() override;

  // Only while it is open: a closed popup waiting for its release takes nothing more.
  bool receivesFriendInviteEvents() const override { return getParent() != nullptr; }
  void onReceivedFBInviteFriends(const char* text) override;
  void onReceivedNextQueryFBInviteFriends(const char* text) override;
  void onFailWhileGetIniviteFBFriends() override;
  void onFinishGetInviteFBFriends() override;
  void onSuccessLoadImage(const char* url) override;
  void onFailLoadImage(const char* url) override;

  // ---- state, for tests
  const std::vector<FacebookUserInfoSprite*>& getFriendCells() const { return cells; }
  bool isAllSelected() const { return allSelected; }
  bool isGridBuilt() const { return gridBuilt; }
  engine::ui::ScrollView* getGrid() const { return grid; }
  engine::ui::Button* getSelectAllCheckbox() const { return selectAll; }
  engine::Sprite* getSelectAllMark() const { return selectAllMark; }
  engine::Sprite* getCloseButton() const { return closeButton; }
  engine::Sprite* getInviteButton() const { return inviteButton; }
  engine::Label* getSelectAllLabel() const { return selectAllLabel; }

 protected:
  InviteFBFriendLayer() = default;
  ~InviteFBFriendLayer() override;
  bool init() override;
  // The engine's plain steps: no holding or releasing of game events.
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 private:
  bool createLayout();
  void buildGrid();
  int maxFriends() const;
  void selectAllClicked();
  void inviteClicked();
  void closeClicked();
  // Removes the popup on the next frame.
  void closeSoon();

  engine::ui::Scale9Sprite* box = nullptr;
  engine::ui::ScrollView* grid = nullptr;
  std::vector<FacebookUserInfoSprite*> cells;
  engine::ui::Button* selectAll = nullptr;
  engine::Sprite* selectAllMark = nullptr;
  engine::Label* selectAllLabel = nullptr;
  bool allSelected = true;
  bool gridBuilt = false;
  bool closing = false;
  engine::Sprite* closeButton = nullptr;
  engine::Sprite* inviteButton = nullptr;
  widgets::TouchList buttons;
};
