package com.orvel.nimbra;

import java.util.Map;
import java.util.TreeMap;

/** Stand-in: keeps the last analytics call as text. */
public final class Analytics {
    private String lastCall = "";

    public void setUserProperty(String key, String value) {
        lastCall = "setUserProperty " + key + " " + value;
    }

    public void levelStart(String level) {
        lastCall = "levelStart " + level;
    }

    public void levelEnd(String level, String outcome) {
        lastCall = "levelEnd " + level + " " + outcome;
    }

    public void earnResource(String currency, long value) {
        lastCall = "earnResource " + currency + " " + value;
    }

    public void spendResource(String currency, long value) {
        lastCall = "spendResource " + currency + " " + value;
    }

    public void adShowRequest(String adType, String placement) {
        lastCall = "adShowRequest " + adType + " " + placement;
    }

    public void adShowFailed(String adType, String placement) {
        lastCall = "adShowFailed " + adType + " " + placement;
    }

    public void logEvent(String name, Map<String, String> params) {
        lastCall = "logEvent " + name + " " + new TreeMap<>(params);
    }

    public String lastCall() {
        return lastCall;
    }
}
