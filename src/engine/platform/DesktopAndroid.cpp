/*
 * Answers Java calls on the desktop from a table of plain records instead of a Java machine. Each
 * record in objects_ has a class name, a text and named parts, and callers hold only its handle.
 * Lookups and constructors add records, instance calls find them by handle and branch on class and
 * method name, and setters collect parts. Starting an activity, creating a channel or scheduling a
 * notification then turns those parts or the arguments into calls on intents_ and notifications_.
 * Refused calls throw a JavaException that carries the name of a Java error.
 */
#include "engine/platform/DesktopAndroid.h"

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaException.h"

namespace engine {

namespace {

constexpr const char* kDesktopJavaClass = "java.lang.Class";
constexpr const char* kDesktopJavaString = "java.lang.String";
constexpr const char* kDesktopIntent = "android.content.Intent";
constexpr const char* kDesktopUri = "android.net.Uri";
constexpr const char* kDesktopVibrator = "android.os.Vibrator";
constexpr const char* kDesktopChannel = "android.app.NotificationChannel";
constexpr const char* kDesktopNotificationManager = "android.app.NotificationManager";
constexpr const char* kDesktopSchedule = "com.brevon.oro.LocalNotifications";
constexpr std::int64_t kDesktopMillisecondsPerSecond = 1000;

// Intent's constants, as Android defines them.
const std::map<std::string, std::string, std::less<>>& DesktopIntentConstants() {
  static const std::map<std::string, std::string, std::less<>> constants = {
      {"ACTION_VIEW", "android.intent.action.VIEW"},
      {"ACTION_SEND", "android.intent.action.SEND"},
      {"EXTRA_TITLE", "android.intent.extra.TITLE"},
      {"EXTRA_TEXT", "android.intent.extra.TEXT"}};
  return constants;
}

// Returns the exception instead of throwing it, so that the throw stands at the call site and the
// compiler sees that the path ends there.
JavaException DesktopNoSuchMethod(const std::string& className, const std::string& method) {
  return JavaException("java.lang.NoSuchMethodError: " + className + "." + method);
}

}  // namespace

// Lists what FindClass may hand out. The vibrator and the notification manager are absent because
// their objects come from getSystemService, not from a class lookup.
bool DesktopAndroid::Answers(const std::string& className) {
  static const std::set<std::string, std::less<>> classes = {
      JavaActivity::kPlayerClass,   kDesktopIntent,  kDesktopUri,     "android.os.Build$VERSION",
      "android.os.VibrationEffect", kDesktopChannel, kDesktopSchedule};
  return classes.contains(className);
}

JavaObject DesktopAndroid::Make(Object object) {
  // The handle counts up with every object and is not handed out again here, so a deleted handle
  // cannot come to name a newer object.
  objects_[nextHandle_] = std::move(object);
  return {nextHandle_++};
}

const DesktopAndroid::Object& DesktopAndroid::Held(JavaObject object) const {
  const auto found = objects_.find(object.id);
  // A null handle and one already deleted end alike, as neither has an entry.
  if (found == objects_.end()) throw JavaException("java.lang.NullPointerException");
  return found->second;
}

// Reads an argument as text whether it came as a C++ string or as a handle to a String or Uri
// object, which is how setData can take the result of Uri.parse. A null handle reads as empty
// text; a number, a bool or an object of another class throws.
std::string DesktopAndroid::Text(const JavaArguments& arguments, size_t index) const {
  if (index >= arguments.size()) throw JavaException("java.lang.IllegalArgumentException");
  if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
  if (const auto* object = std::get_if<JavaObject>(&arguments[index])) {
    if (!*object) return {};
    const Object& held = Held(*object);
    if (held.className == kDesktopJavaString || held.className == kDesktopUri) return held.text;
  }
  throw JavaException("java.lang.ClassCastException: argument " + std::to_string(index));
}

JavaObject DesktopAndroid::FindClass(const std::string& className) {
  if (!Answers(className)) throw JavaException("java.lang.ClassNotFoundException: " + className);
  // A class already found gets its old handle back. As DeleteLocalRef keeps class entries,
  // repeated lookups do not grow the table.
  for (const auto& [id, object] : objects_) {
    if (object.className == kDesktopJavaClass && object.text == className) return {id};
  }
  return Make({kDesktopJavaClass, className, {}});
}

void DesktopAndroid::CallStaticVoid(JavaObject javaClass, const std::string& method,
                                    const JavaArguments& arguments) {
  const std::string& className = Held(javaClass).text;
  if (className != kDesktopSchedule) throw DesktopNoSuchMethod(className, method);
  Schedule(method, arguments);
}

// LocalNotifications.schedule(context, channelId, title, text, smallIcon, largeIcon,
// fireTimeMillis) and cancelAll(context).
void DesktopAndroid::Schedule(const std::string& method, const JavaArguments& arguments) {
  if (method == "cancelAll" && arguments.size() == 1)
    return notifications_.CancelAllNotifications();
  // The count is checked before index 6 is read. The time must be held as a 64-bit integer: a
  // 32-bit one gives null and ends as a missing method, much as a wrong signature would in Java.
  const auto* fireTime = arguments.size() == 7 ? std::get_if<std::int64_t>(&arguments[6]) : nullptr;
  if (method != "schedule" || !fireTime) throw DesktopNoSuchMethod(kDesktopSchedule, method);
  LocalNotification notification;
  notification.title = Text(arguments, 2);
  notification.text = Text(arguments, 3);
  notification.smallIcon = Text(arguments, 4);
  notification.largeIcon = Text(arguments, 5);
  // Integer division drops the part of a second: 1999 ms becomes 1.
  notification.fireTime = *fireTime / kDesktopMillisecondsPerSecond;
  notifications_.SendNotification(notification, Text(arguments, 1));
}

void DesktopAndroid::CreateChannel(const Object& channel) {
  // The at() throws for a missing part. NewObject gives every channel its id, name and importance,
  // so only the description needs the check below.
  const auto part = [&](const char* name) { return channel.parts.at(name); };
  NotificationChannel registered;
  registered.id = part("id");
  registered.name = part("name");
  registered.description = channel.parts.contains("description") ? part("description") : "";
  // NewObject stored the number with std::to_string, so std::stoi reads the same value back.
  registered.importance =
      static_cast<NotificationChannel::Importance>(std::stoi(part("importance")));
  notifications_.RegisterChannel(registered);
}

JavaObject DesktopAndroid::CallStaticObject(JavaObject javaClass, const std::string& method,
                                            const JavaArguments& arguments) {
  const std::string& className = Held(javaClass).text;
  if (className == JavaActivity::kPlayerClass && method == "getContext") {
    // Each call makes a new entry, so a caller can delete its reference without ending one that
    // another caller holds.
    return Make({JavaActivity::kPlayerClass, "activity", {}});
  }
  if (className == kDesktopUri && method == "parse")
    return Make({kDesktopUri, Text(arguments, 0), {}});
  throw DesktopNoSuchMethod(className, method);
}

JavaObject DesktopAndroid::GetStaticObjectField(JavaObject javaClass, const std::string& field) {
  const std::string& className = Held(javaClass).text;
  const auto found = DesktopIntentConstants().find(field);
  if (className != kDesktopIntent || found == DesktopIntentConstants().end()) {
    throw JavaException("java.lang.NoSuchFieldError: " + className + "." + field);
  }
  // The constant comes back as a String object, which Text can unwrap when it is passed on, for
  // example to setAction.
  return Make({kDesktopJavaString, found->second, {}});
}

std::int32_t DesktopAndroid::GetStaticIntField(JavaObject javaClass, const std::string& field) {
  const std::string& className = Held(javaClass).text;
  if (className != "android.os.Build$VERSION" || field != "SDK_INT") {
    throw JavaException("java.lang.NoSuchFieldError: " + className + "." + field);
  }
  return kSdkLevel;
}

void DesktopAndroid::CallVoid(JavaObject object, const std::string& method,
                              const JavaArguments& arguments) {
  const Object& held = Held(object);
  if (held.className == JavaActivity::kPlayerClass && method == "startActivity") {
    const auto* intent = std::get_if<JavaObject>(&arguments.at(0));
    // An argument that is no object is refused as a missing method, while a null handle already
    // throws the NullPointerException inside Held.
    if (!intent || Held(*intent).className != kDesktopIntent)
      throw DesktopNoSuchMethod(held.className, method);
    return StartActivity(Held(*intent));
  }
  if (held.className == kDesktopVibrator && method == "vibrate" && !arguments.empty()) {
    // Only a duration in 64-bit milliseconds is taken. Other argument types fall through the
    // checks below to the final throw.
    if (const auto* milliseconds = std::get_if<std::int64_t>(&arguments[0])) {
      Log::Info("[Vibration] " + std::to_string(*milliseconds) + " ms");
      return;
    }
  }
  if (held.className == kDesktopVibrator && method == "cancel") return;
  if (held.className == kDesktopNotificationManager && method == "createNotificationChannel") {
    const auto* channel = std::get_if<JavaObject>(&arguments.at(0));
    if (!channel || Held(*channel).className != kDesktopChannel)
      throw DesktopNoSuchMethod(kDesktopNotificationManager, method);
    return CreateChannel(Held(*channel));
  }
  // The handle is passed on instead of held, which is const here, because SetChannel has to write
  // to the entry.
  if (held.className == kDesktopChannel) return SetChannel(object, method, arguments);
  throw DesktopNoSuchMethod(held.className, method);
}

void DesktopAndroid::SetChannel(JavaObject channel, const std::string& method,
                                const JavaArguments& arguments) {
  // This at() finds its entry because CallVoid has just looked up the same handle.
  auto& parts = objects_.at(channel.id).parts;
  if (method == "setDescription") {
    parts["description"] = Text(arguments, 0);
  } else if (arguments.size() == 1 && std::holds_alternative<bool>(arguments[0])) {
    // Any setter with a single bool is kept under its own method name: enableVibration(true)
    // stores "true" as the part "enableVibration". CreateChannel does not read these flags.
    parts[method] = std::get<bool>(arguments[0]) ? "true" : "false";
  } else {
    throw DesktopNoSuchMethod(kDesktopChannel, method);
  }
}

void DesktopAndroid::StartActivity(const Object& intent) {
  // Unlike the lookup in CreateChannel, an absent part reads as empty text, since an intent need
  // not name a package or data.
  const auto part = [&](std::string_view name) {
    const auto found = intent.parts.find(name);
    return found == intent.parts.end() ? std::string() : found->second;
  };
  const std::string action = part("action");
  bool started = false;
  if (action == DesktopIntentConstants().at("ACTION_VIEW")) {
    started = intents_.View(part("package"), part("data"));
  } else if (action == DesktopIntentConstants().at("ACTION_SEND")) {
    // Extras are looked up by the constants' values, not their names, because putExtra stores them
    // under the key the caller got from GetStaticObjectField.
    started = intents_.Send(part(DesktopIntentConstants().at("EXTRA_TITLE")),
                            part(DesktopIntentConstants().at("EXTRA_TEXT")));
  }
  // An action other than these two and a handler that returned false both end here, so the caller
  // sees the error Android raises when nothing can open an intent.
  if (!started) {
    throw JavaException("android.content.ActivityNotFoundException: No Activity found to handle " +
                        action + " " + part("data"));
  }
}

std::string DesktopAndroid::CallString(JavaObject object, const std::string& method,
                                       const JavaArguments&) {
  const Object& held = Held(object);
  // Works on an object of any class: a Uri gives the text it was parsed from, a class its name.
  if (method == "toString") return held.text;
  throw DesktopNoSuchMethod(held.className, method);
}

JavaObject DesktopAndroid::CallObject(JavaObject object, const std::string& method,
                                      const JavaArguments& arguments) {
  // Looks the entry up itself because Held returns it const, and the intent setters below write to
  // its parts.
  const auto found = objects_.find(object.id);
  if (found == objects_.end()) throw JavaException("java.lang.NullPointerException");
  Object& held = found->second;
  if (held.className == kDesktopIntent) {
    if (method == "setAction")
      held.parts["action"] = Text(arguments, 0);
    else if (method == "setData")
      held.parts["data"] = Text(arguments, 0);
    else if (method == "setPackage")
      held.parts["package"] = Text(arguments, 0);
    else if (method == "setType")
      held.parts["type"] = Text(arguments, 0);
    else if (method == "putExtra")
      held.parts[Text(arguments, 0)] = Text(arguments, 1);
    else
      throw DesktopNoSuchMethod(kDesktopIntent, method);
    // The same handle goes back so that calls can be chained. Both references then name one entry,
    // and deleting either ends the intent for both.
    return object;
  }
  if (held.className == JavaActivity::kPlayerClass && method == "getSystemService") {
    const std::string service = Text(arguments, 0);
    if (service == "vibrator") return Make({kDesktopVibrator, service, {}});
    if (service == "notification") return Make({kDesktopNotificationManager, service, {}});
    // An unknown service gives a null handle and no exception, as Android's getSystemService does,
    // so callers have to check for it.
    return {};
  }
  throw DesktopNoSuchMethod(held.className, method);
}

bool DesktopAndroid::CallBool(JavaObject object, const std::string& method, const JavaArguments&) {
  const Object& held = Held(object);
  if (held.className == kDesktopVibrator && method == "hasVibrator") return true;
  if (held.className == kDesktopVibrator && method == "hasAmplitudeControl") return false;
  throw DesktopNoSuchMethod(held.className, method);
}

JavaObject DesktopAndroid::NewObject(const std::string& className, const JavaArguments& arguments) {
  if (className == kDesktopIntent) return Make({kDesktopIntent, "intent", {}});
  // The importance is read only when there are exactly three arguments, and it must be a 32-bit
  // integer. A wrong argument list and an unknown class end in the same exception.
  const auto* importance =
      arguments.size() == 3 ? std::get_if<std::int32_t>(&arguments[2]) : nullptr;
  if (className != kDesktopChannel || !importance) {
    throw JavaException("java.lang.InstantiationException: " + className);
  }
  return Make({kDesktopChannel,
               "channel",
               {{"id", Text(arguments, 0)},
                {"name", Text(arguments, 1)},
                {"importance", std::to_string(*importance)}}});
}

JavaObject DesktopAndroid::NewString(const std::string& text) {
  return Make({kDesktopJavaString, text, {}});
}

JavaMethod DesktopAndroid::GetMethodID(JavaObject object, const std::string& name,
                                       const std::string& signature) {
  // No method is ever looked up here, so callers have to be ready for the throw. Held runs first,
  // so a dead handle reports a null pointer instead of a missing method.
  throw DesktopNoSuchMethod(Held(object).className, name + signature);
}

JavaObject DesktopAndroid::CallObjectMethod(JavaObject object, JavaMethod, const JavaArguments&) {
  throw DesktopNoSuchMethod(Held(object).className, "a looked-up method");
}

void DesktopAndroid::DeleteLocalRef(JavaObject object) {
  // A null or already deleted handle finds no entry, and the call does nothing.
  const auto found = objects_.find(object.id);
  // Classes stay for the app's life; an intent's setters hand back the intent itself.
  if (found != objects_.end() && found->second.className != kDesktopJavaClass)
    objects_.erase(found);
}

}  // namespace engine
