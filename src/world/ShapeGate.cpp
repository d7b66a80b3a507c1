/*
 * Lists gates in a shared set while they are enabled and measures positions along them.
 */
#include "world/ShapeGate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT_AS(ShapeGate, "ShapeGate");

const std::vector<ShapeGate*>& ShapeGate::all() {
  return engine::EnabledSet<ShapeGate>::items();
}

float ShapeGate::Along(const glm::vec3& position) const {
  // Gate space makes the measure follow the gate's own heading, however the road turns.
  return transform()->InverseTransformPoint(position).z;
}

void ShapeGate::OnEnable() {
  engine::EnabledSet<ShapeGate>::Add(this);
}

void ShapeGate::OnDisable() {
  engine::EnabledSet<ShapeGate>::Remove(this);
}
