/*
 * Shows the held mission list in two tables, one per reward currency, with tabs to switch between
 * them. The list stays in GameBaseLayer and is looked up again through missionsOf() whenever rows
 * are counted or filled, so the event handlers first let the base class update it and then reload
 * both tables. createCell() builds a cell without mission data and fillCell() writes a mission
 * into it, so a cell can be reused for another row. The cell's tag holds the mission type, which
 * the execute button passes to buttonExecuteClicked() to pick the action.
 */
#include "account/MissionScene.h"

#include <algorithm>

#include "account/AccountUi.h"
#include "account/ExchangeScene.h"
#include "account/Mission.h"
#include "account/ShoppingScene.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/GameSetting.h"
#include "model/ModelTypes.h"
#include "model/PrivateUserProfile.h"

namespace {

AccountFrame missionFrame() {
  AccountFrame frame;
  frame.screenName = "MissionScene";
  frame.title = "Nhiệm Vụ";
  frame.entryCommand = "zone.getMissions";
  frame.entry = EntryRequest::WHEN_STALE;
  frame.indicatorBeforeRequest = true;
  frame.headerButtonGap = 20.f;
  return frame;
}

constexpr const char* kTabPicture = "btn_title_blue.png";
constexpr const char* kSelectedTabPicture = "btn_title_orange.png";
constexpr const char* kCellPicture = "cell_mail_item.png";
constexpr float kCellTextSize = 36.f;

// Null while no list is held, since a dynamic_cast of null gives null; callers have to check.
const Mission* heldMissions() {
  return dynamic_cast<const Mission*>(GameBaseLayer::getMission());
}

}  // namespace

MissionScene::MissionScene() : AccountScreen(missionFrame()) {}

