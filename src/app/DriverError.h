#pragma once

#include <stdexcept>

// A driver command that cannot be carried out; its message is the answer's "error".
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
