/*
 * Shows the chosen card or goods item with its price list, takes a one-time password and sends the
 * cash-out request. The choice is copied before the layer is built, and the price table, the
 * summary, the request and the success popup all read that copy. Whether the phone number is
 * activated steers the rest: it sets the caption and action of the first button and decides
 * whether a submit can go out. A sent request leaves the loading indicator up, and
 * onSuccessCashOut closes it.
 */
#include "account/CashOutConfirmScene.h"

#include <json/json.h>

#include "account/AccountUi.h"
#include "account/CashOutSuccessLayer.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/SendSMSLayer.h"
#include "model/BootStrapResponse.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"

namespace {

// The entry request stays at its default of none, since the screen shows the choice it was created
// with.
AccountFrame confirmFrame() {
  AccountFrame frame;
  frame.screenName = "CashOutConfirmScene";
  frame.title = "XÁC NHẬN ĐỔI THƯỞNG";
  frame.back = BackTarget::POP;
  return frame;
}

constexpr const char* kHighlighted = "btn_long_green.png";
constexpr const char* kPlain = "btn_long_grown.png";
constexpr int kTagRowName = 1;
constexpr int kTagRowPrice = 2;

// Here x is a fraction of the panel's width: 0.2 on the 1227 x 561 panel puts the button's centre
// at about (245, 69).
engine::Sprite* bottomButton(engine::Node* panel, const char* picture, const char* text, float x) {
  engine::Sprite* button = accountui::sprite(picture);
  button->setPosition(x * panel->getContentSize().width, 0.123f * panel->getContentSize().height);
  accountui::addLabel(button, text, 32);
  panel->addChild(button);
  return button;
}

}  // namespace

CashOutConfirmScene::CashOutConfirmScene(const CashOutChoice& chosen)
    : AccountScreen(confirmFrame()), choice(chosen) {}

