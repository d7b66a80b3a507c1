package android.os;

/** Stand-in: the device's SDK level. */
public final class Build {
    private Build() {}

    public static final class VERSION {
        private VERSION() {}

        public static int SDK_INT = 30;
    }
}
