// The profile tab of the information screen: the avatar with the player id, the buttons and
// the details grid of the account.
#include "account/AccountUi.h"
#include "account/InformationScene.h"
#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "framework/widgets/LevelProgressSprite.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"

namespace {

const engine::Color3B kValueColor(232, 172, 65);
constexpr const char* kSecurityOnPicture = "btn_long_grown.png";
constexpr const char* kSecurityOffPicture = "btn_long_green.png";
constexpr const char* kSecurityOnText = "Huỷ Bảo Mật ĐT";
constexpr const char* kSecurityOffText = "Bảo Mật ĐT";

// The details grid: four columns and six rows of the details panel.
constexpr float kColumns[4] = {0.05f, 0.28f, 0.55f, 0.78f};

// Gives a point in the panel's own coordinates. Rows count upwards from the bottom edge in sixths
// of the height, so 0.5 is the middle of the lowest row and 5.5 that of the highest. On the 829 by
// 445 panel, column 1 and row 4.5 give x 232.12 and y 333.75. The column must be 0 to 3, as it
// indexes kColumns unchecked.
engine::Vec2 cellOf(const engine::Size& panel, int column, float row) {
  return engine::Vec2(kColumns[column] * panel.width, panel.height / 6 * row);
}

engine::Label* addGridLabel(engine::Node* panel, const std::string& text, int column, float row,
                            const engine::Color3B& color = accountui::WHITE) {
  engine::Label* label = accountui::ttf(text, 32, color);
  // Anchored at the left edge, so texts of different lengths in one column start at the same x.
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  label->setPosition(cellOf(panel->getContentSize(), column, row));
  panel->addChild(label);
  return label;
}

// Without a private profile the phone counts as not activated, so the button then offers
// registration.
bool phoneActivated() {
  const PrivateUserProfile* profile = GameBaseLayer::getPrivateUserProfile();
  return profile && profile->isActivateTel();
}

}  // namespace

// The position is a fraction of the panel's size, not a distance. The caller has to keep the
// returned pointer, since onNodeClicked recognises a button by comparing it; the label is handed
// out only to a caller that passes a place for it.
engine::Sprite* InformationScene::addLongButton(engine::ui::Scale9Sprite* panel, const char* picture,
                                                const char* text, const engine::Vec2& fraction,
                                                engine::Label** label) {
  engine::Sprite* button = accountui::sprite(picture);
  const engine::Size s = panel->getContentSize();
  button->setPosition(fraction.x * s.width, fraction.y * s.height);
  engine::Label* caption = accountui::addLabel(button, text, 32);
  if (label) *label = caption;
  panel->addChild(button);
  touchList.add(button);
  return button;
}

// Can run before the profiles or settings have arrived: missing numbers are shown as 0 and the
// buttons that depend on missing data are not created, which leaves their pointers null.
void InformationScene::createProfileTab(engine::ui::Scale9Sprite* panel) {
  const engine::Size s = panel->getContentSize();
  const PublicUserProfile* pub = getPublicUserProfile();
  const GameSetting* settings = getGameSetting();

  engine::Sprite* frame = accountui::sprite("avatar_info_background.png");
  frame->setPosition(0.12f * s.width, 0.73f * s.height);
  panel->addChild(frame);
  const engine::Size f = frame->getContentSize();
  // Both pictures share one position and the grey one is added first, so the player's avatar lies
  // over it. Without a public profile the second is avatar_0.png.
  for (const std::string& picture :
       {std::string("avatar_user_gray.png"), format("avatar_%i.png", pub ? pub->getAvatarId() : 0)}) {
    engine::Sprite* avatar = accountui::sprite(picture);
    avatar->setPosition(0.5f * f.width, 0.6f * f.height);
    frame->addChild(avatar);
  }
  engine::Sprite* idPlate = accountui::sprite("id_txt_bg.png");
  idPlate->setPosition(0.5f * f.width, 0.12f * f.height);
  frame->addChild(idPlate);
  accountui::addLabel(idPlate, format("ID: %i", pub ? pub->getPlayerId() : 0), 28);

  changeAvatarButton = addLongButton(panel, "btn_long_grown.png", "Đổi Avatar", {0.12f, 0.4f});
  // Login type 1 is the one treated as a password account, the same test as isPasswordAccount in
  // InformationScene.cpp.
  const bool password = getPrivateUserProfile() && getPrivateUserProfile()->getLogInType() == 1;
  if (password)
    changePasswordButton = addLongButton(panel, "btn_long_grown.png", "Đổi mật khẩu", {0.12f, 0.24f});
  if (settings && settings->isActiveTelEnabled()) {
    const bool on = phoneActivated();
    // The buttons stand 0.16 of the height apart, at 0.4, 0.24 and 0.08. Without a password button
    // the security button moves up to 0.24, so no hole is left in the column.
    securityButton = addLongButton(panel, on ? kSecurityOnPicture : kSecurityOffPicture,
                                   on ? kSecurityOnText : kSecurityOffText, {0.12f, password ? 0.08f : 0.24f},
                                   &securityLabel);
  }

  engine::Sprite* line = accountui::sprite("profile_line.png");
  line->setPosition(0.24f * s.width, 0.5f * s.height);
  panel->addChild(line);

  detailsPanel = accountui::scale9("user_info_background.png", engine::Size(829, 445));
  detailsPanel->setPosition(0.62f * s.width, 0.45f * s.height);
  panel->addChild(detailsPanel);
  createProfileDetails(detailsPanel);
}

