#pragma once
// One friend of the invitation grid: the friend's picture (downloaded on demand, with a
// spinner meanwhile) in the avatar frame, the name to its right and a checkbox to its left,
// ticked at first.
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Sprite.h"

class FacebookUserInfo;
class InviteFriendDelegate;

class FacebookUserInfoSprite : public engine::Sprite {
 public:
  static constexpr int TAG_SPINNER = 1;

  // The cell keeps its own copy of the friend (the invitation's list is emptied by the next
  // invitation); the delegate is not owned. Null for a null friend or a missing picture.
  static FacebookUserInfoSprite* create(const FacebookUserInfo* info, InviteFriendDelegate* delegate);
  const char* typeName() const override { return "FacebookUserInfoSprite"; }

  const FacebookUserInfo* getFacebookUserInfo() const { return info.get(); }
  bool isChecked() const { return checked; }
  // Shows or hides the mark; the same value changes nothing.
  void setCheck(bool check);
  // The picture of the friend's link has arrived (or not).
  void onSuccessLoadImage();
  void onFailLoadImage();

  engine::ui::Button* getCheckbox() const { return checkbox; }
  engine::Sprite* getCheckMark() const { return checkMark; }
  engine::Sprite* getPicture() const { return picture; }
  engine::Sprite* getSpinner() const { return spinner; }

  FacebookUserInfoSprite();
  ~FacebookUserInfoSprite() override;

 private:
  bool initWith(const FacebookUserInfo* info, InviteFriendDelegate* delegate);
  // Adds the picture when the texture cache holds it; false when it does not.
  bool addPictureIfHeld();
  void removeSpinner();
  void checkboxClicked();

  std::unique_ptr<FacebookUserInfo> info;
  InviteFriendDelegate* delegate = nullptr;
  std::string pictureKey;
  bool checked = true;
  engine::ui::Button* checkbox = nullptr;
  engine::Sprite* checkMark = nullptr;
  engine::Sprite* picture = nullptr;
  engine::Sprite* spinner = nullptr;
};
