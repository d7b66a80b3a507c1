#pragma once

#include <stdexcept>

// A recording that cannot be read or written: truncated, corrupt or out of bounds.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
