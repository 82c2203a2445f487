/*
 * Runs the table on screen: server events are read into the player manager and the game logic, and
 * seats, timers, chips and labels are then redrawn from those two. init copies the banker room
 * before any widget is built, since bets draw their prices from that copy. Player lists lead to
 * updateSeats and board data to updateBoard, which starts the phase's animation or lays the stakes
 * of a catch-up, while echoes of other players' bets fly chips onto the squares. A touch is first
 * resolved to a node and then dispatched to that node's button method.
 */
#include "games/baucua/BauCuaRoomScene.h"

#include <json/json.h>

#include <algorithm>
#include <utility>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "framework/widgets/ChatLayer.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/PublicChatMessage.h"
#include "games/baucua/BauCuaRoomList.h"
#include "games/baucua/CommonConstant.h"
#include "games/cards/RecordReading.h"
#include "games/cards/RoomSeats.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace BauCua {

namespace {
const char* const kTickKey = "countDownTick";
const char* const kWaitingText = "Xin đợi ván mới bắt đầu";
const char* const kStartingText = "Ván chơi sẽ bắt đầu sau:";
const char* const kBettingText = "Xin mời bạn đặt cược:";
const char* const kStopBettingText = "Nhà cái ngừng nhận cược";
}  // namespace

// ---- creation

RoomEntry BauCuaRoomScene::roomEntry() {
  return RoomEntry::of<BauCuaRoomScene>(PING_COMMAND, true, true);
}

BauCuaRoomScene::~BauCuaRoomScene() {
  // Repeats part of onExit's clean-up, so a room destroyed without having left the stage still
  // gives up its charge and stops its sound.
  cards::giveUpCharge(this);
  stopTickSound();
  exit.stop();
}

bool BauCuaRoomScene::init(const std::string& roomJson) {
  if (!GameBaseLayer::init()) return false;
  bankerExitPending = false;
  selectedPriceIndex = 0;
  orderCounter = 0;
  tickSoundId = 0;
  // 0 marks a free board seat. updateSeats relies on this, and its idOf gives 0 for a player
  // without a usable id.
  seatPlayerIds.fill(0);
  // The room copies its banker room at once: the room list may be rebuilt while it shows.
  // Without the room (or its room type) there is no price list to bet with: the player
  // sees the system error, and the screen still stands for the header's buttons.
  const bool readable = join.read(roomJson);
  if (readable) {
    const BauCuaRoomInfo* info = getBauCuaRoomInfo(join.moneyType, join.roomTypeId);
    // info is null when no held room matches. The copy is made all the same, and its found flag,
    // tested below, tells the two cases apart.
    roomCopy = RoomCopy::copyOf(info);
    if (info) join.room = cards::RoomValues::copyOf(info->getRoomConfig());
  }
  if (!readable || !roomCopy.found) cards::refuseJoin(this);
  header.build(this, join, cards::RoomHeader::TableIconPlace::BESIDE_BACK_BUTTON_WHEN_WIDE);
  exit.attach(this, &header, CommonConstant::GAME_CMD_REGISTER_TO_EXIT);
  header.createChatPanel(this, this, Z_CHAT_PANEL);
  createGUI();
  createTouchListener();
  return true;
}

void BauCuaRoomScene::onEnter() {
  GameBaseLayer::onEnter();
  // Paired with giveUpCharge in onExit, so the room is in charge only while it is on stage.
  cards::takeCharge(this);
}

void BauCuaRoomScene::onExit() {
  cards::giveUpCharge(this);
  touches.list().cancel();
  stopTickSound();
  exit.stop();
  GameBaseLayer::onExit();
}

void BauCuaRoomScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  transitioning = false;
  cards::startRoomPing(this, "BauCuaRoomScene");
}

void BauCuaRoomScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  // Set when the leaving transition begins, not when it ends, so a tap during the animation cannot
  // act on a room that is going away.
  transitioning = true;
  touches.list().cancel();
  stopTickSound();
}

// ---- players and seats

PlayerInfo* BauCuaRoomScene::findPlayer(uint64_t playerId) const {
  for (PlayerInfo* info : playerManager->getListPlayers()) {
    const PublicUserProfile* profile = info ? info->getUserProfile() : nullptr;
    // A player in state -1 counts as absent. The sign is tested before the cast, because a
    // negative id would turn into a huge unsigned number and could match by accident.
    if (profile && info->getPlayerState() != -1 && profile->getPlayerId() >= 0 &&
        static_cast<uint64_t>(profile->getPlayerId()) == playerId)
      return info;
  }
  return nullptr;
}

// Null means either that my own id is not above 0 or that the player list does not have me.
PlayerInfo* BauCuaRoomScene::myRecord() const {
  const int64_t me = myPlayerId();
  return me > 0 ? findPlayer(static_cast<uint64_t>(me)) : nullptr;
}

