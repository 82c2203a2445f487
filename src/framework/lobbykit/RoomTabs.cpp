/*
 * Draws a lobby's title and up to two tabs, and restyles them when the choice changes. create must
 * run first: it leaves a tab pointer null when that tab is hidden or has no configuration, and the
 * other methods test for this. initialTab only reports a choice, while select records one and
 * swaps pictures and text colours.
 */
#include "framework/lobbykit/RoomTabs.h"

#include <string>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/lobbykit/LobbyUi.h"
#include "framework/widgets/TouchList.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/GameItem.h"
#include "model/RoomTabConfig.h"

namespace lobbykit {

namespace {

constexpr engine::Color3B kTitleColour(251, 218, 69);
constexpr int kTagTabLabel = 1;
constexpr int kTabOpen = 1;
constexpr int kTabGreyed = 0;
constexpr int kTabHidden = -1;

// Tries the picture as a texture first and as a packed sprite frame when that fails. The name
// follows, so a search by picture name matches the tab's current look.
void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (!sprite->setTexture(picture)) sprite->setSpriteFrame(picture);
  sprite->setName(picture);
}

// One tab sprite with its name in the centre; null for a hidden tab.
engine::Sprite* makeTab(engine::Node* parent, const RoomTabConfig* tab, const char* picture,
                        widgets::TouchList& touches) {
  if (!tab || tab->getStatus() == kTabHidden) return nullptr;
  engine::Sprite* sprite = lobbykit::sprite(picture);
  sprite->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // With the anchor at the middle of the right edge, a tab's x position is where it ends.
  sprite->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  engine::Label* name = addCentredLabel(sprite, tab->getTabName(), 24);
  name->setTag(kTagTabLabel);
  parent->addChild(sprite);
  // The tabs show their choice by their picture, never by the grey press tint.
  if (tab->getStatus() == kTabOpen) touches.add(sprite, false);
  if (tab->getStatus() == kTabGreyed) GameUtils::applyColorEffect(sprite, GREY);
  return sprite;
}

bool isOpenDefault(const RoomTabConfig* tab) {
  return tab && tab->getStatus() == kTabOpen && tab->isDefault();
}

}  // namespace

void RoomTabs::create(engine::Node* parent, const GameItem* game, float top, float right,
                      widgets::TouchList& touches) {
  const engine::Vec2 o = visibleOrigin();
  title = ttf(game->getGameName(), 48, kTitleColour);
  title->setAnchorPoint(engine::Vec2(0.f, 1.f));
  title->setPosition(o.x + 20, top);
  parent->addChild(title);
  // Read after the title is placed, since the bounding box depends on its position and anchor.
  const float tabY = title->getBoundingBox().getMidY();

  vipTab = makeTab(parent, game->getVipTab(), "tab_room_hide.png", touches);
  // The bounding box includes the scale. With right at 1000 and a scaled tab 180 wide, the VIP tab
  // spans 640 to 820.
  if (vipTab) vipTab->setPosition(right - vipTab->getBoundingBox().size.width, tabY);
  basicTab = makeTab(parent, game->getBasicTab(), "tab_room_selected.png", touches);
  if (basicTab) {
    basicTab->setFlippedX(true);
    basicTab->setPosition(right, tabY);
  }
}

// vip is written only when the result is true; on false it keeps the caller's value.
bool RoomTabs::initialTab(const GameItem* game, bool& vip) const {
  if (!game) return false;
  if (vipTab && isOpenDefault(game->getVipTab())) {
    vip = true;
    return true;
  }
  if (basicTab && isOpenDefault(game->getBasicTab())) {
    vip = false;
    return true;
  }
  return false;
}

// The choice is recorded even when that tab was never made; the styling skips null tabs.
void RoomTabs::select(bool vip) {
  vipSelected = vip;
  auto style = [](engine::Sprite* tab, bool selected) {
    if (!tab) return;
    setPicture(tab, selected ? "tab_room_selected.png" : "tab_room_hide.png");
    if (auto* label = dynamic_cast<engine::Label*>(tab->getChildByTag(kTagTabLabel))) {
      label->setTextColor(widgets::opaque(selected ? YELLOW : WHITE));
    }
  };
  style(vipTab, vip);
  style(basicTab, !vip);
}

}  // namespace lobbykit
