/*
 * Collects the player's friends page by page, shows them as a grid with checkboxes and sends an
 * invitation to the ticked ones. init asks the native side for the first page; arriving pages are
 * appended to a list shared through GameBaseLayer, and the paging handler either requests the next
 * page or broadcasts the finish event. The grid is built once, from the list as it stands when
 * onFinishGetInviteFBFriends runs. From then on picture results, ticks and the invitation work on
 * the cells, each holding its own copy of a friend.
 */
#include "account/InviteFBFriendLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "account/FacebookUserInfoSprite.h"
#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/GameSetting.h"

namespace {

constexpr const char* kParseErrorTag = "InviteFBFriendLayer: unreadable friend list";

// The game settings, or their defaults before any arrived.
const GameSetting& settingsOrDefaults() {
  // Static, so the returned reference stays valid after the call.
  static const GameSetting defaults;
  const GameSetting* held = GameBaseLayer::getGameSetting();
  return held ? *held : defaults;
}

// The list holds plain pointers and owns the records: they enter by release() and are freed by
// deleteAll. It must exist before this popup is created, as the pointer is dereferenced unchecked.
std::vector<IJsonSerializable*>& friendList() {
  return *GameBaseLayer::getListInviteFBUserInfos();
}

}  // namespace

InviteFBFriendLayer* InviteFBFriendLayer::create() {
  auto* layer = new InviteFBFriendLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

InviteFBFriendLayer::~InviteFBFriendLayer() = default;

bool InviteFBFriendLayer::init() {
  if (!GameBaseLayer::init()) return false;
  if (!createLayout()) return false;
  showLoadingIndicator(false);
  // Emptied before the first request, or friends left from an earlier popup would count towards
  // the maximum and appear in the grid again.
  jsonread::deleteAll(friendList());
  NativeHelper::inviteFacebookFriends();
  // The last function turns false once closing is set. The popup lives on until its scheduled
  // removal, and a second tap in that time could otherwise send the invitation twice.
  buttons.listenOn(
      this,
      [this](engine::Node* button) {
        if (button == closeButton) {
          closeClicked();
        } else if (button == inviteButton) {
          inviteClicked();
        }
      },
      [this] { return !closing; });
  return true;
}

// This and the next three handlers call engine::Layer directly, passing by whatever GameBaseLayer
// does on entering and leaving.
void InviteFBFriendLayer::onEnter() {
  engine::Layer::onEnter();
}
void InviteFBFriendLayer::onExit() {
  engine::Layer::onExit();
}
void InviteFBFriendLayer::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
}
void InviteFBFriendLayer::onExitTransitionDidStart() {
  engine::Layer::onExitTransitionDidStart();
}

// ---- layout

bool InviteFBFriendLayer::createLayout() {
  addChild(widgets::createDim(200), -1);
  box = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg_messagebox.png");
  if (!box) return false;
  box->setName("bg_messagebox.png");
  box->setContentSize(engine::Size(BOX_WIDTH, BOX_HEIGHT));
  box->setPosition(widgets::visibleCentre());
  box->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  addChild(box);
  // Children are placed in the box's unscaled coordinates; the scale set on the box then applies
  // to them all.
  const float w = BOX_WIDTH;
  const float h = BOX_HEIGHT;

  engine::Label* title = widgets::createText("MỜI BẠN BÈ CHƠI QUENDAR", 48);
  title->setPosition(w / 2, 0.9306f * h);
  box->addChild(title);
  closeButton = engine::Sprite::createWithSpriteFrameName("btn_close_dialog.png");
  if (!closeButton) return false;
  closeButton->setName("btn_close_dialog.png");
  closeButton->setPosition(0.95f * w, 0.9306f * h);
  box->addChild(closeButton);
  buttons.add(closeButton);

  engine::ui::Scale9Sprite* panel =
      widgets::addContentPanel(box, engine::Size(PANEL_WIDTH, PANEL_HEIGHT), engine::Vec2(w / 2, 0.55f * h));
  if (!panel) return false;
  grid = engine::ui::ScrollView::create();
  grid->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  grid->setContentSize(engine::Size(PANEL_WIDTH, PANEL_HEIGHT));
  grid->setPosition(0, 0);
  panel->addChild(grid);

  selectAll = engine::ui::Button::create("btn_checkbox.png", "", "", engine::ui::TextureResType::PLIST);
  selectAllMark = engine::Sprite::createWithSpriteFrameName("btn_check.png");
  if (!selectAll || !selectAllMark) return false;
  selectAll->setName("btn_checkbox.png");
  selectAllMark->setName("btn_check.png");
  const engine::Size checkbox = selectAll->getContentSize();
  selectAll->setPosition(30 + checkbox.width / 2, STRIP_Y);
  selectAllMark->setPosition(checkbox.width / 2, checkbox.height / 2);
  selectAll->addChild(selectAllMark);
  selectAll->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) selectAllClicked();
  });
  box->addChild(selectAll);

  // A negative bonus is raised to 0 because it is cast to an unsigned type below, where -1 would
  // turn into 18446744073709551615.
  const int bonus = std::max(settingsOrDefaults().getDailyInviteFBFriendBonusChip(), 0);
  selectAllLabel = engine::Label::createWithTTF(
      format("Chọn Tất Cả\n(Tặng %s Chip)",
             GameUtils::getNiceShortDisplayMoney(static_cast<uint64_t>(bonus)).c_str()),
      widgets::kTtfFont, 30, engine::Size(), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  selectAllLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  // Uses the checkbox's final bounds, so it must follow setPosition. A checkbox 40 wide spans 30
  // to 70 and the text starts at 80.
  selectAllLabel->setPosition(selectAll->getBoundingBox().getMaxX() + 10, STRIP_Y);
  box->addChild(selectAllLabel);

  inviteButton = widgets::createPopupButton("popup_button_yes.png", "Mời Chơi");
  if (!inviteButton) return false;
  inviteButton->setName("popup_button_yes.png");
  inviteButton->setPosition(0.7f * w, STRIP_Y);
  box->addChild(inviteButton);
  buttons.add(inviteButton);
  return true;
}

