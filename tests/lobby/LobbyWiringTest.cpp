// The announcement record and the wiring of the entry and lobby screens.
#include <gtest/gtest.h>

#include <json/json.h>

#include "core/AppLifecycle.h"
#include "engine/Clock.h"
#include "framework/ScreenFactory.h"
#include "lobby/Annoucement.h"
#include "lobby/LoadingScene.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyWiring.h"
#include "lobby/LoginScene.h"

namespace lobbytest {
namespace {

Json::Value parse(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errors;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &errors)) << text;
  return v;
}

TEST(AnnoucementTest, ReadsItsItemsAndLifetime) {
  engine::WallClock::setNowForTesting(1700000000);
  struct Case {
    const char* json;
    size_t items;
    uint64_t scheduleTime;
    bool outOfDate;
  } cases[] = {
      {R"({"listAnnoucements":[{"content":"A","priority":3},{"content":"B"}]})", 2, 300, false},
      {R"({"scheduleTime":0,"listAnnoucements":[{"content":"A"}]})", 1, 0, true},
      {R"({"scheduleTime":60,"listAnnoucements":"not a list"})", 0, 60, false},
      {R"({"listAnnoucements":null})", 0, 300, false},
  };
  for (const Case& c : cases) {
    Annoucement record;
    Json::Value root = parse(c.json);
    record.Deserialize(root);
    EXPECT_EQ(record.getListItems().size(), c.items) << c.json;
    EXPECT_EQ(record.getScheduleTime(), c.scheduleTime) << c.json;
    EXPECT_EQ(record.isOutOfDate(), c.outOfDate) << c.json;
  }
  Annoucement record;
  Json::Value root = parse(R"({"listAnnoucements":[{"content":"Xin chào","priority":3}]})");
  record.Deserialize(root);
  EXPECT_EQ(record.getListItems()[0]->getContent(), "Xin chào");
  engine::WallClock::setNowForTesting(1700000000 + 300);
  EXPECT_TRUE(record.isOutOfDate());
}

class LobbyWiringTest : public LobbyTest {};

TEST_F(LobbyWiringTest, FirstSceneIsTheLoadingScreenAndTheFactoryMakesTheScreens) {
  ScreenFactory factory;
  AppLifecycleScreens screens;
  lobby::installLobbyScreens(factory, screens);
  ASSERT_TRUE(screens.createFirstScene);
  run(screens.createFirstScene());
  EXPECT_NE(screenAs<LoadingScene>(), nullptr);
  run(factory.createLoginScene(false));
  ASSERT_NE(screenAs<LoginScene>(), nullptr);
  EXPECT_FALSE(screens.isLobby(currentScreen()));
  holdLoginState();
  run(factory.createLobbyScene(1));
  ASSERT_NE(screenAs<LobbyScene>(), nullptr);
  EXPECT_EQ(screenAs<LobbyScene>()->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  EXPECT_TRUE(screens.isLobby(currentScreen()));
  IJsonSerializable* record = factory.createAnnoucement();
  EXPECT_NE(dynamic_cast<Annoucement*>(record), nullptr);
  delete record;
}

}  // namespace
}  // namespace lobbytest
