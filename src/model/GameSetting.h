#pragma once
// The lobby configuration of a log-in: games with their room tabs, SMS syntaxes, page
// links, social ids, bonuses and feature switches; refreshed by the room-states updates.
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/IJsonSerializable.h"
#include "model/GameItem.h"
#include "model/ModelTypes.h"
#include "model/SMSSyntax.h"

class GameSetting : public IJsonSerializable {
 public:
  GameSetting() = default;
  ~GameSetting() override;

  // Replaces the game list and both SMS lists. A value of the wrong type stops the read
  // and what was read before it stays.
  void Deserialize(Json::Value& in) override;

  // Applies a room-states update: switches, then the room states and default tab of the
  // games of its "gameType". A value of the wrong type stops the update (what was
  // assigned stays), is logged, and gives false.
  bool loadRoomStates(Json::Value& in);

  // The room with that id in the first game of that type: its premium tab for money type
  // 1, its chip tab for 0; null otherwise.
  RoomConfig* getRoomConfig(GAME_TYPE gameType, MONEY_TYPE moneyType, int id) const;

  const std::vector<GameItem*>& getListGameItems() const { return listGames; }
  const std::vector<SMSSyntax*>& getListActiveSMSSyntaxs() const { return activeSMSSyntaxs; }
  const std::vector<SMSSyntax*>& getListDeActiveSMSSyntaxs() const { return deActiveSMSSyntaxs; }
  const std::string& getGameRuleUrl() const { return gameRuleUrl; }
  const std::string& getVipRuleUrl() const { return vipRuleUrl; }
  const std::string& getHelpUrl() const { return helpUrl; }
  const std::string& getSharePhotoUrl() const { return sharePhotoUrl; }
  const std::string& getAppId() const { return appId; }
  const std::string& getFanPageId() const { return fanPageId; }
  int getDailyShareFaceBonusChip() const { return dailyShareFaceBonusChip; }
  bool hintShareFace() const { return hintShareFaceFlag; }
  void hiddenShareFace() { hintShareFaceFlag = false; }
  bool isNewMessage() const { return newMessage; }
  void setReadAllMessage() { newMessage = false; }
  bool isNewMission() const { return newMission; }
  bool isCashOutEnabled() const { return cashOutEnable; }
  bool isExchangeConfirm() const { return exchangeConfirm; }
  bool isActiveTelEnabled() const { return activeTelEnable; }
  bool isEventEnable() const { return eventEnable; }
  bool isInviteFBFriendEnable() const { return inviteFBFriendEnable; }
  bool hintFBInviteFriend() const { return hintInviteFBFriend; }
  void hiddenHintFBInviteFriend() { hintInviteFBFriend = false; }
  int getMaxInviteFBFriends() const { return maxInviteFBFriends; }
  int getDailyInviteFBFriendBonusChip() const { return dailyInviteFBFriendBonusChip; }
  const std::string& getInviteFBFriendTitle() const { return inviteFBTitle; }
  const std::string& getInviteFBFriendMessage() const { return inviteFBContent; }

 private:
  void clearLists();

  std::vector<GameItem*> listGames;
  std::vector<SMSSyntax*> activeSMSSyntaxs;
  std::vector<SMSSyntax*> deActiveSMSSyntaxs;
  std::string gameRuleUrl;
  std::string vipRuleUrl;
  std::string helpUrl;
  std::string sharePhotoUrl;
  std::string appId;
  std::string fanPageId;
  int dailyShareFaceBonusChip = 0;
  bool hintShareFaceFlag = false;
  bool newMessage = false;
  bool newMission = false;
  bool cashOutEnable = false;
  bool exchangeConfirm = false;
  bool activeTelEnable = false;
  bool eventEnable = false;
  bool inviteFBFriendEnable = false;
  bool hintInviteFBFriend = false;
  int maxInviteFBFriends = 25;
  int dailyInviteFBFriendBonusChip = 0;
  std::string inviteFBTitle = "Game Bài Quendar";
  std::string inviteFBContent = "Đăng cấp game bài.";
};
