#pragma once
// The lobbies' announcement ticker: the notification bar under the header and the label
// that scrolls the held announcements through it at 100 points a second, forever.
namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace lobbykit {

class AnnouncementTicker {
 public:
  // Builds the bar, scaled by the absolute content scale, with its top edge centred on
  // (x, top) of the parent, holding the empty label just right of its visible end.
  void create(engine::Node* parent, float x, float top);

  // On a lobby's entry: runs the held announcements when they are fresh, otherwise (none
  // held, or out of date) asks the server for them.
  void startOrRequest();
  // Restarts the ticker with the held announcements, each followed by five spaces. Without
  // announcements, or with an empty list, a running ticker keeps its text.
  void show();
  // Puts the label back just right of the bar's visible end.
  void resetPosition();

  engine::Sprite* getBar() const { return bar; }
  engine::Label* getLabel() const { return label; }

 private:
  engine::Sprite* bar = nullptr;
  engine::Label* label = nullptr;
};

}  // namespace lobbykit
