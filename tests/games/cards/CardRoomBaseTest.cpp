// The pieces the card rooms share: the seat rotation, a board instantiated with another
// game's seat record, and the hand's slot bookkeeping seen from the slot views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/cards/CardBoard.h"
#include "games/cards/PrivateHand.h"
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatRotation.h"

namespace {

// Checks the shared card-room pieces as plain objects, with no engine or scene running. Seat lists
// go through the rotation directly, while the board and the hand are fed JSON through
// reSynchronize and then asked what they hold. The small subclasses supply what a game adds:
// OtherSeat its action codes and extra key, PlainHand its two card orders. RecordingView stands
// where a slot's widget would be, so the tests see exactly what the hand last told each slot.
TEST(SeatRotationTest, TheLocalSeatComesFirstAndTheOthersKeepTheirCyclicOrder) {
  std::vector<int> seats{7, 8, 1, 9};
  // The result is the index the local seat had before the rotation: id 1 stood at 2, so the list
  // turns left by two and 7, 8 move behind 9.
  EXPECT_EQ(cards::rotateLocalSeatFirst(seats, [](int id) { return id == 1; }), 2);
  EXPECT_EQ(seats, (std::vector<int>{1, 9, 7, 8}));
  std::vector<int> without{7, 8, 9};
  EXPECT_EQ(cards::rotateLocalSeatFirst(without, [](int id) { return id == 1; }), -1);
  EXPECT_EQ(without, (std::vector<int>{7, 8, 9}));
}

// A seat of another game: its own action codes, one more key, no hand tally.
class OtherSeat : public cards::SeatRecord {
 public:
  OtherSeat() : cards::SeatRecord(false) {}
  bool isEnding() const override { return getCardAction() == 4; }
  bool isReplayAction() const override { return getCardAction() == 8; }
  bool isPerfectEnding() const override { return getCardAction() == 11; }
  bool isAnnounced() const { return announced; }

 protected:
  // A missing key leaves the default false, as for player 3 below. A value of the wrong kind makes
  // ok() false, which fails the whole reSynchronize.
  bool readExtra(jsonread::Reader& reader) override {
    reader.read("isAnnounced", announced, false);
    return reader.ok();
  }

 private:
  bool announced = false;
};

TEST(CardBoardTest, AnotherGameReusesTheBoardWithItsOwnSeats) {
  cards::CardBoard<OtherSeat> board(5);
  ASSERT_TRUE(board.reSynchronize(R"({"state": 1, "listPlayerCards": [
      {"playerId": 3, "cardAction": 4, "remainCard": 6, "listDustCards": [{"id": 60}]},
      {"playerId": 5, "isAnnounced": true}]})",
                                  5));
  ASSERT_EQ(board.getListPlayerCards().size(), 2u);
  // Player 5 is listed second but is the local id, so the board puts that seat at 0 and player 3
  // at 1.
  const OtherSeat* mine = board.getMyPlayCard();
  EXPECT_TRUE(mine->isAnnounced());
  const OtherSeat* other = board.getPlayCard(1);
  EXPECT_EQ(other->getRemainCard(), 0);  // keys outside this seat's fields are not read
  EXPECT_TRUE(other->getListDustCards().empty());
  // One ending seat is enough: player 3's action 4 ends the game, while a perfect ending would
  // need 11.
  EXPECT_TRUE(board.isEndGame());
  EXPECT_FALSE(board.isPerfectEnding());
  EXPECT_EQ(board.getFirstPlayerIndex(), 0);
  // The refused text lists one seat, so a size still at 2 shows that a failed read leaves the old
  // seats in place.
  EXPECT_FALSE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 5, "isAnnounced": "yes"}]})", 5));
  EXPECT_EQ(board.getListPlayerCards().size(), 2u);
}

class RecordingView : public cards::CardSlotView {
 public:
  void displayForCard(Card* card) override {
    shown = card ? card->getCardId() : -1;
    hidden = card && card->isNew();
  }
  void setIsSelected(bool value) override { selected = value; }
  // Starts at -2 because -1 means "told there is no card"; a view that was never called stays
  // distinguishable.
  int shown = -2;
  bool hidden = false;
  bool selected = false;
};

