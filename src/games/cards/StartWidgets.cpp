/*
 * Builds a start button, a count-down number and a status text as children of a room node, then
 * shows or hides them by the number of players: nothing for one or none, a waiting text for two, a
 * running count-down for three or more. build() has to come first, since the widgets don't exist
 * before it and update() returns at once without them. The count-down is a timer on the room under
 * one fixed key, so stopCountDown() and hide() can end it from outside. The timer and update()
 * share the countDown field.
 */
#include "games/cards/StartWidgets.h"

#include <utility>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace {
const char* const kCountDownKey = "startCountDown";
constexpr int Z_START = 2;
// The bounding box includes the node's scale, which getContentSize() leaves out, so the stacked
// widgets keep their gaps at any content scale.
engine::Size scaledSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}
}  // namespace

void StartWidgets::build(engine::Node* roomNode, std::string startCommand) {
  room = roomNode;
  command = std::move(startCommand);
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;

  startButton = spriteOrEmpty("btn_login_close.png");
  startButton->setScale(scaled);
  startButton->setPosition(origin.x + 0.5f * visible.width, origin.y + 0.4f * visible.height);
  startButton->setVisible(false);
  const engine::Size start = startButton->getContentSize();
  engine::Label* startText = engine::Label::createWithTTF("Bắt Đầu", kRoomFont, 35);
  startText->setPosition(start.width / 2, 0.55f * start.height);
  startButton->addChild(startText);
  room->addChild(startButton, Z_START);

  countDownLabel = engine::Label::createWithBMFont("win_money.fnt", "0");
  countDownLabel->setScale(scaled);
  // Half of each height plus a gap of 10: a button 100 high and a number 40 high lie 50 + 20 + 10
  // = 80 apart.
  countDownLabel->setPosition(startButton->getPositionX(), startButton->getPositionY() +
                                                               scaledSize(startButton).height / 2 +
                                                               scaledSize(countDownLabel).height / 2 + 10);
  countDownLabel->setVisible(false);
  room->addChild(countDownLabel, Z_START);

  statusText = engine::Label::createWithTTF("Xin đợi người khác vào chơi", kRoomFont, 64);
  statusText->setScale(scaled);
  statusText->setPosition(startButton->getPositionX(), countDownLabel->getPositionY() +
                                                           scaledSize(countDownLabel).height / 2 +
                                                           scaledSize(statusText).height / 2 + 10);
  statusText->setVisible(false);
  room->addChild(statusText, Z_START);
}

void StartWidgets::stopCountDown() {
  if (room) room->unschedule(kCountDownKey);
}

void StartWidgets::hide() {
  // Comes before the guard because stopCountDown() has its own check for a room not built yet.
  stopCountDown();
  if (!startButton) return;
  statusText->setVisible(false);
  countDownLabel->setVisible(false);
  startButton->setVisible(false);
}

void StartWidgets::update(bool isOwner, int playerCount, int seconds) {
  if (!startButton) return;
  countDown = seconds;
  if (playerCount <= 1) {
    hide();
    return;
  }
  if (playerCount == 2) {
    // A timer left from a fuller room would reach its end and hide the waiting text.
    stopCountDown();
    countDownLabel->setVisible(false);
    statusText->setString("Xin đợi người khác vào chơi");
    statusText->setVisible(true);
    startButton->setVisible(isOwner);
    return;
  }
  statusText->setString("Ván đấu sẽ bắt đầu sau:");
  statusText->setVisible(true);
  countDownLabel->setString(format("%i", countDown));
  countDownLabel->setVisible(true);
  startButton->setVisible(isOwner);
  // With 3 seconds the label shows 3, then 2 and 1 after one second each; the third tick calls
  // hide(), which also unschedules this timer.
  room->schedule(
      [this](float) {
        --countDown;
        if (countDown >= 1) {
          countDownLabel->setString(format("%i", countDown));
        } else {
          hide();
        }
      },
      1.f, kCountDownKey);
}

void StartWidgets::press() {
  GameUtils::playSoundEffect(SFX_SELECT);
  NativeHelper::sendRoomExtensionRequest(command.c_str());
}

}  // namespace cards
