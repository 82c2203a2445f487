#pragma once
// Small widgets several screens build the same way: the bobbing "act now" marker, the
// pictures of the prepaid-card networks and the prepaid-card tile of the cash-out screens.
#include <cstdint>
#include <string>

#include "core/GameTypes.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class CommonWidgets {
 public:
  // "img_sign.png" moving up by half its height in 0.2 s and back, for ever; null when
  // the picture is missing.
  static engine::Sprite* createActiveSignSprite();

  // File names of a network's pictures; "" for an unknown network.
  static const char* getProviderCardBackground(CARD_PROVIDER provider, bool selected);
  static const char* getProviderLogo(CARD_PROVIDER provider);

  // The tile of one prepaid card to cash out: the network's card background with its
  // logo, the card value, and a price strip with the required amount and the premium
  // currency icon. Provider is the network record (getProvider()), Item the card record
  // (getDisplayMoney(), getRequireMoney()). Null for a null record or a missing picture.
  template <typename Provider, typename Item>
  static engine::ui::Button* createPrepaidCard(const Provider* provider, const Item* item) {
    if (provider == nullptr || item == nullptr) return nullptr;
    return createPrepaidCardTile(static_cast<CARD_PROVIDER>(provider->getProvider()), item->getDisplayMoney(),
                                 item->getRequireMoney());
  }
  static engine::ui::Button* createPrepaidCardTile(CARD_PROVIDER provider, const std::string& displayMoney,
                                                   uint64_t requireMoney);
};
