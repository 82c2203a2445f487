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
  factory.createCashOutScene = [](int gameType) {
    return CashOutScene::createScene(static_cast<GAME_TYPE>(gameType));
  };
  factory.createExchangeScene = [](int gameType) {
    return ExchangeScene::createScene(static_cast<GAME_TYPE>(gameType));
  };
  const auto previous = factory.leavesCustomErrorsToPushedScreen;
  factory.leavesCustomErrorsToPushedScreen = [previous](GameBaseLayer* layer) {
    auto* cashOut = dynamic_cast<CashOutScene*>(layer);
    return (cashOut && cashOut->isCovered()) || (previous && previous(layer));
  };
}

}  // namespace account
