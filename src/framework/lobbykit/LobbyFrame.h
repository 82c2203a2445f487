#pragma once
// What every lobby shares around its own room area: the header (back, avatar, menu, the two
// balances with their top-up buttons, the announcement ticker, the column of feature buttons
// and their hint bubbles), the footer (missions, leaderboard, a centre button, shop, inbox),
// the touch list with its press tint, the events popup, and the steps of entering and
// leaving. A lobby owns one as a member, builds it from its own createGUI and hands it the
// taps; what the lobby adds to the touch list (its rooms, its tabs, play now) comes back to
// the lobby.
//
// Sources: LobbyFrame.cpp (buttons, touches, events, lifecycle), LobbyFrameLayout.cpp (the
// header and the footer).
#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "framework/lobbykit/AnnouncementTicker.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/widgets/TouchList.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class GameBaseLayer;

namespace lobbykit {

class LobbyFrame {
 public:
  static constexpr float FADE_SECONDS = 0.5f;

  // The frame of the lobby `host` (which owns it) of this game type.
  LobbyFrame(GameBaseLayer* host, GAME_TYPE gameType);
  LobbyFrame(const LobbyFrame&) = delete;
  LobbyFrame& operator=(const LobbyFrame&) = delete;

  // ---- building, in the lobby's createGUI
  void createBackground(int zOrder);
  void createHeader();
  // The footer's centre holds play now in a game lobby; in the list of games the cash-out
  // button when cash-out is enabled, else the plain game logo.
  void createFooter(bool playNow);
  // A picture scaled by the absolute content scale, named by it, added to the host and to
  // the touch list.
  engine::Sprite* addButton(const std::string& picture);

  // ---- touches
  // The lobby's swallowing touch listener: a lift over one of the frame's buttons (or the
  // Tài Xỉu icon) runs its handler; any other node of the touch list goes to onOtherNode.
  // Once the lobby is leaving, taps run nothing.
  void listen(std::function<void(engine::Node*)> onOtherNode);
  // Runs the handler of one of the frame's buttons; false when the node is not one.
  bool handleTap(engine::Node* node);
  widgets::TouchList& touchList() { return touches; }
  const widgets::TouchList& touchList() const { return touches; }
  // The button of the touch list with that picture (or that name), else the host's child of
  // that name.
  engine::Node* getButton(const std::string& picture) const;

  // ---- the header's and footer's buttons
  void buttonBackClicked();
  void buttonAvatarClicked();
  void buttonMenuClicked();
  void buttonAddZuboClicked();
  void buttonAddChipClicked();
  void buttonShareFacebookClicked();
  void buttonCashOutClicked();
  void buttonEventClicked();
  void buttonInviteFBFriendClicked();
  void buttonMissionClicked();
  void buttonLeaderBoardClicked();
  void buttonShoppingClicked();
  void buttonAnouncementClicked();
  // "Đồng Ý" of the not-enough-money popup: the shop.
  void agreeToAddMoney();

  // ---- events, after the base screen's handler
  // Rewrites both balances from the held public profile.
  void refreshBalances();
  // Opens the events popup when events are held; an open popup shows the new list instead.
  void onReceivedEventInfo();

  // ---- lifecycle
  void onEnter();
  void onExit();
  // The entry transition has finished: the ticker (or a request for announcements), the
  // events request, the zone ping and the tracking name.
  void onEntryFinished(const std::string& trackingName);
  void onExitStarted() { leaving = true; }
  // Replaces the scene with a fade; the lobby takes no more taps.
  void fadeTo(engine::Scene* scene);
  bool isLeaving() const { return leaving; }

  // ---- nodes the lobby places its own content by
  AnnouncementTicker& ticker() { return ticker_; }
  const AnnouncementTicker& ticker() const { return ticker_; }
  engine::Label* getZuboLabel() const { return zuboLabel; }
  engine::Label* getChipLabel() const { return chipLabel; }
  // The left edge of the Tài Xỉu icon in world space (where it would stand without one).
  float taiXiuLeftEdge() const;
  // The centre of the Tài Xỉu icon in world space (where it would stand without one).
  float taiXiuCentreX() const;
  GAME_TYPE getGameType() const { return gameType; }

 private:
  void openAccountScreen(AccountScreen screen);
  void openEventBox();
  engine::Node* addHint(engine::Node* button, const char* text, int bonus);

  GameBaseLayer* host;
  GAME_TYPE gameType;
  bool leaving = false;
  widgets::TouchList touches;
  AnnouncementTicker ticker_;
  engine::Node* avatar = nullptr;
  engine::Label* zuboLabel = nullptr;
  engine::Label* chipLabel = nullptr;
  engine::Node* shareHint = nullptr;
  engine::Node* inviteHint = nullptr;
};

}  // namespace lobbykit
