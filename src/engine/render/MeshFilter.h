#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;

  template <class F>
  void Fields(F& f) {
    f("mesh", mesh);
  }
};

// A mesh field names a built-in shape: "Cube", "Sphere", "Cylinder", "Capsule", "Quad", "Plane".
template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
  static void Read(const nlohmann::ordered_json& value, std::shared_ptr<const Mesh>& member,
                   FieldReadContext& context);
  static void Write(nlohmann::ordered_json& value, const std::shared_ptr<const Mesh>& member) {
    value = member ? nlohmann::ordered_json(member->name()) : nlohmann::ordered_json();
  }
};

}  // namespace engine
