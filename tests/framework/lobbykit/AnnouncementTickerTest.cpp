// The announcement ticker on a made-up lobby: each item once at 100 points a second, a list
// that is missing keeps the text, fresh announcements run on entry and stale ones are asked
// for again.
#include <gtest/gtest.h>

#include "core/GameEventId.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/lobbykit/KitLobbyFixture.h"

namespace kittest {
namespace {

TEST_F(LobbyKitTest, TickerRunsTheAnnouncementsOnceEachAtAHundredPointsASecond) {
  KitLobby* kit = openLobby();
  const std::string announcements =
      R"({"scheduleTime":300,"listAnnoucements":[{"content":"Chào mừng"},{"content":"Khuyến mãi","priority":2}]})";
  send(GAME_EVENT_ANNOUNCEMENT, announcements);
  send(GAME_EVENT_ANNOUNCEMENT, announcements);
  harness.step();
  engine::Label* label = kit->frame.ticker().getLabel();
  EXPECT_EQ(label->getString(), "Chào mừng     Khuyến mãi     ");
  const float start = kit->frame.ticker().getBar()->getContentSize().width;
  EXPECT_FLOAT_EQ(label->getPositionX(), start);
  const float distance = label->getContentSize().width + harness.director()->getWinSize().width;
  harness.advance(1.f);
  EXPECT_NEAR(label->getPositionX(), start - 100.f, 2.f);
  harness.advance(distance / 100.f - 1.f + 0.05f);
  EXPECT_NEAR(label->getPositionX(), start, 10.f);
  // A list that is missing leaves the ticker's text.
  send(GAME_EVENT_ANNOUNCEMENT, R"({"scheduleTime":300})");
  harness.step();
  EXPECT_EQ(label->getString(), "Chào mừng     Khuyến mãi     ");
}

TEST_F(LobbyKitTest, FreshAnnouncementsStartTheTickerOnEntryAndStaleOnesAreAskedAgain) {
  openLobby();
  send(GAME_EVENT_ANNOUNCEMENT, R"({"scheduleTime":0,"listAnnoucements":[{"content":"A"}]})");
  harness.step();
  bridge.clearCalls();
  reopenLobby();
  EXPECT_EQ(commands("zone.getAnnoucements").size(), 1u);
  send(GAME_EVENT_ANNOUNCEMENT, R"({"scheduleTime":300,"listAnnoucements":[{"content":"B"}]})");
  harness.step();
  bridge.clearCalls();
  KitLobby* kit = reopenLobby();
  EXPECT_TRUE(commands("zone.getAnnoucements").empty());
  EXPECT_EQ(kit->frame.ticker().getLabel()->getString(), "B     ");
}

}  // namespace
}  // namespace kittest
