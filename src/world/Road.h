#pragma once

#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A road piece: joins the end of the path when it becomes active and leaves it when it stops
// being active.
class Road : public engine::Component {
 public:
  // The piece's waypoints in running order; the last one is where the next piece starts.
  std::vector<engine::Ref<engine::Transform>> chain;

  // The waypoints of all active pieces, in the order the pieces became active.
  static std::vector<engine::Ref<engine::Transform>>& path() { return state().path; }

  template <class F>
  void Fields(F& f) {
    f("chain", chain);
  }

  // The last waypoint of chain, or null.
  engine::Transform* End() const;
  // The path's length from waypoint startIndex to the last one; 0 at or past the last index.
  static float GetDistance(int startIndex);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State : engine::AppModule {
    std::vector<engine::Ref<engine::Transform>> path;
  };
  static State& state();

  void JoinPath();
};
