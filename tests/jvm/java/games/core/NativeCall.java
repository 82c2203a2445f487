package games.core;

// The native methods of the app's Java part, declared as the app declares them: the
// library under test must bind to exactly these names and signatures.
public final class NativeCall {
    private NativeCall() {}

    public static native void SendBroadCastGameEvent(int eventId);

    public static native void SendBroadCastGameEvent(int eventId, String text);

    public static native void CompleteDownloadImage(byte[] data, String url);

    public static native void UpdateDeviceInfo(String json);
}
