// The Bầu Cua lobby's nodes: the frame, the title and tabs, and under each tab a scroll view
// holding its row of room buttons.
#include "core/GlobalConstant.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "framework/lobbykit/LobbyUi.h"
#include "games/baucua/BauCuaLobbyScene.h"
#include "games/baucua/BauCuaRoomButton.h"
#include "games/baucua/BauCuaRoomInfo.h"
#include "games/baucua/BauCuaRoomList.h"
#include "model/GameItem.h"
#include "model/ModelTypes.h"
#include "model/RoomConfig.h"

namespace BauCua {

namespace {

// The gap between two room buttons of a row.
constexpr float kRoomGap = 20.f;
// The scroll views end this far below the title.
constexpr float kBelowTitle = 20.f;

}  // namespace

// The order matters: createTableGUI places its nodes by the frame's ticker bar and play now
// button, so the frame's parts come first.
void BauCuaLobbyScene::createGUI() {
  frame.createBackground(-2);
  frame.createHeader();
  frame.createFooter(true);
  createTableGUI();
}

void BauCuaLobbyScene::createTableGUI() {
  GameItem* game = getGameItem();
  // Without the game there are no tabs, scroll views or room buttons: the view pointers stay null
  // and both rows stay empty, so play now finds no room.
  if (!game) return;
  tabs.create(this, game, frame.ticker().getBar()->getBoundingBox().getMinY(), frame.taiXiuLeftEdge(),
              frame.touchList());

  std::vector<BauCuaRoomInfo*> vipRooms;
  std::vector<BauCuaRoomInfo*> basicRooms;
  // The two lists borrow their pointers and are used only while the buttons are built; each keeps
  // the held list's order, which onChangeGameRoomInfo relies on.
  for (BauCuaRoomInfo* room : BauCua::getListBauCuaRoomInfo()) {
    const RoomConfig* config = room->getRoomConfig();
    if (!config) {
      // A room without a room type has no id or currency to be matched by.
      engine::log("BauCuaLobbyScene::createTableGUI - a room without a room type is left out");
      continue;
    }
    (config->getMoneyType() == MONEY_TYPE_ZUBO ? vipRooms : basicRooms).push_back(room);
  }

  engine::Node* playNow = frame.getButton("btn_play_now.png");
  // The rows stand on the play now button, or on the bottom of the screen when there is none.
  const float bottom = playNow ? playNow->getBoundingBox().getMaxY() : lobbykit::visibleOrigin().y;
  const float top = tabs.getTitle()->getBoundingBox().getMinY() - kBelowTitle;
  vipScrollView = createScrollView(bottom, top - bottom);
  basicScrollView = createScrollView(bottom, top - bottom);
  createListRoomSprite(vipScrollView, vipRooms, vipRoomButtons);
  createListRoomSprite(basicScrollView, basicRooms, basicRoomButtons);

  bool vip = false;
  // When initialTab returns false, no tab is selected here and both views stay as they were made.
  if (tabs.initialTab(game, vip)) doSelectRoomTab(vip);
}

engine::ui::ScrollView* BauCuaLobbyScene::createScrollView(float bottom, float height) {
  const engine::Size size = lobbykit::visibleSize();
  const engine::Vec2 o = lobbykit::visibleOrigin();
  // As wide as the screen less the Tài Xỉu icon's margin on both sides.
  const float margin = o.x + size.width - frame.taiXiuCentreX();
  engine::ui::ScrollView* view = engine::ui::ScrollView::create();
  view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  view->setAnchorPoint(engine::Vec2(0.f, 0.f));
  // A negative height, when the tabs leave no space, becomes 0: top 300 and bottom 320 give -20,
  // so 0.
  view->setContentSize(engine::Size(size.width - 2 * margin, height > 0 ? height : 0));
  view->setPosition(o.x, bottom);
  addChild(view);
  return view;
}

void BauCuaLobbyScene::createListRoomSprite(engine::ui::ScrollView* view,
                                            const std::vector<BauCuaRoomInfo*>& rooms,
                                            std::vector<BauCuaRoomButton*>& buttons) {
  // Both rows take their step from the VIP picture, scaled as the buttons are, so basic rooms are
  // spaced the same.
  const float step =
      lobbykit::sprite("vip_room.png")->getContentSize().width * GlobalConstant::ABSOLUTE_CONTENT_SCALE +
      kRoomGap;
  const float height = view->getContentSize().height;
  // Each room has a slot one step wide and half a step is left at the end: 3 rooms with a step of
  // 200 give a width of 700 and centres at 100, 300 and 500.
  view->setInnerContainerSize(engine::Size((rooms.size() + 0.5f) * step, height));
  for (size_t i = 0; i < rooms.size(); ++i) {
    BauCuaRoomButton* button = BauCuaRoomButton::create(*rooms[i], static_cast<int>(i));
    if (!button) {
      engine::log("BauCuaLobbyScene::createListRoomSprite - no button for room %zu", i);
      // The slot stays blank and buttons gets no entry, so a position in buttons may differ from
      // the room index i.
      continue;
    }
    button->setPosition((i + 0.5f) * step, height - button->getBoundingBox().size.height / 2);
    button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      if (type == engine::ui::TouchEventType::ENDED)
        buttonRoomClicked(dynamic_cast<BauCuaRoomButton*>(sender));
    });
    view->addChild(button);
    buttons.push_back(button);
  }
}

void BauCuaLobbyScene::doSelectRoomTab(bool vip) {
  tabs.select(vip);
  // The views are null when createTableGUI found no game.
  if (vipScrollView) vipScrollView->setVisible(vip);
  if (basicScrollView) basicScrollView->setVisible(!vip);
}

}  // namespace BauCua
