#include "OverlayFixture.h"

#include <filesystem>

#include "core/GlobalConstant.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "games/maubinh/CommonConstant.h"
#include "support/ScreenTestState.h"

namespace mboverlay {

namespace {

// Every picture the overlay and the stand-in room use, at fixed sizes.
std::string catalogue() {
  std::string frames;
  // Each card entry ends with a comma, so the fixed entries that follow must stay last and end
  // without one to keep the JSON valid.
  for (int id = 0; id < 52; ++id) frames += "\"card_" + std::to_string(id) + ".png\": [100, 140],";
  frames += R"("btn_mb_correct.png": [60, 60], "btn_mb_wrong.png": [60, 60], "btn_mb_swap.png": [70, 70],)"
            R"("mb_card_set_bg.png": [160, 40], "mb_cardset_bg.png": [276, 527], "mb_line.png": [260, 2],)"
            R"("btn_mb_selected.png": [138, 56], "btn_mb_unselected.png": [138, 56],)"
            R"("btn_title_blue.png": [200, 70], "img_sign.png": [30, 30], "btn_start.png": [160, 60])";
  return "{\"frames\": {" + frames + "}}";
}

}  // namespace

std::string privateCardsJson(const std::string& cards, bool deal) {
  mbcards::Deck deck;
  std::string list;
  // Only the ids go into the text, joined as {"id":a},{"id":b}; an empty card string gives an
  // empty array.
  for (const Card* card : deck.list(cards))
    list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
  return "{\"privateCards\":[" + list + "],\"isInitCard\":" + (deal ? "true" : "false") + "}";
}

std::string snapshotPath(const std::string& fileName) {
  const char* dir = std::getenv("GC_SNAPSHOT_DIR");
  // An unset or empty variable falls back to the snapshots folder under the working directory.
  const std::filesystem::path folder =
      dir && dir[0] ? std::filesystem::path(dir) : std::filesystem::current_path() / "snapshots";
  std::filesystem::create_directories(folder);
  return (folder / fileName).string();
}

RoomStandIn* RoomStandIn::create() {
  return engine::Node::createNode<RoomStandIn>();
}

bool RoomStandIn::init() {
  if (!engine::Layer::init()) return false;
  button = engine::Sprite::createWithSpriteFrameName("btn_start.png");
  button->setPosition(640.f, 40.f);
  addChild(button);
  touches_.add(button);
  touches_.listenOn(this, [this](engine::Node*) { ++clicks; });
  return true;
}

void OverlayTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(10.f, 10.f));
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  // The catalogue must be loaded before the room is created, because the room's init builds its
  // button from btn_start.png.
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(catalogue()));
  // Kept so that TearDown can put the global flag back for later tests.
  soundWasOn_ = GlobalConstant::isSoundOn;
  GlobalConstant::isSoundOn = true;
  engine::Scene* scene = engine::Scene::create();
  room = RoomStandIn::create();
  scene->addChild(room);
  harness.runScene(scene);
  harness.step();
}

void OverlayTest::TearDown() {
  GlobalConstant::isSoundOn = soundWasOn_;
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  testsupport::endScreenTest();
}

MauBinh::MBPlayingLayer* OverlayTest::open(const std::string& cards) {
  EXPECT_TRUE(hand.reSynchronize(privateCardsJson(cards, true)));
  overlay = MauBinh::MBPlayingLayer::create(&hand);
  // The higher z-order draws the overlay above the room's own button.
  if (overlay) room->addChild(overlay, 2);
  harness.step();
  return overlay;
}

std::string OverlayTest::order() const {
  return mbcards::names(overlay->getListAllCards());
}

// The parameter is a row number and hides the fixture's member of the same name.
std::string OverlayTest::row(int hand) const {
  return mbcards::names(MauBinh::CommonConstant::getListCardsOnHands(overlay->getListAllCards(), hand));
}

std::string OverlayTest::title(int hand) const {
  const engine::Label* name = overlay->getCardSetTitle(hand)->getNameLabel();
  return name->isVisible() ? name->getString() : std::string();
}

// Any third picture fails the test here instead of passing as a correct row.
bool OverlayTest::wrong(int hand) const {
  const std::string frame = overlay->getRowMark(hand)->getSpriteFrameName();
  EXPECT_TRUE(frame == "btn_mb_wrong.png" || frame == "btn_mb_correct.png") << frame;
  return frame == "btn_mb_wrong.png";
}

// The text is checked even while the label is hidden.
bool OverlayTest::warningShown() const {
  EXPECT_EQ(overlay->getWarningLabel()->getString(), "Binh Lủng");
  return overlay->getWarningLabel()->isVisible();
}

// Card positions are local to the overlay, while the harness drags between world points.
engine::Vec2 OverlayTest::place(int index) const {
  return overlay->convertToWorldSpace(overlay->getCardSpritePos(index));
}

void OverlayTest::dragCard(int from, int to) {
  harness.drag(place(from), place(to));
  settle();
}

void OverlayTest::tapAndSettle(const engine::Node* node) {
  harness.tapNode(node);
  settle();
}

}  // namespace mboverlay
