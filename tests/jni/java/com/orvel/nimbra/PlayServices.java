package com.orvel.nimbra;

import java.util.HashMap;
import java.util.Map;

/** Stand-in: sign-in succeeds; saved games live in memory. */
public final class PlayServices {
    private final Map<String, String> saved = new HashMap<>();

    public void signIn() {
        Nimbra.send("OnSignInResult", "True");
    }

    public void load(String name) {
        Nimbra.send("OnLoadResult", saved.get(name));
    }

    public void save(String name, String data, String description) {
        saved.put(name, data);
        Nimbra.send("OnSaveResult", "true");
    }
}