// The role is read from the player record on each call, so it follows the latest player list and
// there is no separate flag to keep in step.
bool BauCuaRoomScene::iAmBanker() const {
  const PlayerInfo* me = myRecord();
  return me && me->isRoomOwner();
}

PlayerInfoSprite* BauCuaRoomScene::findSeat(uint64_t playerId) const {
  for (PlayerInfoSprite* seat : listAllSeats)
    if (seat->shows(playerId)) return seat;
  return nullptr;
}

PlayerInfoSprite* BauCuaRoomScene::findBoardSeat(uint64_t playerId) const {
  for (PlayerInfoSprite* seat : listBoardSeats)
    if (seat->shows(playerId)) return seat;
  return nullptr;
}

// Takes the money of the base screen's profile into my player record and then redraws whichever
// seat shows me. The record comes first because the seat is drawn from it. Without a seat or a
// record nothing happens.
void BauCuaRoomScene::syncMyBalance() {
  const int64_t me = myPlayerId();
  PlayerInfoSprite* seat = me > 0 ? findSeat(static_cast<uint64_t>(me)) : nullptr;
  PlayerInfo* record = myRecord();
  if (!seat || !record) return;
  record->synchronizeMyMoney(getPublicUserProfile());
  seat->displayForProfileInfo(record);
}

// Board seats are filled in two passes: the first keeps the players who already sit, the second
// gives the gaps to newcomers. In a single pass a free seat 0 could go to the player still holding
// seat 2, who would then appear twice.
void BauCuaRoomScene::updateSeats() {
  PlayerInfo* me = myRecord();
  PlayerInfo* banker = playerManager->getRoomOwnerInfo();
  bankerSeat->displayForProfileInfo(banker);
  usersCounter->updateMaxPlayer(playerManager->getMaxUser());
  usersCounter->updatePlayerCounter(playerManager->getTotalJoinUsers());
  const bool bankerIsMe = me && me->isRoomOwner();
  if (bankerIsMe) {
    mySeat->displayForProfileInfo(nullptr);
    for (ButtonPrice* button : listButtonPrices) button->setVisible(false);
    // The banker can press the button to give the role up. For everyone else it is enabled only
    // while nobody is the banker.
    buttonBanker->setIsEnable(true);
    buttonBanker->setButtonName("Bỏ Cái");
  } else {
    mySeat->displayForProfileInfo(me);
    for (ButtonPrice* button : listButtonPrices) button->setVisible(true);
    buttonBanker->setIsEnable(banker == nullptr);
    buttonBanker->setButtonName(banker ? "Nhà Cái" : "Làm Cái");
    bankerExitPending = false;
  }
  for (BauCuaItemSprite* square : listBauCuaItems) square->setVisibleForMyPriceLabel(!bankerIsMe);

  auto idOf = [](const PlayerInfo* info) -> uint64_t {
    const PublicUserProfile* profile = info ? info->getUserProfile() : nullptr;
    return profile && profile->getPlayerId() > 0 ? static_cast<uint64_t>(profile->getPlayerId()) : 0;
  };
  // Ids that already have a place on the screen; the second pass skips them. A banker without a
  // usable id adds a 0, which has no effect, because candidates of 0 are skipped before the
  // search.
  std::vector<uint64_t> shown;
  if (banker) shown.push_back(idOf(banker));
  if (!bankerIsMe && me) shown.push_back(idOf(me));
  const uint64_t bankerId = banker ? idOf(banker) : 0;
  const int inUse = bankerIsMe ? BOARD_SEATS : PLAYER_BOARD_SEATS;
  // A player keeps a board seat while present; a freed seat goes to the next player.
  for (int i = 0; i < BOARD_SEATS; ++i) {
    uint64_t& id = seatPlayerIds[static_cast<size_t>(i)];
    // A seat is freed when its player has left, has become the banker, or when the seat is no
    // longer in use.
    PlayerInfo* sitting = (i < inUse && id != 0 && id != bankerId) ? findPlayer(id) : nullptr;
    if (sitting) {
      listBoardSeats[static_cast<size_t>(i)]->displayForProfileInfo(sitting);
      shown.push_back(id);
    } else {
      id = 0;
      listBoardSeats[static_cast<size_t>(i)]->displayForProfileInfo(nullptr);
    }
  }
  for (int i = 0; i < inUse; ++i) {
    uint64_t& id = seatPlayerIds[static_cast<size_t>(i)];
    if (id != 0) continue;
    PlayerInfo* next = nullptr;
    for (PlayerInfo* info : playerManager->getListPlayers()) {
      const uint64_t candidate = idOf(info);
      if (candidate == 0 || info->getPlayerState() == -1) continue;
      if (std::find(shown.begin(), shown.end(), candidate) != shown.end()) continue;
      next = info;
      break;
    }
    // If nobody is left for this seat, nobody is left for the later ones either.
    if (!next) break;
    id = idOf(next);
    shown.push_back(id);
    listBoardSeats[static_cast<size_t>(i)]->displayForProfileInfo(next);
  }
}

