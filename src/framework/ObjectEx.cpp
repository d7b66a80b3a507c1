#include "framework/ObjectEx.h"

#include "engine/assets/ObjectCloner.h"
#include "engine/core/App.h"

namespace Brevon {

engine::GameObject* ObjectEx::Clone(engine::GameObject& self, bool copyParent, bool copyTransform) {
  engine::Transform* parent = copyParent ? self.transform()->parent() : nullptr;
  engine::GameObject* copy = engine::ObjectCloner::Clone(self, parent);
  if (!copyTransform) {
    // A plain copy starts where the source stands in the world, as a new root would.
    copy->transform()->SetLocalPosition(self.transform()->position());
    copy->transform()->SetLocalRotation(self.transform()->rotation());
  }
  return copy;
}

void ObjectEx::DestroyNow(engine::GameObject* object) {
  if (!object) return;
  object->transform()->SetParent(nullptr);
  object->SetActive(false);
  engine::Destroy(object);
}

}  // namespace Brevon
