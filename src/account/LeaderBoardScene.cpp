/*
 * Builds three table panels in advance and fills them all from one JSON reply. The handler reads
 * every ranking first, stores the records in boards, reloads the tables and makes a tab for each
 * ranking present. The tables then pull their row count and rows back out of boards through the
 * data source callbacks. Boards, panels, tables and boardTabs are parallel arrays indexed by
 * Board, so one index must mean the same ranking in all of them. The content must be created
 * before a reply is handled, because the handler uses panels and tables directly.
 */
#include "account/LeaderBoardScene.h"

#include "account/AccountUi.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/StringUtils.h"
#include "engine/ClippingNode.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace {

AccountFrame leaderBoardFrame() {
  AccountFrame frame;
  frame.screenName = "LeaderBoardScene";
  frame.title = "BẢNG XẾP HẠNG";
  frame.entryCommand = "zone.getLeaderBoardInfo";
  // The ranking is requested again on each entry, so the reply handler must cope with boards and
  // tabs left by the last reply.
  frame.entry = EntryRequest::EVERY_ENTRY;
  frame.zonePing = false;
  frame.loadingIndicator = true;
  return frame;
}

constexpr const char* kParseErrorTag = "LeaderBoardScene::onReceivedLeaderBoardInfo";
const engine::Color3B kRankNumberColor(143, 144, 145);

// The reply's keys and the tab labels, in the order the tabs are built (from the right).
struct BoardKey {
  LeaderBoardScene::Board board;
  const char* key;
  const char* tabLabel;
};
constexpr BoardKey kBuildOrder[] = {
    {LeaderBoardScene::CASH_OUT, "topCashOut", "Đổi Thưởng"},
    {LeaderBoardScene::CHIP, "topBigChip", "BXH Chip"},
    {LeaderBoardScene::ZUBO, "topBigZubo", "BXH Zubo"},
};

// The position is a fraction of the cell's content size, so the cell needs its size before this
// runs: x 0.4 in a cell 1000 wide gives 400.
engine::Label* rowLabel(engine::Node* cell, float size, const engine::Color3B& color,
                        const engine::Vec2& anchor, const engine::Vec2& fraction, int tag) {
  engine::Label* label = accountui::ttf("", size, color);
  label->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  label->setAnchorPoint(anchor);
  label->setPosition(fraction.x * cell->getContentSize().width, fraction.y * cell->getContentSize().height);
  label->setTag(tag);
  cell->addChild(label);
  return label;
}

engine::Sprite* rowSprite(engine::Node* cell, const std::string& picture, const engine::Vec2& fraction,
                          int tag) {
  engine::Sprite* sprite = accountui::sprite(picture);
  sprite->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  sprite->setPosition(fraction.x * cell->getContentSize().width, fraction.y * cell->getContentSize().height);
  // A negative tag marks decoration that refilling never looks up, such as the row background.
  if (tag >= 0) sprite->setTag(tag);
  cell->addChild(sprite);
  return sprite;
}

// A null parent, an unknown tag or a node that is not a label is ignored, so the fill methods need
// not check each part.
void setText(engine::Node* parent, int tag, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(parent ? parent->getChildByTag(tag) : nullptr))
    label->setString(text);
}

}  // namespace

LeaderBoardScene::LeaderBoardScene() : AccountScreen(leaderBoardFrame()) {}

