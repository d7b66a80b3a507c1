#pragma once

#include "framework/Messages.h"

namespace Brevon {

// Implemented by components (deriving from Base) that receive Messages broadcasts.
class IMessages {
 public:
  virtual ~IMessages() = default;
  virtual void OnMessage(const Messages::Param& param) = 0;
};

}  // namespace Brevon
