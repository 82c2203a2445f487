// The layout of the Bầu Cua room: background, board with the banker's place, the six betting
// squares and the history, the chip buttons, the seats, the counter of players, the plate
// with the bowl and the dice, and the redo and double buttons.
#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "games/baucua/BauCuaRoomScene.h"
#include "games/cards/RoomNodes.h"

namespace BauCua {

namespace {

// The size with the node's own scale applied, which getContentSize leaves out. It must therefore
// be asked after setScale.
engine::Size boxOf(const engine::Node* node) {
  return node->getBoundingBox().size;
}

}  // namespace

// The order of the calls matters: the price row, the seats and the plate are all laid out from the
// board's box, and createSeats lists the banker seat that createBoardGUI makes. The header must be
// there already, since its chat button places the counter.
void BauCuaRoomScene::createGUI() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const bool premium = roomCopy.moneyType == 1;

  background = cards::spriteOrEmpty(premium ? "common_bg_vip.png" : "common_bg_normal.png");
  const engine::Size bg = background->getContentSize();
  // Width and height are stretched separately to fill the screen, so the picture's proportions may
  // change: one 960 wide on a 1280 screen is scaled by 1.333 across. The test avoids dividing by
  // zero when the picture has no size.
  if (bg.width > 0 && bg.height > 0) {
    background->setScaleX(visible.width / bg.width);
    background->setScaleY(visible.height / bg.height);
  }
  background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(background, -1);

  createBoardGUI();
  createPriceButtons();
  createSeats();
  usersCounter = BauCuaUsersSprite::create();
  // A plain node stands in when creation fails, so the lines below have something to place.
  if (!usersCounter) usersCounter = createNode<BauCuaUsersSprite>();
  usersCounter->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // Sits left of the chat button with a gap of 5. With the button at x 900 and 60 wide and a
  // counter 100 wide, the centre lands at 900 - 30 - 5 - 50 = 815.
  if (engine::Sprite* chat = header.getChatButton()) {
    usersCounter->setPosition(
        chat->getPositionX() - boxOf(chat).width / 2 - 5 - boxOf(usersCounter).width / 2,
        chat->getPositionY());
  }
  addChild(usersCounter, 1);
  createPlateGUI();
  createActionButtons();
}

void BauCuaRoomScene::createBoardGUI() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const bool premium = roomCopy.moneyType == 1;

  board = cards::spriteOrEmpty(premium ? "baucua_inner_vip.png" : "baucua_inner_normal.png");
  board->setPosition(origin.x + 0.5f * visible.width, origin.y + 0.5542f * visible.height);
  addChild(board, -1);
  // The unscaled size. The children are placed as fractions of it, in the board's own coordinates.
  const engine::Size size = board->getContentSize();

  engine::Sprite* wing = cards::spriteOrEmpty("wing_big.png");
  wing->setPosition(0.4783f * size.width, 0.92f * size.height);
  board->addChild(wing);
  buttonBanker = ButtonSprite::create("btn_nhacai.png", "Làm cái");
  if (!buttonBanker) buttonBanker = createNode<ButtonSprite>();
  // The button's top edge meets the bottom edge of the wing, both measured by their scaled boxes.
  buttonBanker->setPosition(0.4783f * size.width,
                            wing->getPositionY() - boxOf(wing).height / 2 - boxOf(buttonBanker).height / 2);
  board->addChild(buttonBanker, 1);
  bankerSeat = PlayerInfoSprite::create(roomCopy.moneyType, PlayerInfoSprite::BANKER_SEAT);
  bankerSeat->setScale(0.8f);
  bankerSeat->setPosition(0.4783f * size.width, 0.975f * size.height);
  bankerSeat->setVisible(false);
  board->addChild(bankerSeat, 1);

  static const float kColumns[3] = {0.2f, 0.5f, 0.8f};
  static const float kRows[2] = {0.22f, 0.57f};
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    BauCuaItemSprite* square = BauCuaItemSprite::create(static_cast<BAU_CUA_ITEM>(face), this);
    // Three squares to a row, filled from the lower row up: face 4 gets column 4 % 3 = 1 and row 4
    // / 3 = 1, so it stands at 0.5 of the width and 0.57 of the height.
    square->setPosition(kColumns[face % 3] * size.width, kRows[face / 3] * size.height);
    square->setName(format("face_%i", face));
    board->addChild(square);
    // The position in this list is the face number. Betting and payout index it that way, so the
    // squares must be added in face order.
    listBauCuaItems.push_back(square);
  }

  stateLabel = engine::Label::createWithTTF("Ván mới chuẩn bị bắt đầu", cards::kRoomFont, 24);
  stateLabel->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  stateLabel->setPosition(0.8f * size.width, 0.94f * size.height);
  board->addChild(stateLabel, 1);
  countDownLabel = engine::Label::createWithBMFont("win_money.fnt", " ");
  // Half the state label's height leads to its lower edge; taking off the countdown's full height,
  // not half, leaves a gap of half that height between them.
  countDownLabel->setPosition(
      stateLabel->getPositionX(),
      stateLabel->getPositionY() - boxOf(stateLabel).height / 2 - boxOf(countDownLabel).height);
  board->addChild(countDownLabel, 1);

  // Three history squares go to the left and three to the right, leaving the middle free. Their y
  // of 0 puts the centres on the board's bottom edge.
  static const float kHistory[BAU_CUA_ITEM_COUNT] = {0.05f, 0.15f, 0.25f, 0.7f, 0.8f, 0.9f};
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    BauCuaReportItemSprite* square = BauCuaReportItemSprite::create(static_cast<BAU_CUA_ITEM>(face));
    square->setPosition(kHistory[face] * size.width, 0.f);
    board->addChild(square, 1);
    listReportItems.push_back(square);
  }
  // Scaling the board takes all its children along. The functions that run after this one read its
  // scaled box.
  board->setScale(GlobalConstant::CONTENT_SCALE);
}

