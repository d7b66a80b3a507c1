package android.app;

import android.content.Context;

/** Stand-in: an activity whose UI thread is the calling thread. */
public class Activity extends Context {
    public final void runOnUiThread(Runnable action) {
        action.run();
    }
}
