#include "screens/State_Main.h"

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT(State_Main);
