/*
 * Checks that dereferencing a Ref that is empty, or whose object was destroyed, aborts with a
 * message giving the file and line.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Check.h"
#include "engine/core/Ref.h"

using engine::GameObject;
using engine::Ref;

namespace {

using RefDeathTest = EngineTest;

TEST_F(RefDeathTest, DereferencingAnEmptyOrDestroyedRefAbortsWithWhereItHappened) {
  if (!engine::kFailedCheckAborts) GTEST_SKIP() << "release builds log a failed check and go on";
  const Ref<GameObject> empty;
  const Ref<GameObject> gone = GameObject::Create("gone");
  engine::DestroyImmediate(gone.get());
  const char* report =
      "Ref<GameObject> dereferenced while empty or destroyed \\(.*Ref\\.h:[0-9]+\\)";
  // A death test runs its statement in a child process, so the second check still runs after the
  // first abort.
  EXPECT_DEATH(empty->name(), report);
  EXPECT_DEATH((*gone).name(), report);
}

}  // namespace
