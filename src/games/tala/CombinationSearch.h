#pragma once
// The breadth-first search both Tá Lả searches choose their combination with: the phỏm of
// a hand and the sendings onto the table. Each item (a candidate phỏm or sending) is given as
// the set of cards it uses, one bit per card. From every item in turn as the root, a node is
// extended by every later item that shares no card with the node's path; a node that cannot
// be extended is a leaf and its path is one combination.
#include <cstdint>
#include <vector>

namespace TaLa {

using CardMask = uint64_t;

// No valid hand comes near this many nodes; broken data that would is refused rather than
// searched for minutes.
constexpr size_t MAX_SEARCH_NODES = size_t{1} << 18;

// A node of the search: an item attached to its parent node.
struct CombinationNode {
  // Left unset: the queue is sized ahead and filled node by node.
  CombinationNode() {}
  CombinationNode(int itemIndex, int parentNode, uint64_t laterItems, CardMask pathCards, int64_t pathWeight)
      : item(itemIndex), parent(parentNode), later(laterItems), cards(pathCards), weight(pathWeight) {}

  int item;
  int parent;
  // Up to 64 items: the later items that share no card with the path, one bit each.
  uint64_t later;
  // The cards and the weight of the whole path.
  CardMask cards;
  int64_t weight;
};

// One combination as the search records it: the sum of its items' weights, the cards it
// uses, and its path of item indexes, leaf first and root last. Valid only during the call
// that receives it.
class Combination {
 public:
  Combination(const std::vector<CombinationNode>& nodes, size_t leaf, std::vector<int>& buffer)
      : queue(nodes), leafNode(leaf), pathBuffer(buffer) {}
  int64_t weight() const { return queue[leafNode].weight; }
  CardMask cards() const { return queue[leafNode].cards; }
  const std::vector<int>& path() const {
    pathBuffer.clear();
    for (int at = static_cast<int>(leafNode); at >= 0; at = queue[static_cast<size_t>(at)].parent)
      pathBuffer.push_back(queue[static_cast<size_t>(at)].item);
    return pathBuffer;
  }

 private:
  const std::vector<CombinationNode>& queue;
  size_t leafNode;
  std::vector<int>& pathBuffer;
};

// Calls onCombination(const Combination&) for every combination in the order the search
// records them; weights holds one weight per item. False, after some calls, when the search
// would pass MAX_SEARCH_NODES nodes: its result is then no result.
template <class OnCombination>
bool forEachWeightedCombination(const std::vector<CardMask>& items, const std::vector<int64_t>& weights,
                                OnCombination onCombination) {
  const int count = static_cast<int>(items.size());
  const bool fewItems = count <= 64;
  const auto item = [&](int i) { return items[static_cast<size_t>(i)]; };
  const auto weight = [&](int i) { return weights[static_cast<size_t>(i)]; };
  // compatible[i]: the items after i that share no card with it.
  std::vector<uint64_t> compatible;
  if (fewItems) {
    uint64_t itemsWithCard[64] = {};
    for (int i = 0; i < count; ++i)
      for (CardMask cards = item(i); cards != 0; cards &= cards - 1)
        itemsWithCard[__builtin_ctzll(cards)] |= uint64_t{1} << i;
    compatible.resize(items.size());
    const uint64_t all = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
    for (int i = 0; i < count; ++i) {
      uint64_t sharing = 0;
      for (CardMask cards = item(i); cards != 0; cards &= cards - 1)
        sharing |= itemsWithCard[__builtin_ctzll(cards)];
      const uint64_t after = i == 63 ? 0 : ~uint64_t{0} << (i + 1);
      compatible[static_cast<size_t>(i)] = ~sharing & after & all;
    }
  }
  // The queue of one root, nodes [0, queued): it keeps every node of the root, so the paths
  // can be walked back.
  std::vector<CombinationNode> queue(256);
  std::vector<int> path;
  path.reserve(16);
  size_t nodes = 0;
  for (int root = 0; root < count; ++root) {
    size_t queued = 0;
    queue[queued++] = {root, -1, fewItems ? compatible[static_cast<size_t>(root)] : 0, item(root),
                       weight(root)};
    for (size_t front = 0; front < queued; ++front) {
      // Field by field: the node was just written that way, and a whole-node read of it
      // would wait for those writes.
      const int current = queue[front].item;
      const uint64_t laterItems = queue[front].later;
      const CardMask cards = queue[front].cards;
      const int64_t pathWeight = queue[front].weight;
      const int parent = static_cast<int>(front);
      const size_t before = queued;
      if (fewItems) {
        for (uint64_t later = laterItems; later != 0; later &= later - 1) {
          const int next = __builtin_ctzll(later);
          if (queued == queue.size()) queue.resize(2 * queue.size());
          queue[queued++] = {next, parent, laterItems & compatible[static_cast<size_t>(next)],
                             cards | item(next), pathWeight + weight(next)};
        }
      } else {
        for (int next = current + 1; next < count; ++next) {
          if ((cards & item(next)) != 0) continue;
          if (queued == queue.size()) queue.resize(2 * queue.size());
          queue[queued++] = {next, parent, 0, cards | item(next), pathWeight + weight(next)};
        }
      }
      nodes += queued - before;
      if (nodes > MAX_SEARCH_NODES) return false;
      if (queued == before) onCombination(Combination(queue, front, path));
    }
  }
  return true;
}

// The same search without weights: onCombination(path) with the path of item indexes, leaf
// first and root last.
template <class OnCombination>
bool forEachCombination(const std::vector<CardMask>& items, OnCombination onCombination) {
  return forEachWeightedCombination(
      items, std::vector<int64_t>(items.size(), 0),
      [&](const Combination& combination) { onCombination(combination.path()); });
}

// The items that share no card with any other item, in order.
inline std::vector<bool> independentItems(const std::vector<CardMask>& items) {
  CardMask once = 0, twice = 0;
  for (CardMask cards : items) {
    twice |= once & cards;
    once |= cards;
  }
  // An item is alone when none of its cards is used twice.
  std::vector<bool> independent(items.size());
  for (size_t i = 0; i < items.size(); ++i) independent[i] = (items[i] & twice) == 0;
  return independent;
}

// Whether some two items share a card.
inline bool anyItemsShareACard(const std::vector<CardMask>& items) {
  CardMask seen = 0;
  for (CardMask cards : items) {
    if ((seen & cards) != 0) return true;
    seen |= cards;
  }
  return false;
}

}  // namespace TaLa
