#pragma once
// The choice of the best phỏm combination followed step by step, with plain lists and no bit
// sets: the overlap test, the independent candidates set aside, the breadth-first search from
// every remaining candidate in turn, the eaten cards, the ranking and the final order. The
// search must give exactly its result, so that its ties (the first combination recorded) and
// its order stay as they are.
#include <algorithm>
#include <vector>

#include "model/Card.h"

namespace talaliteral {

using Cards = std::vector<Card*>;
using Sets = std::vector<Cards>;

inline bool holds(const Cards& set, const Card* card) {
  return std::find(set.begin(), set.end(), card) != set.end();
}
inline bool share(const Cards& a, const Cards& b) {
  return std::any_of(a.begin(), a.end(), [&](const Card* card) { return holds(b, card); });
}
inline bool sameNumber(const Cards& set) {
  return set.size() >= 2 && set[0]->getCardNumber() == set[1]->getCardNumber();
}
inline bool holdsEaten(const Cards& set) {
  return std::any_of(set.begin(), set.end(), [](const Card* card) { return card->isScoreCard(); });
}
inline int totalOf(const Sets& sets) {
  int total = 0;
  for (const Cards& set : sets)
    for (const Card* card : set) total += card->getCardNumber();
  return total;
}
inline bool coversEaten(const Sets& sets, const Cards& eaten) {
  return std::all_of(eaten.begin(), eaten.end(), [&](const Card* card) {
    return std::any_of(sets.begin(), sets.end(), [&](const Cards& set) { return holds(set, card); });
  });
}

// Eaten first, then same-number phỏm before runs, then by the first card's number; ties keep
// their order.
inline void sortSets(Sets& sets) {
  std::stable_sort(sets.begin(), sets.end(), [](const Cards& a, const Cards& b) {
    if (holdsEaten(a) != holdsEaten(b)) return holdsEaten(a);
    if (sameNumber(a) != sameNumber(b)) return sameNumber(a);
    const int first = a.empty() ? 0 : a[0]->getCardNumber();
    return first < (b.empty() ? 0 : b[0]->getCardNumber());
  });
}

inline Sets bestCombination(const Sets& candidates, const Cards& eaten) {
  if (candidates.empty()) return {};
  bool overlap = false;
  for (size_t i = 0; i < candidates.size(); ++i)
    for (size_t j = i + 1; j < candidates.size(); ++j)
      overlap = overlap || share(candidates[i], candidates[j]);
  if (!overlap) {
    if (eaten.empty()) return candidates;
    Sets all = candidates;
    sortSets(all);
    return coversEaten(all, eaten) ? all : Sets{};
  }

  Sets independent, rest;
  for (size_t i = 0; i < candidates.size(); ++i) {
    bool alone = true;
    for (size_t j = 0; j < candidates.size(); ++j)
      alone = alone && (i == j || !share(candidates[i], candidates[j]));
    (alone ? independent : rest).push_back(candidates[i]);
  }

  // Every root in turn; a node is extended by each later candidate that shares no card with
  // its path, and a node that gains nothing records its path, leaf first.
  std::vector<Sets> combinations;
  struct Node {
    size_t candidate;
    int parent;
  };
  for (size_t root = 0; root < rest.size(); ++root) {
    std::vector<Node> queue{{root, -1}};
    for (size_t front = 0; front < queue.size(); ++front) {
      Sets path;
      for (int at = static_cast<int>(front); at >= 0; at = queue[static_cast<size_t>(at)].parent)
        path.push_back(rest[queue[static_cast<size_t>(at)].candidate]);
      bool leaf = true;
      for (size_t next = queue[front].candidate + 1; next < rest.size(); ++next) {
        const bool free =
            std::none_of(path.begin(), path.end(), [&](const Cards& set) { return share(set, rest[next]); });
        if (!free) continue;
        queue.push_back({next, static_cast<int>(front)});
        leaf = false;
      }
      if (leaf) combinations.push_back(path);
    }
  }

  const Sets* best = nullptr;
  Sets chosen;
  int bestScore = 0, bestSame = 0;
  for (Sets& combination : combinations) {
    combination.insert(combination.end(), independent.begin(), independent.end());
    if (!coversEaten(combination, eaten)) continue;
    const int total = totalOf(combination);
    const int same = static_cast<int>(std::count_if(combination.begin(), combination.end(), sameNumber));
    if (total > bestScore || (best != nullptr && total == bestScore && same > bestSame)) {
      best = &combination;
      bestScore = total;
      bestSame = same;
    }
  }
  if (best == nullptr) return {};
  chosen = *best;
  sortSets(chosen);
  return chosen;
}

}  // namespace talaliteral
