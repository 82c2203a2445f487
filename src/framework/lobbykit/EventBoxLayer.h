#pragma once
// The events popup: one page per server event with its picture, the event's name as the
// title, and buttons that close it or carry out the event's action.
#include "core/GameTypes.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class PageView;
}
}  // namespace engine
class EventItem;

class EventBoxLayer : public engine::Layer {
 public:
  static EventBoxLayer* create(GAME_TYPE gameType);
  const char* typeName() const override { return "EventBoxLayer"; }
  bool init(GAME_TYPE gameType);

  virtual void onSuccessLoadImage(const char* url);
  virtual void onFailLoadImage(const char* url);

  // Shows the held event list again from its first page (a new list arrived).
  void reloadEvents();
  void updateButtonStates(int page);
  void buttonOKClicked();
  void buttonCloseClicked();
  void buttonExecuteClicked();
  void buttonForwardClicked();
  void buttonPreviousClicked();
  void pageViewEvent();

  engine::ui::PageView* getPageView() const { return pageView; }
  engine::Label* getTitleLabel() const { return titleLabel; }
  engine::Node* getPanel() const { return panel; }
  engine::Sprite* getOkButton() const { return okButton; }
  engine::Sprite* getCloseButton() const { return closeButton; }
  engine::Sprite* getExecuteButton() const { return executeButton; }
  engine::Sprite* getForwardButton() const { return forwardButton; }
  engine::Sprite* getPreviousButton() const { return previousButton; }
  int getPageCount() const;
  int getCurrentPage() const;

 protected:
  // The layer's own init() is kept beside init(GAME_TYPE), not hidden by it.
  using engine::Layer::init;

 private:
  void createGui();
  void createListEventView();
  void createTouchListener();
  void onButton(engine::Node* node);
  // The event shown on a page; null when there is none for that index.
  static EventItem* eventAt(int index);
  void showPage(int page);
  void addPicture(engine::Node* page, const std::string& key);

  GAME_TYPE gameType = GAME_TYPE_NONE;
  engine::ui::Scale9Sprite* panel = nullptr;
  engine::ui::PageView* pageView = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Sprite* okButton = nullptr;
  engine::Sprite* closeButton = nullptr;
  engine::Sprite* executeButton = nullptr;
  engine::Sprite* forwardButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  widgets::TouchList touchList;
};
