#pragma once

#include <string_view>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace Brevon {

// Replaces `model` with the model decoded from `json` (members it lacks take the model's
// defaults). Text shorter than 2 characters changes nothing; text that does not decode is
// logged and changes nothing. Returns whether the model was replaced.
template <class Model>
bool ReplaceFromText(std::string_view json, Model& model) {
  if (json.size() < 2) return false;
  try {
    model = engine::JsonUtility::FromJson<Model>(json);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Configuration text does not decode: ") + error.what());
    return false;
  }
}

}  // namespace Brevon
