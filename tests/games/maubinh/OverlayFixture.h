// A booted engine with a stand-in room on screen and the arrangement overlay of a dealt hand
// over it: pictures of fixed sizes (a card 100 x 140, so the grid is 500 x 420 with its
// lower-left corner at (195, 150) on the 1280 x 720 window), the recording Java bridge, and
// helpers that drag cards and read the rows as card text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Cards.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"
#include "games/maubinh/MBPlayingLayer.h"
#include "games/maubinh/PrivateCardManager.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace mboverlay {

// The private-cards document of these cards ("AS 10H ...").
std::string privateCardsJson(const std::string& cards, bool deal);
// Where a test writes its pictures: $GC_SNAPSHOT_DIR, else ./snapshots.
std::string snapshotPath(const std::string& fileName);

// The room under the overlay: one button of its own that counts its taps.
class RoomStandIn : public engine::Layer {
 public:
  static RoomStandIn* create();
  const char* typeName() const override { return "RoomStandIn"; }
  engine::Sprite* button = nullptr;
  int clicks = 0;

 protected:
  bool init() override;

 private:
  widgets::TouchList touches_;
};

class OverlayTest : public ::testing::Test {
 protected:
  static constexpr float kCardWidth = 100.f;
  static constexpr float kCardHeight = 140.f;
  static constexpr float kLeft = 195.f;    // (1280 - 5 x 100) / 4
  static constexpr float kBottom = 150.f;  // (720 - 3 x 140) / 2

  void SetUp() override;
  void TearDown() override;

  // Deals the cards to the hand and opens the overlay over the room.
  MauBinh::MBPlayingLayer* open(const std::string& cards);
  // The arrangement as card text, and one row of it.
  std::string order() const;
  std::string row(int hand) const;
  // The name the row's plate shows, "" when hidden.
  std::string title(int hand) const;
  // Whether the row's mark shows the wrong picture.
  bool wrong(int hand) const;
  bool warningShown() const;
  engine::Vec2 place(int index) const;
  // Drags the card at place `from` to the centre of place `to` and lets the moves end.
  void dragCard(int from, int to);
  // Taps a node and lets the moves it starts end.
  void tapAndSettle(const engine::Node* node);
  void settle() { harness.advance(MauBinh::MBPlayingLayer::MOVE_DURATION); }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  MauBinh::PrivateCardManager hand;
  RoomStandIn* room = nullptr;
  MauBinh::MBPlayingLayer* overlay = nullptr;

 private:
  bool soundWasOn_ = false;
};

}  // namespace mboverlay
