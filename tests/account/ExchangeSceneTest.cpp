// The exchange: the entry request, the grid, affordability, the confirmation and the
// exchange command.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/ExchangeScene.h"
#include "core/GameEventId.h"
#include "engine/Director.h"
#include "framework/MessageBoxLayer.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Runs the exchange screen against hand-built replies. A test holds the login state with balances
// and the confirmation setting, runs the scene, and sends a reply as the info event; the tiles
// come from that. A tap on a tile is then ignored, refused for lack of money, put to the player as
// a question, or sent at once when confirmation is off. While the question is open the screen
// remembers the chosen package, and the tests check that it is back to -1 after either answer.
std::string package(int id, int status, int fromType, uint64_t fromAmount, const std::string& from,
                    const std::string& to, int saleOff = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"status":)" + std::to_string(status) + R"(,"fromType":)" +
         std::to_string(fromType) + R"(,"fromAmount":)" + std::to_string(fromAmount) +
         R"(,"displayFromAmount":")" + from + R"(","toType":)" + std::to_string(1 - fromType) +
         R"(,"displayToAmount":")" + to + R"(","saleOff":)" + std::to_string(saleOff) +
         R"(,"displaySaleOff":"+5%","imageName":"chip_pack.png"})";
}

// Puts commas only between the packages, so an empty list gives a valid []. The status here
// belongs to the whole exchange, apart from each package's own status.
std::string reply(const std::vector<std::string>& packages, int status = 1) {
  std::string list;
  for (const std::string& p : packages) list += (list.empty() ? "" : ",") + p;
  return R"({"exchange":{"status":)" + std::to_string(status) + R"(,"listPackages":[)" + list + "]}}";
}

// Tile numbers in the tests follow from this order. Package 2 has status 0 and is dropped, so
// tiles 0 to 5 hold packages 1, 3, 4, 5, 6 and 7, and package 8 finds no place. Prices sit around
// the default balances of 5000 chips and 300 Zubo: 300 and 5000 can just be paid, 301 cannot.
const std::string kSeven =
    reply({package(1, 1, 1, 100, "100", "10.000"), package(2, 0, 1, 200, "200", "20.000"),
           package(3, 1, 1, 300, "300", "30.000", 5), package(4, -1, 1, 400, "400", "40.000"),
           package(5, 1, 1, 301, "301", "30.100"), package(6, 1, 0, 5000, "5.000", "50"),
           package(7, 1, 1, 10, "10", "1.000"), package(8, 1, 1, 10, "10", "1.000")});

class ExchangeSceneTest : public AccountTest {
 protected:
  ExchangeScene* openExchange(const std::string& text, bool confirm = true, uint64_t chips = 5000,
                              uint64_t zubo = 300) {
    holdLoginState(chips, zubo, "0912345678", confirm);
    run(ExchangeScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
    send(GAME_EVENT_EXCHANGE_INFO, text);
    return screenAs<ExchangeScene>();
  }
  MessageBoxLayer* popup() const {
    return dynamic_cast<MessageBoxLayer*>(currentScreen()->getChildByTag(TAG_POPUP_MESSAGE));
  }
};

TEST_F(ExchangeSceneTest, EveryEntryAsksForThePackages) {
  ExchangeScene* screen = openExchange(kSeven);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "ĐỔI CHIP");
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "ExchangeScene");
  EXPECT_FALSE(hasLoadingIndicator());
  // Entered again after a pushed screen: asked again.
  harness.director()->pushScene(StandInScreen::createScene());
  harness.step();
  harness.director()->popScene();
  harness.step();
  EXPECT_THAT(commands("zone.getExchangeInfo"), ElementsAre("", ""));
}

TEST_F(ExchangeSceneTest, SixShownPackagesFillTheGridRowByRow) {
  ExchangeScene* screen = openExchange(kSeven);
  const auto& tiles = screen->getTiles();
  ASSERT_EQ(tiles.size(), 6u);  // status 0 takes no place; the seventh shown is left out
  // Tags are positions in the reply's list, not package ids: 1 is missing for the dropped package,
  // and 7 for the one beyond the sixth tile.
  const std::vector<int> ids = {0, 2, 3, 4, 5, 6};
  const float width = harness.winSize().width;
  const float under = harness.winSize().height - screen->getBanner()->getContentSize().height;
  for (size_t k = 0; k < tiles.size(); ++k) {
    EXPECT_EQ(tiles[k]->getTag(), ids[k]);
    // k / 3 is an integer division and gives the row. With k = 4 the tile is in column 1 and row
    // 1: x is 1.5 * width / 3, the middle, and y is 0.5 * under / 2, a quarter of the height below
    // the banner.
    EXPECT_FLOAT_EQ(tiles[k]->getPositionX(), (k % 3 + 0.5f) * width / 3) << k;
    EXPECT_FLOAT_EQ(tiles[k]->getPositionY(), (1.5f - static_cast<float>(k / 3)) * under / 2) << k;
  }
  EXPECT_NE(harness.findByText("+5%"), nullptr);
  // A repeated reply makes no second set.
  send(GAME_EVENT_EXCHANGE_INFO, kSeven);
  EXPECT_EQ(screen->getTiles().size(), 6u);
}

