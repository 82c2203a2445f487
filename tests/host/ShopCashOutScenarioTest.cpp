// The scripted money screens: from the lobby the demo account opens the shop, submits a
// prepaid card and opens an SMS dialog, cashes out a phone card with its one-time password,
// returns to the lobby from the success popup, and exchanges Zubo for chips after the
// confirmation. Every screen is snapshotted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/JsonRead.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace {

using testing::HasSubstr;

class ShopCashOutScenarioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lobby's cash-out and exchange buttons open the account screens of the factory.
    lobbykit::LobbySeams seams;
    seams.createAccountScene = [](lobbykit::AccountScreen screen, int gameType) -> engine::Scene* {
      const ScreenFactory& factory = screenFactory();
      switch (screen) {
        case lobbykit::AccountScreen::CASH_OUT:
          return factory.createCashOutScene ? factory.createCashOutScene(gameType) : nullptr;
        case lobbykit::AccountScreen::EXCHANGE:
          return factory.createExchangeScene ? factory.createExchangeScene(gameType) : nullptr;
        default:
          return nullptr;
      }
    };
    lobbykit::setLobbySeams(seams);
  }
  void TearDown() override {
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    testsupport::EngineHarness::resetEngine();
  }

  // The parsed parameters of every zone command of that name.
  static std::vector<Json::Value> sent(const platform::RecordingJavaBridge& bridge, const std::string& name) {
    std::vector<Json::Value> out;
    for (const auto& call : bridge.callsTo("sendZoneExtensionRequest")) {
      if (call.arg(0) != name) continue;
      Json::Value body;
      EXPECT_TRUE(jsonread::parse(call.arg(1), body)) << call.arg(1);
      out.push_back(body);
    }
    return out;
  }
};

TEST_F(ShopCashOutScenarioTest, TheDemoAccountTopsUpCashesOutAndExchanges) {
  const std::string path = host::findScenario("shop_cashout.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  const std::string snapshots = testing::TempDir() + "/scenario-shop_cashout";
  std::filesystem::remove_all(snapshots);
  std::filesystem::create_directories(snapshots);
  host::HostOptions options;
  options.apiAddress = "127.0.0.42";
  options.snapshotDir = snapshots;
  host::Host h(scenario, options);
  host::LibraryLink link(h);

  const int code = h.run();
  const std::string trace = h.traceText();
  EXPECT_EQ(code, 0) << trace;
  for (const char* screen : {"ShoppingScene", "CashOutScene", "CashOutConfirmScene", "ExchangeScene"}) {
    EXPECT_THAT(trace, HasSubstr(std::string("(") + screen + ")")) << screen;
  }
  EXPECT_THAT(trace, HasSubstr("expected screen ExchangeScene: reached"));
  EXPECT_THAT(trace, HasSubstr("expected text \"Bạn đã đổi thành công 100 Zubo lấy 25.000 chip.\": shown"));

  // The commands the account sent, with their parameters.
  const platform::RecordingJavaBridge& bridge = link.bridge();
  Json::Value card;
  card["provider"] = 1;  // the page after Viettel
  card["serial"] = "10001234567";
  card["code"] = "912345678901";
  EXPECT_THAT(sent(bridge, "zone.submitPrepaidCard"), testing::ElementsAre(card));
  Json::Value cashOut;
  cashOut["otp"] = "482913";
  cashOut["type"] = 0;
  cashOut["provider"] = 0;
  cashOut["cardId"] = 22;
  EXPECT_THAT(sent(bridge, "zone.requestCashOutCard"), testing::ElementsAre(cashOut));
  Json::Value exchange;
  exchange["id"] = 41;
  EXPECT_THAT(sent(bridge, "zone.requestExchange"), testing::ElementsAre(exchange));
  EXPECT_EQ(bridge.countOf("loadImageFromUrl"), 1u);

  // Each screen was drawn.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots))
    files.push_back(entry.path().filename());
  for (const char* label : {"shop-prepaid", "shop-topped-up", "shop-sms", "cashout", "cashout-confirm",
                            "cashout-success", "exchange", "exchange-confirm"}) {
    const std::string name = std::string("-") + label + ".svg";
    bool found = false;
    for (const std::string& file : files) found = found || file.find(name) != std::string::npos;
    EXPECT_TRUE(found) << label;
  }
}

}  // namespace
