package games.core;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import javax.imageio.ImageIO;

// Drives the native library from a real Java VM: every JNI entry point through the event
// bus (while events are held at load, then released), the picture and device-description
// paths, and every call of the native side into CoreActivity. Run with
//   java -Dlib=<path of the test library> -cp <classes> games.core.BridgeTest
// Exit code 0 when every check holds; otherwise each failed check is printed and the exit
// code is 1.
public final class BridgeTest {
    private BridgeTest() {}

    // Probes of the test library (see tests/jvm/native/).
    static native void startProbe();

    static native boolean isPending();

    static native int pendingEventCount();

    static native void setEventReceiveState(boolean pending);

    // "id|hex of the UTF-8 text" (or "id|null") per event a bus listener saw, oldest first.
    static native String[] takeSeenEvents();

    static native String[] takeDeviceInfo();

    static native String[] takeLogLines();

    static native String cachedTextureSize(String key);

    static native void callEveryNativeHelper();

    static native String nativeDeviceId();

    private static final List<String> failures = new ArrayList<>();
    private static final List<String> logLines = new ArrayList<>();

    public static void main(String[] args) {
        String library = System.getProperty("lib");
        if (library == null || library.isEmpty()) {
            System.err.println("usage: java -Dlib=<path of the test library> games.core.BridgeTest");
            System.exit(2);
        }
        try {
            System.load(new File(library).getAbsolutePath());
            startProbe();
            run();
        } catch (Throwable t) {
            // A missing entry point (UnsatisfiedLinkError) or a broken fixture ends up here.
            failures.add("stopped by " + t);
            t.printStackTrace();
        }
        if (failures.isEmpty()) {
            System.out.println("all native bridge checks passed");
            System.exit(0);
        }
        logLines.addAll(Arrays.asList(takeLogLinesSafely()));
        System.out.println("log lines of the library:");
        for (String line : logLines) System.out.println("  " + show(line));
        for (String failure : failures) System.out.println("FAIL " + failure);
        System.out.println(failures.size() + " native bridge check(s) failed");
        System.exit(1);
    }

    private static void run() throws IOException {
        List<String> expected = new ArrayList<>();
        checkEqual("events are held at load", true, isPending());
        checkEqual("nothing queued at load", 0, pendingEventCount());

        eventsWhileHeld(expected);
        pictures(expected);
        deviceInfo(expected.size());
        release(expected);
        holdAndReleaseAgain();
        nativeHelperCalls();
        deviceIdCache();
        logs();
        answerFromInsideACall();
        javaMethodThatThrows();
    }

    // The plain event entries, sent before any screen is up: all are queued.
    private static void eventsWhileHeld(List<String> expected) {
        send(expected, 5);
        send(expected, 7, "{\"roomId\":12,\"name\":\"Phòng 1\"}");
        send(expected, 12, null);  // a null string is an event without text
        send(expected, -1, "{\"code\":3,\"action\":1,\"message\":\"Lỗi\"}");
        send(expected, 74, "😀");
        send(expected, 57, "Tiến Lên Miền Nam");
        send(expected, 60, "");  // an empty text stays an empty text
        send(expected, Integer.MAX_VALUE, "max");
        send(expected, Integer.MIN_VALUE);
        // Text that is not valid UTF-16: each lone surrogate arrives as U+FFFD.
        sendRaw(expected, 90, "\uD800", "efbfbd");
        sendRaw(expected, 91, "a\uDC00b", "61efbfbd62");
        sendRaw(expected, 92, "\uDE00\uD83D", "efbfbdefbfbd");
        sendRaw(expected, 93, "x\uD83D", "78efbfbd");
        checkSeen("nothing is dispatched while events are held", new ArrayList<>());
        checkEqual("every held event is queued", expected.size(), pendingEventCount());
    }