// The plainest orders: by id, and by id from the top.
class PlainHand : public cards::PrivateHand {
 public:
  PlainHand() : cards::PrivateHand(3) {}

 protected:
  // Sorts a copy of the pointers, so the list passed in keeps its order and the cards themselves
  // are not touched.
  cards::CardList orderByPower(const cards::CardList& list) const override {
    cards::CardList out = list;
    std::sort(out.begin(), out.end(),
              [](const Card* a, const Card* b) { return a->getCardId() < b->getCardId(); });
    return out;
  }
  cards::CardList orderByGroups(const cards::CardList& list) const override {
    cards::CardList out = orderByPower(list);
    std::reverse(out.begin(), out.end());
    return out;
  }
};

TEST(PrivateHandTest, SlotViewsFollowTheHeldCardsAndTheSelection) {
  PlainHand hand;
  RecordingView views[3];
  for (int i = 0; i < 3; ++i) hand.attachSlotView(i, &views[i]);
  // Attaching alone already calls displayForCard with null, before any cards arrive.
  EXPECT_EQ(views[0].shown, -1);
  ASSERT_TRUE(
      hand.reSynchronize(R"({"privateCards": [{"id": 5, "isNew": 1}, {"id": 9}], "isInitCard": true})"));
  EXPECT_EQ(views[0].shown, 5);
  EXPECT_TRUE(views[0].hidden);
  EXPECT_EQ(views[1].shown, 9);
  EXPECT_EQ(views[2].shown, -1);
  hand.showPrivateCard(0);
  EXPECT_FALSE(views[0].hidden);
  hand.doClickOnPrivateCard(1, true);
  EXPECT_TRUE(views[1].selected);
  hand.reloadAllPrivateCards();
  EXPECT_FALSE(views[1].selected);
  // Card 9 in front is the descending order of orderByGroups; changeOrderCard then switches to
  // orderByPower, which brings 5 back.
  hand.reOrderCard();
  EXPECT_EQ(views[0].shown, 9);
  hand.changeOrderCard();
  EXPECT_EQ(views[0].shown, 5);
  hand.resetAllData();
  EXPECT_EQ(views[0].shown, -1);
  EXPECT_EQ(views[1].shown, -1);
}

TEST(PrivateHandTest, MoreCardsThanSlotsAreHeldButNotShown) {
  PlainHand hand;
  ASSERT_TRUE(hand.reSynchronize(R"({"privateCards": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}]})"));
  EXPECT_EQ(hand.getListPrivateCards().size(), 4u);
  EXPECT_EQ(hand.getSlot(2).getCard()->getCardId(), 3);
  EXPECT_EQ(hand.getOpenCardNodeByIndex(3), nullptr);
  // Index 3 is a held card without a slot and 7 is past the cards as well; both calls must be
  // ignored, not reach outside the three slots.
  hand.showPrivateCard(3);
  hand.doClickOnPrivateCard(7, true);
  EXPECT_TRUE(hand.getSelectedCards().empty());
}

// Lists ids in held order and keeps repeats, so a card collected twice would show up in the
// comparison.
std::vector<int> heldIds(const cards::PrivateHand& hand) {
  std::vector<int> out;
  for (const Card* card : hand.getListPrivateCards()) out.push_back(card->getCardId());
  return out;
}

TEST(PrivateHandTest, ACardNamedTwiceInOneEventIsCollectedOnce) {
  PlainHand hand;
  ASSERT_TRUE(
      hand.reSynchronize(R"({"privateCards": [{"id": 5}, {"id": 9}, {"id": 5}], "isInitCard": true})"));
  EXPECT_EQ(heldIds(hand), (std::vector<int>{5, 9}));
  // A new card twice beside held ones: the held ones first in their order, the new one once.
  ASSERT_TRUE(hand.reSynchronize(R"({"privateCards": [{"id": 30}, {"id": 9}, {"id": 30}, {"id": 5}]})"));
  EXPECT_EQ(heldIds(hand), (std::vector<int>{5, 9, 30}));
  // One throw must remove every trace of 30; a hidden second copy would still be listed here.
  hand.throwCard(30);
  EXPECT_EQ(heldIds(hand), (std::vector<int>{5, 9}));
}

}  // namespace
