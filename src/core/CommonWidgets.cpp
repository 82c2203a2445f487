/*
 * Builds a few ready-made interface nodes from sprite frames: a bobbing marker and a prepaid-card
 * tile. One table, reached through a bounds-checked lookup, maps a network to its pictures, and
 * both the public name getters and the tile builder draw on it. The tile is assembled from the
 * button outwards: logo and value first, then a price strip that carries its own label and icon.
 * The sprites are looked up by frame name, so the atlases holding them must be loaded before these
 * calls.
 */
#include "core/CommonWidgets.h"

#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

struct ProviderPictures {
  const char* background;
  const char* selectedBackground;
  const char* logo;
};

// By CARD_PROVIDER. The Vina selected picture's name is spelt as the asset is.
constexpr ProviderPictures kProviders[] = {
    {"viettel_card_background.png", "viettel_card_background_selected.png", "provider_viettel_text.png"},
    {"vina_card_background.png", "vina_card_backgroudn_selected.png", "provider_vina_text.png"},
    {"mobi_card_background.png", "mobi_card_background_selected.png", "provider_mobi_text.png"},
};

// The provider can be a number cast from a record, so it may match no enumerator: 2 gives the last
// row, while 3 or -1 gives null. A new network needs a table row at its enum value and a higher
// bound here.
const ProviderPictures* picturesOf(CARD_PROVIDER provider) {
  const int index = static_cast<int>(provider);
  return index >= 0 && index < 3 ? &kProviders[index] : nullptr;
}

constexpr const char* kFont = "UTM FacebookR K&T.ttf";

}  // namespace

engine::Sprite* CommonWidgets::createActiveSignSprite() {
  engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName("img_sign.png");
  if (sign == nullptr) return nullptr;
  const float rise = sign->getContentSize().height / 2.0f;
  // The two moves cancel out, so the sign does not drift however long it runs: a picture 40 high
  // goes up 20 and down 20 every 0.4 s.
  sign->runAction(engine::RepeatForever::create(
      engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.2f, engine::Vec2(0, rise)),
                                             engine::MoveBy::create(0.2f, engine::Vec2(0, -rise)))));
  return sign;
}

const char* CommonWidgets::getProviderCardBackground(CARD_PROVIDER provider, bool selected) {
  const ProviderPictures* pictures = picturesOf(provider);
  if (pictures == nullptr) return "";
  return selected ? pictures->selectedBackground : pictures->background;
}

const char* CommonWidgets::getProviderLogo(CARD_PROVIDER provider) {
  const ProviderPictures* pictures = picturesOf(provider);
  return pictures == nullptr ? "" : pictures->logo;
}

engine::ui::Button* CommonWidgets::createPrepaidCardTile(CARD_PROVIDER provider,
                                                         const std::string& displayMoney,
                                                         uint64_t requireMoney) {
  using engine::Vec2;
  auto* button = engine::ui::Button::create(getProviderCardBackground(provider, false), "", "",
                                            engine::ui::TextureResType::PLIST);
  if (button == nullptr) return nullptr;
  const engine::Size size = button->getContentSize();

  if (engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName(getProviderLogo(provider))) {
    logo->setPosition(0.5f * size.width, 0.75f * size.height);
    button->addChild(logo);
  }
  engine::Label* value = engine::Label::createWithTTF(displayMoney, kFont, 54);
  value->setPosition(0.5f * size.width, 0.45f * size.height);
  button->addChild(value);

  // Without the strip picture the tile is still returned, showing logo and value but no price.
  auto* strip = engine::ui::Scale9Sprite::createWithSpriteFrameName("cashout_card_price.png");
  if (strip == nullptr) return button;
  // Only the width is stretched to the tile; the height stays that of the picture. The size is
  // read back after this, since the price is placed by it.
  strip->setContentSize(engine::Size(size.width, strip->getOriginalSize().height));
  const engine::Size stripSize = strip->getContentSize();
  strip->setPosition(0.5f * size.width, 0.5f * stripSize.height);
  button->addChild(strip);

  engine::Label* price =
      engine::Label::createWithTTF(GameUtils::convertMoneyToString(requireMoney), kFont, 36);
  price->setTextColor(engine::Color4B(59, 160, 234, 255));
  price->setPosition(0.45f * stripSize.width, 0.5f * stripSize.height);
  strip->addChild(price);
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("icon_zubo.png")) {
    icon->setScale(0.5f);
    icon->setAnchorPoint(Vec2(0.0f, 0.5f));  // its left edge 5 after the amount
    // Both nodes are children of the strip, so the label's box is already in the icon's
    // coordinates. The price must be positioned first: centred at 90 and 60 wide, it ends at 120
    // and the icon starts at 125.
    icon->setPosition(price->getBoundingBox().getMaxX() + 5.0f, price->getPositionY());
    strip->addChild(icon);
  }
  return button;
}