// ---- the pages of friends

int InviteFBFriendLayer::maxFriends() const {
  return settingsOrDefaults().getMaxInviteFBFriends();
}

// Takes one page of friends. Text that cannot be parsed ends in the system error and logout, and
// the list keeps what it had.
void InviteFBFriendLayer::onReceivedFBInviteFriends(const char* text) {
  engine::log("InviteFBFriendLayer::onReceivedFBInviteFriends %s", text ? text : "");
  Json::Value root;
  if (!jsonread::parse(text, root)) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  // Valid JSON that is not an array adds nobody, but the maximum is still checked below.
  if (root.isArray()) {
    // The whole page is read before any friend joins the list.
    std::vector<std::unique_ptr<FacebookUserInfo>> page;
    const jsonread::ReadCheck check;
    for (Json::Value& element : root) {
      page.push_back(std::make_unique<FacebookUserInfo>());
      page.back()->Deserialize(element);
      if (check.failed()) break;
    }
    // Returning here lets the unique pointers free every record read so far, so no part of a bad
    // page reaches the shared list.
    if (check.failed()) {
      showSystemErrorAndLogOut(-1, kParseErrorTag);
      return;
    }
    // From here on the shared list owns the record.
    for (auto& info : page) friendList().push_back(info.release());
  }
  // The page is not cut to the maximum: with 40 held, a page of 25 and a maximum of 50, the list
  // grows to 65 and then collecting finishes. The signed 64-bit cast keeps a negative maximum from
  // being compared as a huge unsigned number.
  if (static_cast<int64_t>(friendList().size()) >= maxFriends()) {
    CommonFunction::SendBroadCastGameEvent(GAME_EVENT_FB_INVITE_FINISH, nullptr);
  }
}

void InviteFBFriendLayer::onReceivedNextQueryFBInviteFriends(const char* text) {
  engine::log("InviteFBFriendLayer::onReceivedNextQueryFBInviteFriends %s", text ? text : "");
  Json::Value root;
  int limit = 0;
  std::string after;
  if (!jsonread::parse(text, root) || !jsonread::readKey(root, "limit", limit, 0) ||
      !jsonread::readKey(root, "after", after)) {
    showSystemErrorAndLogOut(-1, kParseErrorTag);
    return;
  }
  const int held = static_cast<int>(friendList().size());
  // Another page is requested only with a usable limit, a non-empty cursor and room below the
  // maximum. Any other answer means the list is as long as it will get, so the finish event is
  // sent.
  if (limit >= 0 && !after.empty() && held < maxFriends()) {
    NativeHelper::getNextInviteFacebookFriends(limit, held, after.c_str());
  } else {
    CommonFunction::SendBroadCastGameEvent(GAME_EVENT_FB_INVITE_FINISH, nullptr);
  }
}

void InviteFBFriendLayer::onFailWhileGetIniviteFBFriends() {
  engine::log("InviteFBFriendLayer::onFailWhileGetIniviteFBFriends");
  closeLoadingIndicator(false);
  // Kept alive to the end of the frame: this runs inside the popup's own listener.
  retain();
  autorelease();
  removeFromParent();
}

void InviteFBFriendLayer::onFinishGetInviteFBFriends() {
  // Both page handlers can broadcast the finish event for the same page, so a repeated call must
  // not add the cells a second time.
  if (!gridBuilt) buildGrid();
  closeLoadingIndicator(false);
}

// ---- the grid

