/*
 * Turns the "until" part of a wait into a test that can be repeated. The constructor settles which
 * kind of test it is and stores its operands, rejecting incomplete ones; Observe then branches on
 * that kind. Each observation reads the game afresh and pairs the verdict with a description of
 * what was seen.
 */
#include "app/DriverCondition.h"

#include <fmt/format.h>

#include "app/DriverArguments.h"
#include "app/DriverError.h"
#include "app/ObjectFinder.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/TypeName.h"
#include "flow/GameManager.h"

namespace {

// A null screen reads as "none", so {"popup": "none"} holds once no popup is open.
std::string TypeOf(const Brevon::GameState* screen) {
  return screen ? engine::TypeNameOf(*screen) : "none";
}

}  // namespace

// The first key present decides, in the order screen, popup, id, path. An id is resolved here and
// kept, while a path is only stored, so it may name an object that does not exist yet.
DriverCondition::DriverCondition(const DriverArguments& condition, const ObjectFinder& finder) {
  if (condition.Has("screen")) {
    kind_ = Kind::Screen;
    name_ = condition.String("screen");
    return;
  }
  if (condition.Has("popup")) {
    kind_ = Kind::Popup;
    name_ = condition.String("popup");
    return;
  }
  if (condition.Has("id")) {
    object_ = &finder.Target(condition);
  } else if (condition.Has("path")) {
    path_ = condition.String("path");
  } else {
    throw DriverError(R"(wait: "until" needs "screen", "popup", "path" or "id")");
  }
  if (condition.Has("active")) {
    kind_ = Kind::Active;
    wanted_ = condition.OptionalFlag("active");
    return;
  }
  kind_ = Kind::Field;
  component_ = condition.String("component");
  field_ = condition.String("field");
  wanted_ = condition.Has("equals");
  if (!wanted_ && !condition.Has("notEquals")) {
    throw DriverError(R"(wait: "until" needs "active", "equals" or "notEquals")");
  }
  value_ = condition.Any(wanted_ ? "equals" : "notEquals");
}

DriverCondition::Observation DriverCondition::Observe() const {
  switch (kind_) {
    case Kind::Screen:
      return ObserveScreen();
    case Kind::Popup:
      return ObservePopup();
    case Kind::Active:
      return ObserveActive();
    case Kind::Field:
      return ObserveField();
  }
  return {};
}

DriverCondition::Observation DriverCondition::ObserveScreen() const {
  const std::string screen = TypeOf(Brevon::GameManager::CurrentState());
  return {screen == name_, "screen " + screen};
}

DriverCondition::Observation DriverCondition::ObservePopup() const {
  const std::string popup = TypeOf(Brevon::GameManager::CurrentPopup());
  return {popup == name_, "top popup " + popup};
}

engine::GameObject* DriverCondition::Object() const {
  return path_.empty() ? object_.get() : ObjectFinder::AtPath(path_);
}

DriverCondition::Observation DriverCondition::ObserveActive() const {
  const engine::GameObject* object = Object();
  // A missing object counts as inactive: it meets "active": false and keeps "active": true
  // waiting.
  if (!object) return {!wanted_, "no such object"};
  const bool active = object->activeInHierarchy();
  return {active == wanted_, active ? "active" : "inactive"};
}

DriverCondition::Observation DriverCondition::ObserveField() const {
  const engine::GameObject* object = Object();
  // A missing object, component or field is unmet for "notEquals" too, which therefore needs a
  // value that was really read.
  if (!object) return {false, "no such object"};
  engine::Component* component = ObjectFinder::ComponentOf(*object, component_);
  if (!component) return {false, "no " + component_ + " on the object"};
  const auto value = engine::ComponentFields::Get(*component, field_);
  if (!value) return {false, fmt::format("{} has no field \"{}\"", component_, field_)};
  // With "notEquals": 5 and a field of 3, the comparison gives false, which equals wanted_, so the
  // condition is met. The replace handler keeps dump from throwing on invalid UTF-8.
  return {
      (*value == value_) == wanted_,
      fmt::format("{}.{} = {}", component_, field_,
                  value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))};
}