engine::Scene* LeaderBoardScene::createScene(GAME_TYPE gameType) {
  LeaderBoardScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// Until autorelease is called nothing else owns the layer, so a failed init has to delete it here.
LeaderBoardScene* LeaderBoardScene::create(GAME_TYPE gameType) {
  auto* layer = new LeaderBoardScene();
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Clears only what a reply fills in. The panels and tables are assigned by createPanel when the
// content is built.
void LeaderBoardScene::resetState() {
  for (auto& board : boards) board.reset();
  for (auto*& tab : boardTabs) tab = nullptr;
}

// ---- panels

void LeaderBoardScene::createContent() {
  // This one goes first because it also measures rowSize, the row size of all three tables.
  createTableGUI();
  createTableChipGUI();
  createTableCashOutGUI();
}

// Lays three headings at 85% of the visible height above a table that fills the lower 80%, with
// headingX as fractions of the width. This object is both data source and delegate of every table
// made here.
engine::Node* LeaderBoardScene::createPanel(Board board, const char* const headings[3],
                                            const float headingX[3], bool visible) {
  const engine::Size v = accountui::visibleSize();
  engine::Layer* panel = engine::Layer::create();
  panel->setPosition(accountui::visibleOrigin());
  for (int i = 0; i < 3; ++i) {
    engine::Label* heading = accountui::ttf(headings[i], 32);
    heading->setPosition(headingX[i] * v.width, 0.85f * v.height);
    panel->addChild(heading);
  }
  engine::ui::TableView* table = engine::ui::TableView::create(this, engine::Size(v.width, 0.8f * v.height));
  table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  table->setDelegate(this);
  table->setPosition(0, 0);
  panel->addChild(table);
  panel->setVisible(visible);
  addChild(panel);
  panels[board] = panel;
  // boardOf recognises the table only from here on; a callback made earlier would be answered as
  // ZUBO.
  tables[board] = table;
  return panel;
}

void LeaderBoardScene::createTableGUI() {
  // The sprite serves only to measure the picture. A picture 100 high at a content scale of 0.5 is
  // drawn 50 high in a row of 55, which leaves a small gap between rows.
  const float height = accountui::sprite("cell_leader_board.png")->getContentSize().height;
  rowSize =
      engine::Size(accountui::visibleSize().width, 1.1f * height * GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  static const char* const kHeadings[3] = {"Hạng", "Tên", "Tài Sản"};
  static const float kX[3] = {0.1f, 0.3f, 0.75f};
  createPanel(ZUBO, kHeadings, kX, true);
}

void LeaderBoardScene::createTableChipGUI() {
  static const char* const kHeadings[3] = {"Hạng", "Tên", "Tài Sản"};
  static const float kX[3] = {0.1f, 0.3f, 0.75f};
  createPanel(CHIP, kHeadings, kX, false);
}

void LeaderBoardScene::createTableCashOutGUI() {
  static const char* const kHeadings[3] = {"Người chơi", "Vật phẩm", "Thời gian"};
  static const float kX[3] = {0.1f, 0.4f, 0.8f};
  createPanel(CASH_OUT, kHeadings, kX, false);
}

// ---- event 75

void LeaderBoardScene::onReceivedLeaderBoardInfo(const char* text) {
  GameBaseLayer::onReceivedLeaderBoardInfo(text);
  Json::Value root;
  if (!jsonread::parse(text, root) || !root.isObject()) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  // Read all three before anything changes: a ranking that does not read changes nothing.
  std::unique_ptr<LeaderBoard> read[BOARD_COUNT];
  jsonread::Reader reader(root);
  for (const BoardKey& entry : kBuildOrder) {
    LeaderBoard* board = nullptr;
    reader.readChild(entry.key, board);
    // Taking ownership at once means that rankings already read are freed if the function returns
    // early below. A null board is kept as null and later means no tab.
    read[entry.board].reset(board);
  }
  if (!reader.ok()) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }

  // A repeated reply rebuilds the tabs and the tables from this reply alone.
  clearTabs();
  // The loop below sets only the tabs of rankings in this reply, so an old pointer would otherwise
  // survive and be passed to buttonTabClicked.
  for (auto*& tab : boardTabs) tab = nullptr;
  const float right = accountui::visibleOrigin().x + accountui::visibleSize().width;
  float placed = 0;
  for (const BoardKey& entry : kBuildOrder) {
    // The records must be in place before reloadData, which asks this object for them. A missing
    // ranking becomes null here, so its table reloads to zero rows.
    boards[entry.board] = std::move(read[entry.board]);
    tables[entry.board]->reloadData();
    if (!boards[entry.board]) continue;
    engine::Sprite* tab = addTab(entry.tabLabel, panels[entry.board]);
    const float width = tab->getBoundingBox().size.width;
    // Tabs run leftwards from the right edge. With tabs 200 wide, the first centre is 120 from the
    // edge and the second 320 plus TAB_GAP. Only tabs really made are counted in placed, so a
    // missing ranking leaves no hole; even spacing relies on tabs of equal width.
    tab->setPosition(right - width / 2 - 20 - placed * (width + TAB_GAP), headerCentreY());
    boardTabs[entry.board] = tab;
    ++placed;
  }
  panels[ZUBO]->setVisible(true);
  panels[CHIP]->setVisible(false);
  panels[CASH_OUT]->setVisible(false);
  // Without a Zubo tab this step is skipped and the visibility set just above stands.
  if (boardTabs[ZUBO]) buttonTabClicked(boardTabs[ZUBO], false);
  closeLoadingIndicator(false);
}

void LeaderBoardScene::onTabShown(engine::Sprite* tab) {
  // The Zubo panel shows from the start even without its tab: every other panel hides.
  engine::Node* shown = panelOfTab(tab);
  for (engine::Node* panel : panels) {
    if (panel) panel->setVisible(panel == shown);
  }
}

// ---- the tables

LeaderBoardScene::Board LeaderBoardScene::boardOf(const engine::ui::TableView* table) const {
  // The three tables share this data source, so comparing pointers is what tells which ranking a
  // callback is about. A table that is not registered counts as ZUBO.
  for (int b = 0; b < BOARD_COUNT; ++b) {
    if (tables[b] == table) return static_cast<Board>(b);
  }
  return ZUBO;
}

engine::Size LeaderBoardScene::cellSizeForTable(engine::ui::TableView*) {
  return rowSize;
}

ssize_t LeaderBoardScene::numberOfCellsInTableView(engine::ui::TableView* table) {
  const LeaderBoard* board = boards[boardOf(table)].get();
  return board ? static_cast<ssize_t>(board->getListItems().size()) : 0;
}

// Builds the parts only when no cell can be reused, then fills them on every call. The rank and
// cash-out layouts differ, and tag 7 is the border in one and the item label in the other, so a
// cell must never pass from one layout to the other.
engine::ui::TableViewCell* LeaderBoardScene::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
  const Board board = boardOf(table);
  engine::ui::TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = engine::ui::TableViewCell::create();
    cell->setContentSize(rowSize);
    rowSprite(cell, "cell_leader_board.png", {0.5f, 0.5f}, -1);
    if (board == CASH_OUT) {
      rowLabel(cell, 32, accountui::YELLOW, {0.f, 0.5f}, {0.05f, 0.5f}, TAG_NAME);
      rowLabel(cell, 32, accountui::YELLOW, {0.5f, 0.5f}, {0.4f, 0.5f}, TAG_ITEM);
      rowLabel(cell, 32, accountui::YELLOW, {0.5f, 0.5f}, {0.8f, 0.5f}, TAG_TIME);
    } else {
      engine::Sprite* icon = rowSprite(cell, "icon_rank_common.png", {0.08f, 0.5f}, TAG_RANK_ICON);
      engine::Label* number = accountui::addLabel(icon, "", 36, {0.45f, 0.55f}, kRankNumberColor);
      number->setTag(TAG_RANK_NUMBER);
      engine::Sprite* stencil = accountui::sprite("imgTimelineShader.png");
      stencil->setScale(1.29f);
      engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
      // The avatar is drawn only where the stencil picture has an alpha above 0, which gives it
      // the stencil's shape.
      clip->setAlphaThreshold(0.f);
      engine::Sprite* avatar = accountui::sprite("avatar_0.png");
      avatar->setTag(TAG_AVATAR);
      clip->addChild(avatar);
      clip->setScale(0.55f * GlobalConstant::ABSOLUTE_CONTENT_SCALE);
      clip->setPosition(0.18f * rowSize.width, 0.5f * rowSize.height);
      clip->setTag(TAG_AVATAR);
      cell->addChild(clip);
      // Added after the clipped avatar so that the border is drawn over it.
      rowSprite(cell, "border_rank_1.png", {0.18f, 0.5f}, TAG_BORDER);
      rowLabel(cell, 32, accountui::YELLOW, {0.f, 0.5f}, {0.25f, 0.65f}, TAG_NAME);
      rowLabel(cell, 26, accountui::WHITE, {0.f, 0.5f}, {0.25f, 0.35f}, TAG_LEVEL);
      rowLabel(cell, 44, accountui::YELLOW, {1.f, 0.5f}, {0.85f, 0.5f}, TAG_AMOUNT);
      rowSprite(cell, board == ZUBO ? "icon_zubo.png" : "icon_chip.png", {0.9f, 0.5f}, -1);
    }
  }
  const LeaderBoard* records = boards[board].get();
  if (!records || idx < 0) return cell;
  const std::vector<LeaderBoardItem*> items = records->getListItems();
  // An index past the end returns the cell without filling it, so no record outside the list is
  // read.
  if (static_cast<size_t>(idx) >= items.size()) return cell;
  const LeaderBoardItem& item = *items[static_cast<size_t>(idx)];
  if (board == CASH_OUT) {
    fillCashOutRow(cell, item);
  } else {
    fillRankRow(cell, board, static_cast<size_t>(idx), item);
  }
  return cell;
}

