package android.content;

import android.net.Uri;
import java.util.Map;
import java.util.TreeMap;

/** Stand-in: an intent's action, data, package, type and text extras. */
public class Intent {
    public static final String ACTION_VIEW = "android.intent.action.VIEW";
    public static final String ACTION_SEND = "android.intent.action.SEND";
    public static final String EXTRA_TITLE = "android.intent.extra.TITLE";
    public static final String EXTRA_TEXT = "android.intent.extra.TEXT";

    private String action;
    private Uri data;
    private String packageName;
    private String type;
    private final Map<String, String> extras = new TreeMap<>();

    public Intent() {}

    public Intent setAction(String action) {
        this.action = action;
        return this;
    }

    public Intent setData(Uri data) {
        this.data = data;
        return this;
    }

    public Intent setPackage(String packageName) {
        this.packageName = packageName;
        return this;
    }

    public String getPackage() {
        return packageName;
    }

    public Intent setType(String type) {
        this.type = type;
        return this;
    }

    public Intent putExtra(String name, CharSequence value) {
        extras.put(name, "chars:" + value);
        return this;
    }

    public Intent putExtra(String name, String value) {
        extras.put(name, value);
        return this;
    }

    @Override
    public String toString() {
        return action + " " + data + " package " + packageName + " type " + type + " " + extras;
    }
}
