# Compile-time settings that change no generated code.

# Precompiled headers: the standard library and glm parts that nearly every file includes.
# nlohmann/json and fmt stay out: only half the files use them, and loading them costs the
# other half more than it saves. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them,
# which shows a missing #include that the precompiled header hides.
# Debug builds only: in optimised ones GCC 12 then reports its known std::string
# -Warray-bounds false positives, which the system headers otherwise keep quiet.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(ORO_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <string> <string_view> <unordered_map> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

  # One header for the engine, the framework, the game, the executable's parts and the
  # benchmarks: their flags match (GCC rejects a mismatched one, and -Winvalid-pch with -Werror
  # makes that an error).
  target_precompile_headers(oro_engine PRIVATE ${ORO_PRECOMPILED_HEADERS})
  target_precompile_headers(oro_framework REUSE_FROM oro_engine)
  target_precompile_headers(oro_game REUSE_FROM oro_engine)
  target_precompile_headers(oro_app REUSE_FROM oro_engine)
  target_precompile_headers(oro REUSE_FROM oro_engine)
  target_precompile_headers(oro_bench REUSE_FROM oro_engine)
  # The tests add GoogleTest, which every test file includes.
  target_precompile_headers(oro_tests PRIVATE ${ORO_PRECOMPILED_HEADERS} <gtest/gtest.h>)
endif()

# GCC collects its garbage from 128 MB of heap on; the large test files pass that many times.
# From 512 MB on they compile about 13% faster, for about 100 MB more memory per job.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(target oro_engine oro_framework oro_game oro_app oro oro_tests oro_bench)
    target_compile_options(${target} PRIVATE --param=ggc-min-heapsize=524288)
  endforeach()
endif()
