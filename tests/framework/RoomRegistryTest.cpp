// The registry of the game rooms: entries by game type and the questions the framework
// asks about a layer.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"

namespace {

class RoomA : public GameBaseLayer {
 public:
  static engine::Scene* createScene(const std::string&) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<RoomA>());
    return scene;
  }
};
class RoomB : public GameBaseLayer {
 public:
  static engine::Scene* createScene(const std::string&) { return nullptr; }
};
class NotARoom : public GameBaseLayer {};

TEST(RoomRegistryTest, EntriesByGameTypeAnswerForTheirRoomsOnly) {
  RoomRegistry registry;
  registry.add(1, RoomEntry::of<RoomA>("a.ping", true, true));
  registry.add(3, RoomEntry::of<RoomB>("b.ping", false, false));
  EXPECT_EQ(registry.gameTypes(), (std::vector<int>{1, 3}));
  EXPECT_EQ(registry.createScene(5, "{}"), nullptr);
  EXPECT_EQ(registry.createScene(3, "{}"), nullptr);
  engine::Scene* scene = registry.createScene(1, "{}");
  ASSERT_NE(scene, nullptr);
  auto* a = dynamic_cast<GameBaseLayer*>(scene->getChildren().front());
  RoomB b;
  NotARoom other;
  EXPECT_EQ(registry.pingCommand(a), "a.ping");
  EXPECT_EQ(registry.pingCommand(&b), "b.ping");
  EXPECT_EQ(registry.pingCommand(&other), "");
  EXPECT_EQ(registry.pingCommand(nullptr), "");
  EXPECT_TRUE(registry.leavesServerInBackground(a));
  EXPECT_FALSE(registry.leavesServerInBackground(&b));
  EXPECT_FALSE(registry.leavesServerInBackground(&other));
  EXPECT_TRUE(registry.mayShowTaiXiuIcon(a));
  EXPECT_FALSE(registry.mayShowTaiXiuIcon(&b));
  EXPECT_TRUE(registry.mayShowTaiXiuIcon(&other));  // screens that are no room decide for themselves

  // A second entry for a type replaces the first.
  registry.add(3, RoomEntry::of<RoomB>("c.ping", true, true));
  EXPECT_EQ(registry.pingCommand(&b), "c.ping");
  registry.clear();
  EXPECT_EQ(registry.find(1), nullptr);
}

}  // namespace
