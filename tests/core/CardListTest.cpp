/*
 * Checks the list helpers for cards, which are templates over any type offering a number and a
 * description. Lists hold plain pointers, so membership and removal go by address while "same
 * value" compares card numbers.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"
#include "platform/AndroidLog.h"

namespace {

// Any type with a number and a description serves; the client's card is one.
struct FakeCard {
  int number;
  std::string name;
  int getCardNumber() const { return number; }
  std::string getDescription() const { return name; }
};

class CardListTest : public ::testing::Test {
 protected:
  // The first two share the number 3, which gives the tests both an equal pair and a list of mixed
  // values.
  FakeCard a{3, "3S"}, b{3, "3H"}, c{5, "5D"}, d{7, "7C"};
  std::vector<FakeCard*> list{&a, &b, &c};
};

TEST_F(CardListTest, MembershipByPointer) {
  // A copy with equal contents but another address, so it must not count as a member.
  FakeCard twin = a;
  EXPECT_TRUE(GameUtils::isListIncludeItem(list, &a));
  EXPECT_FALSE(GameUtils::isListIncludeItem(list, &twin));
  EXPECT_TRUE(GameUtils::isListIncludeAllItem(list, {&c, &a}));
  EXPECT_TRUE(GameUtils::isListIncludeAllItem(list, {}));
  EXPECT_FALSE(GameUtils::isListIncludeAllItem(list, {&a, &d}));
}

// A single card or an empty list is not a set of equal cards, and neither is 3, 3, 5.
TEST_F(CardListTest, SameCardValueNeedsTwoCards) {
  EXPECT_TRUE(GameUtils::isSameCardValue<FakeCard>({&a, &b}));
  EXPECT_FALSE(GameUtils::isSameCardValue<FakeCard>({&a}));
  EXPECT_FALSE(GameUtils::isSameCardValue<FakeCard>({}));
  EXPECT_FALSE(GameUtils::isSameCardValue(list));
}

// Each item to remove uses up one occurrence: the second `a` survives, `d` is not in the list and
// is ignored, and the rest keeps its order.
TEST_F(CardListTest, RemoveSubItemsTakesFirstOccurrenceOnly) {
  std::vector<FakeCard*> cards{&a, &b, &a, &c};
  GameUtils::removeSubItems(cards, {&a, &d, &c});
  EXPECT_EQ(cards, (std::vector<FakeCard*>{&b, &a}));
}

TEST_F(CardListTest, FlattenKeepsOrder) {
  const std::vector<std::vector<FakeCard*>> lists{{&a}, {}, {&c, &b}};
  EXPECT_EQ(GameUtils::flattenListOfListItems(lists), (std::vector<FakeCard*>{&a, &c, &b}));
}

TEST_F(CardListTest, LogLines) {
  std::vector<std::string> lines;
  platform::setLogSink([&lines](platform::LogPriority, const std::string&, const std::string& text) {
    lines.push_back(text);
  });
  GameUtils::logListCard(list, "hand");
  GameUtils::logListCard(list, nullptr);
  GameUtils::logListOfListCard<FakeCard>({{&a, &b}, {&c}}, "sets");
  // The label contains a format specifier and must come out verbatim, so it cannot be used as a
  // format string. An empty list still logs its label.
  GameUtils::logListCard<FakeCard>({}, "100%s");
  // The sink writes to a local vector, so it is removed before an assertion can leave the test
  // early.
  platform::resetLogSink();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "hand: 3S 3H 5D ");
  EXPECT_EQ(lines[1], "3S 3H 5D ");
  // Every card is followed by a space and groups are joined by " - ", hence the two spaces after
  // 3H.
  EXPECT_EQ(lines[2], "sets: 3S 3H  - 5D ");
  EXPECT_EQ(lines[3], "100%s: ");
}

}  // namespace
