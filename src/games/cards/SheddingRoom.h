#pragma once
// The flow of a shedding-game room (play a set that beats the table's, or pass), held by the
// room as one member beside its skeleton: the board events, the seats' refresh, the play and
// pass buttons, the touches and their dispatch, the deal, the flights of played cards, the
// special-set effects, the money labels and the game result. The room keeps its layout of
// the seats and the differences of its game, which it gives as the hooks of Game
// (SheddingHooks.h says which).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/EffectSprite.h"
#include "framework/widgets/ResultLayer.h"
#include "games/cards/BoardUpdate.h"
#include "games/cards/OpenCardNode.h"
#include "games/cards/PlayedCards.h"
#include "games/cards/RoomControls.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomSkeleton.h"
#include "games/cards/RoomTable.h"
#include "games/cards/SheddingHooks.h"
#include "games/cards/TouchTargets.h"
#include "model/PlayerManager.h"

namespace cards {

// The card metrics of a shedding room from the picture sizes; the other seats' revealed
// cards are dustScale times the table's cards.
template <typename Constants>
void setSheddingCardMetrics(float dustScale) {
  const engine::Size card = pictureSize("card_0.png");
  Constants::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  Constants::OPEN_CARD_SIZE = scaleSize(card, Constants::OPEN_CARD_SCALE);
  Constants::HIDDEN_CARD_SIZE =
      scaleSize(pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
  Constants::DUST_CARD_SIZE = scaleSize(Constants::HIDDEN_CARD_SIZE, dustScale);
  Constants::SMALL_CARD_SCALE = card.height > 0 ? Constants::HIDDEN_CARD_SIZE.height / card.height : 1.f;
  Constants::DUST_CARD_SCALE = Constants::SMALL_CARD_SCALE * dustScale;
}

template <typename Game>
class SheddingRoom : public SheddingLayers {
 public:
  using Board = typename Game::Board;
  using Hand = typename Game::Hand;
  using Seat = typename Game::Seat;
  using SeatView = typename Game::SeatView;
  using CardBack = typename Game::CardBack;
  using Button = typename Game::Button;
  using Constants = typename Game::Constants;

  // The room keeps its started flag and the instant wins thrown on the current board; the
  // flow reads and sets them.
  SheddingRoom(GameBaseLayer* host, RoomSkeleton& roomSkeleton, bool& startedFlag,
               std::vector<bool>& instantWinsThrown)
      : room(host), skeleton(roomSkeleton), started(startedFlag), instantWinThrown(instantWinsThrown) {}

  // The room's records (owned by the room).
  void attach(PlayerManager* playerList, Board* boardRecord, Hand* handRecord) {
    players = playerList;
    board = boardRecord;
    hand = handRecord;
  }

  // ---- layout

  // The table with the game's mark, the seats (the room's layout), the deck and the buttons,
  // the start widgets and the hand row.
  void createGUI(const std::string& markPicture, const std::function<void()>& createListPlayerOnBoard) {
    buildTable(room, skeleton.join.moneyType, markPicture);
    createListPlayerOnBoard();
    createCardSet();
    skeleton.buildStartWidgets(room);
    createHand();
  }

  // Where a seat's card-back badge stands: left or right of its widget (10 apart, at the
  // widget's y), or nowhere (the local seat).
  enum class BadgeSide { NONE, LEFT, RIGHT };

  // Seat widget i for the room's configuration at place (fractions of the window), scaled,
  // hidden, z-order 1, and its card-back badge scaled to the table's card width, hidden,
  // z-order 1, on side; returns the badge.
  CardBack* createSeat(int seat, const engine::Vec2& place, BadgeSide side) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    SeatView* widget = SeatView::create(skeleton.join.room, seat);
    widget->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    widget->setPosition(place.x * win.width, place.y * win.height);
    widget->setVisible(false);
    room->addChild(widget, 1);
    seatWidgets.push_back(widget);
    skeleton.seats.add(widget);

    CardBack* back = CardBack::create();
    const float backWidth = back->getContentSize().width;
    if (backWidth > 0) back->setScale(Constants::HIDDEN_CARD_SIZE.width / backWidth);
    back->setVisible(false);
    const float half = widget->getBoundingBox().size.width / 2,
                backHalf = back->getBoundingBox().size.width / 2;
    if (side == BadgeSide::LEFT)
      back->setPosition(widget->getPositionX() - half - 10 - backHalf, widget->getPositionY());
    if (side == BadgeSide::RIGHT)
      back->setPosition(widget->getPositionX() + half + 10 + backHalf, widget->getPositionY());
    room->addChild(back, 1);
    cardBacks.push_back(back);
    return back;
  }

  void createCardSet() { cards::createCardSet(room, deck, reorderButton, passButton, playButton); }

  void createHand() {
    handSlots = createHandRow<OpenCardNode>(
        room, Hand::SLOT_COUNT, Constants::OPEN_CARD_SCALE, Constants::OPEN_CARD_SIZE.width,
        &Game::handSlotPosition, [this](int i, OpenCardNode* slot) { hand->attachSlotView(i, slot); });
  }

  void createTouchListener() {
    // The buttons the finger finds first, in this order.
    registeredButtons = {skeleton.header.getBackButton(), skeleton.header.getChatButton(), passButton,
                         playButton, skeleton.start.getStartButton()};
    skeleton.touches.listenOn(
        room, Game::kClassName, [this](const engine::Vec2& point) { return getTouchSprite(point); },
        [this](engine::Node* node) { dispatchTouch(node); }, [this] { return !skeleton.table.isBusy(); });
  }

  // ---- game events

  // A board-data event: false, after the system error, when it does not unpack or read.
  bool readBoard(const char* text) {
    // A board without seats reads: only the deal needs them.
    if (!readBoardData(room, text,
                       [this](const std::string& json) { return board->reSynchronize(json, myPlayerId()); }))
      return false;
    instantWinThrown.assign(Game::kSeats, false);
    // A waiting board starts a new game's table: nothing of the old one still flies.
    if (board->getState() == 0) skeleton.table.endLocalThrow();
    return true;
  }

  // A private-card event; one that starts a game deals.
  void onReceivedPrivateCards(const char* text) {
    engine::log("%s::onReceivedPrivateCards\n%s", Game::kClassName, text ? text : "");
    if (!hand->reSynchronize(text)) return;
    if (!hand->isInitState()) return;
    resetAllPlayerInfoSprite();
    hideActionButtons();
    hand->deselectAllCards();
    playDeliveringInitCardEffect();
    sendDealAnalytics(Game::kClassName, skeleton.join, board->getTotalActiveUsers());
  }

  void onRestartNewGame() {
    engine::log("%s::onRestartNewGame", Game::kClassName);
    started = false;
    // The table empties and a running deal stops: cards in flight never land, so the touches
    // and the deal sound they held come back here.
    skeleton.restart();
    deck->setVisible(false);
    instantWinThrown.assign(Game::kSeats, false);
    clearCardBacks();
    hand->resetAllData();
    hideActionButtons();
    hand->deselectAllCards();
    for (size_t seat = 1; seat < openCardRows.size(); ++seat)
      for (OpenCardNode* slot : openCardRows[seat]) slot->displayForCard(nullptr);
    updatePlayerProgress();
    // The seats were refreshed from the last board of the finished game: its turn must not
    // bring the buttons or the card counts back.
    hideActionButtons();
    clearCardBacks();
  }

  // ---- board update

  void updateDisplayBoardGameData() {
    if (!beginBoardUpdate(skeleton, *players, myPlayerId(), *board, started,
                          [this] { updateReconnectState(); }))
      return;
    const std::vector<Seat*>& seats = board->getListPlayerCards();
    const bool perfect = board->isPerfectEnding();
    for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
      const Seat* seat = seats[i];
      if (seat->isHoldingUser()) continue;
      const float delay = perfect ? (hand->isInitState() ? 5.f : 1.f) : 0.2f;
      displayMoneyChange(static_cast<int>(i), delay);
      if (seat->isReplayAction()) {
        if (i != 0)
          representAnotherPlayerAction(static_cast<int>(i));
        else
          representMyAction();
      } else if (i == 0) {
        Game::showLocalSeat(*this, *seat);
      }
      Game::afterSeatShown(*this);
    }
  }

