/*
 * Keeps the inbox in the messages vector, which each good reply replaces as a whole and which the
 * table reads back through the data source callbacks. A tap runs from tableCellTouched to
 * openMessage, which marks the message read, redraws the table, tells the server and pushes the
 * detail scene. A cell's index is also the index into messages, so any change to the vector must
 * be followed by reloadData.
 */
#include "account/MessageBoxScene.h"

#include "account/AccountUi.h"
#include "account/MailDate.h"
#include "account/MessageDetailScene.h"
#include "core/CJsonSerializer.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "model/GameSetting.h"

namespace {

AccountFrame messageBoxFrame() {
  AccountFrame frame;
  frame.screenName = "MessageBoxScene";
  frame.title = "THÔNG BÁO";
  frame.entryCommand = "zone.getMessageInfo";
  frame.entry = EntryRequest::FIRST_ENTRY;
  frame.loadingIndicator = true;
  return frame;
}

constexpr const char* kParseErrorTag = "MessageBoxScene::onReceivedMessageBoxInfo";

// Anchoring at the left middle makes texts of any length start at the same x: 0.1 in a cell 900
// wide starts at 90.
void placeLeft(engine::Label* label, const engine::Size& cell, float x, float y) {
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  label->setPosition(x * cell.width, y * cell.height);
}

}  // namespace

MessageBoxScene::MessageBoxScene() : AccountScreen(messageBoxFrame()) {}

