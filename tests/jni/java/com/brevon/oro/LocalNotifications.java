package com.brevon.oro;

import android.content.Context;

/** Stand-in of the game's notification schedule with its signatures: keeps the last call. */
public final class LocalNotifications {
    private LocalNotifications() {}

    public static String lastCall = "";

    public static void schedule(Context context, String channelId, String title, String text,
            String smallIcon, String largeIcon, long fireTimeMillis) {
        lastCall = "schedule " + channelId + " " + title + " " + text + " [" + smallIcon + "] "
                + largeIcon + " " + fireTimeMillis;
    }

    public static void cancelAll(Context context) {
        lastCall = "cancelAll";
    }
}
