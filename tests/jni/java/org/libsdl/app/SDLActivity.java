package org.libsdl.app;

import android.app.Activity;
import android.content.Context;

/** Stand-in: SDL's activity, which hands out the current activity as its context. */
public class SDLActivity extends Activity {
    private static final SDLActivity current = new SDLActivity();

    public static Context getContext() {
        return current;
    }
}
