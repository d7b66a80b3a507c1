#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

REGISTER_COMPONENT_AS(engine::Canvas, "Canvas");
