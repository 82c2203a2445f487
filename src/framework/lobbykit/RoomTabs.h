#pragma once
// The title and the two room tabs of a game lobby: VIP (rooms played for Zubo) and basic
// (rooms played for chips). Each lobby shows its own rooms under them; these only draw
// which tab is selected.
namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
namespace widgets {
class TouchList;
}
class GameItem;

namespace lobbykit {

class RoomTabs {
 public:
  // The game's name as the title, its left edge 20 points from the screen's left and its
  // top on `top`; the basic tab with its right edge on `right` and the VIP tab one tab
  // width left of it, both at the title's height. A tab of status -1 is not made, one of
  // status 1 joins the touch list (without the press tint), one of status 0 is grey.
  void create(engine::Node* parent, const GameItem* game, float top, float right,
              widgets::TouchList& touches);

  // The tab the lobby opens on: the VIP tab when it is open and the default one, else the
  // basic tab when it is open and the default one. False when neither: no tab is selected.
  bool initialTab(const GameItem* game, bool& vip) const;
  // The selected tab shows "tab_room_selected.png" and a yellow name, the other
  // "tab_room_hide.png" and a white name.
  void select(bool vip);
  bool isVipSelected() const { return vipSelected; }

  engine::Label* getTitle() const { return title; }
  engine::Sprite* getVipTab() const { return vipTab; }
  engine::Sprite* getBasicTab() const { return basicTab; }

 private:
  engine::Label* title = nullptr;
  engine::Sprite* vipTab = nullptr;
  engine::Sprite* basicTab = nullptr;
  bool vipSelected = false;
};

}  // namespace lobbykit
