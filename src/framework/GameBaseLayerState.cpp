// The log-in state shared by every screen.
#include "core/DeviceInfo.h"
#include "core/IJsonSerializable.h"
#include "framework/GameBaseLayer.h"
#include "model/AuthenResponse.h"
#include "model/BootStrapResponse.h"
#include "model/EventConfig.h"
#include "model/GameSetting.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"
#include "model/ShoppingConfig.h"

// These fields are static, so one set serves every screen and outlives each of them. A null
// pointer means that the record is not held, so readers have to test for it.
BootStrapResponse* GameBaseLayer::bootStrapInfo = nullptr;
std::vector<ServerInfo*> GameBaseLayer::listAvailableServers;
uint32_t GameBaseLayer::currentServerIndex = 0;
AuthenResponse* GameBaseLayer::authenResponse = nullptr;
std::string GameBaseLayer::strFacebookToken;
PrivateUserProfile* GameBaseLayer::privateProfile = nullptr;
PublicUserProfile* GameBaseLayer::publicProfile = nullptr;
GameSetting* GameBaseLayer::gameSetting = nullptr;
IJsonSerializable* GameBaseLayer::annoucement = nullptr;
IJsonSerializable* GameBaseLayer::mission = nullptr;
IJsonSerializable* GameBaseLayer::taiXiuGamePlay = nullptr;
EventConfig* GameBaseLayer::eventConfig = nullptr;
std::vector<IJsonSerializable*> GameBaseLayer::listBauCuaRoomInfo;
ShoppingConfig* GameBaseLayer::shoppingConfig = nullptr;
std::vector<IJsonSerializable*> GameBaseLayer::listInviteFBUserInfos;
DeviceInfo* GameBaseLayer::deviceInfo = nullptr;

namespace {

// Takes the pointer by reference so that the shared field itself becomes null and cannot lead to
// the deleted record. Deleting null does nothing, so a second drop has no effect.
template <typename T>
void drop(T*& record) {
  delete record;
  record = nullptr;
}

void dropAll(std::vector<IJsonSerializable*>& list) {
  for (IJsonSerializable* record : list) delete record;
  list.clear();
}

}  // namespace

void GameBaseLayer::setDeviceInfo(DeviceInfo* info) {
  // The setter owns what it is given. Setting the held record again must stop here, or the delete
  // below would free the object being kept; null just drops the old one.
  if (info == deviceInfo) return;
  delete deviceInfo;
  deviceInfo = info;
}

void GameBaseLayer::setTaiXiuGamePlay(IJsonSerializable* record) {
  if (record == taiXiuGamePlay) return;
  delete taiXiuGamePlay;
  taiXiuGamePlay = record;
}

// Drops what belongs to the logged-in user. The bootstrap record, shopping config, device info,
// Facebook token, invite list and server index stay as they are.
void GameBaseLayer::clearUserInfo() {
  listAvailableServers.clear();
  drop(authenResponse);
  drop(privateProfile);
  drop(publicProfile);
  drop(gameSetting);
  drop(annoucement);
  drop(mission);
  drop(taiXiuGamePlay);
  drop(eventConfig);
  dropAll(listBauCuaRoomInfo);
}

void GameBaseLayer::resetLoginStateForTesting() {
  clearUserInfo();
  drop(bootStrapInfo);
  drop(shoppingConfig);
  drop(deviceInfo);
  dropAll(listInviteFBUserInfos);
  strFacebookToken.clear();
  currentServerIndex = 0;
}