engine::Scene* MissionScene::createScene(GAME_TYPE gameType) {
  MissionScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// init() runs before autorelease(), so a layer that fails to start can be deleted directly and the
// caller gets null.
MissionScene* MissionScene::create(GAME_TYPE gameType) {
  auto* layer = new MissionScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// ---- layout

void MissionScene::createContent() {
  chipTab = addHeaderButton("Nhập Chip", false);
  vipTab = addHeaderButton("Nhận Zubo", true);

  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  // Both panels take the same place and only the chip panel is hidden here. showPanel() relies on
  // exactly one of them being visible.
  vipPanel = createPanel(vipTable);
  chipPanel = createPanel(chipTable);
  chipPanel->setVisible(false);

  // The x values are fractions of the visible width. The status heading at 0.85 stands over the
  // button and state picture of a row: the panel is 0.921 wide and centred, so 0.0395 + 0.88 *
  // 0.921 is about 0.85.
  const struct {
    const char* text;
    float x;
  } headings[] = {{"Tên nhiệm vụ", 0.12f}, {"Phần thưởng", 0.68f}, {"Trạng thái", 0.85f}};
  for (const auto& heading : headings) {
    engine::Label* label = accountui::ttf(heading.text, 32);
    label->setPosition(o.x + heading.x * v.width, o.y + 0.85f * v.height);
    addChild(label);
  }
}

engine::Node* MissionScene::createPanel(engine::ui::TableView*& table) {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const engine::Size size(0.921f * v.width, 0.76f * v.height);
  engine::Node* panel = engine::Node::create();
  addChild(panel);
  engine::ui::Scale9Sprite* background = accountui::scale9("content_background.png", size);
  background->setPosition(o.x + 0.5f * v.width, o.y + 0.42f * v.height);
  panel->addChild(background);

  const auto cellPicture = engine::SpriteFrameCache::getInstance()->getOriginalSize(kCellPicture);
  // Set before the table exists, since the table asks for it through cellSizeForTable(). The
  // factor 1.1 leaves a gap between rows: a picture 100 high at a scale of 0.5 gives 55. A missing
  // picture gives height 0.
  cellSize = engine::Size(
      size.width, (cellPicture ? cellPicture->height : 0.f) * 1.1f * GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // Stored in the member through the reference before reloadData() below, because missionsOf()
  // tells the tables apart by comparing pointers with vipTable and chipTable, and a table not yet
  // stored would count no rows.
  table = engine::ui::TableView::create(this, size);
  table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  table->setDelegate(this);
  table->setPosition(0, 0);
  background->addChild(table);
  table->reloadData();
  return panel;
}

// ---- entry and events

bool MissionScene::hasFreshEntryData() const {
  const Mission* missions = heldMissions();
  return missions && !missions->isOutOfDate();
}

void MissionScene::showHeldEntryData() {
  reloadTables();
}

void MissionScene::reloadTables() {
  // Both are reloaded, as an event can change either list; the null checks cover a call made
  // before createContent().
  if (vipTable) vipTable->reloadData();
  if (chipTable) chipTable->reloadData();
}

void MissionScene::onReceivedMissionInfo(const char* text) {
  // The base class goes first, because the tables read the list it holds.
  GameBaseLayer::onReceivedMissionInfo(text);
  if (heldMissions()) reloadTables();
  // Closed even when no list is held, so the indicator does not stay up after a reply that gave
  // none.
  closeLoadingIndicator(false);
}

int MissionScene::onCompleteMission(const char* text) {
  const int missionId = GameBaseLayer::onCompleteMission(text);
  // A negative id means that no mission was marked, so there is nothing to redraw.
  if (missionId >= 0) reloadTables();
  return missionId;
}

void MissionScene::onSuccessActivateTel(const char* text) {
  GameBaseLayer::onSuccessActivateTel(text);
  if (heldMissions()) reloadTables();
}

// ---- tabs

void MissionScene::onNodeClicked(engine::Node* node) {
  if (node != vipTab && node != chipTab) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  showPanel(node == vipTab);
}

void MissionScene::showPanel(bool premium) {
  engine::Node* shown = premium ? vipPanel : chipPanel;
  // The tab already on show needs no change; its click still makes the sound, which is played
  // before this call.
  if (shown->isVisible()) return;
  accountui::setPicture(premium ? chipTab : vipTab, kTabPicture);
  accountui::setPicture(premium ? vipTab : chipTab, kSelectedTabPicture);
  vipPanel->setVisible(premium);
  chipPanel->setVisible(!premium);
}

// ---- tables

std::vector<MissionItem*> MissionScene::missionsOf(const engine::ui::TableView* table) const {
  const Mission* missions = heldMissions();
  if (!missions) return {};
  // The result copies the pointers, not the items, which stay owned by the Mission. Use them
  // within the call and do not keep them, as a new list may replace this one.
  if (table == vipTable) return missions->getListVipMission();
  if (table == chipTable) return missions->getListMission();
  return {};
}

engine::Size MissionScene::cellSizeForTable(engine::ui::TableView*) {
  return cellSize;
}

ssize_t MissionScene::numberOfCellsInTableView(engine::ui::TableView* table) {
  return static_cast<ssize_t>(missionsOf(table).size());
}

engine::ui::TableViewCell* MissionScene::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
  // A recycled cell still carries the texts and tag of its last mission; fillCell() sets them
  // anew.
  engine::ui::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = createCell();
  const std::vector<MissionItem*> missions = missionsOf(table);
  if (idx >= 0 && static_cast<size_t>(idx) < missions.size())
    fillCell(cell, *missions[static_cast<size_t>(idx)]);
  return cell;
}

void MissionScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

// Each part must be added with its CellPart tag, since fillCell() finds the parts by tag and
// leaves the cell as it is if one is missing.
engine::ui::TableViewCell* MissionScene::createCell() {
  engine::ui::TableViewCell* cell = engine::ui::TableViewCell::create();
  const float w = cellSize.width;
  const float h = cellSize.height;
  engine::Sprite* background = accountui::sprite(kCellPicture);
  background->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  background->setPosition(w / 2, h / 2);
  cell->addChild(background);

  engine::Label* name = accountui::ttf("", kCellTextSize);
  name->setDimensions(0.6f * w, 0.9f * h);
  name->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
  name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  name->setPosition(20, h / 2);
  cell->addChild(name, 0, CELL_NAME);

  engine::Label* reward = accountui::ttf("", kCellTextSize);
  reward->setPosition(0.72f * w, h / 2);
  cell->addChild(reward, 0, CELL_REWARD);
  // The icon gets its position in fillCell(), because that depends on the width of the reward
  // text.
  engine::Sprite* icon = accountui::sprite("icon_chip.png");
  icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  cell->addChild(icon, 0, CELL_ICON);

  auto* execute = engine::ui::Button::create("btn_mission.png", "", "", engine::ui::TextureResType::PLIST);
  // A plain button stands in when the picture is missing, because the pointer is used below and
  // fillCell() needs all parts.
  if (!execute) execute = engine::ui::Button::create();
  execute->setName("btn_mission.png");
  execute->setTitleFontName(accountui::FONT);
  execute->setTitleFontSize(32);
  execute->setTitleText("Thực hiện");
  execute->setPosition(0.88f * w, h / 2);
  // The type is read from the cell's tag at the click and not captured here, because by then the
  // cell may show another mission.
  execute->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (type == engine::ui::TouchEventType::ENDED && button && button->getParent()) {
      buttonExecuteClicked(button->getParent()->getTag());
    }
  });
  cell->addChild(execute, 0, CELL_EXECUTE);
  // Shares its place with the button; fillCell() shows one and hides the other.
  engine::Sprite* state = accountui::sprite("btn_mission_uncheck.png");
  state->setPosition(0.88f * w, h / 2);
  cell->addChild(state, 0, CELL_STATE);
  return cell;
}

