/*
 * Computes the grid once from width and cell size, then derives each centre from the index alone.
 */
#include "framework/widgets/EmotionGrid.h"

#include <cmath>

namespace widgets {

// Width 640 with cells of 120 by 120 gives 5 columns, spacing 8, 11 rows and height 1375; index 7
// is then centred at (320, 1187.5).
EmotionGrid EmotionGrid::layout(float width, const engine::Size& cell, int count) {
  EmotionGrid grid;
  grid.cell = cell;
  const float step = cell.width + kGap;
  const int fitting = step > 0.f ? static_cast<int>(std::floor(width / step)) : 0;
  grid.columns = fitting > 0 ? fitting : 1;
  grid.spacing = (width - grid.columns * cell.width) / grid.columns;
  grid.rows = count > 0 ? (count + grid.columns - 1) / grid.columns : 0;
  grid.content = engine::Size(width, grid.rows * (cell.height + kGap));
  return grid;
}

engine::Vec2 EmotionGrid::positionOf(int index) const {
  const int column = index % columns;
  const int row = index / columns;
  return engine::Vec2((column + 0.5f) * (cell.width + spacing),
                      content.height - (row + 0.5f) * (cell.height + kGap));
}

}  // namespace widgets
