#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace engine {

// A reference to an object or component of the same prefab, stored as "#path/from/root".
// Written only while a tree is being cloned (ReferenceWriter); otherwise written as null. A
// path to no object, or to an object without the component, is a misfit.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::ordered_json& value, Ref<T>& member, FieldReadContext& context) {
    if (value.is_null() || !context.resolver) return;
    if (!value.is_string()) return context.Misfit(value, "a reference path");
    const std::string& path = value.get_ref<const std::string&>();
    GameObject* object = context.resolver->Find(path);
    if (!object) return context.Misfit("refers to " + path + ", which is not there");
    if constexpr (std::is_same_v<T, GameObject>) {
      member = object;
    } else {
      member = object->GetComponent<T>();
      if (!member) context.Misfit("refers to " + path + ", which has no " + TypeName<T>());
    }
  }
  static void Write(nlohmann::ordered_json& value, const Ref<T>& member) {
    const ReferenceWriter* writer = ReferenceWriter::Current();
    const GameObject* object = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      object = member.get();
    } else {
      object = member ? member->gameObject() : nullptr;
    }
    value = writer && object ? nlohmann::ordered_json(writer->PathOf(*object))
                             : nlohmann::ordered_json();
  }
};

// An asset, stored as its catalogue path and loaded through Resources. A path that loads
// nothing, or a value that is not a path, leaves the member as it was: a misfit, or a warning
// when the reader hears no misfits.
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const nlohmann::ordered_json& value, std::shared_ptr<T>& member,
                   FieldReadContext& context) {
    if (value.is_null()) return;
    if (!value.is_string()) {
      if (context.onMisfit) return context.Misfit(value, "an asset path");
      return Log::Warning(TypeName<T>() + " field holds JSON of type " + value.type_name() +
                          ", not an asset path");
    }
    const std::string& path = value.get_ref<const std::string&>();
    auto asset = Resources::Load<T>(path);
    if (!asset) {
      if (context.onMisfit)
        return context.Misfit("names " + path + ", which loads no " + TypeName<T>());
      return Log::Warning(TypeName<T>() + " " + path + " not found");
    }
    member = std::move(asset);
  }
  static void Write(nlohmann::ordered_json& value, const std::shared_ptr<T>& member) {
    value = member ? nlohmann::ordered_json(member->path()) : nlohmann::ordered_json();
  }
};

}  // namespace engine
