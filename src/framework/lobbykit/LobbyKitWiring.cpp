/*
 * Fills two slots of the screen factory: one makes a new announcement record at each call, the
 * other finds the events popup by its tag and passes on whether a picture loaded, doing nothing
 * without a popup.
 */
#include "framework/lobbykit/LobbyKitWiring.h"

#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/Annoucement.h"
#include "framework/lobbykit/EventBoxLayer.h"

namespace lobbykit {

void installLobbyKit(ScreenFactory& factory) {
  factory.createAnnoucement = []() -> IJsonSerializable* { return new Annoucement(); };
  factory.forwardImageToEventBox = [](GameBaseLayer* layer, const char* url, bool loaded) {
    auto* box = dynamic_cast<EventBoxLayer*>(layer ? layer->getChildByTag(TAG_EVENT_BOX) : nullptr);
    if (!box) return;
    if (loaded) {
      box->onSuccessLoadImage(url);
    } else {
      box->onFailLoadImage(url);
    }
  };
}

}  // namespace lobbykit