engine::Scene* MessageBoxScene::createScene(GAME_TYPE gameType) {
  MessageBoxScene* layer = create(gameType);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

MessageBoxScene* MessageBoxScene::create(GAME_TYPE gameType) {
  auto* layer = new MessageBoxScene();
  // A layer whose init fails has not been autoreleased yet, so it is deleted directly.
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void MessageBoxScene::createContent() {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const engine::Size contentSize(0.921f * v.width, 0.76f * v.height);
  engine::ui::Scale9Sprite* panel = accountui::scale9("content_background.png", contentSize);
  panel->setPosition(o.x + 0.5f * v.width, o.y + 0.42f * v.height);
  addChild(panel);

  const float cellHeight = accountui::sprite("cell_mail_item.png")->getContentSize().height * 1.1f *
                           GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  // Set before the table is created, because the table asks this object for its cell size.
  cellSize = engine::Size(contentSize.width, cellHeight);
  table = engine::ui::TableView::create(this, contentSize);
  table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  table->setDelegate(this);
  table->setPosition(0, 0);
  panel->addChild(table);
}

// ---- event 82

void MessageBoxScene::onReceivedMessageBoxInfo(const char* text) {
  GameBaseLayer::onReceivedMessageBoxInfo(text);
  Json::Value root;
  if (!jsonread::parse(text, root)) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  // Messages gather in a local list first, so one element that does not read leaves the shown
  // inbox as it was.
  std::vector<std::unique_ptr<Message>> read;
  // Valid JSON that is not an array, such as an object or null, counts as an empty inbox and not
  // as an error.
  if (root.isArray()) {
    for (Json::Value& element : root) {
      auto message = std::make_unique<Message>();
      if (!CJsonSerializer::DeserializeValue(message.get(), element)) {
        showSystemErrorAndLogOut(-1, kParseErrorTag);
        return;
      }
      read.push_back(std::move(message));
    }
  }
  // A repeated reply replaces the list of the last one.
  messages = std::move(read);
  table->reloadData();
  closeLoadingIndicator(false);
}

bool MessageBoxScene::isReadAllMessage() const {
  for (const auto& message : messages) {
    if (!message->isRead()) return false;
  }
  return true;
}

// ---- opening a message

void MessageBoxScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell) {
  // A negative index must stop here, since the cast to size_t would turn it into a huge number.
  if (!cell || cell->getIdx() < 0) return;
  openMessage(static_cast<size_t>(cell->getIdx()));
}

void MessageBoxScene::openMessage(size_t index) {
  // A screen that is already leaving pushes no further scene, and an index past the end is
  // ignored.
  if (index >= messages.size() || isLeaving()) return;
  Message& message = *messages[index];
  // Only the first opening changes the state and sends a request; a message already read goes
  // straight to its detail screen.
  if (!message.isRead()) {
    // The flag is set before the reload so that the redrawn cell shows the message as read. It
    // does not wait for an answer from the server.
    message.setIsRead(true);
    table->reloadData();
    // Tested after the flag is set, as the message being opened would otherwise still count as
    // unread and the test could not succeed.
    if (isReadAllMessage()) {
      if (GameSetting* settings = getGameSetting()) settings->setReadAllMessage();
    }
    Json::Value params;
    params["_id"] = message.getId();
    params["msgType"] = message.getType();
    NativeHelper::sendZoneExtensionRequest("zone.updateReadMessage", jsonread::writeStyled(params).c_str());
  }
  GameUtils::playSoundEffect(SFX_SELECT);
  engine::Scene* detail = MessageDetailScene::createScene(message);
  // If the detail scene cannot be made, the player stays on the list, but the message remains
  // marked as read.
  if (!detail) return;
  engine::Director::getInstance()->pushScene(engine::TransitionFade::create(FADE_SECONDS, detail));
}

// ---- the table

engine::Size MessageBoxScene::cellSizeForTable(engine::ui::TableView*) {
  return cellSize;
}

ssize_t MessageBoxScene::numberOfCellsInTableView(engine::ui::TableView*) {
  return static_cast<ssize_t>(messages.size());
}

// A new cell gets its parts with empty texts and a provisional icon; the code after that block
// fills new and reused cells alike. Whatever depends on the message therefore belongs in the
// second half, or a reused cell would keep showing another message's data.
engine::ui::TableViewCell* MessageBoxScene::tableCellAtIndex(engine::ui::TableView* view, ssize_t idx) {
  engine::ui::TableViewCell* cell = view->dequeueCell();
  const engine::Size& s = cellSize;
  if (!cell) {
    cell = engine::ui::TableViewCell::create();
    cell->setContentSize(s);
    engine::Sprite* background = accountui::sprite("cell_mail_item.png");
    background->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
    background->setPosition(s.width / 2, s.height / 2);
    cell->addChild(background);
    engine::Sprite* icon = accountui::sprite("icon_unread_message.png");
    icon->setPosition(0.05f * s.width, 0.5f * s.height);
    icon->setTag(TAG_ICON);
    cell->addChild(icon);
    engine::Label* title = accountui::ttf("", 36, accountui::YELLOW);
    placeLeft(title, s, 0.1f, 0.65f);
    title->setTag(TAG_TITLE);
    cell->addChild(title);
    engine::Label* typeName = accountui::ttf("", 32);
    placeLeft(typeName, s, 0.1f, 0.3f);
    typeName->setTag(TAG_TYPE_NAME);
    cell->addChild(typeName);
    engine::Label* state = accountui::addLabel(cell, "", 32, {0.9f, 0.65f});
    state->setTag(TAG_READ_STATE);
    engine::Label* date = accountui::addLabel(cell, "", 32, {0.9f, 0.3f});
    date->setTag(TAG_DATE);
  }
  // An index outside the list returns the cell unfilled, before messages is accessed.
  if (idx < 0 || static_cast<size_t>(idx) >= messages.size()) return cell;
  const Message& message = *messages[static_cast<size_t>(idx)];
  accountui::setPicture(dynamic_cast<engine::Sprite*>(cell->getChildByTag(TAG_ICON)),
                        message.isRead() ? "icon_read_message.png" : "icon_unread_message.png");
  if (auto* title = dynamic_cast<engine::Label*>(cell->getChildByTag(TAG_TITLE)))
    title->setString(message.getTitle());
  if (auto* typeName = dynamic_cast<engine::Label*>(cell->getChildByTag(TAG_TYPE_NAME)))
    typeName->setString(message.getTypeName());
  // Text and colour are both set for either state, because a reused cell may carry the opposite
  // one.
  if (auto* state = dynamic_cast<engine::Label*>(cell->getChildByTag(TAG_READ_STATE))) {
    state->setString(message.isRead() ? "Đã đọc" : "Chưa đọc");
    // The shared colours have no alpha, while the text colour needs one, so full opacity is added.
    const engine::Color3B& color = message.isRead() ? accountui::GREEN : accountui::RED;
    state->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
  }
  if (auto* date = dynamic_cast<engine::Label*>(cell->getChildByTag(TAG_DATE)))
    date->setString(mail::dateText(message.getCreateTime()));
  return cell;
}