    // Downloaded pictures: 80 with the link once cached, 81 for everything that is no picture.
    private static void pictures(List<String> expected) throws IOException {
        String avatar = "http://cdn.example/a/avatar.png?v=2";
        byte[] small = picture(3, 2, "png");
        NativeCall.CompleteDownloadImage(small, avatar);
        expected.add(event(80, avatar));
        checkEqual("a PNG is cached under the last part of its link", "3x2", cachedTextureSize("avatar.png"));

        byte[] garbage = "không phải ảnh".getBytes(StandardCharsets.UTF_8);
        NativeCall.CompleteDownloadImage(garbage, avatar);
        expected.add(event(81, avatar));
        NativeCall.CompleteDownloadImage(Arrays.copyOf(small, small.length / 2), avatar);
        expected.add(event(81, avatar));
        NativeCall.CompleteDownloadImage(new byte[0], avatar);
        expected.add(event(81, avatar));
        NativeCall.CompleteDownloadImage(null, avatar);
        expected.add(event(81, avatar));
        checkEqual("a failed download keeps the cached picture", "3x2", cachedTextureSize("avatar.png"));

        NativeCall.CompleteDownloadImage(picture(4, 4, "png"), null);
        expected.add(event(81, null));  // no link: a failure without text

        NativeCall.CompleteDownloadImage(picture(5, 4, "png"), avatar);
        expected.add(event(80, avatar));
        checkEqual("the same link pushed again replaces the picture", "5x4", cachedTextureSize("avatar.png"));

        String photo = "http://cdn.example/ảnh/chân dung 😀.jpg";
        NativeCall.CompleteDownloadImage(picture(6, 3, "jpeg"), photo);
        expected.add(event(80, photo));
        checkEqual("a JPEG is cached under its name", "6x3", cachedTextureSize("chân dung 😀.jpg"));

        String broken = "http://cdn.example/broken.png";
        NativeCall.CompleteDownloadImage(garbage, broken);
        expected.add(event(81, broken));
        checkEqual("bytes that do not decode cache nothing", null, cachedTextureSize("broken.png"));
    }

    // The device description is no event: it is handed on at once, or dropped.
    private static void deviceInfo(int queuedBefore) {
        NativeCall.UpdateDeviceInfo("{\"platform\":\"android\",\"UID\":\"uid-1\",\"appVer\":\"1.2.3\","
                + "\"buildVer\":\"45\",\"os\":\"13\",\"deviceName\":\"Điện thoại 😀\",\"jailBroken\":true,"
                + "\"connectType\":\"wifi\",\"operator\":\"Viettel\",\"wifi\":\"Nhà\","
                + "\"appId\":\"games.core.app\",\"fbId\":\"fb-9\"}");
        NativeCall.UpdateDeviceInfo("{\"deviceName\":");
        NativeCall.UpdateDeviceInfo("{\"jailBroken\":\"có\"}");
        NativeCall.UpdateDeviceInfo("[1,2]");
        NativeCall.UpdateDeviceInfo(null);
        checkEqual("only the description that parses is handed on", new String[] {
                "platform=android|UID=uid-1|appVer=1.2.3|buildVer=45|os=13|deviceName=Điện thoại 😀|jailBroken=true"
                + "|connectType=wifi|operator=Viettel|wifi=Nhà|appId=games.core.app|fbId=fb-9"},
                takeDeviceInfo());
        checkEqual("a device description queues no event", queuedBefore, pendingEventCount());
    }

    private static void release(List<String> expected) {
        setEventReceiveState(false);
        checkSeen("the release delivers every held event once, in arrival order", expected);
        checkEqual("the release empties the queue", 0, pendingEventCount());
        checkEqual("events flow after the release", false, isPending());

        List<String> now = new ArrayList<>();
        send(now, 3, "ngay bây giờ");
        checkSeen("an event sent while events flow is dispatched at once", now);
    }

    private static void holdAndReleaseAgain() {
        setEventReceiveState(true);
        List<String> later = new ArrayList<>();
        send(later, 4);
        send(later, 111, "{\"data\":[]}");
        checkSeen("held again: nothing is dispatched", new ArrayList<>());
        checkEqual("held again: both wait", 2, pendingEventCount());
        setEventReceiveState(false);
        checkSeen("the second release delivers them", later);
    }

    private static void nativeHelperCalls() {
        checkCalls("the entry points call nothing in Java", new ArrayList<>(), CoreActivity.takeCalls());
        callEveryNativeHelper();
        checkCalls("every call arrives once, in order, with its arguments", expectedCalls(), CoreActivity.takeCalls());
        checkSeen("the calls broadcast nothing", new ArrayList<>());
    }

    // The Java part may answer from inside a call: the picture entry runs nested in the
    // native call that asked for the picture.
    private static void answerFromInsideACall() throws IOException {
        CoreActivity.pictureReply = picture(2, 2, "png");
        callEveryNativeHelper();
        CoreActivity.pictureReply = null;
        checkCalls("answered at once: every call still arrives", expectedCalls(), CoreActivity.takeCalls());
        List<String> answer = new ArrayList<>();
        answer.add(event(80, "http://cdn.example/avatar/ảnh đại diện.png"));
        checkSeen("answered at once: the picture is announced", answer);
        checkEqual("answered at once: the picture is cached", "2x2", cachedTextureSize("ảnh đại diện.png"));
    }

