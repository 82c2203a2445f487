/*
 * Shows a single message as a heading row above a content area. The constructor takes the fields
 * from the Message, and createContent later builds the nodes from those members without going back
 * to the Message. The content type then decides whether the body is a plain label or a web view,
 * which is given either HTML text or a link.
 */
#include "account/MessageDetailScene.h"

#include "account/AccountUi.h"
#include "account/AccountWebView.h"
#include "account/MailDate.h"
#include "core/GlobalConstant.h"
#include "engine/Scene.h"
#include "model/Message.h"

namespace {

AccountFrame messageDetailFrame() {
  AccountFrame frame;
  frame.screenName = "MessageDetailScene";
  frame.title = "THÔNG BÁO";
  frame.zonePing = false;
  // The mail box pushes this screen on top of itself, so going back pops it and uncovers the list.
  frame.back = BackTarget::POP_WITHOUT_TOUCHES;
  return frame;
}

// The fractions apply to the parent's unscaled content size, so the label keeps its place in the
// row whatever the row's scale is.
engine::Label* addLeftLabel(engine::Node* parent, const std::string& text, float size, float x, float y,
                            const engine::Color3B& color = accountui::WHITE) {
  engine::Label* label = accountui::ttf(text, size, color);
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  label->setPosition(x * parent->getContentSize().width, y * parent->getContentSize().height);
  parent->addChild(label);
  return label;
}

}  // namespace

MessageDetailScene::MessageDetailScene(const Message& message)
    : AccountScreen(messageDetailFrame()),
      title(message.getTitle()),
      typeNameText(message.getTypeName()),
      createTime(message.getCreateTime()),
      contentType(message.getContentType()),
      content(message.getContent()) {}

engine::Scene* MessageDetailScene::createScene(const Message& message) {
  MessageDetailScene* layer = create(message);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

MessageDetailScene* MessageDetailScene::create(const Message& message) {
  auto* layer = new MessageDetailScene(message);
  if (!layer->init(GAME_TYPE_NONE)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void MessageDetailScene::createContent() {
  const engine::Size v = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  const engine::Size panelSize(0.921f * v.width, 0.76f * v.height);
  engine::ui::Scale9Sprite* panel = accountui::scale9("content_background.png", panelSize);
  panel->setPosition(o.x + 0.5f * v.width, o.y + 0.42f * v.height);
  addChild(panel);

  const engine::Size detailSize(panelSize.width - 14, panelSize.height - 100);
  engine::ui::Scale9Sprite* detail = accountui::scale9("detail_message_background.png", detailSize);
  detail->setPosition(panelSize.width / 2, panelSize.height / 2);
  panel->addChild(detail);

  // The heading row at the top: icon, title, type name and date.
  engine::Sprite* row = accountui::sprite("cell_mail_item.png");
  row->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  // Measured after setScale, so this is the size as drawn and the one to use for layout inside
  // detail. Children of the row use its unscaled size instead: for a picture 1000 wide at scale
  // 0.5, rowBox is 500 wide and the icon sits at x 50 in the row's own coordinates.
  const engine::Size rowBox = row->getBoundingBox().size;
  row->setPosition(detailSize.width / 2, detailSize.height - rowBox.height / 2);
  detail->addChild(row);
  engine::Sprite* icon = accountui::sprite("icon_read_message.png");
  const engine::Size rowSize = row->getContentSize();
  icon->setPosition(0.05f * rowSize.width, 0.5f * rowSize.height);
  row->addChild(icon);
  addLeftLabel(row, title, 36, 0.1f, 0.65f, accountui::YELLOW);
  addLeftLabel(row, typeNameText, 32, 0.1f, 0.3f);
  dateLabel = accountui::addLabel(row, mail::dateText(createTime), 32, {0.9f, 0.3f});

  const float areaHeight = detailSize.height - rowBox.height - 10;
  // The area is as wide as the row and leaves 5 units free above and below. With a detail box 500
  // high and a row of 100, it is 390 high and spans 5 to 395, while the row starts at 400. On a
  // very low screen the height stops at 0 instead of turning negative.
  const engine::Rect area((detailSize.width - rowBox.width) / 2, 5, rowBox.width,
                          areaHeight > 0 ? areaHeight : 0);
  createContentArea(detail, area);
}

void MessageDetailScene::createContentArea(engine::Node* parent, const engine::Rect& area) {
  switch (contentType) {
    case CONTENT_TEXT:
      contentLabel = accountui::ttf(content, 32);
      // The fixed dimensions make long text wrap at the width of the area.
      contentLabel->setDimensions(area.size);
      // The area's origin is its lower left corner, so the label has to be anchored there too.
      contentLabel->setAnchorPoint(engine::Vec2(0.f, 0.f));
      contentLabel->setPosition(area.origin);
      parent->addChild(contentLabel);
      break;
    case CONTENT_HTML:
      webView = accountweb::create(area.size);
      webView->setPosition(area.origin);
      webView->loadHTMLString(content, "");
      parent->addChild(webView);
      break;
    case CONTENT_LINK:
      webView = accountweb::create(area.size);
      webView->setPosition(area.origin);
      accountweb::loadLink(webView, content);
      parent->addChild(webView);
      break;
    // An unknown content type leaves the area empty; the heading row is still shown.
    default:
      break;
  }
}
