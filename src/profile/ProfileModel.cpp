/*
 * Overrides both JSON conversions with ProfileModel as the static type, so the members it adds are
 * included.
 */
#include "profile/ProfileModel.h"

namespace Oro {

nlohmann::ordered_json ProfileModel::ToJsonObject() const {
  nlohmann::ordered_json object;
  engine::FieldCodec<ProfileModel>::Write(object, *this);
  return object;
}

std::optional<std::string> ProfileModel::FromJsonObject(const nlohmann::ordered_json& object) {
  return ReadFields(object, *this);
}

}  // namespace Oro
