#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DriverArguments;
class ObjectFinder;

// What a driver "wait" holds out for: the current screen, the top popup, whether an object
// is active, or the value of a component's field.
class DriverCondition {
 public:
  // {"screen": type}, {"popup": type}, {"path"|"id": .., "active": bool} or
  // {"path"|"id": .., "component": type, "field": name, "equals"|"notEquals": value}; throws
  // DriverError for anything else.
  DriverCondition(const DriverArguments& condition, const ObjectFinder& finder);

  struct Observation {
    bool met = false;
    // What the condition looked at, for a wait that ran out: "screen State_Main".
    std::string seen;
  };
  Observation Observe() const;

 private:
  enum class Kind { Screen, Popup, Active, Field };

  Observation ObserveScreen() const;
  Observation ObservePopup() const;
  Observation ObserveActive() const;
  Observation ObserveField() const;
  // The object named by id (fixed) or path (looked up each time); null when there is none.
  engine::GameObject* Object() const;

  Kind kind_ = Kind::Screen;
  std::string name_;
  std::string path_;
  engine::Ref<engine::GameObject> object_;
  std::string component_;
  std::string field_;
  nlohmann::ordered_json value_;
  bool wanted_ = true;
};
