// The layout of the arrangement overlay: the dimmed screen, the 5/5/3 grid of cards with the
// row plates and marks, the row-swap button, the warning, "Xếp xong", the time display and
// the reference panel with its two tabs and tables.
#include <optional>
#include <string>

#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBPlayingLayer.h"

namespace MauBinh {

namespace {

constexpr const char* kFont = "UTM FacebookR K&T.ttf";
// Tags the name label inside a table cell, so that tableCellAtIndex can find it again when the
// cell is reused for another row.
constexpr int kNameLabelTag = 1;
const engine::Size kPanelSize(276.f, 527.f);

std::string cardPicture(int cardId) {
  return "card_" + std::to_string(cardId) + ".png";
}

// The picture, or null and a log line naming it.
engine::Sprite* picture(const char* name) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
  if (!sprite) engine::log("MBPlayingLayer: no picture %s", name);
  return sprite;
}

engine::Label* label(const char* text) {
  return engine::Label::createWithTTF(text, kFont, 30);
}

}  // namespace

// The index of a name is its row in the card-set table. The array size comes from SET_NAME_COUNT,
// which numberOfCellsInTableView also returns, so a new name needs the constant raised with it; a
// name removed without lowering it would leave a null pointer in the last row.
const char* const MBPlayingLayer::_listCardSetNames[SET_NAME_COUNT] = {
    "Thùng Phá Sảnh", "Tứ Quý", "Cù Lũ", "Thùng", "Sảnh", "Sám Cô", "Thú", "Đôi", "Mậu Thầu"};
const char* const MBPlayingLayer::_listMauBinhNames[PERFECT_NAME_COUNT] = {
    "Sảnh Rồng Cuốn", "Sảnh Rồng", "Bộ Đồng Hoa", "Ba Cái Thùng", "Ba Cái Sảnh", "Lục Phé Bôn"};

// Builds the sprite for one card, or returns null when its picture cannot be loaded. On that path
// the sprite has not been autoreleased yet, so it is deleted directly. A sprite that is returned
// is autoreleased: the caller must add it to a parent to keep it.
MBCardSprite* MBCardSprite::create(const Card& card) {
  auto* sprite = new MBCardSprite();
  if (!sprite->initWithFrameName(cardPicture(card.getCardId()))) {
    engine::log("MBPlayingLayer: no picture %s", cardPicture(card.getCardId()).c_str());
    delete sprite;
    return nullptr;
  }
  // A new Card is made from the id alone, so the sprite shares nothing with the Card that was
  // passed in.
  sprite->card_ = std::make_unique<Card>(card.getCardId());
  // Named after its card: where a finger (or a scripted drag) finds it.
  sprite->setName("card_" + std::to_string(card.getCardId()));
  sprite->autorelease();
  return sprite;
}

