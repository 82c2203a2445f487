// Card-list templates of GameUtils; included by GameUtils.h only.
#include <algorithm>

template <typename CardT>
bool GameUtils::isListIncludeItem(const std::vector<CardT*>& list, const CardT* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

template <typename CardT>
bool GameUtils::isListIncludeAllItem(const std::vector<CardT*>& list, const std::vector<CardT*>& sub) {
  return std::all_of(sub.begin(), sub.end(),
                     [&list](const CardT* card) { return isListIncludeItem(list, card); });
}

template <typename CardT>
bool GameUtils::isSameCardValue(const std::vector<CardT*>& list) {
  if (list.size() < 2) return false;
  const int number = list.front()->getCardNumber();
  return std::all_of(list.begin(), list.end(),
                     [number](const CardT* card) { return card->getCardNumber() == number; });
}

template <typename CardT>
void GameUtils::removeSubItems(std::vector<CardT*>& list, const std::vector<CardT*>& sub) {
  for (const CardT* card : sub) {
    const auto found = std::find(list.begin(), list.end(), card);
    if (found != list.end()) list.erase(found);
  }
}

template <typename CardT>
std::vector<CardT*> GameUtils::flattenListOfListItems(const std::vector<std::vector<CardT*>>& lists) {
  std::vector<CardT*> flat;
  for (const auto& inner : lists) flat.insert(flat.end(), inner.begin(), inner.end());
  return flat;
}

namespace gameutils_detail {

template <typename CardT>
void appendCards(std::string& line, const std::vector<CardT*>& list) {
  for (const CardT* card : list) {
    line += card->getDescription();
    line += " ";
  }
}

}  // namespace gameutils_detail

template <typename CardT>
void GameUtils::logListCard(const std::vector<CardT*>& list, const char* msg) {
  std::string line = msg != nullptr ? std::string(msg) + ": " : std::string();
  gameutils_detail::appendCards(line, list);
  engine::log("%s", line.c_str());
}

template <typename CardT>
void GameUtils::logListOfListCard(const std::vector<std::vector<CardT*>>& lists, const char* msg) {
  std::string line = msg != nullptr ? std::string(msg) + ": " : std::string();
  for (size_t i = 0; i < lists.size(); ++i) {
    if (i > 0) line += " - ";
    gameutils_detail::appendCards(line, lists[i]);
  }
  engine::log("%s", line.c_str());
}
