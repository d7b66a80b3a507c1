package com.brevon.oro;

/** The game's native side, as the Java side reaches it: messages to scene objects by name. */
public final class NativeBridge {
    private NativeBridge() {}

    /** Queues method(argument) for the root object objectName; delivered before the next frame. */
    public static native void sendMessage(String objectName, String method, String argument);
}
