#pragma once
// What the log-in, registration and password-recovery screens share: the background and
// logo, the notification strip, the edit boxes with their return-key trim, the button
// touch list, the 0.2 s fade between these screens, and the tracking name on entry.
#include <string>

#include "engine/EditBox.h"
#include "framework/GameBaseLayer.h"
#include "framework/lobbykit/LobbyUi.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
}  // namespace engine

class AuthScreen : public GameBaseLayer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr float FADE_SECONDS = 0.2f;

  virtual void showNotificationMessage(const std::string& text);
  virtual void hiddenNotificationMessage();

  // Edit-box delegate: beginning, ending and changes only log; return trims the text.
  void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* box) override;

  engine::Sprite* getNotificationSprite() const { return notificationSprite; }
  engine::Label* getNotificationLabel() const { return notificationLabel; }
  const widgets::TouchList& getTouchList() const { return touchList; }

 protected:
  // Background "bg_authentication.jpg" at z -1 and the Tiến Lên logo.
  void createBackground();
  // The strip anchored at its left centre, its left edge half its unscaled width left of
  // centreX, at height y; opacity 0.
  void createNotificationStrip(float centreX, float y, float scale);
  // A box on "bg_text.png" of 474 x 68 (scaled) centred at position.
  engine::ui::EditBox* createEditBox(const engine::Vec2& position, const std::string& placeholder,
                                     bool password, float fontSize);
  // A button picture with a TTF label of size 35 in its middle, scaled like the buttons.
  engine::Sprite* createButton(const std::string& picture, const std::string& text);
  void createTouchListener();
  // Runs the action of a node of the touch list.
  virtual void onButtonClicked(engine::Node* node) = 0;
  // After a box's text was trimmed on return.
  virtual void afterReturn(engine::ui::EditBox*) {}
  // Replaces the running scene through the 0.2 s fade.
  static void fadeTo(engine::Scene* scene);
  // Logs the tracking name after the base entry step.
  void trackScreen(const char* name);

  engine::Sprite* notificationSprite = nullptr;
  engine::Label* notificationLabel = nullptr;
  widgets::TouchList touchList;
};