void InformationScene::createProfileDetails(engine::ui::Scale9Sprite* panel) {
  const engine::Size s = panel->getContentSize();
  const PublicUserProfile* pub = getPublicUserProfile();
  const PrivateUserProfile* priv = getPrivateUserProfile();

  engine::Label* name =
      accountui::addLabel(panel, pub ? pub->getPlayerName() : "", 48, {0.5f, 1.1f}, widgets::kOrange);
  // The name's width is measured after its text is set, so the two ornaments keep 20 units of
  // distance from a name of any length. With a name 200 wide and an ornament 60 wide the offset is
  // 100 + 20 + 30 = 150 to either side.
  const float nameHalf = name->getBoundingBox().size.width / 2;
  for (bool right : {false, true}) {
    engine::Sprite* decor = accountui::sprite("title_decor.png");
    const float half = decor->getBoundingBox().size.width / 2;
    const float offset = nameHalf + 20 + half;
    decor->setPosition(name->getPositionX() + (right ? offset : -offset), name->getPositionY());
    // One picture serves both sides; the right one is mirrored.
    decor->setFlippedX(right);
    panel->addChild(decor);
  }

  addGridLabel(panel, "Tài khoản:", 0, 5.5f);
  addGridLabel(panel, priv ? priv->getUserName() : "", 1, 5.5f, kValueColor);

  addGridLabel(panel, "Cấp độ:", 0, 4.5f);
  if (LevelProgressSprite* star =
          LevelProgressSprite::create(pub ? pub->getLevel() : 0, pub ? pub->getLevelProgress() : 0)) {
    const engine::Vec2 at = cellOf(s, 1, 4.5f);
    // The star is placed by its centre, unlike the labels, so half its width is added to line its
    // left edge up with the column. A star 60 wide at column 1 goes to x 262.12.
    star->setPosition(at.x + star->getBoundingBox().size.width / 2, at.y);
    panel->addChild(star);
  }
  addGridLabel(panel, format("VIP LEVEL %i", pub ? pub->getVipLevel() : 0), 2, 4.5f);

  addGridLabel(panel, "Điện Thoại:", 0, 3.5f);
  // Kept in a member because refreshPhone rewrites it when phone security changes.
  phoneLabel = addGridLabel(panel, priv ? priv->getTel() : "", 1, 3.5f, kValueColor);

  addGridLabel(panel, "Số ván thắng:", 0, 2.5f);
  addGridLabel(panel, format("%i", pub ? pub->getWinCounter() : 0), 1, 2.5f, kValueColor);
  addGridLabel(panel, "Số ván thua:", 2, 2.5f);
  addGridLabel(panel, format("%i", pub ? pub->getLoseCounter() : 0), 3, 2.5f, kValueColor);

  addGridLabel(panel, "Tổng số Chip:", 0, 1.5f);
  // The chip and zubo labels are kept too: onSuccessActivateTel writes the new totals into them.
  chipLabel = addGridLabel(panel, GameUtils::convertMoneyToString(pub ? pub->getTotalChip() : 0), 1, 1.5f,
                           kValueColor);
  addGridLabel(panel, "Tổng số Zubo:", 2, 1.5f);
  zuboLabel = addGridLabel(panel, GameUtils::convertMoneyToString(pub ? pub->getTotalZubo() : 0), 3, 1.5f,
                           accountui::PRICE);

  addGridLabel(panel, "Đăng nhập cuối:", 0, 0.5f);
  // Column 1 stays empty in this row; the date and the time take columns 2 and 3.
  addGridLabel(panel, priv ? priv->getLastLoginDate() : "", 2, 0.5f, kValueColor);
  addGridLabel(panel, priv ? priv->getLastLoginTime() : "", 3, 0.5f, kValueColor);
}

// Reads the profile afresh, so it has to run after the profile was updated. A missing profile
// empties the label.
void InformationScene::refreshPhone() {
  const PrivateUserProfile* profile = getPrivateUserProfile();
  if (phoneLabel) phoneLabel->setString(profile ? profile->getTel() : "");
}

void InformationScene::refreshSecurityState() {
  // The button exists only if the settings offered phone security when the tab was built;
  // otherwise there is nothing to refresh.
  if (!securityButton) return;
  const bool on = phoneActivated();
  // Picture and caption change on the existing node, so its entry in touchList and the pointer
  // compared in onNodeClicked stay valid.
  accountui::setPicture(securityButton, on ? kSecurityOnPicture : kSecurityOffPicture);
  if (securityLabel) securityLabel->setString(on ? kSecurityOnText : kSecurityOffText);
}
