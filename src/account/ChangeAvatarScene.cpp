/*
 * Lets the player pick an avatar from a grid and asks the server to make it the current one. Two
 * ids carry the state: selectedAvatarId follows the taps, while requestedAvatarId holds what was
 * sent until a profile with that avatar arrives. resetState() has to run before createContent(),
 * because building the grid frames the selected avatar and fills the button list that the reset
 * empties. Taps go through touchEvent() to moveSelection(); the header button goes through
 * onNodeClicked() to buttonUpdateClicked().
 */
#include "account/ChangeAvatarScene.h"

#include <algorithm>
#include <cmath>

#include "account/AccountUi.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "model/PublicUserProfile.h"

namespace {

AccountFrame changeAvatarFrame() {
  AccountFrame frame;
  frame.screenName = "ChangeAvatarScene";
  frame.title = "ĐỔI AVATAR";
  frame.back = BackTarget::INFORMATION_SILENT;
  return frame;
}

// Without a profile the answer is 0, so avatar 0 counts as the current one.
int currentAvatarId() {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  return profile ? profile->getAvatarId() : 0;
}

}  // namespace

ChangeAvatarScene::ChangeAvatarScene() : AccountScreen(changeAvatarFrame()) {}

engine::Scene* ChangeAvatarScene::createScene(GAME_TYPE gameType) {
  ChangeAvatarScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

ChangeAvatarScene* ChangeAvatarScene::create(GAME_TYPE gameType) {
  auto* layer = new ChangeAvatarScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void ChangeAvatarScene::resetState() {
  selectedAvatarId = currentAvatarId();
  requestedAvatarId = -1;
  // Drops only the pointers; the buttons themselves stay children of the scroll view.
  avatarButtons.clear();
}

void ChangeAvatarScene::createContent() {
  updateButton = addHeaderButton("Cập Nhật", false);
  createListAvatarPage();
}

// Fits as many columns as the width allows with at least 10 units between avatars, then spreads
// the rest evenly. For a panel of 1179 and avatars of 150 the step is 160, which gives 7 columns,
// (20 + 6) / 7 = 3 rows and a gap of (1179 - 1050) / 7, about 18.4.
ChangeAvatarScene::Grid ChangeAvatarScene::gridFor(float panelWidth, float avatarWidth) {
  Grid grid{};
  const float step = avatarWidth + 10;
  // At least one column, and enough rows for every avatar, whatever the sizes.
  grid.columns = step > 0 ? std::max(1, static_cast<int>(std::floor(panelWidth / step))) : 1;
  // Small avatars must not give more columns than there are avatars: at width 20 the panel of 1179
  // would hold 39, cut here to 20 in one row.
  grid.columns = std::min(grid.columns, AVATAR_COUNT);
  grid.rows = (AVATAR_COUNT + grid.columns - 1) / grid.columns;
  grid.gap = (panelWidth - static_cast<float>(grid.columns) * avatarWidth) / static_cast<float>(grid.columns);
  return grid;
}

void ChangeAvatarScene::createListAvatarPage() {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  engine::ui::Scale9Sprite* panel =
      accountui::scale9("content_background.png", engine::Size(1179, 547 / (scale > 0 ? scale : 1.f)));
  panel->setPosition(o.x + 0.5f * v.width, o.y + 0.45f * v.height);
  addChild(panel);

  // This sprite is only measured, never added. Its size sets the cell size for all avatars,
  // whatever the size of their own pictures.
  const engine::Size sample = accountui::sprite("avatar_sample.png")->getContentSize();
  const engine::Size p = panel->getContentSize();
  const Grid grid = gridFor(p.width, sample.width);
  scrollView = engine::ui::ScrollView::create();
  scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scrollView->setContentSize(p);
  const float innerHeight = static_cast<float>(grid.rows) * (sample.height + 10);
  scrollView->setInnerContainerSize(engine::Size(v.width, innerHeight));
  panel->addChild(scrollView);

  // Filled with nulls up front so that the index is the avatar id even when a picture is missing.
  avatarButtons.assign(AVATAR_COUNT, nullptr);
  for (int i = 0; i < AVATAR_COUNT; ++i) {
    auto* button = engine::ui::Button::create(format("avatar_%i.png", i));
    if (!button) {
      engine::log("ChangeAvatarScene: avatar picture %i is missing", i);
      continue;
    }
    const float column = static_cast<float>(i % grid.columns);
    const float row = static_cast<float>(i / grid.columns);
    // Places the button at the centre of its cell, counting rows down from the top because y grows
    // upwards. With 7 columns avatar 9 is in column 2, row 1: 2.5 cells from the left and 1.5 from
    // the top. The height is read back from the container, so the first row sits at the top of its
    // actual size.
    button->setPosition(engine::Vec2(
        (column + 0.5f) * (grid.gap + sample.width),
        scrollView->getInnerContainer()->getContentSize().height - (row + 0.5f) * (sample.height + 10)));
    engine::Sprite* placeholder = accountui::sprite("avatar_user_gray.png");
    placeholder->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(placeholder, -1);
    button->setPressedActionEnabled(true);
    // The tag is the avatar id that touchEvent() reads back.
    button->setTag(i);
    button->setName(format("avatar_%i.png", i));
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
    scrollView->addChild(button);
    avatarButtons[static_cast<size_t>(i)] = button;
  }
  // The frame is a child of the chosen button, so this has to wait until the buttons exist.
  moveSelection(selectedAvatarId);
  panel->setScale(scale);
}

engine::ui::Button* ChangeAvatarScene::getAvatarButton(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= avatarButtons.size()) return nullptr;
  return avatarButtons[static_cast<size_t>(id)];
}

// Takes the frame off every button before adding a new one, so at most one avatar is framed. An id
// without a button, such as 25, is still stored as the selection but shows no frame.
void ChangeAvatarScene::moveSelection(int id) {
  for (engine::ui::Button* button : avatarButtons) {
    if (button) button->removeChildByTag(TAG_SELECT_BORDER);
  }
  selectedAvatarId = id;
  engine::ui::Button* button = getAvatarButton(id);
  if (!button) return;
  engine::Sprite* border = accountui::sprite("avatar_select_border.png");
  const engine::Size size = button->getContentSize();
  const engine::Size own = border->getContentSize();
  // Stretches the frame to the button: a 120 wide frame on a 150 wide button gets a scale of 1.25.
  // An empty frame picture keeps its scale, which avoids dividing by zero.
  if (own.width > 0 && own.height > 0) {
    border->setScaleX(size.width / own.width);
    border->setScaleY(size.height / own.height);
  }
  border->setPosition(size.width / 2, size.height / 2);
  border->setTag(TAG_SELECT_BORDER);
  button->addChild(border);
}

void ChangeAvatarScene::touchEvent(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED) return;
  auto* button = dynamic_cast<engine::ui::Button*>(sender);
  if (!button) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  // A tap on the framed avatar plays the sound but changes nothing.
  if (button->getTag() == selectedAvatarId) return;
  moveSelection(button->getTag());
}

