#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The built-in shapes, sized like the usual engine primitives: a unit cube, a sphere of
// diameter 1, a cylinder and a capsule of diameter 1 and height 2 along Y, a 10 x 10 plane
// facing +Y and a unit quad facing -Z (towards a camera looking down +Z).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class PrimitiveMesh {
 public:
  // One shared mesh per type, built on first use.
  static std::shared_ptr<const Mesh> Get(PrimitiveType type);
  // The type named "Cube", "Sphere", ...; none for another name.
  static std::optional<PrimitiveType> Parse(std::string_view name);
  static std::string_view Name(PrimitiveType type);
};

}  // namespace engine
