package android.app;

/** Stand-in: a notification channel's settings. */
public final class NotificationChannel {
    private final String id;
    private final CharSequence name;
    private final int importance;
    private String description = "";
    private boolean bypassDnd = true;
    private boolean showBadge = true;
    private boolean lights = true;
    private boolean vibration = true;

    public NotificationChannel(String id, CharSequence name, int importance) {
        this.id = id;
        this.name = name;
        this.importance = importance;
    }

    public void setDescription(String description) {
        this.description = description;
    }

    public void setBypassDnd(boolean bypassDnd) {
        this.bypassDnd = bypassDnd;
    }

    public void setShowBadge(boolean showBadge) {
        this.showBadge = showBadge;
    }

    public void enableLights(boolean lights) {
        this.lights = lights;
    }

    public void enableVibration(boolean vibration) {
        this.vibration = vibration;
    }

    @Override
    public String toString() {
        return id + " " + name + " " + importance + " " + description + " bypass " + bypassDnd
                + " badge " + showBadge + " lights " + lights + " vibration " + vibration;
    }
}
