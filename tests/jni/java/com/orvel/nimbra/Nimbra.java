package com.orvel.nimbra;

/** Stand-in of the services SDK's entry class: initialize(), then its four objects. */
public final class Nimbra {
    private Nimbra() {}

    public static Ads ad;
    public static Analytics analytics;
    public static RemoteConfig remoteConfig;
    public static PlayServices playServices;

    public static void initialize() {
        ad = new Ads();
        analytics = new Analytics();
        remoteConfig = new RemoteConfig();
        playServices = new PlayServices();
    }

    static void send(String method, String argument) {
        com.brevon.oro.NativeBridge.sendMessage("Nimbra", method, argument);
    }
}
