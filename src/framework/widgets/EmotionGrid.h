#pragma once
// Where the emotions of the chat panel sit in their scrolled grid: as many columns of
// cells (5 apart) as the width holds, the spare width shared between the columns, rows
// 5 apart from the top of the content.
#include "engine/Types.h"

namespace widgets {

struct EmotionGrid {
  static constexpr int kEmotionCount = 54;
  static constexpr float kGap = 5.f;

  int columns = 1;
  int rows = 0;
  float spacing = 0.f;  // horizontal, per column
  engine::Size cell;
  engine::Size content;

  // A width that fits no cell still gets one column.
  static EmotionGrid layout(float width, const engine::Size& cell, int count = kEmotionCount);
  // The centre of emotion i in the content.
  engine::Vec2 positionOf(int index) const;
};

}  // namespace widgets