void BauCuaRoomScene::createPriceButtons() {
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  const MONEY_TYPE type = static_cast<MONEY_TYPE>(roomCopy.moneyType);
  int index = 0;
  for (const auto& item : roomCopy.prices) {
    // Counts every price, including those skipped below for their status. If only the first of
    // three is skipped, the buttons get the list indexes 1 and 2 but stand at 0 and 1 in
    // listButtonPrices, and selectedPriceIndex means the latter.
    const int listIndex = index++;
    if (item->getStatus() != 1) continue;
    ButtonPrice* button = ButtonPrice::create(type, item.get(), listIndex);
    if (!button) continue;
    button->setName(format("price_%i", static_cast<int>(item->getPrice())));
    addChild(button, 1);
    listButtonPrices.push_back(button);
  }
  // One row centred under the board, halfway down to the screen's bottom edge.
  const float boardBottom = board->getPositionY() - boxOf(board).height / 2;
  // With the origin at 0 and the board's lower edge at 120, the row's centre lies at 60.
  const float y = origin.y + (boardBottom - origin.y) / 2;
  float width = 0;
  for (ButtonPrice* button : listButtonPrices) width += boxOf(button).width;
  // Adds a gap of 10 between neighbours. Five buttons 80 wide make 400 + 40 = 440, so the row
  // starts 220 left of the board's centre. The max keeps an empty list from wrapping 0 - 1 round
  // to a huge unsigned number.
  width += 10.f * static_cast<float>(std::max<size_t>(listButtonPrices.size(), 1) - 1);
  float x = board->getPositionX() - width / 2;
  for (size_t i = 0; i < listButtonPrices.size(); ++i) {
    ButtonPrice* button = listButtonPrices[i];
    const float w = boxOf(button).width;
    // x runs along the left edges, while a position is a centre, hence the half width.
    button->setPosition(x + w / 2, y);
    x += w + 10.f;
    // The same two opacities as in buttonPriceClicked, so the preselected chip looks chosen before
    // the first press.
    button->setOpacity(static_cast<int>(i) == selectedPriceIndex ? 255 : 70);
  }
}

void BauCuaRoomScene::createSeats() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size window = director->getWinSize();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Rect area = board->getBoundingBox();
  const float left = area.getMinX(), right = area.getMaxX(), midY = area.getMidY();
  const float offset = 0.03f * area.size.height;

  for (int i = 0; i < BOARD_SEATS; ++i) {
    PlayerInfoSprite* seat = PlayerInfoSprite::create(roomCopy.moneyType, i + 1);
    seat->setScale(scale);
    seat->setVisible(false);
    addChild(seat, 1);
    listBoardSeats.push_back(seat);
  }
  // The first seat's box serves for all of them, since they are created alike and share one scale.
  // It is read after the scaling above.
  const engine::Size seatBox = boxOf(listBoardSeats[0]);
  for (int i = 0; i < 4; ++i) {
    // Even indexes go left and odd ones right, the first two above the middle line and the next
    // two below it: 0 is upper left, 1 upper right, 2 lower left and 3 lower right.
    const bool onLeft = i % 2 == 0, above = i < 2;
    const float x = onLeft ? left - 10 - seatBox.width / 2 : right + 10 + seatBox.width / 2;
    const float y = above ? midY + offset + seatBox.height / 2 : midY - offset - seatBox.height / 2;
    listBoardSeats[static_cast<size_t>(i)]->setPosition(x, y);
  }
  // Below the board, spread across the width the side seats span.
  const float rowLeft = left - 10 - seatBox.width / 2, rowRight = right + 10 + seatBox.width / 2;
  const float rowY = origin.y + (area.getMinY() - origin.y) / 2;
  for (int i = 4; i < BOARD_SEATS; ++i) {
    // Steps of a quarter of the row: index 4 stands at the left end, 6 would be halfway and 8 at
    // the right end. The divisor has to change if the row is to hold another number of seats.
    const float t = static_cast<float>(i - 4) / 4.f;
    listBoardSeats[static_cast<size_t>(i)]->setPosition(rowLeft + t * (rowRight - rowLeft), rowY);
  }
  mySeat = PlayerInfoSprite::create(roomCopy.moneyType, PlayerInfoSprite::MY_SEAT);
  mySeat->setScale(scale);
  mySeat->setPosition(0.1f * window.width, 0.1295f * window.height);
  mySeat->setVisible(false);
  addChild(mySeat, 1);

  // Both lists point to the same seat objects. The first runs banker, board seats, mine; the
  // avatar list leaves the banker's seat out.
  listAllSeats.push_back(bankerSeat);
  listAllSeats.insert(listAllSeats.end(), listBoardSeats.begin(), listBoardSeats.end());
  listAllSeats.push_back(mySeat);
  listAvatarSeats = listBoardSeats;
  listAvatarSeats.push_back(mySeat);
}

