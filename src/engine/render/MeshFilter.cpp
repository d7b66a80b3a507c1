/*
 * Registers the mesh holder as a component and turns the shape name in a mesh field into the
 * shared built-in mesh of that name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/PrimitiveMesh.h"

REGISTER_COMPONENT_AS(engine::MeshFilter, "MeshFilter");

namespace engine {

void FieldCodec<std::shared_ptr<const Mesh>>::Read(const nlohmann::ordered_json& value,
                                                   std::shared_ptr<const Mesh>& member,
                                                   FieldReadContext& context) {
  const auto type =
      value.is_string() ? PrimitiveMesh::Parse(value.get<std::string>()) : std::nullopt;
  // A value that is not a string ends up here too; either way the member keeps the mesh it had.
  if (!type) {
    const std::string problem = "names an unknown mesh " + value.dump() +
                                " (known: Cube, Sphere, Cylinder, Capsule, Quad, Plane)";
    if (context.onMisfit) return context.Misfit(problem);
    return Log::Error("A mesh field " + problem);
  }
  member = PrimitiveMesh::Get(*type);
}

}  // namespace engine