// ---- game events

void BauCuaRoomScene::onUpdateGameRoomVariableListPlayer(const char* text) {
  // A refused list leaves the seats as they were.
  if (!cards::readPlayerList(this, text, *playerManager)) return;
  updateSeats();
}

void BauCuaRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  // The logic must take the new board in before updateBoard runs, because updateBoard reads state,
  // phase and times from it. A refused board changes nothing on screen.
  if (!cards::readBoardData(this, text,
                            [this](const std::string& json) { return gamePlayLogic->reSynchronize(json); }))
    return;
  updateBoard();
}

void BauCuaRoomScene::refreshHistory() {
  const std::vector<int>& history = gamePlayLogic->getGameHistory();
  // Stops at the shorter of the two lists, so a history of another length than the report items
  // never runs past an end.
  for (size_t i = 0; i < history.size() && i < listReportItems.size(); ++i)
    listReportItems[i]->updateHistoryCounter(history[i]);
}

bool BauCuaRoomScene::isTickRunning() const {
  return isScheduled(kTickKey);
}

void BauCuaRoomScene::stopCountDown() {
  unschedule(kTickKey);
}

void BauCuaRoomScene::stopTickSound() {
  // An id of 0 means that no tick sound is held, so this method can be called repeatedly.
  // countDownTick uses the same value to avoid starting a second sound.
  if (tickSoundId != 0) engine::AudioEngine::getInstance()->stopEffect(tickSoundId);
  tickSoundId = 0;
}

void BauCuaRoomScene::startTickSound() {
  stopTickSound();
  tickSoundId = engine::AudioEngine::getInstance()->playEffect("sfx_tik_tok.mp3", false, 1.f, 0.f, 1.f);
}

// Counts down between boards. From 6 during betting, the first tick gives 5, starts the sound if
// sound is on and writes 5; five ticks later the count is 0, both labels are hidden, and the
// schedule and the sound end.
void BauCuaRoomScene::countDownTick() {
  countDown -= 1;
  if (gamePlayLogic->getLogicState() == LOGIC_BETTING) {
    // The range holds for several ticks in a row; the test for id 0 makes the first of them start
    // the sound and the others leave it alone.
    if (countDown >= 1 && countDown <= 5 && tickSoundId == 0 && GlobalConstant::isSoundOn) startTickSound();
  } else {
    stopTickSound();
  }
  if (countDown > 0) {
    countDownLabel->setString(format("%i", countDown));
    return;
  }
  stateLabel->setVisible(false);
  countDownLabel->setVisible(false);
  stopCountDown();
  stopTickSound();
}

