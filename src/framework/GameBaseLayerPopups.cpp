// The popups of a screen: the one message box or loading indicator, the toasts and the
// catalogue of error and question popups.
#include <string>

#include "core/GameUtils.h"
#include "core/NativeHelper.h"
#include "engine/ActionsInstant.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "framework/GameBaseLayer.h"
#include "framework/LoadingIndicatorLayer.h"
#include "framework/MessageBoxLayer.h"
#include "framework/Toast.h"

namespace {

constexpr const char* kNotice = "Thông báo";
constexpr const char* kSomethingWrong = "Có lỗi xảy ra";

// Null and empty both give the fallback, so no popup comes up with a blank message. The returned
// pointer is one of the two arguments; nothing is copied.
const char* orDefault(const char* text, const char* fallback) {
  return GameUtils::isNullOrEmptyString(text) ? fallback : text;
}

}  // namespace

void GameBaseLayer::setVisibleForAllWebView(bool visible) {
  for (engine::Node* view : listWebViews) view->setVisible(visible);
}

// A screen holds one popup at a time, so an open message box is closed first. With hide set, the
// web views disappear as well; closeLoadingIndicator(true) brings them back.
void GameBaseLayer::showLoadingIndicator(bool hide) {
  closeShowingPopUp();
  if (LoadingIndicatorLayer* indicator = LoadingIndicatorLayer::create()) {
    addChild(indicator, Z_ORDER_POPUP, TAG_LOADING_INDICATOR);
  }
  if (hide) setVisibleForAllWebView(false);
}

// Touches only the indicator; a message box stays open. Calling it with no indicator up is
// harmless, which lets onHttpRequestCompleted call it for requests that never showed one.
void GameBaseLayer::closeLoadingIndicator(bool show) {
  if (getChildByTag(TAG_LOADING_INDICATOR)) removeChildByTag(TAG_LOADING_INDICATOR, true);
  if (show) setVisibleForAllWebView(true);
}

// Leaves the web views as they are, since the usual caller is about to show another popup.
void GameBaseLayer::closeShowingPopUp() {
  closeShowingPopUp2(false);
}

// removeChildByTag takes one child per call, so the loops run until no child with either tag is
// left. Pass true when nothing follows and the web views should be visible again.
void GameBaseLayer::closeShowingPopUp2(bool show) {
  while (getChildByTag(TAG_LOADING_INDICATOR)) removeChildByTag(TAG_LOADING_INDICATOR, true);
  while (getChildByTag(TAG_POPUP_MESSAGE)) removeChildByTag(TAG_POPUP_MESSAGE, true);
  if (show) setVisibleForAllWebView(true);
}

// All message boxes come through here. The old popup is closed first and the web views are hidden;
// they stay hidden until a closing call with show set to true. Null actions and texts are passed
// on to MessageBoxLayer as they are.
void GameBaseLayer::showPopUpMessage(const std::string& title, const std::string& message,
                                     engine::Node* target, engine::FiniteTimeAction* okAction,
                                     const char* okText, engine::FiniteTimeAction* cancelAction,
                                     const char* cancelText) {
  closeShowingPopUp();
  if (MessageBoxLayer* popup = MessageBoxLayer::create(title.c_str(), message.c_str(), target, okAction,
                                                       okText, cancelAction, cancelText)) {
    addChild(popup, Z_ORDER_POPUP, TAG_POPUP_MESSAGE);
  }
  setVisibleForAllWebView(false);
}