// Measures the grid first, then places the cards, row plates, marks and controls against it. It
// stops with false at the first required picture that is missing; nodes added up to then stay
// children of the layer. createHintTableGUI reads gridOrigin_ and gridSize_, so it has to run
// after this.
bool MBPlayingLayer::initGUIs(const CardList& dealt) {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  // One picture, card_0.png, sets the cell size for the whole grid, whichever cards were dealt. A
  // zero size is refused like a missing picture, because it would collapse the grid.
  const std::optional<engine::Size> card =
      engine::SpriteFrameCache::getInstance()->getOriginalSize("card_0.png");
  if (!card || card->width <= 0 || card->height <= 0) {
    engine::log("MBPlayingLayer: no picture card_0.png");
    return false;
  }
  cellSize_ = engine::Size(card->width * scale, card->height * scale);
  gridSize_ = engine::Size(5 * cellSize_.width, 3 * cellSize_.height);
  // A quarter of the spare width goes to the left of the grid and the rest to the right, where the
  // reference panel stands. With a window 1280 wide and a grid 800 wide, 480 is spare: 120 on the
  // left and 360 on the right.
  gridOrigin_ = engine::Vec2((win.width - gridSize_.width) * 0.25f, (win.height - gridSize_.height) * 0.5f);
  const float left = gridOrigin_.x, bottom = gridOrigin_.y;

  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200));
  if (!dim) return false;
  // Depth -1 keeps the dimming behind the cards, which are added at 0.
  addChild(dim, -1);

  // The hand's order becomes the arrangement order: card i is drawn at place i and pushed at index
  // i of cardSprites_, so the two must stay in step.
  for (size_t i = 0; i < dealt.size(); ++i) {
    MBCardSprite* sprite = MBCardSprite::create(*dealt[i]);
    if (!sprite) return false;
    const engine::Size size = sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    // Width and height are scaled separately, so each card fills its cell exactly even if its
    // picture differs in size from card_0.png. The check above keeps a zero size out of these
    // divisions.
    sprite->setScale(cellSize_.width / size.width, cellSize_.height / size.height);
    sprite->setPosition(getCardSpritePos(static_cast<int>(i)));
    addChild(sprite, 0);
    cardSprites_.push_back(sprite);
  }

  // Row 0 is the bottom row, as y grows upwards. The plate sits at the lower left corner of its
  // row, hence its 0,0 anchor.
  for (int row = 0; row < 3; ++row) {
    titles_[row] = CardSetTitle::create();
    marks_[row] = picture("btn_mb_correct.png");
    if (!titles_[row] || !marks_[row]) return false;
    titles_[row]->setAnchorPoint(engine::Vec2(0.f, 0.f));
    titles_[row]->setPosition(left, bottom + cellSize_.height * static_cast<float>(row));
    titles_[row]->setScale(scale);
    addChild(titles_[row], CONTROL_Z);
    marks_[row]->setScale(scale);
    // Centred in the margin left of the grid, at half the row's height: row 0 at 0.5 cells above
    // the grid's bottom, row 1 at 1.5. The swap button, at 1.0, falls between those two.
    marks_[row]->setPosition(left / 2, bottom + cellSize_.height * (static_cast<float>(row) + 0.5f));
    addChild(marks_[row], CONTROL_Z);
  }

  // On the line between the bottom and middle rows, the two rows it swaps.
  swapButton_ = picture("btn_mb_swap.png");
  if (!swapButton_) return false;
  swapButton_->setName("rowSwap");
  swapButton_->setScale(scale);
  swapButton_->setPosition(left / 2, bottom + cellSize_.height);
  addChild(swapButton_, CONTROL_Z);

  warningLabel_ = label("Binh Lủng");
  warningLabel_->setScale(scale);
  // The grid is centred vertically, so the margin above it equals `bottom`, and half of it down
  // from the top edge is the middle of that margin. With a height of 720 and a grid of 600, bottom
  // is 60 and the label stands at 690.
  warningLabel_->setPosition(left + gridSize_.width / 2, win.height - bottom / 2);
  warningLabel_->setVisible(false);
  addChild(warningLabel_);

  completedButton_ = ButtonSprite::create("btn_title_blue.png", "Xếp xong");
  if (!completedButton_) {
    engine::log("MBPlayingLayer: no picture btn_title_blue.png");
    return false;
  }
  const engine::Size button = completedButton_->getContentSize();
  completedButton_->setPosition(win.width - button.width / 2 - 10, button.height / 2 + 10);
  completedButton_->setScale(scale);
  addChild(completedButton_);

  // The server runs the clock; the display stays at the full minute. The value follows the
  // caption on its line.
  timeCaption_ = label("Thời gian còn lại:");
  const engine::Size caption = timeCaption_->getContentSize();
  timeCaption_->setPosition(left + gridSize_.width, win.height - 10 - caption.height / 2);
  addChild(timeCaption_);
  timeLabel_ = label("60");
  // Anchored at its left edge, so the value starts 10 units after the caption's right end whatever
  // its own width.
  timeLabel_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  timeLabel_->setPosition(timeCaption_->getPositionX() + caption.width / 2 + 10,
                          timeCaption_->getPositionY());
  addChild(timeLabel_);

  buttons_.add(completedButton_);
  buttons_.add(swapButton_);
  return true;
}