void BauCuaRoomScene::updateBoard() {
  refreshHistory();
  const int state = gamePlayLogic->getState();
  const int phase = gamePlayLogic->getLogicState();
  const bool catchUp = gamePlayLogic->isReconnect();
  // Each board sets the count afresh from the game logic, which corrects what the local ticks have
  // counted since the last one.
  countDown = gamePlayLogic->getCountDownTime();
  stateLabel->setVisible(countDown > 0);
  countDownLabel->setString(format("%i", countDown));
  countDownLabel->setVisible(countDown > 0);
  if (countDown >= 1) {
    schedule([this](float) { countDownTick(); }, 1.f, kTickKey);
  } else {
    stopCountDown();
    stopTickSound();
  }
  const bool banker = iAmBanker();
  // Doubling and withdrawing act on a player's own stakes, and the banker cannot touch the squares
  // to place any.
  buttonDouble->setVisible(phase == LOGIC_BETTING && !banker);
  buttonRedo->setVisible(phase == LOGIC_BETTING && !banker);

  // A board that repeats the phase whose bowl animation already ran does not run it again.
  const bool repeated = gamePlayLogic->getGameId() == animatedGameId && phase == animatedLogicState;
  // The game id is kept along with the phase because the same phases come back in every round.
  // onRestartNewGame clears both marks.
  auto markAnimated = [this, phase] {
    animatedGameId = gamePlayLogic->getGameId();
    animatedLogicState = phase;
  };
  if (state == 0) {
    if (phase == LOGIC_WAITING) {
      // Waiting has to switch the label on itself: the code above hides it when the count is 0,
      // and this text must show without a running timer.
      stateLabel->setVisible(true);
      stateLabel->setString(kWaitingText);
    } else if (phase == LOGIC_START_COUNTDOWN) {
      stateLabel->setString(kStartingText);
    }
  } else if (state == 1) {
    engine::log("game logic %i", phase);
    switch (phase) {
      case LOGIC_SHAKE_BOWL: {
        countDownLabel->setVisible(false);
        stateLabel->setVisible(false);
        stopCountDown();
        const int left = gamePlayLogic->getCountDownTime();
        // A catch-up plays the shake only near the start of the phase. With a maximum time of 5, a
        // remaining time of 3 gives a difference of 2 and plays it, while 2 gives 3 and skips it.
        // A live board passes this test whatever the times are.
        const bool shake = !catchUp || (gamePlayLogic->getMaxTime() - left <= 2 && left > 0);
        if (shake && !repeated) {
          markAnimated();
          playShakeBowlEffect();
        }
        break;
      }
      case LOGIC_BETTING: {
        stateLabel->setString(kBettingText);
        PlayerInfoSprite* ringSeat = banker ? bankerSeat : mySeat;
        ringSeat->setOpenBettingProgress(gamePlayLogic->getMaxTime(), gamePlayLogic->getCountDownTime(),
                                         [this] {
                                           buttonDouble->setVisible(false);
                                           buttonRedo->setVisible(false);
                                         });
        // A board that arrives within the last five seconds starts the sound at once instead of at
        // the next tick. startTickSound stops a sound still held, so two do not overlap.
        if (countDown >= 1 && countDown <= 5 && GlobalConstant::isSoundOn) startTickSound();
        if (catchUp) placeCatchUpStakes();
        break;
      }
      case LOGIC_STOP_BETTING:
        stateLabel->setString(kStopBettingText);
        countDownLabel->setVisible(false);
        stopCountDown();
        if (catchUp) placeCatchUpStakes();
        break;
      case LOGIC_SHOW_RESULT:
        countDownLabel->setVisible(false);
        stateLabel->setVisible(false);
        stopCountDown();
        // Leaves before the mark and the display, so a repeated result board neither opens the
        // bowl nor shows the results a second time.
        if (repeated) break;
        markAnimated();
        // A player who catches up gets the win marks and the final result straight away, without
        // the opening of the bowl.
        if (catchUp) {
          showWinMarks();
          showFinalResultForPlayer();
        } else {
          playOpenBowlEffect();
        }
        break;
      default:
        break;
    }
  }
  refreshHistory();
}

// The chips are children of the room, not of the square, so resetting the square would not take
// them off the table. They are removed through the square's list, which is why that list is read
// before the reset.
void BauCuaRoomScene::clearFace(BauCuaItemSprite* square) {
  for (const auto& chip : square->getListAllMoneySprites()) chip->removeFromParent();
  square->resetAllState();
}

void BauCuaRoomScene::removeAllChips() {
  for (BauCuaItemSprite* square : listBauCuaItems) clearFace(square);
  // Emptying the records also lets go of the references they hold to the removed chips.
  catchUpFaces = {};
}

namespace {

// Compares the chips themselves and their order, not their prices: a different chip of the same
// price counts as a change.
bool sameChips(const BauCuaItemSprite::Chips& a, const BauCuaItemSprite::Chips& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.get() == y.get(); });
}

}  // namespace

// Equal runs alone are not enough, because an echo, a withdrawal or a payout may have changed the
// face since the last catch-up. Light, badge, stakes, chip lists and parents must all still agree.
// An empty face that gets no runs and shows no marks is kept as well.
bool BauCuaRoomScene::catchUpFaceKept(size_t face, const std::vector<CatchUpRun>& runs) const {
  const CatchUpFace& last = catchUpFaces[face];
  const BauCuaItemSprite* square = listBauCuaItems[face];
  if (runs != last.runs || square->getLight()->isVisible()) return false;
  if (square->getWinBadge() && square->getWinBadge()->isVisible()) return false;
  if (square->getMyOrderPrice() != last.myStake || square->getTotalOrderPrice() != last.totalStake)
    return false;
  if (!sameChips(square->getListMyMoneySprites(), last.mine)) return false;
  if (!sameChips(square->getListOtherMoneySprites(), last.others)) return false;
  // A list may still name a chip that has left the room, for example after the RemoveSelf in
  // moveMoneySpriteToPosAndRemove, so the parent is tested too.
  for (const auto& chips : {&last.mine, &last.others})
    for (const auto& chip : *chips)
      if (chip->getParent() != this) return false;
  return true;
}

