#pragma once
// The breadth-first search both Tá Lả searches choose their combination with: the phỏm of
// a hand and the sendings onto the table. Each item (a candidate phỏm or sending) is given as
// the set of cards it uses, one bit per card. From every item in turn as the root, a node is
// extended by every later item that shares no card with the node's path; a node that cannot
// be extended is a leaf and its path is one combination.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace TaLa {

using CardMask = uint64_t;

// No valid hand comes near this many nodes; broken data that would is refused rather than
// searched for minutes.
constexpr size_t MAX_SEARCH_NODES = size_t{1} << 18;

// A node of the search: an item attached to its parent node.
struct CombinationNode {
  // Left unset: the queue is filled node by node.
  CombinationNode() {}

  int item;
  int parent;
  // Up to 64 items: the later items that share no card with the path, one bit each.
  uint64_t later;
  // The cards and the weight of the whole path.
  CardMask cards;
  int64_t weight;
};

// The nodes of one root, in the order queued. It keeps every node it was given, so a path can
// be walked back to its root; a hand's search fits in the nodes held in place.
class CombinationQueue {
 public:
  CombinationQueue() = default;
  CombinationQueue(const CombinationQueue&) = delete;
  CombinationQueue& operator=(const CombinationQueue&) = delete;

  void clear() { count = 0; }
  size_t size() const { return count; }
  const CombinationNode* data() const { return nodes; }
  const CombinationNode& operator[](size_t i) const { return nodes[i]; }
  void push(int item, int parent, uint64_t later, CardMask cards, int64_t weight) {
    if (count == capacity) grow();
    CombinationNode& node = nodes[count++];
    node.item = item;
    node.parent = parent;
    node.later = later;
    node.cards = cards;
    node.weight = weight;
  }

 private:
  static constexpr size_t IN_PLACE = 256;

  void grow() {
    std::vector<CombinationNode> bigger(2 * capacity);
    std::copy(nodes, nodes + count, bigger.begin());
    spill.swap(bigger);
    nodes = spill.data();
    capacity = spill.size();
  }

  CombinationNode inPlace[IN_PLACE];
  std::vector<CombinationNode> spill;
  CombinationNode* nodes = inPlace;
  size_t capacity = IN_PLACE;
  size_t count = 0;
};

// One combination as the search records it: the sum of its items' weights, the cards it
// uses, and its path of item indexes, leaf first and root last. Valid only during the call
// that receives it.
class Combination {
 public:
  Combination(const CombinationNode* nodes, int parentNode, int leafItem, CardMask pathCards,
              int64_t pathWeight)
      : queue(nodes), parent(parentNode), leaf(leafItem), usedCards(pathCards), total(pathWeight) {}
  int64_t weight() const { return total; }
  CardMask cards() const { return usedCards; }
  // Calls onItem(int) for every item of the path, leaf first.
  template <class OnItem>
  void forEachItem(OnItem onItem) const {
    onItem(leaf);
    for (int at = parent; at >= 0; at = queue[static_cast<size_t>(at)].parent)
      onItem(queue[static_cast<size_t>(at)].item);
  }
  std::vector<int> path() const {
    std::vector<int> out;
    forEachItem([&](int item) { out.push_back(item); });
    return out;
  }

 private:
  const CombinationNode* queue;
  int parent;
  int leaf;
  CardMask usedCards;
  int64_t total;
};

