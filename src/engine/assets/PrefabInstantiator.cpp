/*
 * Turns prefab JSON into a live object tree in three stages. Build walks the nodes and creates
 * dormant objects and components, calling itself for children and nested prefabs, and queues each
 * component's JSON in pending_. ReadAllFields then fills the queued components, resolving
 * references against the finished tree. Last, the root is attached to its parent and awakened. A
 * bad node, component or field is reported and skipped while the rest is still built; file_
 * follows the prefab being worked on so that reports name the right one.
 */
#include "engine/assets/PrefabInstantiator.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabProblems.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/FieldReader.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

namespace {

// Nesting deeper than this is taken for a prefab that contains itself.
constexpr int kMaxNesting = 32;

// Placement as stored in JSON. The initial values stand in for members the JSON leaves out: no
// offset, no rotation, scale 1.
struct TransformFields {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};

  template <class F>
  void Fields(F& f) {
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
  }
};

// Adds the rectangle members; the defaults give a 100 by 100 rectangle anchored at its parent's
// centre.
struct RectFields : TransformFields {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  template <class F>
  void Fields(F& f) {
    // The base members are declared here too, so a "rect" node also carries position, rotation and
    // scale.
    TransformFields::Fields(f);
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
  }
};

void ApplyTransform(Transform& transform, const TransformFields& fields) {
  transform.SetLocalPosition(fields.position);
  transform.SetLocalEulerAngles(fields.rotation);
  transform.SetLocalScale(fields.scale);
}

// "#Panel/Ok" by child names, "#~0/2" by child indices, anything else by the outside resolver.
class RootResolver : public ReferenceResolver {
 public:
  RootResolver(GameObject* root, const ReferenceResolver* outside)
      : root_(root), outside_(outside) {}

  // Paths beginning with "#" stay inside the prefab: "#Panel/Ok" and "#/Panel/Ok" both search for
  // "Panel/Ok" below the root, and "#~0/2" goes by index. Without an outside resolver, other paths
  // give null.
  GameObject* Find(std::string_view path) const override {
    if (path.empty() || path.front() != '#') return outside_ ? outside_->Find(path) : nullptr;
    path.remove_prefix(1);
    if (path.starts_with('~')) return FindByIndices(path.substr(1));
    if (path.starts_with('/')) path.remove_prefix(1);
    Transform* found = root_->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }

 private:
  GameObject* FindByIndices(std::string_view path) const {
    Transform* node = root_->transform();
    // Takes one index per pass: "0/2" steps to child 0 and leaves "2", then steps to child 2 and
    // leaves nothing. An empty path, from "#~", gives the root itself.
    while (node && !path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view index = path.substr(0, slash);
      size_t child = 0;
      // An empty, signed or non-numeric index fails to parse, and the reference becomes null.
      if (std::from_chars(index.data(), index.data() + index.size(), child).ec != std::errc()) {
        return nullptr;
      }
      node = node->GetChild(child);
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node ? node->gameObject() : nullptr;
  }

  GameObject* root_;
  const ReferenceResolver* outside_;
};

// "Panel/Ok": the names from the root of the tree being built, which has no parent yet.
std::string PathFromRoot(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform()->parent(); up; up = up->parent()) {
    path = up->gameObject()->name() + "/" + path;
  }
  return path;
}

}  // namespace

GameObject* PrefabInstantiator::Instantiate(const Prefab& prefab, Transform* parent,
                                            const ReferenceResolver* outside) {
  PrefabInstantiator builder(prefab.path(), outside);
  std::shared_ptr<GameObject> root = builder.Build(prefab.root(), nullptr, 0);
  if (!root) return nullptr;
  // Fields wait until the whole tree exists, because a reference may name an object that comes
  // later in the JSON. They must be filled before Awaken, so that Awake finds them set.
  builder.ReadAllFields();
  GameObject* object = GameObject::AttachDormant(std::move(root), parent);
  object->Awaken();
  return object;
}

std::shared_ptr<GameObject> PrefabInstantiator::Build(const nlohmann::ordered_json& node,
                                                      GameObject* prefabRoot, int depth) {
  if (!node.is_object()) {
    Problem("an object node is not a JSON object");
    return nullptr;
  }
  if (node.contains("prefab")) return BuildNested(node, prefabRoot, depth);
  // The object's kind of transform is fixed here by the presence of "rect", and
  // ApplyObjectSettings relies on it.
  auto object = GameObject::CreateDormant(TextField(node, "name").value_or("GameObject"),
                                          node.contains("rect"));
  // With no enclosing root given, this object is the root of its prefab, and "#" paths in the
  // nodes below it start here.
  GameObject* root = prefabRoot ? prefabRoot : object.get();
  ApplyObjectSettings(*object, node);
  AddComponents(*object, node, root);
  AddChildren(*object, node, root, depth);
  return object;
}