void ChangeAvatarScene::onNodeClicked(engine::Node* node) {
  if (node == updateButton) buttonUpdateClicked();
}

void ChangeAvatarScene::buttonUpdateClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // Compares with the profile, not with the last tap, so going back to the current avatar sends
  // nothing.
  if (selectedAvatarId == currentAvatarId()) return;
  showLoadingIndicator(false);
  // Kept apart from the selection: the player may tap another avatar while waiting, and the reply
  // must be matched with the one sent.
  requestedAvatarId = selectedAvatarId;
  Json::Value params;
  params["avatarId"] = selectedAvatarId;
  NativeHelper::sendZoneExtensionRequest("zone.updateAvatarId", jsonread::writeStyled(params).c_str());
}

void ChangeAvatarScene::onChangePublicProfileInfo(const char* text) {
  // The base handler goes first, because the check below reads the shared profile and not this
  // text.
  GameBaseLayer::onChangePublicProfileInfo(text);
  if (requestedAvatarId < 0) return;
  closeLoadingIndicator(false);
  // Balances and levels arrive as profiles too: only the one that carries the new avatar
  // confirms the change.
  if (currentAvatarId() != requestedAvatarId) return;
  // Cleared so that later profiles with the same avatar do not show the message again.
  requestedAvatarId = -1;
  showToasMessage("Cập nhật avatar thành công");
}
