package android.content;

import android.os.Vibrator;

/** Stand-in: the system services and started intents of a context. */
public class Context {
    public static final String VIBRATOR_SERVICE = "vibrator";
    private final Vibrator vibrator = new Vibrator();
    private String lastStarted = "";

    public Object getSystemService(String name) {
        return VIBRATOR_SERVICE.equals(name) ? vibrator : null;
    }

    /** No app takes a view restricted to a package that is not installed. */
    public void startActivity(Intent intent) {
        if ("com.missing.store".equals(intent.getPackage())) {
            throw new ActivityNotFoundException("No Activity found to handle " + intent);
        }
        lastStarted = intent.toString();
    }

    public String lastStarted() {
        return lastStarted;
    }
}
