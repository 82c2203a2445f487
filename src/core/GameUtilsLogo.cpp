/*
 * Builds a game's logo: one finished picture for GAME_TYPE_NONE, otherwise a background with the
 * scaled title as its child. Without a title the background stands alone; without a background the
 * result is null.
 */
#include "core/GameUtils.h"
#include "engine/Sprite.h"

engine::Sprite* GameUtils::createGameLogo(GAME_TYPE type) {
  if (type == GAME_TYPE_NONE) return engine::Sprite::createWithSpriteFrameName("img_game_logo.png");
  engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("img_logo_bg.png");
  if (background == nullptr) return nullptr;
  const char* textName = getGameLogoTextName(type);
  if (textName[0] != '\0') {
    if (engine::Sprite* text = engine::Sprite::createWithSpriteFrameName(textName)) {
      const engine::Size& size = background->getContentSize();
      text->setScale(0.8f);
      text->setPosition(0.5f * size.width, 0.2f * size.height);
      background->addChild(text);
    }
  }
  return background;
}