std::shared_ptr<GameObject> PrefabInstantiator::BuildNested(const nlohmann::ordered_json& node,
                                                            GameObject* prefabRoot, int depth) {
  const auto named = TextField(node, "prefab");
  if (!named) return nullptr;
  const std::string& path = *named;
  // depth grows by one for each prefab inside a prefab, not for ordinary children. Prefabs nested
  // 32 levels below the outermost one are still built, and the next level is refused, which ends a
  // prefab that contains itself.
  if (depth >= kMaxNesting) {
    Problem("nesting too deep at " + path);
    return nullptr;
  }
  auto nested = Resources::Load<Prefab>(path);
  if (!nested) {
    Problem("nested prefab not found: " + path);
    return nullptr;
  }
  // pending_ keeps pointers into this prefab's JSON and views of its path, so it has to live until
  // ReadAllFields is done.
  nested_.push_back(nested);
  const std::string_view outer = file_;
  file_ = nested->path();
  // The null root makes "#" paths written in the nested prefab start at its own root, not at the
  // enclosing one's. file_ is switched around the call so that problems inside are reported for
  // the nested file.
  auto object = Build(nested->root(), nullptr, depth + 1);
  file_ = outer;
  if (!object) return nullptr;
  if (auto name = TextField(node, "name")) object->SetName(std::move(*name));
  // What the instance adds refers to the enclosing prefab's objects.
  GameObject* root = prefabRoot ? prefabRoot : object.get();
  // Runs after the nested prefab's own settings, so what the instance node gives wins. Its
  // components and children are added to those the nested prefab already has.
  ApplyObjectSettings(*object, node);
  AddComponents(*object, node, root);
  AddChildren(*object, node, root, depth);
  return object;
}

void PrefabInstantiator::ApplyObjectSettings(GameObject& object,
                                             const nlohmann::ordered_json& node) const {
  if (auto active = node.find("active"); active != node.end()) {
    if (active->is_boolean()) {
      object.SetActive(active->get<bool>());
    } else {
      Misfit("active", object, std::string("holds ") + active->type_name() + ", not a boolean");
    }
  }
  if (auto layer = node.find("layer"); layer != node.end()) {
    constexpr int kLast = LayerMatrix::kLayerCount - 1;
    // The range is compared on the JSON value before it becomes an int, so a huge number is
    // refused rather than cut down to a valid layer. A fractional type such as 2.0 is refused as
    // well.
    if (layer->is_number_integer() && *layer >= 0 && *layer <= kLast) {
      object.SetLayer(layer->get<int>());
    } else {
      Misfit("layer", object,
             "holds " + layer->dump() + ", not a layer from 0 to " + std::to_string(kLast));
    }
  }
  const char* placement = "transform";
  FieldReadContext context;
  // placement is captured by reference and may still change to "rect" below, so a report reads
  // "rect.pivot", or plain "rect" when the whole value does not fit.
  context.onMisfit = [&](const std::string& member, const std::string& problem) {
    Misfit(member.empty() ? placement : placement + ("." + member), object, problem);
  };
  if (auto* rect = dynamic_cast<RectTransform*>(object.transform());
      rect && node.contains("rect")) {
    placement = "rect";
    // Reading starts from the defaults, not from the object's present placement. A nested instance
    // whose "rect" gives just anchoredPosition therefore sets sizeDelta back to 100 by 100,
    // whatever the nested prefab had.
    RectFields fields;
    FieldCodec<RectFields>::Read(node["rect"], fields, context);
    ApplyTransform(*rect, fields);
    rect->anchorMin = fields.anchorMin;
    rect->anchorMax = fields.anchorMax;
    rect->pivot = fields.pivot;
    rect->anchoredPosition = fields.anchoredPosition;
    rect->sizeDelta = fields.sizeDelta;
  } else if (node.contains("transform")) {
    TransformFields fields;
    FieldCodec<TransformFields>::Read(node["transform"], fields, context);
    ApplyTransform(*object.transform(), fields);
  }
}