// Returns null when the choice is refused or the layer fails to start, so the caller has to check
// before pushing the scene.
engine::Scene* CashOutConfirmScene::createScene(GAME_TYPE gameType, const CashOutCard* cardGroup,
                                                const CashOutGood* goodGroup, int providerIndex,
                                                int itemIndex) {
  CashOutConfirmScene* layer = create(gameType, cardGroup, goodGroup, providerIndex, itemIndex);
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// A card group takes precedence: when it is given, the goods group is ignored and itemIndex counts
// packages. Otherwise itemIndex counts goods and providerIndex is unused. With both groups null,
// fromGood refuses and nothing is created.
CashOutConfirmScene* CashOutConfirmScene::create(GAME_TYPE gameType, const CashOutCard* cardGroup,
                                                 const CashOutGood* goodGroup, int providerIndex,
                                                 int itemIndex) {
  CashOutChoice chosen;
  const bool read = cardGroup ? CashOutChoice::fromCard(cardGroup, providerIndex, itemIndex, chosen)
                              : CashOutChoice::fromGood(goodGroup, itemIndex, chosen);
  if (!read) return nullptr;
  auto* layer = new CashOutConfirmScene(chosen);
  // Until autorelease is called the layer belongs to this function, so a failed init has to delete
  // it here.
  if (!layer->init(gameType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// A profile that is not held counts as not activated. The profile is read at every call instead of
// being remembered, so a later tap or edit follows its current state.
bool CashOutConfirmScene::isPhoneActivated() {
  const PrivateUserProfile* profile = getPrivateUserProfile();
  return profile && profile->isActivateTel();
}

void CashOutConfirmScene::createContent() {
  const engine::Size size = accountui::visibleSize();
  const engine::Vec2 o = accountui::visibleOrigin();
  // The panel has to exist first: the three steps below add their nodes to it and place them by
  // its unscaled size. The scale set on it then applies to all of them together.
  panel = accountui::scale9("content_background.png", engine::Size(1227, 561));
  panel->setPosition(o.x + 0.5f * size.width, o.y + 0.42f * size.height);
  panel->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  addChild(panel);
  createPriceTable();
  createSummary();
  createBottomButtons();
}

void CashOutConfirmScene::createPriceTable() {
  const engine::Size p = panel->getContentSize();
  engine::ui::Scale9Sprite* box = accountui::scale9("user_info_background.png", engine::Size(594, 408));
  box->setPosition(0.75f * p.width, 0.6f * p.height);
  panel->addChild(box);
  const engine::Size b = box->getContentSize();
  const std::pair<const char*, float> headings[] = {{choice.card ? "Mệnh giá" : "Vật phẩm", 0.25f},
                                                    {"Số Zubo", 0.75f}};
  for (const auto& heading : headings) {
    engine::Label* label = accountui::ttf(heading.first, 32);
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    label->setPosition(heading.second * b.width, b.height - 10);
    box->addChild(label);
  }
  // The row size must be set before the table is created and reloaded, because cellSizeForTable
  // returns it. With a box 408 high a row is about 57 high and the table about 355, so roughly six
  // rows show at once.
  rowSize = engine::Size((choice.card ? 0.95f : 1.f) * b.width, 0.14f * b.height);
  priceTable = engine::ui::TableView::create(this, engine::Size(b.width, 0.87f * b.height));
  priceTable->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
  priceTable->setDelegate(this);
  box->addChild(priceTable);
  priceTable->reloadData();
}

void CashOutConfirmScene::createSummary() {
  const engine::Size p = panel->getContentSize();
  summaryBox = accountui::scale9("user_info_background.png", engine::Size(594, 408));
  summaryBox->setPosition(0.25f * p.width, 0.6f * p.height);
  panel->addChild(summaryBox);
  const engine::Size b = summaryBox->getContentSize();
  // Either profile may be absent; its row then keeps the caption and shows an empty value.
  const PublicUserProfile* publicProfile = getPublicUserProfile();
  const PrivateUserProfile* privateProfile = getPrivateUserProfile();
  std::vector<std::pair<std::string, std::string>> rows = {
      {"Tên tài khoản:", publicProfile ? publicProfile->getPlayerName() : ""},
      {"Số điện thoại:", privateProfile ? privateProfile->getTel() : ""}};
  if (choice.card) {
    rows.push_back({"Nhà mạng:", choice.providerName});
    rows.push_back({"Mệnh giá thẻ:", choice.itemName});
  } else {
    rows.push_back({"Vật Phẩm:", choice.itemName});
  }
  rows.push_back({"Thanh Toán:", GameUtils::convertMoneyToString(choice.requireMoney)});
  // Rows hang from their top edge, and each next one starts 5 below the bottom of the caption
  // before it. The first top is 408 - 10 = 398; with a caption 40 high the second would be 353.
  // Only the caption is measured, not the value beside it.
  float top = b.height - 10;
  for (const auto& row : rows) {
    engine::Label* caption = accountui::ttf(row.first, 32, accountui::YELLOW);
    caption->setAnchorPoint(engine::Vec2(0.f, 1.f));
    caption->setPosition(0.03f * b.width, top);
    summaryBox->addChild(caption);
    engine::Label* value = accountui::ttf(row.second, 32);
    value->setAnchorPoint(engine::Vec2(0.f, 1.f));
    value->setPosition(0.5f * b.width, top);
    summaryBox->addChild(value);
    top = caption->getBoundingBox().getMinY() - 5;
  }
  // The note starts as a single space, not as empty text, because the password box below is placed
  // from this label's bounding box. That position is computed once, so a message set later does
  // not move the box.
  noteLabel = accountui::ttf(" ", 32, accountui::RED);
  noteLabel->setPosition(0.5f * b.width, 0.42f * b.height);
  summaryBox->addChild(noteLabel);
  const engine::Size boxSize(432, 70);
  otpBox = engine::ui::EditBox::create(boxSize, accountui::scale9("bg_text.png", boxSize));
  otpBox->setPlaceHolder("Nhập mã OTP");
  otpBox->setPlaceholderFontColor(accountui::GREY);
  otpBox->setPlaceholderFontSize(30);
  otpBox->setMaxLength(20);
  otpBox->setFontSize(30);
  otpBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  otpBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  otpBox->setDelegate(this);
  // The box is positioned by its centre, hence half its height (35) is taken off in addition to
  // the gap of 5.
  otpBox->setPosition(b.width / 2, noteLabel->getBoundingBox().getMinY() - 5 - boxSize.height / 2);
  summaryBox->addChild(otpBox);
}

void CashOutConfirmScene::createBottomButtons() {
  // The password button starts highlighted because getting a password is the first step;
  // editBoxReturn moves the highlight to the confirm button.
  otpButton = bottomButton(panel, kHighlighted, isPhoneActivated() ? "Lẫy mã OTP" : "Đăng ký OTP", 0.2f);
  cancelButton = bottomButton(panel, kPlain, "Huỷ bỏ", 0.5f);
  submitButton = bottomButton(panel, kPlain, "Xác nhận", 0.8f);
  // Taps on nodes in the touch list arrive in onNodeClicked, which tells the three buttons apart
  // by pointer.
  touchList.add(otpButton);
  touchList.add(cancelButton);
  touchList.add(submitButton);
}

// ---- the price table

engine::Size CashOutConfirmScene::cellSizeForTable(engine::ui::TableView*) {
  return rowSize;
}

ssize_t CashOutConfirmScene::numberOfCellsInTableView(engine::ui::TableView*) {
  return static_cast<ssize_t>(choice.priceRows.size());
}

// Labels and icon are built only for a new cell. A recycled cell already has them, so the labels
// are found by tag and both texts are written again for the row; otherwise the cell would go on
// showing its previous row.
engine::ui::TableViewCell* CashOutConfirmScene::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
  engine::ui::TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = engine::ui::TableViewCell::create();
    cell->setContentSize(rowSize);
    engine::Label* name = accountui::ttf("", 32);
    name->setTag(kTagRowName);
    name->setPosition(0.25f * rowSize.width, rowSize.height / 2);
    cell->addChild(name);
    engine::Label* price = accountui::ttf("", 32, accountui::PRICE);
    price->setTag(kTagRowPrice);
    // Anchored at its right edge, the price grows leftwards from 0.9 of the row's width and stays
    // clear of the icon centred at 0.95.
    price->setAnchorPoint(engine::Vec2(1.f, 0.6f));
    price->setPosition(0.9f * rowSize.width, rowSize.height / 2);
    cell->addChild(price);
    engine::Sprite* icon = accountui::sprite("icon_zubo.png");
    icon->setScale(0.6f);
    icon->setPosition(0.95f * rowSize.width, 0.45f * rowSize.height);
    cell->addChild(icon);
  }
  if (idx < 0 || static_cast<size_t>(idx) >= choice.priceRows.size()) return cell;
  const CashOutChoice::PriceRow& row = choice.priceRows[static_cast<size_t>(idx)];
  static_cast<engine::Label*>(cell->getChildByTag(kTagRowName))->setString(row.name);
  static_cast<engine::Label*>(cell->getChildByTag(kTagRowPrice))
      ->setString(GameUtils::convertMoneyToString(row.requireMoney));
  return cell;
}

// ---- the one-time password: never logged

void CashOutConfirmScene::editBoxEditingDidBegin(engine::ui::EditBox*) {
  engine::log("CashOutConfirmScene::editBoxEditingDidBegin");
}
void CashOutConfirmScene::editBoxEditingDidEnd(engine::ui::EditBox*) {
  engine::log("CashOutConfirmScene::editBoxEditingDidEnd");
}
void CashOutConfirmScene::editBoxTextChanged(engine::ui::EditBox*, const std::string&) {
  engine::log("CashOutConfirmScene::editBoxTextChanged");
}

void CashOutConfirmScene::editBoxReturn(engine::ui::EditBox* box) {
  engine::log("CashOutConfirmScene::editBoxReturn");
  if (!box) return;
  // The trimmed text is written back because buttonSubmitClicked reads the box again and does no
  // trimming of its own. Thus " 1234 " becomes "1234", and a box holding only spaces counts as
  // empty.
  box->setText(trim(box->getText(), " \t\r\n"));
  // Without an activated phone the highlight stays on the registration button, since a submit
  // would be turned down whatever was typed.
  if (!isPhoneActivated()) return;
  // With a password typed the confirm button is the highlighted one.
  const bool typed = !box->getText().empty();
  // The two pictures are always set as a pair, so one button is highlighted and the other plain;
  // clearing the password moves the highlight back.
  accountui::setPicture(otpButton, typed ? kPlain : kHighlighted);
  accountui::setPicture(submitButton, typed ? kHighlighted : kPlain);
}

// ---- buttons

void CashOutConfirmScene::onNodeClicked(engine::Node* node) {
  if (node == otpButton) {
    buttonRegisterOtpClicked();
  } else if (node == cancelButton) {
    buttonCancelClicked();
  } else if (node == submitButton) {
    buttonSubmitClicked();
  }
}

// With an activated phone this opens the SMS dialog over the screen, which stays in place along
// with anything already typed. Without one it leaves for the information screen.
void CashOutConfirmScene::buttonRegisterOtpClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (isPhoneActivated()) {
    const BootStrapResponse* bootstrap = getBootStrapInfo();
    const std::vector<SMSSyntax*> none;
    // When the start-up data is not held, the dialog is given an empty syntax list.
    SendSMSLayer* dialog = SendSMSLayer::create(
        "GỬI SMS LẤY MÃ OTP", bootstrap ? bootstrap->getOtpListSyntaxs() : none, true, false);
    if (dialog) addChild(dialog, SendSMSLayer::Z_ORDER);
    return;
  }
  // The player activates a phone number on the information screen.
  ScreenFactory& factory = screenFactory();
  // This replaces the scene instead of pushing on top, so the cash-out flow is not waiting
  // underneath. An unfilled factory slot passes null, and then there is no scene to open.
  openScene(factory.createInformationScene ? factory.createInformationScene(getGameType()) : nullptr);
}

void CashOutConfirmScene::buttonCancelClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  // Relies on this scene having been pushed: popping uncovers the screen below, just as the
  // header's back button does.
  engine::Director::getInstance()->popScene();
}