void InviteFBFriendLayer::buildGrid() {
  gridBuilt = true;
  const auto picture = engine::SpriteFrameCache::getInstance()->getOriginalSize("avatar_facebook.png");
  const float h = picture ? picture->height : 0.f;
  const engine::Size view = grid->getContentSize();
  // The gap is chosen so that two rows and two gaps fill the view exactly. For a view 300 high and
  // a picture 100 high it is 50, which makes one row 150.
  const float gap = (view.height - 2 * h) / 2;
  const std::vector<IJsonSerializable*> friends = friendList();
  const float rows = std::ceil(static_cast<float>(friends.size()) / 2.f);
  // Two friends share a row and half a row is added below the last. Five friends make 3 rows, so
  // with rows of 150 the height is 3.5 * 150 = 525. It never falls below the view's own height, so
  // a short list still starts at the top.
  const float height = std::max((rows + 0.5f) * (h + gap), view.height);
  grid->setInnerContainerSize(engine::Size(view.width, height));
  for (IJsonSerializable* record : friends) {
    FacebookUserInfoSprite* cell =
        FacebookUserInfoSprite::create(dynamic_cast<FacebookUserInfo*>(record), this);
    // A record of another type becomes null in the cast, and create answers null with null.
    if (!cell) continue;
    // The place comes from the cells already made, not from the record's index, so a skipped
    // record leaves no hole in the grid.
    const size_t i = cells.size();
    const float x = (i % 2 == 0 ? 0.15f : 0.65f) * view.width;
    // Rows run downwards from the top of the container, whose y axis points up. In the example of
    // five friends the first cell lies at 525 - 75 = 450 and the fifth, in row 2, at 525 - 375 =
    // 150.
    const float y = height - (static_cast<float>(i / 2) + 0.5f) * (h + gap);
    cell->setPosition(x, y);
    cells.push_back(cell);
    grid->addChild(cell);
  }
  grid->jumpToTop();
}

void InviteFBFriendLayer::onSuccessLoadImage(const char* url) {
  if (!receivesFriendInviteEvents()) return;
  const std::string link = url ? url : "";
  // The search goes on after a match, because several friends can have the same picture link.
  // Before the grid is built there are no cells and nothing happens.
  for (FacebookUserInfoSprite* cell : cells) {
    if (cell->getFacebookUserInfo()->getAvatarLink() == link) cell->onSuccessLoadImage();
  }
}

void InviteFBFriendLayer::onFailLoadImage(const char* url) {
  if (!receivesFriendInviteEvents()) return;
  const std::string link = url ? url : "";
  for (FacebookUserInfoSprite* cell : cells) {
    if (cell->getFacebookUserInfo()->getAvatarLink() == link) cell->onFailLoadImage();
  }
}

// ---- selection

void InviteFBFriendLayer::onCheckChange() {
  // Worked out from all cells after each tap: one cleared tick clears the common mark, and ticking
  // the last missing friend sets it again.
  allSelected =
      std::all_of(cells.begin(), cells.end(), [](const FacebookUserInfoSprite* c) { return c->isChecked(); });
  selectAllMark->setVisible(allSelected);
}

void InviteFBFriendLayer::selectAllClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  allSelected = !allSelected;
  selectAllMark->setVisible(allSelected);
  // setCheck does not call the delegate, so this loop does not come back through onCheckChange. If
  // one of four friends was unticked, allSelected was false, and this tap ticks all four.
  for (FacebookUserInfoSprite* cell : cells) cell->setCheck(allSelected);
}

// ---- the buttons

void InviteFBFriendLayer::inviteClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  std::string ids;
  bool anyTicked = false;
  for (const FacebookUserInfoSprite* cell : cells) {
    if (!cell->isChecked()) continue;
    // The comma goes before every ticked friend except the first, so ids 11 and 13 become "11,13".
    if (anyTicked) ids += ",";
    ids += cell->getFacebookUserInfo()->getFacebookId();
    anyTicked = true;
  }
  if (!anyTicked) {
    showInfoMessage("Bạn cần chọn ít nhất 1 người bạn.");
    // The popup stays open so that the player can tick someone and try again.
    return;
  }
  const GameSetting& settings = settingsOrDefaults();
  NativeHelper::sendInviteFacebookFriends(ids.c_str(), settings.getInviteFBFriendTitle().c_str(),
                                          settings.getInviteFBFriendMessage().c_str());
  closeSoon();
}

void InviteFBFriendLayer::closeClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  closeSoon();
}

void InviteFBFriendLayer::closeSoon() {
  // Set before the removal is scheduled, so the buttons stop answering at once. The removal itself
  // waits for the scheduler because this runs inside the popup's own button listener, and removing
  // the popup there could destroy it while that listener is still running.
  closing = true;
  scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0.f, "close");
}