// Works in three steps: gather the runs of each face, clear the faces that differ from the last
// catch-up, then lay and book their chips. All runs must be known before the comparison, since a
// face is kept or replaced as a whole.
void BauCuaRoomScene::placeCatchUpStakes() {
  // A catch-up lists every stake of the round: what a face showed before gives way to it.
  // Catch-ups repeat while a round runs, so a face whose runs are those the last one laid,
  // and which shows still just those chips, keeps them.
  const int64_t me = myPlayerId();
  std::array<std::vector<CatchUpRun>, BAU_CUA_ITEM_COUNT> runs;
  std::vector<std::pair<size_t, size_t>> order;  // (face, run) in the order the stakes come
  for (const BettingInfo* info : gamePlayLogic->getBettingInfos()) {
    const bool mine = me > 0 && info->getPlayerId() == static_cast<uint64_t>(me);
    for (const BettingPort* port : info->getListBettingPorts()) {
      // Tested before the cast, because the item type becomes an index into arrays with one entry
      // per face.
      if (!isBauCuaItem(port->getItemType())) continue;
      const size_t face = static_cast<size_t>(port->getItemType());
      for (const BettingPrice* run : port->getListBettingPrices()) {
        const PriceItem* item = roomCopy.getPriceItem(run->getPrice());
        if (!item) continue;
        // The button only lends the picture: a listed price without a button still gets its chips,
        // with image id 0.
        ButtonPrice* button = buttonOfPrice(run->getPrice());
        // The index is taken before the push, so it names the run about to be added. Stakes on
        // faces 2, 0 and 2 give (2,0), (0,0) and (2,1).
        order.emplace_back(face, runs[face].size());
        runs[face].push_back({info->getPlayerId(), item, button ? button->getMoneySpriteId() : 0,
                              std::min(run->getCounter(), MAX_CHIPS_PER_RUN), mine});
      }
    }
  }
  std::array<bool, BAU_CUA_ITEM_COUNT> laid{};
  for (size_t face = 0; face < laid.size(); ++face) {
    laid[face] = !catchUpFaceKept(face, runs[face]);
    if (laid[face]) clearFace(listBauCuaItems[face]);
  }
  // The chips are made in the order the stakes come; each face's labels are written once.
  std::array<BauCuaItemSprite::Chips, BAU_CUA_ITEM_COUNT> mine, others;
  for (const auto& [face, index] : order) {
    if (!laid[face]) continue;
    const CatchUpRun& run = runs[face][index];
    BauCuaItemSprite* square = listBauCuaItems[face];
    for (int k = 0; k < run.chips; ++k) {
      MoneySprite* chip = createChip(run.playerId, run.item, run.imageId);
      if (!chip) break;
      // These stakes were made earlier, so the chips are put straight onto the face instead of
      // flying in from a seat.
      chip->setPosition(convertToNodeSpace(square->getRandomMoneyWorldSpacePos()));
      addChild(chip, Z_CHIPS);
      (run.mine ? mine : others)[face].emplace_back(chip);
    }
  }
  for (size_t face = 0; face < laid.size(); ++face) {
    if (!laid[face]) continue;
    BauCuaItemSprite* square = listBauCuaItems[face];
    square->addMoneyToListMyMoneySprite(mine[face]);
    square->addMoneyToListOtherMoneySprite(others[face]);
    square->updateMoneyPrice();
    CatchUpFace& last = catchUpFaces[face];
    // The chips are moved away only after the two add calls have used them. The stakes are read
    // back after updateMoneyPrice, so the record holds the values that the next comparison will
    // find on an unchanged square.
    last.runs = std::move(runs[face]);
    last.mine = std::move(mine[face]);
    last.others = std::move(others[face]);
    last.myStake = square->getMyOrderPrice();
    last.totalStake = square->getTotalOrderPrice();
  }
}

void BauCuaRoomScene::onRestartNewGame() {
  engine::log("BauCuaRoomScene::onRestartNewGame");
  // The payout is stopped before the chips go, so that it does not carry on with chips that have
  // been taken off the table.
  stopPayout();
  removeAllChips();
  // Without clearing the marks, a board with the same game id and phase would be taken for a
  // repeat and its animation skipped.
  animatedGameId = 0;
  animatedLogicState = -1;
  resetPlateAndBowlState();
  bowl->setOpacity(0);
  bowl->runAction(engine::FadeIn::create(0.3f));
  refreshHistory();
  // A banker who still holds the role when the new round starts gets the button back, whatever was
  // pending before.
  if (iAmBanker()) {
    bankerExitPending = false;
    buttonBanker->setIsEnable(true);
  }
}

