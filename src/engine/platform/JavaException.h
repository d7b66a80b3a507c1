#pragma once

#include <stdexcept>

namespace engine {

// A Java exception come across the bridge; what() is the throwable's text
// ("java.lang.IllegalStateException: message").
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
