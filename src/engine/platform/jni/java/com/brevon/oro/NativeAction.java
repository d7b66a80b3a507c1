package com.brevon.oro;

/** A native action handed to Java to run once, on whichever thread runs it (the UI thread). */
public final class NativeAction implements Runnable {
    private final long id;

    public NativeAction(long id) {
        this.id = id;
    }

    @Override
    public native void run();
}