void PrefabInstantiator::AddComponents(GameObject& object, const nlohmann::ordered_json& node,
                                       GameObject* prefabRoot) {
  auto components = node.find("components");
  if (components == node.end()) return;
  if (!components->is_array()) {
    Problem(std::string("\"components\" of ") + object.name() + " holds " +
            components->type_name() + ", not an array; skipped");
    return;
  }
  for (const auto& fields : *components) {
    // An entry that is not an object is given end() as well, so the one test below covers both it
    // and a missing type.
    const auto type = fields.is_object() ? fields.find("type") : fields.end();
    if (type == fields.end() || !type->is_string()) {
      Problem("a component on " + object.name() + " has no type name");
      continue;
    }
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type->get<std::string>());
    if (!entry) {
      Problem("unknown component type '" + type->get<std::string>() + "' on " + object.name());
      continue;
    }
    Component* component = object.AddComponent(entry->create());
    // Queues the component with a pointer to its JSON, not a copy. The root and file are stored
    // with it because both may differ by the time the fields are read.
    pending_.push_back({component, entry, &fields, prefabRoot, file_});
  }
}

void PrefabInstantiator::AddChildren(GameObject& object, const nlohmann::ordered_json& node,
                                     GameObject* prefabRoot, int depth) {
  auto children = node.find("children");
  if (children == node.end()) return;
  if (!children->is_array()) {
    Problem(std::string("\"children\" of ") + object.name() + " holds " + children->type_name() +
            ", not an array; skipped");
    return;
  }
  for (const auto& childNode : *children) {
    // A child that cannot be built is left out and its siblings carry on. Each child is complete
    // with its own subtree before it is attached.
    if (auto child = Build(childNode, prefabRoot, depth)) {
      GameObject::AttachDormant(std::move(child), object.transform());
    }
  }
}

void PrefabInstantiator::ReadAllFields() {
  const PendingFields* reading = nullptr;
  FieldReadContext context;
  // One handler serves the whole loop; reading tells it which component the misfit belongs to.
  context.onMisfit = [this, &reading](const std::string& member, const std::string& problem) {
    Misfit(*reading, member, problem);
  };
  for (const PendingFields& entry : pending_) {
    reading = &entry;
    file_ = entry.file;
    // Made anew for each component, since components from a nested prefab and from the enclosing
    // one resolve "#" paths from different roots.
    RootResolver resolver(entry.prefabRoot, outside_);
    context.resolver = &resolver;
    // An exception ends the reading of this component alone; the ones after it are still filled.
    try {
      entry.entry->readFields(*entry.component, *entry.fields, context);
    } catch (const std::exception& error) {
      Problem("the fields of " + entry.entry->name + " on " +
              entry.component->gameObject()->name() + " cannot be read: " + error.what());
    }
  }
}

// An absent key passes silently, while a wrong type is reported. With "name": 5 the report says
// the name is of type number, and Build falls back to "GameObject".
std::optional<std::string> PrefabInstantiator::TextField(const nlohmann::ordered_json& node,
                                                         const char* key) const {
  const auto found = node.find(key);
  if (found == node.end()) return std::nullopt;
  if (found->is_string()) return found->get<std::string>();
  Problem(std::string("\"") + key + "\" of an object is of type " + found->type_name() +
          ", not a text; skipped");
  return std::nullopt;
}

void PrefabInstantiator::Problem(const std::string& problem) const {
  PrefabProblems::Report("Prefab " + std::string(file_) + ": " + problem);
}

void PrefabInstantiator::Misfit(const PendingFields& entry, const std::string& member,
                                const std::string& problem) const {
  // Prefixes the member with the component's registered name, so member "speed" of a "Loader" is
  // reported as "Loader.speed".
  Misfit(entry.entry->name + "." + member, *entry.component->gameObject(), problem);
}

void PrefabInstantiator::Misfit(const std::string& field, const GameObject& object,
                                const std::string& problem) const {
  const std::string file(file_);
  // The first argument identifies the problem and leaves out the object's path. The same misfit on
  // many objects of one file thus counts as one, and the logged line names the object that met it
  // first.
  PrefabProblems::Report(file + "\n" + field + "\n" + problem, "Prefab " + file + ": " + field +
                                                                   " on " + PathFromRoot(object) +
                                                                   " " + problem + "; skipped");
}

// A null prefab gives null without a report, so the result of a failed load can be passed straight
// in.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
  return prefab ? PrefabInstantiator::Instantiate(*prefab, parent) : nullptr;
}

}  // namespace engine
