#include "account/AccountWiring.h"

#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/InformationScene.h"
#include "account/LeaderBoardScene.h"
#include "account/MessageBoxScene.h"
#include "account/ShoppingScene.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"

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
  registerProfileAndMailScreens(factory);
}

void registerProfileAndMailScreens(ScreenFactory& factory) {
  // A stand-in installed before (a test's) stays.
  if (!factory.createInformationScene) {
    factory.createInformationScene = [](int gameType) {
      return InformationScene::createScene(static_cast<GAME_TYPE>(gameType));
    };
  }
  // The lobby's avatar, leaderboard and mail buttons; the other screens stay with whoever
  // filled the slot before (the cash-out and exchange screens of the factory when nobody did).
  lobbykit::LobbySeams seams = lobbykit::lobbySeams();
  const auto others = seams.createAccountScene;
  seams.createAccountScene = [others](lobbykit::AccountScreen screen, int gameType) -> engine::Scene* {
    const auto type = static_cast<GAME_TYPE>(gameType);
    switch (screen) {
      case lobbykit::AccountScreen::INFORMATION:
        return screenFactory().createInformationScene ? screenFactory().createInformationScene(gameType)
                                                      : nullptr;
      case lobbykit::AccountScreen::LEADER_BOARD:
        return LeaderBoardScene::createScene(type);
      case lobbykit::AccountScreen::MESSAGE_BOX:
        return MessageBoxScene::createScene(type);
      default:
        break;
    }
    if (others) return others(screen, gameType);
    // Nobody else fills the slot: the money screens behind the factory.
    const ScreenFactory& factory = screenFactory();
    if (screen == lobbykit::AccountScreen::CASH_OUT && factory.createCashOutScene)
      return factory.createCashOutScene(gameType);
    if (screen == lobbykit::AccountScreen::EXCHANGE && factory.createExchangeScene)
      return factory.createExchangeScene(gameType);
    return nullptr;
  };
  lobbykit::setLobbySeams(seams);
}

}  // namespace account