void GameBaseLayer::showInfoMessage(const char* text) {
  showPopUpMessage(kNotice, text ? text : "", nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The code and text are ignored and a fixed message is shown, so callers that need the details
// must log them themselves.
void GameBaseLayer::showNetworkError(int, const char*) {
  showPopUpMessage("Lỗi kết nối", "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa.", nullptr, nullptr,
                   nullptr, nullptr, nullptr);
}

void GameBaseLayer::showSystemError(int, const char*) {
  showPopUpMessage(kNotice, kSomethingWrong, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Same message as the overload above, but with an action to run on target, as the forced log-out
// in onReceivedSFSCustomError needs.
void GameBaseLayer::showSystemError(int, const char*, engine::Node* target,
                                    engine::FiniteTimeAction* action) {
  showPopUpMessage(kNotice, kSomethingWrong, target, action, nullptr, nullptr, nullptr);
}

void GameBaseLayer::showUnknonwError(int, const char*) {
  showPopUpMessage(kNotice, kSomethingWrong, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Unlike the other error popups, this one shows the server's own text and falls back to the
// general message when there is none.
void GameBaseLayer::showRealSystemError(int, const char* text) {
  showPopUpMessage(kNotice, orDefault(text, kSomethingWrong), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void GameBaseLayer::showErrorParseData(const char*) {
  // The unreadable reply may carry a token: neither shown nor logged.
  showPopUpMessage(kNotice, kSomethingWrong, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void GameBaseLayer::showMaintainMessage(const char* text) {
  showPopUpMessage("Bảo trì hệ thống",
                   orDefault(text, "Hệ thống đang bảo trì.\nBạn hãy quay lại sau ít phút!"), nullptr, nullptr,
                   nullptr, nullptr, nullptr);
}

void GameBaseLayer::showForceUpdateMessage(const char* text, const char* link) {
  // Copied into a member because the button is pressed long after this returns, when the caller's
  // link, often a temporary string, is gone.
  forceUpdateUrl = link ? link : "";
  showPopUpMessage("Cập nhật phiên bản", orDefault(text, "Bạn cần cập nhật phiên bản mới nhất để chơi"), this,
                   engine::CallFunc::create([this] { forceUpdateVersion(); }), "Tải về", nullptr, nullptr);
}

void GameBaseLayer::forceUpdateVersion() {
  NativeHelper::openURL(forceUpdateUrl.c_str());
}

void GameBaseLayer::onConnectionLost() {
  // Every live screen hears event 5; the running screen shows the one popup.
  if (!isScreenOfRunningScene()) return;
  // Both buttons clear the user info and lead to the log-in screen; retry passes true to
  // openLoginScreen and close passes false.
  showPopUpMessage("Mất kết nối", "Mất kết nối tới máy chủ", this,
                   engine::CallFunc::create([this] { onRectryReconnectClicked(); }), "Thử lại",
                   engine::CallFunc::create([this] { onOKLostConnectionClicked(); }), "Đóng");
}

void GameBaseLayer::showSystemErrorAndLogOut(int code, const char* tag) {
  // The code and tag reach the log only. The tag names the handler that gave up, which is the one
  // way to tell these identical popups apart.
  engine::log("GameBaseLayer::showSystemErrorAndLogOut %i %s", code, tag ? tag : "");
  // Nothing is disconnected yet: the log-out happens in onOKSystemErrorAndLogOutClicked, once the
  // player presses the button.
  showPopUpMessage(kNotice, kSomethingWrong, this,
                   engine::CallFunc::create([this] { onOKSystemErrorAndLogOutClicked(); }), nullptr, nullptr,
                   nullptr);
}

void GameBaseLayer::showNotEnoughMoneyMessage() {
  showPopUpMessage("Không đủ tiền", "Bạn có muốn nạp thêm tiền vào tài khoản?", this,
                   engine::CallFunc::create([this] { agreeToAddMoney(); }), "Đồng Ý",
                   engine::CallFunc::create([this] { closeShowingPopUp(); }), "Không");
}

void GameBaseLayer::showToasMessage(const char* text) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // The centre of the visible area, counted from its origin: an origin of (0, 60) and a size of
  // 720 x 1280 give (360, 700).
  showToasMessage(text, engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
}

void GameBaseLayer::showToasMessage(const char* text, const engine::Vec2& position) {
  // Added without a tag, so closeShowingPopUp leaves toasts alone and they can appear together
  // with a message box.
  if (engine::Label* label = toast::create(text ? text : "", position)) addChild(label, Z_ORDER_TOAST);
}
