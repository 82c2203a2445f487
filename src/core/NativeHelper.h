#pragma once
// The only way from the native side into the app's Java part: one static function per
// static method of games/core/CoreActivity. Every call is fire-and-forget; answers come
// back later as game events. A method the Java class lacks silently does nothing.
#include <cstdint>
#include <string>

class NativeHelper {
 public:
  static const char* const kJavaClass;  // "games/core/CoreActivity"

  // The device id, asked of the Java part until it has given one, then cached.
  static std::string getDeviceID();

  // Links, store and social.
  static void openURL(const char* link);
  static void callHotLine(const char* number);
  static void showRateApp(const char* appId);
  static void openFanPage(const char* pageId);
  static void shareWithFriends(const char* photoUrl, bool flag);
  static void inviteFacebookFriends();
  static void getNextInviteFacebookFriends(int limit, int loadedCount, const char* after);
  static void sendInviteFacebookFriends(const char* ids, const char* title, const char* message);
  static void startLogInFacebook();

  // Analytics.
  static void updateTrackingScreenViewName(const char* name);
  static void sendGoogleAnalyticsEvent(const char* category, const char* action, const char* label,
                                       int64_t value);

  // The game-server connection.
  static void sendGameLogin(const char* host, const char* port, const char* userId, const char* password,
                            const char* token, const char* zone);
  static void sendLogoutGame();
  static void disconnectGame();
  static void sendZoneExtensionRequest(const char* command);
  static void sendZoneExtensionRequest(const char* command, const char* params);
  static void sendRoomExtensionRequest(const char* command);
  static void sendRoomExtensionRequest(const char* command, const char* params);
  static void sendPublicMessage(const char* json);

  // Pictures, purchases, SMS, missions.
  static void loadImageFromUrl(const char* link);
  static void writeCloudLogData(int64_t gameId, int64_t playerId, const char* data);  // does nothing
  static void getInAppPackageInformation(const char* json);
  static void buyInAppPackage(const char* packageName);
  static void sendSMS(const char* body, const char* number);
  static void checkCompletedMission();

  // Forgets the cached device id (tests; a new process starts empty anyway).
  static void resetDeviceIdForTesting();

 private:
  static std::string _strDeviceId;
};
