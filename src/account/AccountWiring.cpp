#include "account/AccountWiring.h"

#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/ShoppingScene.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"

namespace account {

namespace {

// The account screens that the lobbies' buttons and the events popup open.
engine::Scene* createLobbyAccountScene(lobbykit::AccountScreen screen, int gameType) {
  const ScreenFactory& factory = screenFactory();
  const std::function<engine::Scene*(int)>* slot = nullptr;
  switch (screen) {
    case lobbykit::AccountScreen::CASH_OUT:
      slot = &factory.createCashOutScene;
      break;
    case lobbykit::AccountScreen::EXCHANGE:
      slot = &factory.createExchangeScene;
      break;
    case lobbykit::AccountScreen::INFORMATION:
      slot = &factory.createInformationScene;
      break;
    default:
      break;
  }
  return slot && *slot ? (*slot)(gameType) : nullptr;
}

}  // namespace

void registerAccountScreens(ScreenFactory& factory) {
  lobbykit::lobbySeams().createAccountScene = createLobbyAccountScene;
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
