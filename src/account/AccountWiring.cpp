#include "account/AccountWiring.h"

#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/InviteFBFriendLayer.h"
#include "account/Mission.h"
#include "account/MissionComplete.h"
#include "account/MissionScene.h"
#include "account/ShoppingScene.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/widgets/AddMoneyBoxLayer.h"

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
  factory.createMission = []() -> IJsonSerializable* { return new Mission(); };
  factory.completeMission = [](GameBaseLayer* layer, const char* text) {
    return completeMission(layer, text);
  };
  AddMoneyBoxLayer::setMissionOutOfDateMarker(markMissionsOutOfDate);
}

void registerAccountLobbySeams(lobbykit::LobbySeams& seams) {
  const auto previous = seams.createAccountScene;
  seams.createAccountScene = [previous](lobbykit::AccountScreen screen, int gameType) -> engine::Scene* {
    const ScreenFactory& factory = screenFactory();
    const auto open = [gameType](const std::function<engine::Scene*(int)>& slot) {
      return slot ? slot(gameType) : nullptr;
    };
    switch (screen) {
      case lobbykit::AccountScreen::CASH_OUT:
        return open(factory.createCashOutScene);
      case lobbykit::AccountScreen::EXCHANGE:
        return open(factory.createExchangeScene);
      case lobbykit::AccountScreen::INFORMATION:
        return open(factory.createInformationScene);
      case lobbykit::AccountScreen::MISSION:
        return MissionScene::createScene(static_cast<GAME_TYPE>(gameType));
      default:
        return previous ? previous(screen, gameType) : nullptr;
    }
  };
  seams.createInviteFBFriendLayer = []() -> engine::Node* { return InviteFBFriendLayer::create(); };
}

}  // namespace account
