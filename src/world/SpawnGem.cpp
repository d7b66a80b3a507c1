/*
 * Raises the result's gem total by one and asks the factory for a gem, passing its own transform.
 */
#include "world/SpawnGem.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "world/Factory.h"

REGISTER_COMPONENT_AS(SpawnGem, "SpawnGem");

void SpawnGem::Start() {
  ++Oro::PlayInfo::result().totalGems;
  Oro::Factory::Gems::Create(*transform());
}
