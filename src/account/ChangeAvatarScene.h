#pragma once
// The avatar picker reached from the profile: twenty avatars in a scrolling grid, the
// current one framed; "Cập Nhật" sends the chosen one and the profile that comes back with
// it confirms the change.
#include <vector>

#include "account/AccountScreen.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"

class ChangeAvatarScene : public AccountScreen {
 public:
  static constexpr int AVATAR_COUNT = 20;
  static constexpr int TAG_SELECT_BORDER = 1;  // inside the selected avatar's button

  static engine::Scene* createScene(GAME_TYPE gameType);
  static ChangeAvatarScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "ChangeAvatarScene"; }

  void onChangePublicProfileInfo(const char* text) override;

  void buttonUpdateClicked();
  void touchEvent(engine::Ref* sender, engine::ui::TouchEventType type);

  // The grid for a panel width and an avatar width: columns (at least one) and the rows
  // that hold every avatar.
  struct Grid {
    int columns;
    int rows;
    float gap;
  };
  static Grid gridFor(float panelWidth, float avatarWidth);

  // ---- state, for tests
  int getSelectedAvatarId() const { return selectedAvatarId; }
  // -1 when no change waits for the server.
  int getRequestedAvatarId() const { return requestedAvatarId; }
  engine::Sprite* getUpdateButton() const { return updateButton; }
  engine::ui::ScrollView* getScrollView() const { return scrollView; }
  // By avatar id; null for a picture that is missing.
  engine::ui::Button* getAvatarButton(int id) const;

 protected:
  ChangeAvatarScene();
  void resetState() override;
  void createContent() override;
  void onNodeClicked(engine::Node* node) override;

 private:
  void createListAvatarPage();
  void moveSelection(int id);

  int selectedAvatarId = 0;
  int requestedAvatarId = -1;
  engine::Sprite* updateButton = nullptr;
  engine::ui::ScrollView* scrollView = nullptr;
  std::vector<engine::ui::Button*> avatarButtons;
};
