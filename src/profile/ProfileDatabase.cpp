#include "profile/ProfileDatabase.h"

namespace Infrastructure {

nlohmann::ordered_json ProfileDatabase::ToJsonObject() const {
  nlohmann::ordered_json object;
  engine::FieldCodec<ProfileDatabase>::Write(object, *this);
  return object;
}

void ProfileDatabase::FromJsonObject(const nlohmann::ordered_json& object) {
  engine::FieldReadContext context;
  engine::FieldCodec<ProfileDatabase>::Read(object, *this, context);
}

}  // namespace Infrastructure