    // A Java method that throws fails alone: the exception is cleared and logged, and the
    // calls after it go through.
    private static void javaMethodThatThrows() {
        logLines.addAll(Arrays.asList(takeLogLines()));
        CoreActivity.throwFrom = "openFanPage";
        callEveryNativeHelper();
        CoreActivity.throwFrom = null;
        checkCalls("one method throws: every call still arrives", expectedCalls(), CoreActivity.takeCalls());
        String[] lines = takeLogLines();
        logLines.addAll(Arrays.asList(lines));
        check("one method throws: the exception is logged",
              Arrays.stream(lines).anyMatch(l -> l.contains("Java exception") && l.contains("openFanPage")
                                                 && l.contains("the Java part failed in openFanPage")));
        checkEqual("one method throws: only that call failed", 1,
                   (int) Arrays.stream(lines).filter(l -> l.contains("Java exception")).count());
    }

    private static List<Object[]> expectedCalls() {
        List<Object[]> expected = new ArrayList<>();
        expected.add(call("openURL", "https://tải.example/cập-nhật?v=1&x=😀"));
        expected.add(call("callHotLine", "19006868"));
        expected.add(call("showRateApp", "games.core.app"));
        expected.add(call("openFanPage", "trang-người-hâm-mộ"));
        expected.add(call("shareWithFriends", "http://cdn.example/chia sẻ 😀.png", true));
        expected.add(call("shareWithFriends", "http://cdn.example/share.png", false));
        expected.add(call("inviteFacebookFriends"));
        expected.add(call("getNextInviteFacebookFriends", 25, Integer.MAX_VALUE, "QVFIUmFmdGVy"));
        expected.add(call("getNextInviteFacebookFriends", -1, 0, ""));
        expected.add(call("sendInviteFacebookFriends", "101,202,303", "Mời bạn chơi",
                          "Chơi Tiến Lên Miền Nam cùng mình 😀"));
        expected.add(call("updateTrackingScreenViewName", "Sảnh Bầu Cua"));
        expected.add(call("sendGoogleAnalyticsEvent", "Phòng Tiến Lên", "deal", "", -5000000000L));
        expected.add(call("sendGoogleAnalyticsEvent", "Mậu Binh", "deal", "bàn 7", Long.MAX_VALUE));
        expected.add(call("startLogInFacebook"));
        expected.add(call("sendGameLogin", "127.0.0.1", "9933", "u123", "5f4dcc3b5aa765d61d8327deb882cf99",
                          "tok-😀-secret", "Quendar"));
        expected.add(call("sendLogoutGame"));
        expected.add(call("disconnectGame"));
        expected.add(call("sendZoneExtensionRequest", "zone.getShoppingInfo"));
        expected.add(call("sendZoneExtensionRequest", "zone.ping", "1735300000000"));
        expected.add(call("sendRoomExtensionRequest", "tlmn.ready"));
        expected.add(call("sendRoomExtensionRequest", "tlmn.playCard", "{\n   \"listCards\" : [ 3, 4 ]\n}\n"));
        expected.add(call("sendPublicMessage", "{\"message\":\"Chào cả nhà 😀\"}"));
        expected.add(call("loadImageFromUrl", "http://cdn.example/avatar/ảnh đại diện.png"));
        // writeCloudLogData calls nothing.
        expected.add(call("getInAppPackageInformation", "{\"listPackages\":[\"goi.vang.1\",\"goi.vang.2\"]}"));
        expected.add(call("buyInAppPackage", "goi.vang.1"));
        expected.add(call("sendSMS", "NAP 50000 a\uFFFDb", "8785"));
        expected.add(call("checkCompletedMission"));
        return expected;
    }

    private static void deviceIdCache() {
        CoreActivity.deviceIdQuestions = 0;
        CoreActivity.deviceIdAnswer = null;
        checkEqual("no id from Java: an empty id", "", nativeDeviceId());
        checkEqual("no id from Java: still empty", "", nativeDeviceId());
        checkEqual("no id from Java: asked on every call", 2, CoreActivity.deviceIdQuestions);
        CoreActivity.deviceIdAnswer = "";
        checkEqual("an empty id from Java", "", nativeDeviceId());
        checkEqual("an empty id is asked for again", "", nativeDeviceId());
        checkEqual("an empty id is not kept", 4, CoreActivity.deviceIdQuestions);
        CoreActivity.deviceIdAnswer = "thiết-bị-😀-01";
        checkEqual("the id from Java", "thiết-bị-😀-01", nativeDeviceId());
        CoreActivity.deviceIdAnswer = "khác";
        checkEqual("the id is kept", "thiết-bị-😀-01", nativeDeviceId());
        checkEqual("the id is kept", "thiết-bị-😀-01", nativeDeviceId());
        checkEqual("an id is asked for once", 5, CoreActivity.deviceIdQuestions);
        checkCalls("asking for the id calls nothing else", new ArrayList<>(), CoreActivity.takeCalls());
    }

