package android.app;

/** Stand-in: keeps the last channel created. */
public final class NotificationManager {
    private String lastCreated = "";

    public void createNotificationChannel(NotificationChannel channel) {
        lastCreated = channel.toString();
    }

    public String lastCreated() {
        return lastCreated;
    }
}
