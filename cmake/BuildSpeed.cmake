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

# Batches of the libraries' files compiled as one (CMake's unity build): a clean build takes
# about a third less, a rebuild after one edit compiles the file's whole batch. CI turns it on
# (ORO_UNITY=ON scripts/test). GCC's -Wsubobject-linkage then mistakes the coroutine frames of
# a batch's later files for a header's.
option(ORO_UNITY "Compile the game's libraries in batches of files" OFF)
if(ORO_UNITY)
  set(ORO_UNITY_TARGETS oro_engine oro_framework oro_game oro_app)
  set_target_properties(${ORO_UNITY_TARGETS} PROPERTIES UNITY_BUILD ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    foreach(target ${ORO_UNITY_TARGETS})
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endforeach()
  endif()
endif()
