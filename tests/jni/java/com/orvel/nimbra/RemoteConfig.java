package com.orvel.nimbra;

import java.util.HashMap;
import java.util.Map;

/** Stand-in: a fetch answers at once; "missing" reads as null and "closed" throws. */
public final class RemoteConfig {
    private final Map<String, String> values = new HashMap<>();

    public RemoteConfig() {
        values.put("level_gate", "7");
        values.put("greeting", "Grüße \uD83D\uDE00 \u0000end");
    }

    public void fetchRemoteConfig() {
        Nimbra.send("OnRemoteConfigFetched", "{\"level_gate\":\"7\"}");
    }

    public String getRemoteConfigValue(String key, String defaultValue) {
        if ("missing".equals(key)) {
            return null;
        }
        if ("closed".equals(key)) {
            throw new IllegalStateException("remote config is closed");
        }
        return values.getOrDefault(key, defaultValue);
    }
}