// Shows a chat message at the sender's seat; a sender without a seat is passed over. Type 1
// carries an emotion and type 2 a text, and other types do nothing.
void BauCuaRoomScene::onReceivedPublicMessage(const char* text) {
  Json::Value root;
  if (!cards::parseObject(text ? text : "", root)) return;
  jsonread::Reader reader(root);
  int msgType = 0;
  reader.read("msgType", msgType, 0);
  int64_t sender = 0;
  if (!reader.ok() || !cards::readChatSender(root, sender) || sender < 0) return;
  PlayerInfoSprite* seat = findSeat(static_cast<uint64_t>(sender));
  if (!seat) return;
  if (msgType == 1) {
    // With -1 as the default, a message that lacks the field fails the test for 0 or more and
    // shows nothing.
    int emotion = -1;
    reader.read("emotionId", emotion, -1);
    if (reader.ok() && emotion >= 0) seat->showEmotion(emotion);
  } else if (msgType == 2) {
    std::string message;
    reader.read("msg", message, "");
    if (reader.ok() && !message.empty()) seat->showChatMessage(message);
  }
}

bool BauCuaRoomScene::onReceivedRegisterExit(const char* text) {
  const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
  // The answer goes to the exit registration after the base class has handled it; a null toast
  // means there is nothing to tell the player. The value returned is the base class's.
  if (const char* toast = exit.answer(text)) showToasMessage(toast);
  return registered;
}

// ---- the other players' bets

bool BauCuaRoomScene::readEcho(const char* text, IJsonSerializable& record) {
  Json::Value root;
  // Created before Deserialize so that it catches the faults of that read. An unreadable echo ends
  // in the system error and a log-out, because going on without it would leave chips and balances
  // out of step with the server.
  jsonread::ReadCheck check;
  if (cards::parseObject(text ? text : "", root)) record.Deserialize(root);
  if (root.isObject() && !check.failed()) return true;
  showSystemErrorAndLogOut(-1, "Wrong bet information");
  return false;
}

engine::Node* BauCuaRoomScene::chipStartNode(uint64_t playerId) const {
  // Chips of a player without a board seat start from the users counter, and withdrawn chips fly
  // back to it.
  PlayerInfoSprite* seat = findBoardSeat(playerId);
  return seat ? static_cast<engine::Node*>(seat) : usersCounter;
}

ButtonPrice* BauCuaRoomScene::buttonOfPrice(int32_t price) const {
  for (ButtonPrice* button : listButtonPrices)
    if (button->getPriceItem() && button->getPriceItem()->getPrice() == price) return button;
  return nullptr;
}

MoneySprite* BauCuaRoomScene::createChip(uint64_t playerId, const PriceItem* item, int imageId) {
  MoneySprite* chip =
      MoneySprite::create(static_cast<MONEY_TYPE>(roomCopy.moneyType), playerId, item, imageId);
  // The null is passed on, and the callers then stop adding chips for that run.
  if (!chip) return nullptr;
  chip->setScale(0.5f);
  if (item) chip->setTag(item->getPrice());
  return chip;
}

void BauCuaRoomScene::flyChipTo(MoneySprite* chip, const engine::Vec2& from, BauCuaItemSprite* square,
                                float delay) {
  // Start and target are world positions turned into the room's space, because the chip is a child
  // of the room while the squares lie on the board.
  chip->setPosition(convertToNodeSpace(from));
  // A chip that already has a parent is only moved, since a node cannot be added twice.
  if (!chip->getParent()) addChild(chip, Z_CHIPS);
  const engine::Vec2 to = convertToNodeSpace(square->getRandomMoneyWorldSpacePos());
  if (delay > 0)
    chip->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveTo::create(0.3f, to)));
  else
    chip->runAction(engine::MoveTo::create(0.3f, to));
}

void BauCuaRoomScene::moveMoneySpriteToPosAndRemove(const BauCuaItemSprite::Chips& chips,
                                                    const engine::Vec2& world, float fadeTime) {
  const engine::Vec2 to = convertToNodeSpace(world);
  for (const auto& chip : chips) {
    // A chip may still be flying in. Its old move has to end first, or two moves would pull it to
    // different places.
    chip->stopAllActions();
    chip->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, to), engine::FadeOut::create(fadeTime), engine::RemoveSelf::create()));
  }
}

