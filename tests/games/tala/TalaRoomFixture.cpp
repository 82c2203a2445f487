/*
 * Builds the JSON texts that the Tá Lả room tests feed to the room, and brings a room to a running
 * game. Cards written as text become arrays of id objects, which the board and hand builders place
 * under their keys and write out as text. The start of a game sends those texts in a fixed order:
 * room, players, then the first board with the hand. The selection is read back in the same card
 * text, so tests write and check cards in one notation.
 */
#include "TalaRoomFixture.h"

#include <sstream>

#include "TaLaCardText.h"
#include "core/JsonRead.h"

namespace talaroom {

int id(const std::string& token) {
  return talatext::cardId(token);
}

namespace {

// A negative movingTime leaves the key out. "7D* KH" gives [{"id": 26, "isScoreCard": true},
// {"id": 51}], and a text without cards gives an empty array, not null.
Json::Value cardArray(const std::string& text, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  std::istringstream in(text);
  for (std::string token; in >> token;) {
    Json::Value card(Json::objectValue);
    card["id"] = talatext::cardId(token);
    // cardId strips the mark from its own copy, so the token here still ends in '*'.
    if (token.back() == '*') card["isScoreCard"] = true;
    if (movingTime >= 0) card["movingTime"] = movingTime;
    list.append(card);
  }
  return list;
}

// Each string becomes one inner array, even when it holds no cards, so set indexes match the spec.
Json::Value cardSets(const std::vector<std::string>& sets, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  for (const std::string& set : sets) list.append(cardArray(set, movingTime));
  return list;
}

}  // namespace

std::string boardJson(const BoardSpec& board) {
  Json::Value root(Json::objectValue);
  root["state"] = board.state;
  root["countDownTime"] = board.countDownTime;
  root["isReconnect"] = board.reconnect;
  root["cardRemainCounter"] = board.remainCards;
  Json::Value seats(Json::arrayValue);
  for (const SeatSpec& spec : board.seats) {
    Json::Value seat(Json::objectValue);
    // The cast selects Json::Value's 64-bit constructor, so the id keeps its full width.
    seat["playerId"] = static_cast<Json::Int64>(spec.playerId);
    seat["cardAction"] = spec.cardAction;
    seat["isTurn"] = spec.turn;
    seat["remainTime"] = spec.remainTime;
    seat["loadPercent"] = 100;
    seat["isSpectator"] = spec.spectator;
    seat["moneyAdd"] = spec.moneyAdd;
    seat["rank"] = spec.rank;
    seat["listThrowCards"] = cardArray(spec.throwCards);
    seat["listScoreCards"] = cardArray(spec.scoreCards);
    seat["listWinCardSets"] = cardSets(spec.winCardSets);
    // Only the action cards carry a moving time; the seat's other lists are written without one.
    seat["listActionCards"] = cardSets(spec.actionCards, spec.movingTime);
    seat["listDustCards"] = cardArray(spec.dustCards);
    seat["cardActionData"] = spec.cardActionData;
    seat["compensationUserId"] = static_cast<Json::Int64>(spec.compensationUserId);
    seats.append(seat);
  }
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

std::string privateCardsJson(const std::string& cards, bool init) {
  Json::Value root(Json::objectValue);
  Json::Value list = cardArray(cards);
  // The marks go on before the list is copied into root; later changes to list would not reach it.
  if (init)
    for (Json::Value& card : list) card["isNew"] = 1;
  root["privateCards"] = list;
  root["isInitCard"] = init;
  return jsonread::writeStyled(root);
}

void TalaRoomTest::seatFourPlayers() {
  sendPlayersText(cardroomtest::playersJson({{kMe, "Tôi", 1, true, 0, 1000},
                                             {22, "Hai", 1, false, 0, 1000},
                                             {33, "Ba", 1, false, 0, 1000},
                                             {44, "Bốn", 1, false, 0, 1000}}));
}

void TalaRoomTest::startGame(const std::string& hand, const BoardSpec& board) {
  openRoom();
  seatFourPlayers();
  playFirstBoard(boardJson(board), privateCardsJson(hand, false));
  harness.advance(0.5f);
  // Drops the calls recorded during the set-up, so a test sees only those made after this point.
  bridge.clearCalls();
}

std::string TalaRoomTest::selected() const {
  return talatext::names(room->getPrivateCardManager()->getSelectedCards());
}

}  // namespace talaroom
