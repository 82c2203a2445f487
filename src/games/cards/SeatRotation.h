#pragma once
// The card rooms show the local player at seat 0 and the others in their cyclic order
// around the table.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace cards {

// Rotates the list left so that the first element for which isMine holds comes first.
// Returns its former index, or -1 (list unchanged) when there is none.
template <typename T, typename IsMine>
long rotateLocalSeatFirst(std::vector<T>& seats, IsMine isMine) {
  auto mine = std::find_if(seats.begin(), seats.end(), isMine);
  if (mine == seats.end()) return -1;
  const long index = static_cast<long>(mine - seats.begin());
  std::rotate(seats.begin(), mine, seats.end());
  return index;
}

}  // namespace cards