  // The local seat's game has ended: the buttons go; without a perfect win the seats are
  // refreshed and the result follows, with one they wait for the deal to finish.
  void endLocalSeatGame() {
    hideActionButtons();
    hand->deselectAllCards();
    if (!board->isPerfectEnding()) {
      updatePlayerProgress();
      if (board->isEndGame()) scheduleGameResult(0.5f);
    } else if (!isDealing()) {
      updatePlayerProgress();
    }
  }

  void representAnotherPlayerAction(int seat) {
    const Seat* record = board->getPlayCard(seat);
    if (!record) return;
    if (record->getCardAction() == Game::kPlayCards)
      throwAnotherCard(seat, flattenSets(record->getListActionCards()));
    else if (Game::refreshesSeatsOnMove(record->getCardAction()))
      updatePlayerProgress();
  }

  void representMyAction() {
    const Seat* record = board->getMyPlayCard();
    if (!record) return;
    if (record->getCardAction() == Game::kPlayCards)
      throwMyCard(flattenSets(record->getListActionCards()));
    else if (Game::refreshesSeatsOnMove(record->getCardAction()))
      updatePlayerProgress();
  }

  void updatePlayerProgress() {
    const std::vector<Seat*>& seats = board->getListPlayerCards();
    for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
      const Seat* seat = seats[i];
      if (seat->isHoldingUser()) continue;
      if (seat->getCardAction() == Game::kLeadTurn) grayAllThrowCardInRound();
      Game::showSeatExtra(*seatWidgets[i], *seat);
      // An instant win lays the seat's cards once; the landing refreshes the seats again.
      const bool throwsInstantWin = seat->getCardAction() == Game::kPerfectWin && !instantWinThrown[i];
      if (throwsInstantWin) instantWinThrown[i] = true;
      if (i != 0) {
        if (throwsInstantWin) throwAnotherCard(static_cast<int>(i), flattenSets(seat->getListActionCards()));
        seatWidgets[i]->displayForPlayerCard(seat, nullptr);
        cardBacks[i]->setRemainCards(seat->getRemainCard());
        continue;
      }
      seatWidgets[0]->displayForPlayerCard(seat, [this] { finishActionProgressTimer(); });
      updateButtonState();
      if (seat->getCardAction() == Game::kFollowTurn && playButton->isEnable()) {
        if (hand->checkSelectingCardCanAttack(board->getListLatestPlayingCards(),
                                              board->getLatestCardSetType()))
          playButton->setShowActiveSign(true);
        else
          hand->deselectAllCards();
      }
      if (throwsInstantWin) throwMyCard(flattenSets(seat->getListActionCards()));
    }
  }

  void updateReconnectState() {
    started = true;
    skeleton.start.hide();
    if (board->isEndGame()) {
      hideActionButtons();
    } else {
      const Seat* mine = board->getMyPlayCard();
      reorderButton->setVisible(!(mine && mine->isSpectator()));
      deck->setVisible(false);
      updateButtonState();
      const std::vector<Seat*>& seats = board->getListPlayerCards();
      for (size_t i = 1; i < seats.size() && i < cardBacks.size(); ++i)
        if (seats[i]->isActiveUser()) cardBacks[i]->setVisible(true);
      rePresentLastestPlayingCards(board->getListLatestPlayingCards());
    }
    updatePlayerProgress();
    hand->reOrderCard();
  }

  // ---- buttons

  void updateButtonState() {
    const int state = board->getState();
    if (state == 0) {
      hideActionButtons();
      return;
    }
    if (state != 1) return;
    const Seat* mine = board->getMyPlayCard();
    if (board->isEndGame()) {
      hideActionButtons();
    } else if (board->isMyTurnAndNotTimeOut() && mine) {
      Game::showTurnButtons(*this, *mine);
    } else if (mine && mine->isSpectator()) {
      reorderButton->setVisible(false);
    } else {
      reorderButton->setVisible(Game::reorderShownOffTurn(mine));
      hidePlayButtons();
    }
    Game::afterButtonState(*this);
  }

  // A lead: any set may be played, the play sign shows whether the selection is one.
  void showLeadButtons() {
    const CardList selected = hand->getSelectedCards();
    playButton->setVisible(true);
    playButton->setIsEnable(true);
    playButton->setShowActiveSign(!selected.empty() && Game::leadSetType(selected) != 0);
    passButton->setVisible(true);
    passButton->setIsEnable(false);
    passButton->setShowActiveSign(false);
  }

  // A follow: play when the hand can beat the table (the sign: whether the selection does),
  // otherwise only pass.
  void showFollowButtons() {
    const CardList& table = board->getListLatestPlayingCards();
    const int tableType = board->getLatestCardSetType();
    passButton->setVisible(true);
    passButton->setIsEnable(true);
    passButton->setShowActiveSign(false);
    playButton->setVisible(true);
    if (hand->checkPrivateCardCanAttack(table, tableType)) {
      playButton->setIsEnable(true);
      playButton->setShowActiveSign(hand->checkSelectingCardCanAttack(table, tableType));
    } else {
      playButton->setIsEnable(false);
      passButton->setShowActiveSign(true);
    }
  }

  void hidePlayButtons() {
    playButton->setVisible(false);
    passButton->setVisible(false);
  }

  void hideActionButtons() {
    hidePlayButtons();
    reorderButton->setVisible(false);
  }

  // ---- commands

  void sendPlayCard(int action, int setType, const CardList* cards) {
    Json::Value body(Json::objectValue);
    body["cardAction"] = action;
    body["cardSetType"] = setType;
    body["listCards"] = Json::Value(Json::nullValue);
    if (cards && !cards->empty()) {
      Json::Value& list = body["listCards"];
      for (const Card* card : *cards) list.append(card->getCardId());
    }
    NativeHelper::sendRoomExtensionRequest(Constants::GAME_CMD_PLAY_CARD,
                                           jsonread::writeStyled(body).c_str());
  }

  // A decision the room sends outside the play of a selection (announcing, declining, a
  // chop), with the select sound; the play and pass buttons go.
  void sendTurnDecision(int action, int setType, const CardList* cards) {
    sendPlayCard(action, setType, cards);
    hidePlayButtons();
    GameUtils::playSoundEffect(SFX_SELECT);
  }

  // The play button on a lead or a follow: the selection goes out when it is a set that
  // beats the table. Nothing leaves the hand until the server's board shows the play.
  void playSelection() {
    const CardList selected = hand->getSelectedCards();
    if (selected.empty()) {
      room->showToasMessage("Bạn cần chọn quân bài");
      return;
    }
    const Seat* mine = board->getMyPlayCard();
    const int action = mine ? mine->getCardAction() : 0;
    if (action != Game::kLeadTurn && action != Game::kFollowTurn) return;
    GameUtils::playSoundEffect(SFX_THROW_CARD);
    CardList sorted = Hand::sortByPower(selected);
    const int type = Hand::getCardSetType(sorted);
    if (type != 0 && Hand::checkCanAttackListCards(board->getListLatestPlayingCards(),
                                                   board->getLatestCardSetType(), sorted, type)) {
      Game::orderForSending(sorted, type);
      sendPlayCard(Game::kPlayCards, type, &sorted);
      hidePlayButtons();
    } else {
      room->showToasMessage("Quân bài không hợp lệ");
    }
  }

  void buttonIgnoreClicked() {
    if (!board->isMyTurnAndNotTimeOut()) return;
    const Seat* mine = board->getMyPlayCard();
    const int action = Game::passAction(mine ? mine->getCardAction() : 0);
    if (action < 0) return;
    sendPlayCard(action, 0, nullptr);
    hidePlayButtons();
  }

  void buttonReOrderClicked() {
    GameUtils::playSoundEffect(SFX_SHUFFLING_CARD);
    hand->changeOrderCard();
  }

  void buttonAvatarClicked(SeatView* seat) { openSeatProfile(room, seat, Z_PROFILE); }

  // ---- touches

  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const {
    for (engine::Node* button : registeredButtons) {
      if (!button) continue;
      if (!GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) continue;
      if (auto* labelled = dynamic_cast<Button*>(button))
        if (!labelled->isEnable()) return nullptr;
      return button;
    }
    engine::Node* taiXiuIcon = room->getTaiXiuIcon();
    if (taiXiuIcon && GameUtils::isTouchOnMe(point, taiXiuIcon, 1.f, 1.f)) return taiXiuIcon;
    if (board->getState() == 1 && GameUtils::isTouchOnMe(point, reorderButton, 1.f, 1.f))
      return reorderButton;
    if (board->isMyTurnAndNotTimeOut() && GameUtils::isTouchOnMe(point, playButton, 1.f, 1.f))
      return playButton;
    return cards::handCardOrSeatAt(point, *hand, handSlots, seatWidgets);
  }

  void dispatchTouch(engine::Node* node) {
    if (node == skeleton.header.getBackButton()) {
      GameUtils::playSoundEffect(SFX_BACK);
      skeleton.exit.press();
    } else if (node == skeleton.header.getChatButton()) {
      skeleton.header.openChat();
    } else if (node == skeleton.start.getStartButton()) {
      skeleton.start.press();
    } else if (node == reorderButton) {
      buttonReOrderClicked();
    } else if (node == playButton) {
      Game::buttonPlayClicked(*this);
    } else if (node == passButton) {
      buttonIgnoreClicked();
    } else if (node == room->getTaiXiuIcon()) {
      room->buttonTaiXiuClicked(node);
    } else if (auto* widget = dynamic_cast<SeatView*>(node)) {
      buttonAvatarClicked(widget);
    } else {
      const int slot = cards::handSlotOfSprite(handSlots, node);
      if (slot >= 0) Game::tapHandCard(*this, slot);
    }
  }

  // ---- results

  void scheduleGameResult(float delay) {
    room->unschedule(kGameResultKey);
    room->scheduleOnce([this](float) { processShowGameResult(); }, delay, kGameResultKey);
  }

  void processShowGameResult() {
    updateButtonStateForFinishGame();
    if (!board->isPerfectEnding()) grayAllThrowCardInRound();
    hiddenAllThrowCardInPreviousRound();
    const std::vector<Seat*>& seats = board->getListPlayerCards();
    for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
      const Seat* seat = seats[i];
      if (seat->isHoldingUser()) continue;
      if (!seat->isSpectator()) seatWidgets[i]->showGameResult(seat);
      if (i != 0) {
        const CardList& dust = seat->getListDustCards();
        const std::vector<OpenCardNode*>& row = openCardRows[i];
        for (size_t k = 0; k < row.size(); ++k) row[k]->displayForCard(k < dust.size() ? dust[k] : nullptr);
        cardBacks[i]->setVisible(false);
      } else if (!seat->isSpectator()) {
        if (engine::Node* result = ResultLayer::create(Game::resultEffect(*seat))) {
          room->addChild(result, Z_RESULT_LAYER);
          result->runAction(
              engine::Sequence::create(engine::DelayTime::create(5.f), engine::RemoveSelf::create()));
        }
        hand->deselectAllCards();
      }
    }
  }

  void updateButtonStateForFinishGame() {
    hideActionButtons();
    hand->deselectAllCards();
  }

  void resetAllPlayerInfoSprite() {
    for (SeatView* widget : seatWidgets) widget->resetPlayerState();
  }

  void finishActionProgressTimer() { hidePlayButtons(); }

  // ---- the deal, the cards on the table and the money labels (SheddingRoomEffects.h)

  void playDeliveringInitCardEffect();
  void finishDealWithoutLocalSeat();
  void finishDeliveringInitCardEffect();
  void playOpenPrivateCardEffect(int index);
  void finishOpenPrivateCardEffect();
  bool isDealing() const { return skeleton.deal.isRunning(); }

  void hiddenAllThrowCardInPreviousRound() { skeleton.table.turnPreviousDown(); }
  void grayAllThrowCardInRound() { skeleton.table.closeRound(); }
  void throwMyCard(const CardList& cards);
  void finishMoveThrowMyCardEffect();
  void throwAnotherCard(int seat, const CardList& cards);
  void finishMoveThrowAnotherCardEffect(int seat);
  // After a reconnect: the table's set laid again at once, without flight or effect.
  void rePresentLastestPlayingCards(const CardList& cards);
  void checkAndDisplaySpecialCard(const Seat* seat, const CardList& cards, const engine::Vec2& point);

  void displayMoneyChange(int seat, float delay);

  // ---- what the flow reads and the room lays out

  PlayerManager* players = nullptr;
  Board* board = nullptr;
  Hand* hand = nullptr;
  static int64_t myPlayerId() { return cards::myPlayerId(); }

  // Widgets, children of the room; the seats' widgets, card backs and open-card rows are laid
  // out by the room.
  std::vector<SeatView*> seatWidgets;
  std::vector<CardBack*> cardBacks;
  std::vector<std::vector<OpenCardNode*>> openCardRows;
  std::vector<OpenCardNode*> handSlots;
  std::vector<engine::Node*> registeredButtons;
  engine::Sprite* reorderButton = nullptr;
  Button* passButton = nullptr;
  Button* playButton = nullptr;
  engine::Sprite* deck = nullptr;

 private:
  static constexpr const char* kGameResultKey = "processShowGameResult";
  static constexpr float kThrowStep = 0.05f;

  static engine::Vec2 effectPoint(const engine::Vec2& centre) {
    return engine::Vec2(centre.x, centre.y + Constants::HIDDEN_CARD_SIZE.height / 2);
  }

  void clearCardBacks() {
    for (CardBack* back : cardBacks) {
      back->setRemainCards(0);
      Game::clearCardBack(*back);
      back->setVisible(false);
    }
  }

  GameBaseLayer* room;
  RoomSkeleton& skeleton;
  bool& started;
  std::vector<bool>& instantWinThrown;
};

}  // namespace cards

// The deal, the cards on the table and the money labels.
#include "games/cards/SheddingRoomEffects.h"