    private static void logs() {
        logLines.addAll(Arrays.asList(takeLogLines()));
        check("the bus logs its state", logLines.stream().anyMatch(l -> l.endsWith("_isPending : true")));
        check("the release is logged",
              logLines.stream().anyMatch(l -> l.endsWith("SetEventReceiveState : _isPending false")));
        for (String line : logLines) {
            check("no call missed its Java method or failed: " + show(line),
                  !line.contains("no Java method") && !line.contains("do not fit")
                  && !line.contains("Java exception"));
            check("the password digest and the token are never logged: " + show(line),
                  !line.contains("5f4dcc3b5aa765d61d8327deb882cf99") && !line.contains("tok-"));
        }
    }

    // --- helpers -------------------------------------------------------------------------

    private static void send(List<String> expected, int id) {
        NativeCall.SendBroadCastGameEvent(id);
        expected.add(event(id, null));
    }

    private static void send(List<String> expected, int id, String text) {
        NativeCall.SendBroadCastGameEvent(id, text);
        expected.add(event(id, text));
    }

    private static void sendRaw(List<String> expected, int id, String text, String utf8Hex) {
        NativeCall.SendBroadCastGameEvent(id, text);
        expected.add(id + "|" + utf8Hex);
    }

    private static String event(int id, String text) {
        return id + "|" + (text == null ? "null" : hex(text.getBytes(StandardCharsets.UTF_8)));
    }

    private static String hex(byte[] bytes) {
        StringBuilder out = new StringBuilder();
        for (byte b : bytes) out.append(String.format("%02x", b & 0xFF));
        return out.toString();
    }

    private static byte[] picture(int width, int height, String format) throws IOException {
        int type = format.equals("png") ? BufferedImage.TYPE_INT_ARGB : BufferedImage.TYPE_INT_RGB;
        BufferedImage image = new BufferedImage(width, height, type);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) image.setRGB(x, y, 0xFF000000 | (x * 40) << 16 | (y * 60) << 8 | 0x99);
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        if (!ImageIO.write(image, format, out)) throw new IOException("no " + format + " writer in this JDK");
        return out.toByteArray();
    }

    private static Object[] call(String method, Object... args) {
        Object[] call = new Object[args.length + 1];
        call[0] = method;
        System.arraycopy(args, 0, call, 1, args.length);
        return call;
    }

    private static void checkSeen(String what, List<String> expected) {
        checkEqual(what, expected.toArray(new String[0]), takeSeenEvents());
    }

    private static void checkCalls(String what, List<Object[]> expected, List<Object[]> actual) {
        int n = Math.max(expected.size(), actual.size());
        for (int i = 0; i < n; i++) {
            Object[] e = i < expected.size() ? expected.get(i) : null;
            Object[] a = i < actual.size() ? actual.get(i) : null;
            if (!Arrays.deepEquals(e, a)) {
                failures.add(what + ": call " + i + ": expected " + show(e) + ", got " + show(a));
            }
        }
        report(what, n == 0 || failures.stream().noneMatch(f -> f.startsWith(what + ": call ")));
    }

    private static void checkEqual(String what, Object expected, Object actual) {
        boolean ok = Arrays.deepEquals(new Object[] {expected}, new Object[] {actual});
        if (!ok) failures.add(what + ": expected " + show(expected) + ", got " + show(actual));
        report(what, ok);
    }

    private static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
        if (!ok) report(what, false);
    }

    private static void report(String what, boolean ok) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
    }

    private static String[] takeLogLinesSafely() {
        try {
            return takeLogLines();
        } catch (Throwable t) {
            return new String[0];
        }
    }

    // A value as Java source would write it: strings quoted, non-ASCII as \\u escapes,
    // boxed numbers with their type, arrays as [..].
    private static String show(Object value) {
        if (value == null) return "null";
        if (value instanceof Object[]) {
            StringBuilder out = new StringBuilder("[");
            Object[] items = (Object[]) value;
            for (int i = 0; i < items.length; i++) out.append(i > 0 ? ", " : "").append(show(items[i]));
            return out.append(']').toString();
        }
        if (value instanceof String) {
            StringBuilder out = new StringBuilder("\"");
            for (char c : ((String) value).toCharArray()) {
                if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') out.append(c);
                else out.append(String.format("\\u%04x", (int) c));
            }
            return out.append('"').toString();
        }
        if (value instanceof Long) return value + "L";
        return value.toString();
    }
}
