#pragma once
// The game-event bus: every event the Java part relays (and the few the client raises
// itself) becomes one engine custom event "GLOBAL_GAME_EVENT", or waits in a queue while
// the screen is changing or the app is in the background.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEventId.h"

namespace engine {
class Image;
}
class DeviceInfo;

// The user data of every "GLOBAL_GAME_EVENT". The text is the bus's copy, valid while the
// listeners run; null when the event carries none.
struct GameEventData {
  int eventId = 0;
  const char* text = nullptr;
};

class CommonFunction {
 public:
  static const char* const GLOBAL_GAME_EVENT;

  // Dispatches the event at once, or queues it while events are held. text may be null.
  static void SendBroadCastGameEvent(int eventId, const char* text);
  // true holds events from now on; false delivers the held ones in arrival order.
  static void SetEventReceiveState(bool pending);
  static bool isPending() { return _isPending; }
  static size_t pendingEventCount() { return _listPendingEvents.size(); }

  // Caches a downloaded picture under the name derived from its link and announces it
  // with event 80. A picture that did not decode, or a null link, leaves the cache as it
  // was and announces event 81 with the link.
  static void PushImageData(engine::Image* image, const char* url);

  // Parses the device description; a text that does not parse is dropped.
  static void updateDeviceInfo(const char* json);
  // Who keeps the parsed device description (the base screen installs itself at start-up).
  using DeviceInfoReceiver = std::function<void(DeviceInfo*)>;
  static void setDeviceInfoReceiver(DeviceInfoReceiver receiver);

  // Back to the state at load: events held, queue empty, no receiver.
  static void resetForTesting();

 private:
  struct PendingEvent {
    int eventId;
    std::optional<std::string> text;
  };
  static void dispatchNow(int eventId, const char* text);

  static bool _isPending;
  static std::vector<PendingEvent> _listPendingEvents;
};