// Calls onCombination(const Combination&) for every combination in the order the search
// records them; weights holds one weight per item. False, after some calls, when the search
// would pass MAX_SEARCH_NODES nodes: its result is then no result.
template <class OnCombination>
bool forEachWeightedCombination(const CardMask* items, const int64_t* weights, size_t itemCount,
                                OnCombination onCombination) {
  const int count = static_cast<int>(itemCount);
  CombinationQueue queue;
  size_t nodes = 0;
  if (count > 64) {
    // Past one bit set of items: every later item is tested against the path. A node is a
    // leaf when it gained no child.
    for (int root = 0; root < count; ++root) {
      queue.clear();
      queue.push(root, -1, 0, items[root], weights[root]);
      for (size_t front = 0; front < queue.size(); ++front) {
        const CombinationNode node = queue[front];
        const size_t before = queue.size();
        for (int next = node.item + 1; next < count; ++next)
          if ((node.cards & items[next]) == 0)
            queue.push(next, static_cast<int>(front), 0, node.cards | items[next],
                       node.weight + weights[next]);
        nodes += queue.size() - before;
        if (nodes > MAX_SEARCH_NODES) return false;
        if (queue.size() == before)
          onCombination(Combination(queue.data(), node.parent, node.item, node.cards, node.weight));
      }
    }
    return true;
  }

  // compatible[i]: the items after i that share no card with it.
  uint64_t compatible[64];
  {
    uint64_t itemsWithCard[64] = {};
    for (int i = 0; i < count; ++i)
      for (CardMask cards = items[i]; cards != 0; cards &= cards - 1)
        itemsWithCard[__builtin_ctzll(cards)] |= uint64_t{1} << i;
    const uint64_t all = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
    for (int i = 0; i < count; ++i) {
      uint64_t sharing = 0;
      for (CardMask cards = items[i]; cards != 0; cards &= cards - 1)
        sharing |= itemsWithCard[__builtin_ctzll(cards)];
      const uint64_t after = i == 63 ? 0 : ~uint64_t{0} << (i + 1);
      compatible[i] = ~sharing & after & all;
    }
  }
  // A node whose later items are none is a leaf. It is recorded as it is queued, which keeps
  // the order of recording (the queue's order) and leaves the queue to the nodes that grow.
  for (int root = 0; root < count; ++root) {
    if (compatible[root] == 0) {
      onCombination(Combination(queue.data(), -1, root, items[root], weights[root]));
      continue;
    }
    queue.clear();
    queue.push(root, -1, compatible[root], items[root], weights[root]);
    for (size_t front = 0; front < queue.size(); ++front) {
      const uint64_t laterItems = queue[front].later;
      const CardMask cards = queue[front].cards;
      const int64_t pathWeight = queue[front].weight;
      const int parent = static_cast<int>(front);
      for (uint64_t later = laterItems; later != 0; later &= later - 1) {
        const int next = __builtin_ctzll(later);
        const uint64_t nextLater = laterItems & compatible[next];
        if (nextLater == 0)
          onCombination(
              Combination(queue.data(), parent, next, cards | items[next], pathWeight + weights[next]));
        else
          queue.push(next, parent, nextLater, cards | items[next], pathWeight + weights[next]);
        ++nodes;
      }
      if (nodes > MAX_SEARCH_NODES) return false;
    }
  }
  return true;
}

template <class OnCombination>
bool forEachWeightedCombination(const std::vector<CardMask>& items, const std::vector<int64_t>& weights,
                                OnCombination onCombination) {
  return forEachWeightedCombination(items.data(), weights.data(), items.size(), onCombination);
}

// The same search without weights: onCombination(path) with the path of item indexes, leaf
// first and root last.
template <class OnCombination>
bool forEachCombination(const std::vector<CardMask>& items, OnCombination onCombination) {
  return forEachWeightedCombination(
      items, std::vector<int64_t>(items.size(), 0),
      [&](const Combination& combination) { onCombination(combination.path()); });
}

// The cards that two or more of the items use.
inline CardMask cardsOfMoreThanOneItem(const CardMask* items, size_t count) {
  CardMask once = 0, twice = 0;
  for (size_t i = 0; i < count; ++i) {
    twice |= once & items[i];
    once |= items[i];
  }
  return twice;
}

// The items that share no card with any other item, in order.
inline std::vector<bool> independentItems(const std::vector<CardMask>& items) {
  const CardMask shared = cardsOfMoreThanOneItem(items.data(), items.size());
  std::vector<bool> independent(items.size());
  for (size_t i = 0; i < items.size(); ++i) independent[i] = (items[i] & shared) == 0;
  return independent;
}

// Whether some two items share a card.
inline bool anyItemsShareACard(const CardMask* items, size_t count) {
  return cardsOfMoreThanOneItem(items, count) != 0;
}
inline bool anyItemsShareACard(const std::vector<CardMask>& items) {
  return anyItemsShareACard(items.data(), items.size());
}

}  // namespace TaLa