engine::Vec2 BauCuaRoomScene::worldOf(const engine::Node* node) const {
  // A position is relative to the parent, so the parent does the conversion. A node without one
  // gives the origin.
  if (!node || !node->getParent()) return engine::Vec2();
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

void BauCuaRoomScene::updateBalances(uint64_t playerId, uint64_t zubo, uint64_t chip, engine::Node* start) {
  PlayerInfo* info = findPlayer(playerId);
  if (!info || !info->getUserProfile()) return;
  info->getUserProfile()->setCurrentMoney(MONEY_TYPE_ZUBO, zubo);
  info->getUserProfile()->setCurrentMoney(MONEY_TYPE_CHIP, chip);
  // The record is updated even when the player has no board seat, so a seat given later shows the
  // right money. If start is the users counter, the cast gives null and no seat is redrawn.
  if (auto* seat = dynamic_cast<PlayerInfoSprite*>(start)) seat->displayForProfileInfo(info);
}

void BauCuaRoomScene::onReceivedBetInfo(const char* text) {
  engine::log("BauCuaRoomScene::onReceivedBetInfo\n%s", text ? text : "");
  BetInfo bet;
  if (!readEcho(text, bet)) return;
  const int64_t me = myPlayerId();
  // My own echo ends here, before any chip is made: the rest of the method draws the bets of other
  // players.
  if (me > 0 && bet.getPlayerId() == static_cast<uint64_t>(me)) return;
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  const PriceItem* item = roomCopy.getPriceItem(bet.getMoneyPrice());
  if (!item) return;
  engine::Node* start = chipStartNode(bet.getPlayerId());
  // A port that is not a face draws no chip, but the balances below are still taken over.
  if (isBauCuaItem(bet.getPortId())) {
    ButtonPrice* button = buttonOfPrice(bet.getMoneyPrice());
    if (MoneySprite* chip = createChip(bet.getPlayerId(), item, button ? button->getMoneySpriteId() : 0)) {
      BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(bet.getPortId())];
      flyChipTo(chip, worldOf(start), square);
      square->increaseTotalOrderPrice(chip);
    }
  }
  updateBalances(bet.getPlayerId(), bet.getTotalZubo(), bet.getTotalChip(), start);
}

void BauCuaRoomScene::onReceivedBetDoubleInfo(const char* text) {
  engine::log("BauCuaRoomScene::onReceivedBetDoubleInfo\n%s", text ? text : "");
  BettingInfo info;
  if (!readEcho(text, info)) return;
  // Here the sound comes before the test for my own id, so it is also played for my own double,
  // unlike in the bet and withdrawal handlers.
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  const int64_t me = myPlayerId();
  if (me > 0 && info.getPlayerId() == static_cast<uint64_t>(me)) return;
  engine::Node* start = chipStartNode(info.getPlayerId());
  for (const BettingPort* port : info.getListBettingPorts()) {
    if (!isBauCuaItem(port->getItemType())) continue;
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(port->getItemType())];
    for (const BettingPrice* run : port->getListBettingPrices()) {
      const PriceItem* item = roomCopy.getPriceItem(run->getPrice());
      if (!item) continue;
      ButtonPrice* button = buttonOfPrice(run->getPrice());
      // A run of 80 flies 50 chips and a run of 3 flies 3; a counter of 0 or less flies none.
      const int chips = std::min(run->getCounter(), MAX_CHIPS_PER_RUN);
      for (int k = 0; k < chips; ++k) {
        MoneySprite* chip = createChip(info.getPlayerId(), item, button ? button->getMoneySpriteId() : 0);
        if (!chip) break;
        flyChipTo(chip, worldOf(start), square);
        square->increaseTotalOrderPrice(chip);
      }
    }
  }
  updateBalances(info.getPlayerId(), info.getTotalZubo(), info.getTotalChip(), start);
}

void BauCuaRoomScene::onReceivedBetRedoInfo(const char* text) {
  engine::log("BauCuaRoomScene::onReceivedBetRedoInfo\n%s", text ? text : "");
  BetRefund refund;
  if (!readEcho(text, refund)) return;
  const int64_t me = myPlayerId();
  if (me > 0 && refund.getPlayerId() == static_cast<uint64_t>(me)) return;
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  engine::Node* start = chipStartNode(refund.getPlayerId());
  BauCuaItemSprite::Chips taken;
  for (BauCuaItemSprite* square : listBauCuaItems) {
    // The player's chips leave the square's list and its price is refreshed before they fly, so
    // the stake no longer counts them while they are moving. The chips of all squares are gathered
    // and sent back together.
    BauCuaItemSprite::Chips theirs = square->getListAnotherMoneySprites(refund.getPlayerId());
    if (theirs.empty()) continue;
    square->removeListOtherMoneySprite(theirs);
    square->updateMoneyPrice();
    taken.insert(taken.end(), theirs.begin(), theirs.end());
  }
  moveMoneySpriteToPosAndRemove(taken, worldOf(start));
  updateBalances(refund.getPlayerId(), refund.getTotalZubo(), refund.getTotalChip(), start);
}

// ---- balances and Tài Xỉu

void BauCuaRoomScene::onChangePublicProfileInfo(const char* text) {
  // The base class takes in the new profile first, because syncMyBalance reads the money from it.
  GameBaseLayer::onChangePublicProfileInfo(text);
  syncMyBalance();
  updateMyMoneyForTaiXiuGame();
}

