#include "account/AccountWiring.h"

#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/ShoppingScene.h"
#include "framework/ScreenFactory.h"

namespace account {

void registerAccountScreens(ScreenFactory& factory) {
  factory.createShoppingScene = [](int gameType) {
    return ShoppingScene::createScene(static_cast<GAME_TYPE>(gameType));
  };
}

}  // namespace account
