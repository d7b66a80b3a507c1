#pragma once

#include "flow/GameState.h"

// The home screen, from which the next level starts.
class State_Main : public Brevon::GameState {};
