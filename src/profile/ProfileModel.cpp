/*
 * Converts the game's record with its own codec, so that a call through a base pointer also covers
 * the members added here.
 */
#include "profile/ProfileModel.h"

namespace Oro {

nlohmann::ordered_json ProfileModel::ToJsonObject() const {
  nlohmann::ordered_json object;
  engine::FieldCodec<ProfileModel>::Write(object, *this);
  return object;
}

void ProfileModel::FromJsonObject(const nlohmann::ordered_json& object) {
  engine::FieldReadContext context;
  engine::FieldCodec<ProfileModel>::Read(object, *this, context);
}

}  // namespace Oro
