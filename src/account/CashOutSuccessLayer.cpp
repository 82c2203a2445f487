/*
 * Builds the cash-out result popup once, at creation, from its own copies of the transaction code
 * and the choice; nothing is laid out again later. create() runs init() and then initWith(), which
 * places the parts in the box's own coordinates and ends by hooking up touches. A tap on the
 * button reaches buttonOKClicked(), which asks for the lobby scene. The leaving flag records that
 * this worked and feeds the condition given to the button list.
 */
#include "account/CashOutSuccessLayer.h"

#include "account/AccountScreen.h"
#include "account/AccountUi.h"
#include "core/CommonWidgets.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Button.h"
#include "engine/EventListenerTouch.h"
#include "engine/TextureCache.h"
#include "framework/widgets/PopupFrame.h"

CashOutSuccessLayer* CashOutSuccessLayer::create(GAME_TYPE gameType, const std::string& transactionCode,
                                                 const CashOutChoice& choice) {
  // initWith() runs only when init() succeeded. Until autorelease() the layer belongs to this
  // function alone, so a failure is undone with a plain delete.
  auto* layer = new CashOutSuccessLayer();
  if (!layer->init() || !layer->initWith(gameType, transactionCode, choice)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool CashOutSuccessLayer::initWith(GAME_TYPE type, const std::string& code, const CashOutChoice& chosen) {
  gameType = type;
  transactionCode = code;
  choice = chosen;
  // Order -1 keeps the dimming behind the box, which is added at the default order.
  addChild(widgets::createDim(200), -1);
  const engine::Size size(1022, 648);
  box = accountui::scale9("bg_messagebox.png", size);
  box->setPosition(widgets::visibleCentre());
  // The scale applies to the children too, so all positions below stay in unscaled 1022 x 648
  // units.
  box->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  addChild(box);
  accountui::addLabel(box, "ĐỔI THƯỞNG THÀNH CÔNG", 48, {0.5f, 0.9306f});
  widgets::addContentPanel(box, engine::Size(1013, 419),
                           engine::Vec2(0.5f * size.width, 0.55f * size.height));
  engine::Sprite* light = accountui::sprite("exchange_rotate.png");
  light->setPosition(0.5f * size.width, 0.55f * size.height);
  box->addChild(light);

  engine::Label* sentence =
      accountui::ttf(choice.card ? "Bạn đã đổi thưởng thành công thẻ " : "Bạn đã đổi thưởng thành công ", 32);
  sentence->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  sentence->setPosition(0.1f * size.width, 0.8f * size.height);
  box->addChild(sentence);
  engine::Label* reward = accountui::ttf(
      choice.card ? choice.providerName + " " + choice.itemName : choice.itemName, 32, accountui::YELLOW);
  reward->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  // The reward continues the sentence on the same line, so the sentence must be positioned first.
  // It starts at x = 102.2 (0.1 * 1022); if it were 500 wide, the reward would begin at 602.2. The
  // space at the end of the sentence text is the gap.
  reward->setPosition(sentence->getBoundingBox().getMaxX(), sentence->getPositionY());
  box->addChild(reward);

  engine::Node* picture = nullptr;
  if (choice.card) {
    engine::ui::Button* tile = CommonWidgets::createPrepaidCardTile(
        static_cast<CARD_PROVIDER>(choice.provider), choice.itemName, choice.requireMoney);
    // The tile only serves as a picture here, so it gets no press effect.
    if (tile) tile->setPressedActionEnabled(false);
    picture = tile;
  } else if (!choice.imageLink.empty()) {
    // Downloaded by the cash-out screen; nothing is fetched here.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(
        GameUtils::getImageNameFromUrl(choice.imageLink.c_str()));
    if (texture) picture = engine::Sprite::createWithTexture(texture);
  }
  // A missing tile or texture just leaves the picture out; the rest of the popup still appears.
  if (picture) {
    picture->setPosition(0.5f * size.width, 0.55f * size.height);
    box->addChild(picture);
  }

  engine::Label* codeCaption = accountui::ttf("Mã giao dịch: ", 32);
  codeCaption->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  codeCaption->setPosition(0.1f * size.width, 0.35f * size.height);
  box->addChild(codeCaption);
  engine::Label* codeLabel = engine::Label::createWithSystemFont(transactionCode, "Arial", 32);
  codeLabel->setTextColor(engine::Color4B(255, 255, 0, 255));
  codeLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  codeLabel->setPosition(codeCaption->getBoundingBox().getMaxX(), codeCaption->getPositionY());
  box->addChild(codeLabel);
  engine::Label* thanks =
      accountui::ttf(choice.card ? "Xin vui lòng nhận mã thẻ trong hòm thư. Xin cảm ơn!"
                                 : "Xin kiểm tra hòm thư để có thông tin chi tiết. Xin cảm ơn!",
                     32);
  thanks->setAnchorPoint(engine::Vec2(0.f, 1.f));
  thanks->setPosition(codeCaption->getPositionX(), codeCaption->getBoundingBox().getMinY() - 10);
  box->addChild(thanks);

  okButton = widgets::createPopupButton("popup_button_yes.png", "Đồng ý");
  // Without the ready-made button the bare picture stands in, uncaptioned, so that okButton is set
  // before it is used below.
  if (!okButton) okButton = accountui::sprite("popup_button_yes.png");
  okButton->setPosition(0.5f * size.width, 0.11f * size.height);
  box->addChild(okButton);
  buttons.add(okButton);
  // Played during creation, so a popup built ahead of time would sound before it is seen.
  GameUtils::playSoundEffect(SFX_BONUS);
  engine::EventListenerTouchOneByOne* listener = buttons.listenOn(
      this, [this](engine::Node*) { buttonOKClicked(); }, [this] { return !leaving; });
  // While hidden the popup takes no touch at all.
  auto began = listener->onTouchBegan;
  listener->onTouchBegan = [this, began](engine::Touch* touch, engine::Event* event) {
    return isVisible() && began(touch, event);
  };
  return true;
}

void CashOutSuccessLayer::buttonOKClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // leaving is set only when the scene change was accepted; after a refusal the button keeps
  // working.
  if (AccountScreen::replaceLeavingOneScene(AccountScreen::createLobbyOf(gameType))) leaving = true;
}
