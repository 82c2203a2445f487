package games.core;

// Stand-in for the app's Java class: records what the native side sends and echoes text.
public class CoreActivity {
    private static final StringBuilder record = new StringBuilder();

    public static String echo(String text) {
        return text;
    }

    // The UTF-16 units of the text, in hex, as Java sees them.
    public static String units(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            if (i > 0) out.append(' ');
            out.append(Integer.toHexString(text.charAt(i)));
        }
        return out.toString();
    }

    public static void sendGoogleAnalyticsEvent(String category, String action, String label, long value) {
        record.append(category).append('|').append(action).append('|').append(label).append('|').append(value)
              .append(';');
    }

    public static void shareWithFriends(String url, boolean flag) {
        record.append(url).append('|').append(flag).append(';');
    }

    public static void getNextInviteFacebookFriends(int limit, int loaded, String after) {
        record.append(limit).append('|').append(loaded).append('|').append(after).append(';');
    }

    public static void sendZoneExtensionRequest(String command) {
        record.append(command == null ? "<null>" : "[" + command + "]").append(';');
    }

    public static String takeRecord() {
        String text = record.toString();
        record.setLength(0);
        return text;
    }

    public static String getDeviceID() {
        return null;
    }

    public static boolean isLoggedIn(String user) {
        return user.equals("yes");
    }

    public static void fail(String why) {
        throw new IllegalStateException(why);
    }

}
