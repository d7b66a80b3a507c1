#pragma once

#include "world/ShapeGate.h"
#include "world/ShapeLesson.h"

// Remembers every obstacle kind of the built level as met, so that no lesson of the first
// levels stops the hero: the benchmarks time the run, not a hero waiting for a drag.
inline void MeetEveryLesson() {
  for (const ShapeGate* gate : ShapeGate::all()) ShapeLesson::RememberMet(gate->kind);
}
