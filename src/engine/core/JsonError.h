#pragma once

#include <stdexcept>

namespace engine {

// Thrown when JSON text cannot be read as a record.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
