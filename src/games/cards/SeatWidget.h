#pragma once
// One seat of a card table: avatar, name, money, turn ring, pass overlay, titles, result
// banner, emotions and chat bubbles. It shows entry i of the room's player list and seat i
// of the board. Each game gives what differs as hooks: which seat actions show the playing
// title, the result effect of a seat, and, where its table seats players elsewhere, the
// places of the watching title and the chat bubble and what more a seat shows.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Effects.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "games/cards/RoomJoin.h"
#include "games/cards/SeatOverlays.h"

class PlayerInfo;
class PublicUserProfile;

namespace cards {

class SeatRecord;

class SeatWidget : public engine::Sprite {
 public:
  static constexpr int TAG_EMOTION = SeatOverlays::TAG_EMOTION;
  static constexpr int TAG_CHAT_BUBBLE = SeatOverlays::TAG_CHAT_BUBBLE;
  static const engine::Color3B WATCHING_TINT;

  // A game's widget with its hooks: Widget derives from SeatWidget.
  template <typename Widget>
  static Widget* create(const RoomValues& room, int seatIndex) {
    Widget* widget = createNode<Widget>();
    if (widget) widget->setUp(room, seatIndex);
    return widget;
  }
  const char* typeName() const override { return "SeatWidget"; }

  // Shows a player of the room's player list; an empty seat (state -1) hides the widget.
  void displayForProfileInfo(PlayerInfo* info, int seatIndex);
  // Hides the widget and forgets its player (a seat the player list no longer covers).
  void clearPlayer();
  // The seat's turn ring, pass overlay and title; onTurnTimeOut runs when the ring runs out.
  void displayForPlayerCard(const SeatRecord* seat, std::function<void()> onTurnTimeOut);
  void updateTitle(const SeatRecord* seat);
  void resetPlayerState();
  void showGameResult(const SeatRecord* seat);
  void finishShowResultEffect();
  void showEmotion(int emotionId);
  void showChatMessage(const std::string& text);
  PublicUserProfile* getPublicUserProfile() const;
  void turnOffIngoreLayer();

  int getSeatIndex() const { return seatIndex; }
  int64_t getShownPlayerId() const { return shownPlayerId; }
  engine::Sprite* getAvatar() const { return avatar; }
  engine::Sprite* getVipMark() const { return vipMark; }
  engine::Sprite* getOwnerMark() const { return ownerMark; }
  engine::Label* getNameLabel() const { return nameLabel; }
  engine::Label* getMoneyLabel() const { return moneyLabel; }
  engine::Label* getTitleLabel() const { return titleLabel; }
  engine::Label* getStatusLabel() const { return statusLabel; }
  engine::ProgressTimer* getTurnRing() const { return turnRing; }
  engine::LayerColor* getPassOverlay() const { return passOverlay; }
  engine::Node* getResultBanner() const { return resultBanner.get(); }

  SeatWidget() = default;

 protected:
  // The seat's action shows "Đang đánh" in the name label.
  virtual bool showsPlayingTitle(int cardAction) const = 0;
  // The result banner of a seat with a rank.
  virtual EFFECT_TYPE resultEffect(const SeatRecord& seat) const = 0;
  // Where the "Đang xem" title of a watching player stands (title: its size); by default
  // below the widget, left of it on seat 2.
  virtual engine::Vec2 watchingTitlePosition(const engine::Size& title) const;
  struct BubblePlace {
    engine::Vec2 at;
    bool mirrored = false;  // opens toward the table, the text mirrored back
  };
  // Where the chat bubble opens; by default over the widget, at (0.8 w, 0.7 h) on seat 2,
  // mirrored on seats 0, 2 and 3.
  virtual BubblePlace chatBubblePlace() const;
  // Each time a seat record is shown, before the pass overlay follows it.
  virtual void onShowSeat(const SeatRecord&) {}
  // After resetPlayerState.
  virtual void onResetPlayerState() {}
  // The text on the pass overlay.
  engine::Label* getPassText() const { return passText; }
  // A banner of that effect at the widget's centre that stays until the result, a reset or
  // finishShowResultEffect removes it; nothing when that banner is already shown.
  void showLastingBanner(EFFECT_TYPE effect);
  // The title the seat's action shows in place of the name, or null for the name. Games
  // with one playing step keep "Đang đánh"; games with several steps name each.
  virtual const char* stepTitle(int cardAction) const {
    return showsPlayingTitle(cardAction) ? "Đang đánh" : nullptr;
  }
  // How long the result banner stays.
  virtual float resultSeconds(const SeatRecord&) const { return 5.f; }

 private:
  void setUp(const RoomValues& room, int seat);
  void build();
  std::string shortName() const;
  void stopSpectatingDots();

  int moneyType = 0;  // of the room, copied at entry
  int seatIndex = 0;
  int64_t shownPlayerId = -1;
  PlayerInfo* playerInfo = nullptr;  // an entry of the room's player list, re-bound on every list
  engine::Sprite* avatar = nullptr;
  engine::Sprite* vipMark = nullptr;
  engine::Sprite* ownerMark = nullptr;
  engine::Label* nameLabel = nullptr;
  engine::Label* moneyLabel = nullptr;
  engine::ProgressTimer* turnRing = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Label* statusLabel = nullptr;
  int spectatingDots = 0;
  engine::RefPtr<engine::Node> resultBanner;
  engine::LayerColor* passOverlay = nullptr;
  engine::Label* passText = nullptr;
  bool passMarkerRaised = false;
  int64_t passMarkerTime = 0;
};

}  // namespace cards
