/*
 * Makes the mask component known to the registry by name.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(engine::Mask, "Mask");
