package android.os;

/** Stand-in: a vibrator with amplitude control that keeps its last request. */
public class Vibrator {
    private String lastCall = "";

    public boolean hasVibrator() {
        return true;
    }

    public boolean hasAmplitudeControl() {
        return true;
    }

    public void vibrate(long milliseconds) {
        lastCall = "vibrate " + milliseconds;
    }

    public void vibrate(VibrationEffect effect) {
        lastCall = "vibrate " + effect;
    }

    public void cancel() {
        lastCall = "cancel";
    }

    public String lastCall() {
        return lastCall;
    }
}