// The checks run from the phone to the password, and each one returns before anything is sent or
// the loading indicator is shown. The first reports through a message, the second through the red
// note above the password box.
void CashOutConfirmScene::buttonSubmitClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (!isPhoneActivated()) {
    showInfoMessage("Xin vui lòng kích hoạt số điện thoại để nhận mã OTP");
    return;
  }
  const std::string otp = otpBox->getText();
  if (otp.empty()) {
    noteLabel->setString("Xin vui lòng nhập mã otp");
    return;
  }
  Json::Value params;
  params["otp"] = otp;
  // Cards go out as type 0 with the provider and the package id, goods as type 1 with the item id
  // alone. The id is taken from the copied choice, not from a list index, and no price is sent.
  if (choice.card) {
    params["type"] = 0;
    params["provider"] = choice.provider;
    params["cardId"] = choice.itemId;
    NativeHelper::sendZoneExtensionRequest("zone.requestCashOutCard", jsonread::writeStyled(params).c_str());
  } else {
    params["type"] = 1;
    params["itemId"] = choice.itemId;
    NativeHelper::sendZoneExtensionRequest("zone.requestCashOutItem", jsonread::writeStyled(params).c_str());
  }
  showLoadingIndicator(false);
}

// ---- event 79

void CashOutConfirmScene::onSuccessCashOut(const char* text) {
  // The base class handles the event first. The popup is then given the copied choice, with a null
  // text turned into an empty one.
  GameBaseLayer::onSuccessCashOut(text);
  if (CashOutSuccessLayer* popup = CashOutSuccessLayer::create(getGameType(), text ? text : "", choice)) {
    addChild(popup, Z_ORDER_SUCCESS);
  }
  // Outside the condition on purpose: the indicator raised by the submit must go even when no
  // popup could be created.
  closeLoadingIndicator(false);
}
