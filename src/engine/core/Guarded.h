#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// Runs a callback into game code; an exception it throws is logged and goes no further.
template <class Call>
void Guarded(const Call& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace engine
