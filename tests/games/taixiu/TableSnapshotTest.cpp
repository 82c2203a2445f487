// Pictures of the Tài Xỉu table, to look at: open for bets with my chips on TÀI, and the
// final picture of a result.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"

namespace taixiutest {
namespace {

class TableSnapshotTest : public TableTest {
 protected:
  // The name "open" gives taixiu_table_open.svg in gtest's temporary folder. The test checks that
  // the picture is written, not what it shows.
  void write(const std::string& name) {
    const std::string path = ::testing::TempDir() + "taixiu_table_" + name + ".svg";
    EXPECT_TRUE(harness.writeSnapshot(path)) << path;
  }
  // Two boxes that share more than an edge.
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons let neighbours touch: boxes from 0 to 10 and from 10 to 20 do not
    // overlap, because 10 < 10 is false.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
  }
  // A bounding box is in its parent's space, so two opposite corners are converted through the
  // parent before boxes of different parents can be compared. This holds while the ancestors move,
  // scale or mirror but do not turn the node by an odd angle.
  static engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent) return box;
    const engine::Vec2 low = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    // A mirrored ancestor swaps the corners: x values of 50 and 20 still give a box at 20 that is
    // 30 wide.
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
  }
};

TEST_F(TableSnapshotTest, OpenForBetsAndAResultKeepTheirPartsApart) {
  RecordSpec spec;
  spec.history = {1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0};
  spec.bettingPort = TAI_XIU_PORT_TAI;
  // 6600 is 100 + 500 + 1000 + 5000, each default price once.
  spec.bettingValue = 6600;
  openTable(spec);
  harness.advance(1.f);
  write("open");

  std::vector<std::pair<std::string, const engine::Node*>> parts = {
      {"tai half", table->getHalfTable(TAI_XIU_PORT_TAI)},
      {"xiu half", table->getHalfTable(TAI_XIU_PORT_XIU)},
      {"history", table->getHistoryBar()},
      {"avatar", table->getPlayerInfo()},
      {"double", table->getDoubleButton()},
      {"withdraw", table->getWithdrawButton()},
      {"icon", table->getInnerIcon()}};
  for (size_t i = 0; i < table->getPriceButtons().size(); ++i)
    parts.emplace_back("price " + std::to_string(i), table->getPriceButtons()[i]);
  for (size_t i = 0; i < parts.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a part with itself.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // Tied to the order of the list above: the two halves must stay its first entries.
      if (i == 0 && j == 1) continue;  // the halves meet on the seam
      EXPECT_FALSE(overlap(worldBox(parts[i].second), worldBox(parts[j].second)))
          << parts[i].first << " / " << parts[j].first;
    }
  }

  // Keeps the history and my bet of the open game, and reaches the same table through the same
  // event. The countdown stands at 10 of 15, so the result is already 5 seconds old when it
  // arrives.
  RecordSpec result = spec;
  result.state = 3;
  result.countDownTime = 10;
  result.maxTime = 15;
  result.results = {4, 5, 6};
  sendRecord(106, result);
  harness.step();
  write("result");
}

}  // namespace
}  // namespace taixiutest
