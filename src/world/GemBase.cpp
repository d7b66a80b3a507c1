/*
 * Counting in Awake includes gems that are never grabbed.
 */
#include "world/GemBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"

REGISTER_COMPONENT_AS(GemBase, "GemBase");

void GemBase::Awake() {
  ++Oro::PlayInfo::stats().availableGems;
}