TEST_F(ExchangeSceneTest, APackageAtExactlyTheBalanceIsAffordableAndConfirmed) {
  ExchangeScene* screen = openExchange(kSeven);
  tapNode(screen->getTiles()[3]);  // 301 Zubo for 300
  EXPECT_EQ(popupMessage(), "Bạn không đủ tiền để thực hiện giao dịch này");
  EXPECT_EQ(screen->getChosenIndex(), -1);
  screen->closeShowingPopUp();
  tapNode(screen->getTiles()[1]);  // 300 Zubo for 300
  // The index is again the list position: 2 stands for package 3, whose id goes into the command.
  EXPECT_EQ(screen->getChosenIndex(), 2);
  EXPECT_EQ(popupTitle(), "Đổi Chip");
  EXPECT_EQ(popupMessage(), "Bạn có muốn đổi 300 Zubo lấy 30.000 chip không?");
  EXPECT_TRUE(commands("zone.requestExchange").empty());
  harness.advance(0.6f);
  tapNode(popup()->getOkButton());
  harness.step();
  Json::Value expected;
  expected["id"] = 3;
  EXPECT_EQ(sentJson("zone.requestExchange"), expected);
  EXPECT_TRUE(hasLoadingIndicator());
  EXPECT_EQ(screen->getChosenIndex(), -1);
  send(GAME_EVENT_EXCHANGE_SUCCESS, "Đổi thành công");
  EXPECT_EQ(popupMessage(), "Đổi thành công");
}

TEST_F(ExchangeSceneTest, DecliningSendsNothingAndAnotherPackageCanBeExchanged) {
  ExchangeScene* screen = openExchange(kSeven);
  tapNode(screen->getTiles()[0]);
  harness.advance(0.6f);
  tapNode(popup()->getCancelButton());
  harness.step();
  EXPECT_EQ(screen->getChosenIndex(), -1);
  EXPECT_TRUE(commands("zone.requestExchange").empty());
  tapNode(screen->getTiles()[5]);
  harness.advance(0.6f);
  tapNode(popup()->getOkButton());
  harness.step();
  Json::Value expected;
  expected["id"] = 7;
  EXPECT_EQ(sentJson("zone.requestExchange"), expected);
}

TEST_F(ExchangeSceneTest, ChipPackagesArePaidWithChipsAndNamedSo) {
  ExchangeScene* screen = openExchange(kSeven, true, 5000);
  tapNode(screen->getTiles()[4]);
  EXPECT_EQ(popupMessage(), "Bạn có muốn đổi 5.000 chip lấy 50 Zubo không?");
  bool chipIcon = false;
  for (engine::Node* node : screen->getTiles()[4]->getChildren()) {
    for (engine::Node* child : node->getChildren())
      chipIcon = chipIcon || child->getName() == "icon_chip.png";
  }
  EXPECT_TRUE(chipIcon);
}

TEST_F(ExchangeSceneTest, WithoutConfirmationThePackageIsExchangedAtOnce) {
  ExchangeScene* screen = openExchange(kSeven, false);
  tapNode(screen->getTiles()[0]);
  Json::Value expected;
  expected["id"] = 1;
  EXPECT_EQ(sentJson("zone.requestExchange"), expected);
}

TEST_F(ExchangeSceneTest, APackageOfStatusMinusOneIsShownButDoesNotReact) {
  ExchangeScene* screen = openExchange(kSeven);
  // Package 4 costs 400 against a balance of 300, yet no refusal may appear, so the status has to
  // be looked at before the money.
  tapNode(screen->getTiles()[2]);
  EXPECT_EQ(popupMessage(), "");
  EXPECT_EQ(screen->getChosenIndex(), -1);
}

TEST_F(ExchangeSceneTest, RepliesWithoutActivePackagesLeaveTheScreenEmpty) {
  EXPECT_TRUE(openExchange("{}")->getTiles().empty());
  // The package itself is active; status 0 of the whole exchange is enough to keep it off the
  // screen.
  EXPECT_TRUE(openExchange(reply({package(1, 1, 1, 1, "1", "1")}, 0))->getTiles().empty());
  EXPECT_EQ(popupMessage(), "");
}

TEST_F(ExchangeSceneTest, AnUnreadableReplyLogsThePlayerOut) {
  // Three ways to fail: no JSON at all, a status of the wrong type, and valid JSON that is no
  // object.
  for (const char* text : {"nope", R"({"exchange":{"status":"one"}})", "7"}) {
    openExchange(text);
    EXPECT_EQ(popupMessage(), "Có lỗi xảy ra") << text;
  }
}

}  // namespace
}  // namespace accounttest
