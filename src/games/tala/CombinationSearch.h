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

// Calls onCombination(path) for every combination in the order the search records them; path
// holds item indexes, leaf first and root last, and is valid only during the call. False,
// after some calls, when the search would pass MAX_SEARCH_NODES nodes: its result is then
// no result.
template <class OnCombination>
bool forEachCombination(const std::vector<CardMask>& items, OnCombination onCombination) {
  struct Node {
    int item;
    int parent;
    CardMask used;  // the cards of the node's whole path
  };
  const int count = static_cast<int>(items.size());
  std::vector<Node> queue;
  std::vector<int> path;
  size_t nodes = 0;
  for (int root = 0; root < count; ++root) {
    // The queue keeps every node of this root, so the paths can be walked back.
    queue.clear();
    queue.push_back({root, -1, items[static_cast<size_t>(root)]});
    for (size_t front = 0; front < queue.size(); ++front) {
      const Node node = queue[front];
      bool leaf = true;
      for (int next = node.item + 1; next < count; ++next) {
        const CardMask cards = items[static_cast<size_t>(next)];
        if ((node.used & cards) != 0) continue;
        if (++nodes > MAX_SEARCH_NODES) return false;
        queue.push_back({next, static_cast<int>(front), node.used | cards});
        leaf = false;
      }
      if (!leaf) continue;
      path.clear();
      for (int at = static_cast<int>(front); at >= 0; at = queue[static_cast<size_t>(at)].parent)
        path.push_back(queue[static_cast<size_t>(at)].item);
      onCombination(static_cast<const std::vector<int>&>(path));
    }
  }
  return true;
}

// The items that share no card with any other item, in order.
inline std::vector<bool> independentItems(const std::vector<CardMask>& items) {
  std::vector<bool> independent(items.size(), true);
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = 0; j < items.size() && independent[i]; ++j)
      if (i != j && (items[i] & items[j]) != 0) independent[i] = false;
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
