/*
 * Tracks a request to leave with two states: `registered` is what the header shows, `confirmed` is
 * what the server last said. A press sends the opposite of the confirmed state and locks further
 * presses; the answer or the time-out releases the lock and sets the shown state back to the
 * confirmed one.
 */
#include "games/cards/ExitRegistration.h"

#include <json/json.h>

#include <utility>

#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Node.h"
#include "games/cards/RecordReading.h"
#include "games/cards/RoomHeader.h"

namespace cards {

namespace {
const char* const kTimeoutKey = "registerExitAnswer";
}

void ExitRegistration::attach(engine::Node* hostNode, RoomHeader* roomHeader, std::string registerCommand) {
  host = hostNode;
  header = roomHeader;
  command = std::move(registerCommand);
}

void ExitRegistration::show() {
  if (header) header->showExitRegistered(registered);
}

void ExitRegistration::press() {
  if (inFlight) return;
  inFlight = true;
  // With `confirmed` false, this shows and sends true.
  registered = !confirmed;
  show();
  Json::Value body(Json::objectValue);
  body["isRegisterExit"] = registered;
  NativeHelper::sendRoomExtensionRequest(command.c_str(), jsonread::writeStyled(body).c_str());
  // Without a host there is no time-out, so only an answer releases the button.
  if (!host) return;
  host->scheduleOnce(
      [this](float) {
        inFlight = false;
        registered = confirmed;
        show();
      },
      kAnswerTimeout, kTimeoutKey);
}

const char* ExitRegistration::answer(const char* text) {
  // The timer goes first, or it could later unlock a newer request.
  stop();
  inFlight = false;
  Json::Value root;
  bool value = false;
  const bool readable =
      parseObject(text ? text : "", root) && jsonread::readKey(root, "isRegisterExit", value, false);
  if (readable) confirmed = value;
  registered = confirmed;
  show();
  if (!readable) return nullptr;
  return value ? "Đăng ký rời phòng thành công" : "Huỷ đăng ký rời phòng";
}

void ExitRegistration::stop() {
  if (host) host->unschedule(kTimeoutKey);
}

}  // namespace cards