void MissionScene::fillCell(engine::ui::TableViewCell* cell, const MissionItem& mission) {
  auto* name = dynamic_cast<engine::Label*>(cell->getChildByTag(CELL_NAME));
  auto* reward = dynamic_cast<engine::Label*>(cell->getChildByTag(CELL_REWARD));
  auto* icon = dynamic_cast<engine::Sprite*>(cell->getChildByTag(CELL_ICON));
  auto* execute = dynamic_cast<engine::ui::Button*>(cell->getChildByTag(CELL_EXECUTE));
  auto* state = dynamic_cast<engine::Sprite*>(cell->getChildByTag(CELL_STATE));
  if (!name || !reward || !icon || !execute || !state) return;
  name->setString(mission.getName());
  // A negative reward from the server shows as 0.
  reward->setString(
      GameUtils::convertMoneyToString(static_cast<uint64_t>(std::max(mission.getAwardPrice(), 0))));
  accountui::setPicture(icon, mission.getMoneyType() == MONEY_TYPE_ZUBO ? "icon_zubo.png" : "icon_chip.png");
  // Placed after the text is set, since the label's right edge moves with its length.
  icon->setPosition(reward->getBoundingBox().getMaxX() + 10, reward->getPositionY());
  // The row carries a copy of the type for its button: the list may be replaced while the
  // row shows.
  cell->setTag(mission.getMissionType());
  // A done mission shows the check picture, an open one of a type with an action shows the button,
  // and an open one of another type, such as 5, shows the unchecked picture.
  const bool showButton = !mission.isDone() && mission.isShowExecuteButton();
  execute->setVisible(showButton);
  execute->setTouchEnabled(showButton);
  state->setVisible(!showButton);
  accountui::setPicture(state, mission.isDone() ? "btn_mission_check.png" : "btn_mission_uncheck.png");
}

// ---- the execute button

void MissionScene::buttonExecuteClicked(int missionType) {
  GameUtils::playSoundEffect(SFX_SELECT);
  // Once the screen is leaving, a further click must not open a second scene or a dialog.
  if (isLeaving()) return;
  const GameSetting* settings = getGameSetting();
  switch (missionType) {
    case 1: {
      const PrivateUserProfile* profile = getPrivateUserProfile();
      // A missing profile counts as a phone not yet activated, so the dialog still opens; without
      // settings there are no SMS syntaxes to offer and nothing happens.
      if ((profile && profile->isActivateTel()) || !settings) break;
      if (SendSMSLayer* dialog = SendSMSLayer::create("ĐĂNG KÝ BẢO MẬT SỐ ĐIỆN THOẠI",
                                                      settings->getListActiveSMSSyntaxs(), false, true)) {
        addChild(dialog, Z_ORDER_SMS_DIALOG);
      }
      break;
    }
    case 2:
      openScene(ShoppingScene::createScene(getGameType()));
      break;
    case 3:
      openScene(ExchangeScene::createScene(getGameType()));
      break;
    case 8:
      if (settings) NativeHelper::showRateApp(settings->getAppId().c_str());
      break;
    case 9:
      if (settings) NativeHelper::openFanPage(settings->getFanPageId().c_str());
      break;
    case 10:
      if (settings) NativeHelper::shareWithFriends(settings->getSharePhotoUrl().c_str(), true);
      break;
    // Rows hide their button for such types, so this is reached by a direct call or by a type that
    // isShowExecuteButton() allows without a case here.
    default:
      engine::log("MissionScene: mission type %d has no action", missionType);
      break;
  }
}
