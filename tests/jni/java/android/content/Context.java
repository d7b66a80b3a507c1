package android.content;

import android.app.NotificationManager;
import android.os.Vibrator;

/** Stand-in: the system services and started intents of a context. */
public class Context {
    public static final String VIBRATOR_SERVICE = "vibrator";
    public static final String NOTIFICATION_SERVICE = "notification";
    private final Vibrator vibrator = new Vibrator();
    private final NotificationManager notifications = new NotificationManager();
    private String lastStarted = "";

    public Object getSystemService(String name) {
        if (VIBRATOR_SERVICE.equals(name)) {
            return vibrator;
        }
        return NOTIFICATION_SERVICE.equals(name) ? notifications : null;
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