// Rows count from zero: row 0 gets icon_rank_1.png and no number, while row 3 gets the common icon
// with the number 4. Both cases set picture and text, because a reused cell may last have shown
// the other one.
void LeaderBoardScene::fillRankRow(engine::ui::TableViewCell* cell, Board, size_t row,
                                   const LeaderBoardItem& item) {
  const bool podium = row < 3;
  auto* icon = dynamic_cast<engine::Sprite*>(cell->getChildByTag(TAG_RANK_ICON));
  accountui::setPicture(
      icon, podium ? format("icon_rank_%i.png", static_cast<int>(row) + 1) : "icon_rank_common.png");
  setText(icon, TAG_RANK_NUMBER, podium ? "" : format("%i", static_cast<int>(row) + 1));
  if (auto* border = dynamic_cast<engine::Sprite*>(cell->getChildByTag(TAG_BORDER))) {
    // Only the first three rows show a border. Later rows still receive the third picture, but it
    // stays hidden.
    border->setVisible(podium);
    accountui::setPicture(
        border, row < 2 ? format("border_rank_%i.png", static_cast<int>(row) + 1) : "border_rank_3.png");
  }
  if (engine::Node* clip = cell->getChildByTag(TAG_AVATAR)) {
    accountui::setPicture(dynamic_cast<engine::Sprite*>(clip->getChildByTag(TAG_AVATAR)),
                          format("avatar_%i.png", item.getAvatarId()));
  }
  setText(cell, TAG_NAME, item.getPlayerName());
  setText(cell, TAG_LEVEL, format("Level %i", item.getLevel()));
  setText(cell, TAG_AMOUNT, item.getAmount());
}

// Overwrites all three labels, so nothing of a reused cell's former row remains. These rows show
// no rank, so the index is not needed.
void LeaderBoardScene::fillCashOutRow(engine::ui::TableViewCell* cell, const LeaderBoardItem& item) {
  setText(cell, TAG_NAME, item.getPlayerName());
  setText(cell, TAG_ITEM, item.getItemName());
  setText(cell, TAG_TIME, item.getTime());
}
