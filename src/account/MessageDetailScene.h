#pragma once
// One message of the mail box, pushed over the list: its title, type and date, and its
// content as plain text, an HTML page or a web page. The screen keeps its own copy of what
// it shows, so a new inbox reply reaching the list below cannot change it.
#include <cstdint>
#include <string>

#include "account/AccountScreen.h"
#include "engine/Label.h"
#include "engine/WebView.h"

class Message;

class MessageDetailScene : public AccountScreen {
 public:
  enum ContentType { CONTENT_TEXT = 0, CONTENT_HTML = 1, CONTENT_LINK = 2 };

  static engine::Scene* createScene(const Message& message);
  static MessageDetailScene* create(const Message& message);
  const char* typeName() const override { return "MessageDetailScene"; }

  // ---- state, for tests
  // Null unless the content is text.
  engine::Label* getContentLabel() const { return contentLabel; }
  // Null unless the content is HTML or a link.
  engine::ui::WebView* getWebView() const { return webView; }
  engine::Label* getDateLabel() const { return dateLabel; }

 protected:
  explicit MessageDetailScene(const Message& message);
  void createContent() override;

 private:
  void createContentArea(engine::Node* parent, const engine::Rect& area);

  std::string title;
  std::string typeNameText;
  uint64_t createTime = 0;
  int contentType = -1;
  std::string content;
  engine::Label* contentLabel = nullptr;
  engine::ui::WebView* webView = nullptr;
  engine::Label* dateLabel = nullptr;
};
