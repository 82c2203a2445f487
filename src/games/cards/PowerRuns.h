#pragma once
// Runs and consecutive pairs read in the power order, as Tiến Lên plays them and as the
// Mậu Binh hand row is searched: a run never takes a 2 and may end with an ace (Q-K-A), and
// pairs chain by the same step from pair to pair. Pure functions over card lists.
#include <vector>

#include "games/cards/CardList.h"

namespace cards {

using PairList = std::vector<CardList>;

// True when b follows a in a power-order run: neither is a 2, and b is one number higher
// (a king is followed by the ace).
bool followsInPowerRun(const Card* a, const Card* b);
// Three or more cards, each following the one before (the caller sorts first).
bool isPowerRun(const CardList& sorted);

// The pairs of a list: each card pairs with the first later card of its number, and the
// partner may pair again with a later one (three of a number give two pairs).
PairList getListPairCards(CardList cards);
bool isTwoNextSequencePairs(const CardList& pairA, const CardList& pairB);
// A chain of exactly `count` consecutive pairs (a longer stretch yields its highest ones),
// or empty.
PairList getNextSequencePair(PairList pairs, int count);
CardList getNextSequencePair(const CardList& cards, int count);
// The chain of `count` consecutive pairs when it holds every required card (after the
// exchange), else empty.
CardList getNextSequencePair(const CardList& cards, const CardList& required, int count);

// The runs of a hand in power order: each number gives its lowest suit, then the run's top
// card is raised to the highest suit of its number; longer runs first, then the stronger top.
std::vector<CardList> getBesListSequenceCards(const CardList& sorted);
// Unless the run's top card is excluded, the last remaining card of its number takes its
// place, and the former top card goes back to the remaining cards in that card's place.
void updateMaxCardWithBestCards(CardList& run, CardList& remaining, const CardList& excluded);
// The longest power-order run through a card, or through the first required card holding
// them all; empty when shorter than three.
CardList buildLongestSequence(const CardList& sorted, Card* card);
CardList buildLongestSequence(const CardList& sorted, const CardList& required);

}  // namespace cards
