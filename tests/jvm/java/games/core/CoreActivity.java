package games.core;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// Recording stand-in for the app's activity: one static method per method the native side
// calls, with the app's exact names and parameter types (the native side finds them by
// JNI signature, so a wrong type means the call never arrives). Each call is kept as
// {name, arguments...} with the arguments boxed as they came (String, Boolean, Integer,
// Long; null stays null).
public final class CoreActivity {
    private CoreActivity() {}

    private static final List<Object[]> calls = new ArrayList<>();

    // What getDeviceID answers, and how often it has been asked.
    static String deviceIdAnswer = null;
    static int deviceIdQuestions = 0;

    // The method that fails with an exception after recording its call (null: none).
    static String throwFrom = null;
    // When set, loadImageFromUrl answers at once, from inside the call, with these bytes.
    static byte[] pictureReply = null;

    private static void record(String method, Object... args) {
        Object[] call = Arrays.copyOf(new Object[] {method}, args.length + 1);
        System.arraycopy(args, 0, call, 1, args.length);
        calls.add(call);
        if (method.equals(throwFrom)) throw new IllegalStateException("the Java part failed in " + method);
    }

    static List<Object[]> takeCalls() {
        List<Object[]> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    public static String getDeviceID() {
        deviceIdQuestions++;
        return deviceIdAnswer;
    }

    public static void openURL(String link) { record("openURL", link); }

    public static void callHotLine(String number) { record("callHotLine", number); }

    public static void showRateApp(String appId) { record("showRateApp", appId); }

    public static void openFanPage(String pageId) { record("openFanPage", pageId); }

    public static void shareWithFriends(String photoUrl, boolean flag) { record("shareWithFriends", photoUrl, flag); }

    public static void inviteFacebookFriends() { record("inviteFacebookFriends"); }

    public static void getNextInviteFacebookFriends(int limit, int loadedCount, String after) {
        record("getNextInviteFacebookFriends", limit, loadedCount, after);
    }

    public static void sendInviteFacebookFriends(String ids, String title, String message) {
        record("sendInviteFacebookFriends", ids, title, message);
    }

    public static void updateTrackingScreenViewName(String name) { record("updateTrackingScreenViewName", name); }

    public static void sendGoogleAnalyticsEvent(String category, String action, String label, long value) {
        record("sendGoogleAnalyticsEvent", category, action, label, value);
    }

    public static void startLogInFacebook() { record("startLogInFacebook"); }

    public static void sendGameLogin(String host, String port, String userId, String password, String token,
                                     String zone) {
        record("sendGameLogin", host, port, userId, password, token, zone);
    }

    public static void sendLogoutGame() { record("sendLogoutGame"); }

    public static void disconnectGame() { record("disconnectGame"); }

    public static void sendZoneExtensionRequest(String command) { record("sendZoneExtensionRequest", command); }

    public static void sendZoneExtensionRequest(String command, String params) {
        record("sendZoneExtensionRequest", command, params);
    }

    public static void sendRoomExtensionRequest(String command) { record("sendRoomExtensionRequest", command); }

    public static void sendRoomExtensionRequest(String command, String params) {
        record("sendRoomExtensionRequest", command, params);
    }

    public static void sendPublicMessage(String json) { record("sendPublicMessage", json); }

    public static void loadImageFromUrl(String link) {
        record("loadImageFromUrl", link);
        if (pictureReply != null) NativeCall.CompleteDownloadImage(pictureReply, link);
    }

    // The app has no such method and the native side must not look for one; if it ever
    // did, this records the call and the test fails.
    public static void writeCloudLogData(long gameId, long playerId, String data) {
        record("writeCloudLogData", gameId, playerId, data);
    }

    public static void getInAppPackageInformation(String json) { record("getInAppPackageInformation", json); }

    public static void buyInAppPackage(String packageName) { record("buyInAppPackage", packageName); }

    public static void sendSMS(String body, String number) { record("sendSMS", body, number); }

    public static void checkCompletedMission() { record("checkCompletedMission"); }
}
