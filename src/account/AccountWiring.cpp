/*
 * Fills the slots through which the framework and the lobbies reach the account screens. The
 * factory slots hold functions that build a scene from a plain int game type, and the lobby slot
 * turns a screen value into a scene, going through the factory for the shop, cash-out, exchange
 * and information screens. Nothing is built during registration; the stored functions do that when
 * they are called.
 */
#include "account/AccountWiring.h"

#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/InformationScene.h"
#include "account/InviteFBFriendLayer.h"
#include "account/LeaderBoardScene.h"
#include "account/MessageBoxScene.h"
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
  factory.createInformationScene = [](int gameType) {
    return InformationScene::createScene(static_cast<GAME_TYPE>(gameType));
  };
  // The earlier handler is copied before the slot is overwritten, so the new one can still ask it.
  // Reading the slot from inside the lambda would make it call itself.
  const auto previous = factory.leavesCustomErrorsToPushedScreen;
  factory.leavesCustomErrorsToPushedScreen = [previous](GameBaseLayer* layer) {
    auto* cashOut = dynamic_cast<CashOutScene*>(layer);
    // A covered cash-out screen answers true at once; any other layer is left to the earlier
    // handler, and with none set the answer is false.
    return (cashOut && cashOut->isCovered()) || (previous && previous(layer));
  };
  factory.createMission = []() -> IJsonSerializable* { return new Mission(); };
  factory.completeMission = [](GameBaseLayer* layer, const char* text) {
    return completeMission(layer, text);
  };
  AddMoneyBoxLayer::setMissionOutOfDateMarker(markMissionsOutOfDate);
}

void registerAccountLobbySeams(lobbykit::LobbySeams& seams) {
  seams.createAccountScene = [](lobbykit::AccountScreen screen, int gameType) -> engine::Scene* {
    // The factory is fetched at each call, so a slot filled or replaced after this registration is
    // still the one used.
    const ScreenFactory& factory = screenFactory();
    // The screens other screens open too (the confirmation's detour, the events popup) stay
    // behind the factory, so a test's stand-in serves every way in.
    const auto open = [gameType](const std::function<engine::Scene*(int)>& slot) {
      // An empty slot gives a null scene instead of calling an empty std::function, which would
      // throw.
      return slot ? slot(gameType) : nullptr;
    };
    const auto type = static_cast<GAME_TYPE>(gameType);
    switch (screen) {
      case lobbykit::AccountScreen::SHOPPING:
        return open(factory.createShoppingScene);
      case lobbykit::AccountScreen::CASH_OUT:
        return open(factory.createCashOutScene);
      case lobbykit::AccountScreen::EXCHANGE:
        return open(factory.createExchangeScene);
      case lobbykit::AccountScreen::INFORMATION:
        return open(factory.createInformationScene);
      case lobbykit::AccountScreen::MISSION:
        return MissionScene::createScene(type);
      case lobbykit::AccountScreen::LEADER_BOARD:
        return LeaderBoardScene::createScene(type);
      case lobbykit::AccountScreen::MESSAGE_BOX:
        return MessageBoxScene::createScene(type);
    }
    // Reached only by a value that matches no case; the caller then gets null.
    return nullptr;
  };
  seams.createInviteFBFriendLayer = []() -> engine::Node* { return InviteFBFriendLayer::create(); };
}

}  // namespace account
