/*
 * Builds the message for a failed Ref dereference, naming the handle's type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine {

std::string DeadRefMessage(const std::type_info& type) {
  return "Ref<" + TypeName(type) + "> dereferenced while empty or destroyed";
}

}  // namespace engine