void BauCuaRoomScene::createPlateGUI() {
  const bool premium = roomCopy.moneyType == 1;
  plate = cards::spriteOrEmpty(premium ? "dia_do.png" : "dia_xanh.png");
  const engine::Size size = plate->getContentSize();
  static const float kDice[GamePlayLogic::DICE_COUNT][2] = {{0.32f, 0.44f}, {0.5f, 0.7f}, {0.68f, 0.44f}};
  // The order here is the order in which playOpenBowlEffect fills the dice. The draw orders stack
  // dice, glow and bowl as 1, 2 and 3, so the bowl hides the other two.
  for (const auto& place : kDice) {
    engine::Sprite* die = cards::spriteOrEmpty("xuc_xac.png");
    die->setScale(1.2f);
    die->setPosition(place[0] * size.width, place[1] * size.height);
    plate->addChild(die, 1);
    dice.push_back(die);
  }
  glow = cards::spriteOrEmpty("appear_result.png");
  glow->setPosition(size.width / 2, size.height / 2);
  glow->setVisible(false);
  plate->addChild(glow, 2);
  bowl = cards::spriteOrEmpty("bat.png");
  bowl->setPosition(size.width / 2, size.height / 2);
  plate->addChild(bowl, 3);

  // The resting place is taken from the scaled board: for a box of 800 by 500 it lies 240 left of
  // the centre and 175 above it. Place and scale are stored because the reset, the shake and the
  // opening all bring the plate back to them.
  const engine::Size area = boxOf(board);
  plateRestScale = GlobalConstant::ABSOLUTE_CONTENT_SCALE * 0.25f;
  plateRestPosition = board->getPosition() + engine::Vec2(-0.3f * area.width, 0.35f * area.height);
  plate->setScale(plateRestScale);
  plate->setPosition(plateRestPosition);
  addChild(plate, Z_PLATE);
}

void BauCuaRoomScene::createActionButtons() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  buttonRedo = ButtonSprite::create("btn_datlai.png", "Đặt Lại");
  if (!buttonRedo) buttonRedo = createNode<ButtonSprite>();
  buttonRedo->setScale(GlobalConstant::CONTENT_SCALE);
  const engine::Size redo = boxOf(buttonRedo);
  buttonRedo->setPosition(origin.x + visible.width - 10 - redo.width / 2, origin.y + 10 + redo.height / 2);
  // Both action buttons start enabled but hidden, so only their visibility has to change for them
  // to appear.
  buttonRedo->setIsEnable(true);
  buttonRedo->setVisible(false);
  addChild(buttonRedo, 1);
  buttonDouble = ButtonSprite::create("btn_gapdoi.png", "Gấp Đôi");
  if (!buttonDouble) buttonDouble = createNode<ButtonSprite>();
  buttonDouble->setScale(GlobalConstant::CONTENT_SCALE);
  const engine::Size twice = boxOf(buttonDouble);
  // Stacked above the redo button with a gap of 10. Both boxes are read after scaling, or the gap
  // would be wrong at any scale other than 1.
  buttonDouble->setPosition(buttonRedo->getPositionX(),
                            buttonRedo->getPositionY() + redo.height / 2 + 10 + twice.height / 2);
  buttonDouble->setIsEnable(true);
  buttonDouble->setVisible(false);
  addChild(buttonDouble, 1);
  // The order the finger finds them in.
  listTopButtons = {header.getBackButton(), header.getChatButton(), buttonRedo, buttonDouble};
}

void BauCuaRoomScene::createTouchListener() {
  // Touches run in two steps: getTouchSprite finds the node under the finger and dispatchTouch
  // acts on it. The last function turns input off while the room is transitioning. All three
  // capture this, so they must not be called once the room is gone.
  touches.listenOn(
      this, typeName(), [this](const engine::Vec2& point) { return getTouchSprite(point); },
      [this](engine::Node* node) { dispatchTouch(node); }, [this] { return !transitioning; });
}

}  // namespace BauCua
