package android.os;

/** Stand-in: a one-shot effect; amplitudes outside 1 ... 255 are refused, as on a phone. */
public final class VibrationEffect {
    private final long milliseconds;
    private final int amplitude;

    private VibrationEffect(long milliseconds, int amplitude) {
        this.milliseconds = milliseconds;
        this.amplitude = amplitude;
    }

    public static VibrationEffect createOneShot(long milliseconds, int amplitude) {
        if (amplitude < 1 || amplitude > 255) {
            throw new IllegalArgumentException("amplitude must be between 1 and 255: " + amplitude);
        }
        return new VibrationEffect(milliseconds, amplitude);
    }

    @Override
    public String toString() {
        return "OneShot " + milliseconds + " " + amplitude;
    }
}
