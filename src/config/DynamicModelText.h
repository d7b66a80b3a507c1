#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace Brevon {

// A model decoded from `json` (members it lacks take the model's defaults). A member of the
// wrong type, or outside its range (a model with KeepInRange), is logged as a warning under
// `what` and keeps its value in `current`. Throws JsonError when the text does not decode.
template <class Model>
Model ReadKeepingMisfits(std::string_view json, const Model& current, std::string_view what) {
  std::vector<std::string> misfits;
  Model model = engine::JsonUtility::FromJsonChecked(json, current, misfits);
  if constexpr (requires { model.KeepInRange(current, misfits); }) {
    model.KeepInRange(current, misfits);
  }
  for (const std::string& member : misfits) {
    engine::Log::Warning(std::string(what) + ": " + member +
                         " holds a value that does not fit; it keeps its current value");
  }
  return model;
}

// Replaces `model` with the model decoded from `json` (see ReadKeepingMisfits). Text shorter
// than 2 characters changes nothing; text that does not decode is logged and changes nothing.
// Returns whether the model was replaced.
template <class Model>
bool ReplaceFromText(std::string_view json, Model& model) {
  if (json.size() < 2) return false;
  try {
    model = ReadKeepingMisfits(json, model, "Configuration text");
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Configuration text does not decode: ") + error.what());
    return false;
  }
}

}  // namespace Brevon