void BauCuaRoomScene::onCloseTaiXiuGame() {
  GameBaseLayer::onCloseTaiXiuGame();
  syncMyBalance();
}

void BauCuaRoomScene::onChangeMyOrderBet() {
  syncMyBalance();
}

void BauCuaRoomScene::buttonTaiXiuClicked(engine::Node*) {
  // Of this room's players only a premium room's banker plays Tài Xỉu at the room's price.
  showTaiXiuGameLayer(roomCopy.moneyType == 1 && iAmBanker() ? static_cast<int>(roomCopy.price) : 0);
}

// ---- chat

void BauCuaRoomScene::onSelectEmotion(int emotionId) {
  PublicChatMessage::sendEmotion(emotionId, myPlayerId());
}

void BauCuaRoomScene::onFinishEditChatMessage(const char* text) {
  PublicChatMessage::sendText(text ? text : "", myPlayerId());
}

// ---- touches

engine::Node* BauCuaRoomScene::getTouchSprite(const engine::Vec2& point) const {
  // The first hit wins, in the order tested. The touch point is converted twice: the header, price
  // and avatar nodes are tested in the room's space, the nodes on the board in the board's.
  const engine::Vec2 local = convertToNodeSpace(point);
  for (const auto& button : listTopButtons) {
    if (!GameUtils::isTouchOnMe(local, button.get(), 1.f, 1.f)) continue;
    // A disabled button swallows the touch: the search ends with null instead of going on to a
    // node beneath it.
    if (auto* labelled = dynamic_cast<ButtonSprite*>(button.get()))
      if (!labelled->isEnable()) return nullptr;
    return button.get();
  }
  if (taiXiuIcon && GameUtils::isTouchOnMe(local, taiXiuIcon, 1.f, 1.f)) return taiXiuIcon;
  for (ButtonPrice* button : listButtonPrices)
    if (GameUtils::isTouchOnMe(local, button, 1.f, 1.f)) return button;
  for (PlayerInfoSprite* seat : listAvatarSeats)
    if (GameUtils::isTouchOnMe(local, seat, 1.f, 1.f)) return seat;
  // The banker's seat, the banker button and the squares lie on the board.
  const engine::Vec2 onBoard = board->convertToNodeSpace(point);
  if (GameUtils::isTouchOnMe(onBoard, bankerSeat, 1.f, 1.f)) return bankerSeat;
  if (GameUtils::isTouchOnMe(onBoard, buttonBanker, 1.f, 1.f))
    return buttonBanker->isEnable() ? buttonBanker : nullptr;
  if (!myRecord() || iAmBanker() || gamePlayLogic->getLogicState() != LOGIC_BETTING) return nullptr;
  for (BauCuaItemSprite* square : listBauCuaItems)
    if (GameUtils::isTouchOnMe(onBoard, square, 1.f, 1.f)) return square;
  return nullptr;
}

// Nodes with a method of their own are compared by pointer; seats, price buttons and squares are
// then told apart by type. The null test keeps a missing node from matching a Tài Xỉu icon that is
// itself null.
void BauCuaRoomScene::dispatchTouch(engine::Node* node) {
  if (node == getExitButton()) {
    buttonExitClicked();
  } else if (node == getChatButton()) {
    buttonChatClicked();
  } else if (node == buttonDouble) {
    buttonDoubleClicked();
  } else if (node == buttonRedo) {
    buttonResetClicked();
  } else if (node == buttonBanker) {
    buttonBecomeZuboClicked();
  } else if (node != nullptr && node == taiXiuIcon) {
    buttonTaiXiuClicked(node);
  } else if (auto* seat = dynamic_cast<PlayerInfoSprite*>(node)) {
    buttonAvatarClicked(seat);
  } else if (auto* price = dynamic_cast<ButtonPrice*>(node)) {
    buttonPriceClicked(price);
  } else if (auto* square = dynamic_cast<BauCuaItemSprite*>(node)) {
    buttonBettingGameItemClicked(square);
  }
}

void BauCuaRoomScene::buttonExitClicked() {
  // Taps are ignored while an exit request is under way, so a second one is not sent before the
  // first is answered.
  if (exit.isInFlight()) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  exit.press();
}

void BauCuaRoomScene::buttonChatClicked() {
  header.openChat();
}

void BauCuaRoomScene::buttonAvatarClicked(PlayerInfoSprite* seat) {
  GameUtils::playSoundEffect(SFX_SELECT);
  // If no profile layer can be made for the seat, nothing opens.
  if (PlayerProfileLayer* profile = PlayerProfileLayer::create(seat->getPublicUserProfile()))
    addChild(profile, Z_PROFILE);
}

}  // namespace BauCua
