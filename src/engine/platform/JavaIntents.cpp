/*
 * Builds an intent through the Java bridge and starts it from the current activity. View and Send
 * each pass Start a function that fills in the action and its data; Start makes the intent, runs
 * that function, calls startActivity and turns an exception into a warning and false. References
 * made on the way are gathered in one list, which Start releases on success and failure alike.
 */
#include "engine/platform/JavaIntents.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

JavaObject KeepIntentPart(std::vector<JavaObject>& made, JavaObject object) {
  // Recorded before the caller uses it, so a throw in a later step still leaves the reference in
  // the list to be released.
  made.push_back(object);
  return object;
}

}  // namespace

bool JavaIntents::View(const std::string& packageName, const std::string& uri) {
  return Start(uri, [&](IJavaBridge& java, JavaObject intentClass, JavaObject intent,
                        std::vector<JavaObject>& made) {
    const JavaObject view =
        KeepIntentPart(made, java.GetStaticObjectField(intentClass, "ACTION_VIEW"));
    // Android's Intent setters return the intent itself, which comes back as a further reference
    // and so goes into the list too.
    made.push_back(java.CallObject(intent, "setAction", {view}));
    const JavaObject parsed = KeepIntentPart(
        made, java.CallStaticObject(java.FindClass("android.net.Uri"), "parse", {uri}));
    made.push_back(java.CallObject(intent, "setData", {parsed}));
    // Without a dot, as with the "" from OpenURL, no package is set and Android picks the app that
    // handles the address.
    if (packageName.find('.') != std::string::npos) {
      made.push_back(java.CallObject(intent, "setPackage", {packageName}));
    }
  });
}

bool JavaIntents::OpenURL(const std::string& url) {
  return View("", url);
}

bool JavaIntents::Send(const std::string& title, const std::string& text) {
  return Start("a text to share", [&](IJavaBridge& java, JavaObject intentClass, JavaObject intent,
                                      std::vector<JavaObject>& made) {
    const JavaObject send =
        KeepIntentPart(made, java.GetStaticObjectField(intentClass, "ACTION_SEND"));
    made.push_back(java.CallObject(intent, "setAction", {send}));
    if (!title.empty()) {
      const JavaObject extraTitle =
          KeepIntentPart(made, java.GetStaticObjectField(intentClass, "EXTRA_TITLE"));
      made.push_back(java.CallObject(intent, "putExtra", {extraTitle, title}));
    }
    const JavaObject extraText =
        KeepIntentPart(made, java.GetStaticObjectField(intentClass, "EXTRA_TEXT"));
    made.push_back(java.CallObject(intent, "putExtra", {extraText, text}));
    made.push_back(java.CallObject(intent, "setType", {std::string("text/plain")}));
  });
}

bool JavaIntents::Start(const std::string& what, const Fill& fill) {
  IJavaBridge& java = JavaBridge::Get();
  std::vector<JavaObject> made;
  bool started = false;
  try {
    const JavaObject intentClass = java.FindClass(kIntentClass);
    const JavaObject intent = KeepIntentPart(made, java.NewObject(kIntentClass));
    const JavaObject activity = KeepIntentPart(made, JavaActivity::Current(java));
    fill(java, intentClass, intent, made);
    java.CallVoid(activity, "startActivity", {intent});
    // Reached only when startActivity did not throw; it says the intent was started, not that the
    // player finished anything in the other app.
    started = true;
  } catch (const std::exception& error) {
    Log::Warning("[Intent] Could not start the intent for " + what + ": " + error.what());
  }
  // Placed after the catch so that it runs on both paths. Null results are in the list as id 0 and
  // are skipped. intentClass is not in the list, because the bridge keeps classes for the app's
  // life.
  for (const JavaObject object : made) {
    if (object) java.DeleteLocalRef(object);
  }
  return started;
}

}  // namespace engine