// Builds the panel in its own unscaled coordinates and scales it as a whole near the end, so tabs
// and tables shrink or grow with it. Both tables occupy the same area with this layer as their
// data source, and only one of them is visible at the start.
bool MBPlayingLayer::createHintTableGUI() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float left = gridOrigin_.x;
  engine::ui::Scale9Sprite* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName("mb_cardset_bg.png");
  if (!panel) {
    engine::log("MBPlayingLayer: no picture mb_cardset_bg.png");
    return false;
  }
  panel_ = panel;
  // The size is set before the children are placed, as their positions are worked out from the
  // same 276 by 527 area.
  panel->setContentSize(kPanelSize);
  // In the middle of the space right of the grid.
  panel->setPosition(left + gridSize_.width + (win.width - gridSize_.width - left) / 2, win.height / 2);
  addChild(panel);
  const float pw = kPanelSize.width, ph = kPanelSize.height;

  // The selected picture goes to the tab whose table is visible at first; the hiding of
  // mauBinhTable_ below has to agree with it.
  cardSetTab_ = picture("btn_mb_selected.png");
  mauBinhTab_ = picture("btn_mb_unselected.png");
  if (!cardSetTab_ || !mauBinhTab_) return false;
  const char* const tabNames[2] = {"Bộ Bài", "Mậu Binh"};
  engine::Sprite* const tabs[2] = {cardSetTab_, mauBinhTab_};
  for (int i = 0; i < 2; ++i) {
    const engine::Size tab = tabs[i]->getContentSize();
    // The tab centres lie at 69 and 207 of the panel's 276 units, the middles of its two halves,
    // with the tabs' upper edges flush with the panel's top.
    tabs[i]->setPosition(pw * (i == 0 ? 0.25f : 0.75f), ph - tab.height / 2);
    engine::Label* name = label(tabNames[i]);
    name->setPosition(tab.width / 2, tab.height / 2);
    tabs[i]->addChild(name);
    panel->addChild(tabs[i]);
    buttons_.add(tabs[i]);
  }

  // Set before the tables exist, because cellSizeForTable hands this value to them.
  tableCellSize_ = engine::Size(pw, TABLE_CELL_HEIGHT);
  engine::ui::TableView** const tables[2] = {&cardSetTable_, &mauBinhTable_};
  // Looping over the addresses of the two members stores each table straight into its field. A
  // table is 0.89 * 527, about 469 units high; nine rows of 51 take 459 and six take 306, so every
  // row fits with touch scrolling turned off.
  for (engine::ui::TableView** table : tables) {
    *table = engine::ui::TableView::create(this, engine::Size(pw, ph * 0.89f));
    if (!*table) return false;
    (*table)->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    (*table)->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    (*table)->setTouchEnabled(false);
    (*table)->setPosition(0.f, 0.f);
    panel->addChild(*table);
  }
  mauBinhTable_->setVisible(false);
  panel->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // The rows are loaded only now that both members are set: numberOfCellsInTableView recognises a
  // table by comparing it with them and answers 0 for one not yet stored.
  cardSetTable_->reloadData();
  mauBinhTable_->reloadData();
  return true;
}

engine::Size MBPlayingLayer::cellSizeForTable(engine::ui::TableView*) {
  return tableCellSize_;
}

ssize_t MBPlayingLayer::numberOfCellsInTableView(engine::ui::TableView* table) {
  // The null test keeps a null argument from matching a member that has not been assigned yet.
  if (table != nullptr && table == cardSetTable_) return SET_NAME_COUNT;
  if (table != nullptr && table == mauBinhTable_) return PERFECT_NAME_COUNT;
  return 0;
}

// Supplies the cell for one row, reusing a retired one when the table has any. An index outside
// the table's range gets an empty name instead of reading past the array. The table itself must
// not be null, since it is asked for a cell.
engine::ui::TableViewCell* MBPlayingLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
  const ssize_t count = numberOfCellsInTableView(table);
  const char* name = "";
  if (idx >= 0 && idx < count)
    name = table == cardSetTable_ ? _listCardSetNames[idx] : _listMauBinhNames[idx];

  engine::ui::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell still shows its former row's name; only that text is replaced, as the
    // separator line is the same for every row.
    auto* nameLabel = dynamic_cast<engine::Label*>(cell->getChildByTag(kNameLabelTag));
    if (nameLabel) nameLabel->setString(name);
    return cell;
  }
  cell = engine::ui::TableViewCell::create();
  engine::Label* nameLabel = label(name);
  nameLabel->setPosition(tableCellSize_.width / 2, tableCellSize_.height / 2);
  cell->addChild(nameLabel, 0, kNameLabelTag);
  engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("mb_line.png");
  // The separator is optional: without its picture the row still shows its name.
  if (line) {
    line->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    line->setPosition(tableCellSize_.width / 2, 0.f);
    cell->addChild(line);
  }
  return cell;
}

}  // namespace MauBinh
