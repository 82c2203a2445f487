// The deal of the Mậu Binh table into the small card grids, the arrangement overlay that
// follows it, the table's cards after a reconnect and the money-change labels.
#include "core/GlobalConstant.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/cards/RoomTable.h"
#include "games/cards/TableCards.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBRoomScene.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"
#include "model/PlayerManager.h"

namespace MauBinh {

namespace {

float widthScale(const engine::Node* node, float width) {
  const float own = node->getContentSize().width;
  return own > 0 ? width / own : 1.f;
}

engine::Vec2 blockCentre(const engine::Node* grid, const engine::Size& block) {
  return grid->getPosition() + engine::Vec2(block.width / 2, block.height / 2);
}

}  // namespace

// ---- the deal

void MBRoomScene::playDeliveringInitCardEffect() {
  const int active = cardManager->getTotalActiveUsers();
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const bool localDealtIn = mine && mine->isActiveUser();
  // Every grid starts again empty; those of the seats dealt in stand.
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < smallCardSets.size(); ++i) {
    smallCardSets[i]->reset();
    smallCardSets[i]->setVisible(i != 0 && i < seats.size() && seats[i]->isActiveUser());
  }
  mySmallCardSet->reset();
  mySmallCardSet->setVisible(localDealtIn);

  cards::DealPlan plan;
  plan.cardsPerSeat = PrivateCardManager::SLOT_COUNT;
  plan.activeSeats = active;
  plan.firstSeat = cardManager->getFirstPlayerIndex();
  // With a single active seat there is no next one: the deal stays with it.
  plan.nextSeat = [this](int from) { return cardManager->getNextTurnIndex(from); };
  plan.deck = deck->getPosition();
  plan.cardWidth = CommonConstant::HIDDEN_CARD_SIZE.width;
  plan.flight = [this](int seat, int cardOfSeat, engine::Sprite* card) {
    return dealFlight(seat, cardOfSeat, card);
  };
  deck->setVisible(true);
  skeleton.deal.start(plan, [this, localDealtIn] { finishDeliveringInitCardEffect(localDealtIn); });
}

engine::FiniteTimeAction* MBRoomScene::dealFlight(int seat, int cardOfSeat, engine::Sprite* card) {
  const float flight = cards::DealAnimation::kFlight;
  if (seat == 0) {
    // Into the local grid's next place, then to its card's size, where it opens face up.
    MBMySmallCardSetNode* grid = mySmallCardSet;
    const engine::Vec2 to = convertToNodeSpace(grid->getCardWorldPosition(cardOfSeat));
    return engine::Sequence::create(
        engine::MoveTo::create(flight, to),
        engine::ScaleTo::create(flight, widthScale(card, grid->getCellSize().width)),
        engine::CallFunc::create(
            [this, grid] { grid->openNextCard(privateCardManager->getListPrivateCards()); }));
  }
  if (seat < 0 || static_cast<size_t>(seat) >= smallCardSets.size()) return nullptr;
  MBSmallCardSetNode* grid = smallCardSets[static_cast<size_t>(seat)];
  const engine::Vec2 to = convertToNodeSpace(grid->getCardWorldPosition(cardOfSeat));
  return engine::Sequence::create(engine::MoveTo::create(flight, to),
                                  engine::CallFunc::create([grid] { grid->showNextCard(); }));
}

void MBRoomScene::finishDeliveringInitCardEffect(bool localDealtIn) {
  // The local player's last cards are still turning to their size when the deal ends: they
  // open now, so the grid holds the whole hand.
  if (localDealtIn)
    for (int i = mySmallCardSet->getOpenedCount(); i < MBMySmallCardSetNode::CARD_COUNT; ++i)
      mySmallCardSet->openNextCard(privateCardManager->getListPrivateCards());
  skeleton.deal.stopSound();
  deck->setVisible(false);
  skeleton.deal.finish();
  updatePlayerProgress();
  if (!localDealtIn) return;
  engine::log("MBRoomScene::finishDeliveringInitCardEffect");
  openPlayingLayer();
}

// ---- the arrangement overlay

void MBRoomScene::openPlayingLayer() {
  // A new deal replaces an overlay still open: overlays never stack.
  closePlayingLayer();
  MBPlayingLayer* layer = MBPlayingLayer::create(privateCardManager.get());
  if (!layer) return;  // not a hand of thirteen cards
  addChild(layer, Z_PLAYING_LAYER);
  playingLayer = engine::RefPtr<MBPlayingLayer>(layer);
}

void MBRoomScene::closePlayingLayer() {
  if (!playingLayer) return;
  playingLayer->removeFromParent();
  playingLayer.reset();
}

// ---- the table's cards and the money labels

void MBRoomScene::rePresentLastestPlayingCards(const CardList& cards) {
  const engine::Vec2 centre = cards::TableCards::randomCentre();
  const float w = CommonConstant::HIDDEN_CARD_SIZE.width;
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Sprite* sprite = skeleton.table.lay("card_" + std::to_string(cards[i]->getCardId()) + ".png",
                                                cards::TableCards::rowPosition(centre, i, cards.size(), w));
    sprite->setScale(widthScale(sprite, w));
  }
}

void MBRoomScene::displayMoneyChange(int seat, float delay) {
  const PlayerCard* record = cardManager->getPlayCard(seat);
  if (!record || record->isSpectator() || record->getMoneyAdd().empty()) return;
  if (seat < 0 || static_cast<size_t>(seat) >= seatWidgets.size()) return;
  if (seat == 0) {
    cards::storeMyShownMoney(skeleton.seats, *playerManager, myPlayerId(), getPublicUserProfile());
    updateMyMoneyForTaiXiuGame();
  }
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float rise = CommonConstant::OPEN_CARD_SIZE.height / 2;
  // Another seat's label starts over its card grid.
  const MBSmallCardSetNode* grid = smallCardSets[static_cast<size_t>(seat)];
  const engine::Vec2 start = seat == 0 ? engine::Vec2(0.5f * win.width, 0.1215f * win.height)
                                       : blockCentre(grid, grid->getBlockSize());
  skeleton.table.showMoneyChange(TAG_MONEY_LABEL + seat, record->getMoneyAdd(), start, rise, seat == 2,
                                 delay);
}

}  // namespace MauBinh
