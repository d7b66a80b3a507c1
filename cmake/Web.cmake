# The WebAssembly build (the `web` preset, Emscripten's toolchain): the game alone, as
# build/web/index.html with index.js, index.wasm and the packed assets in index.data.
# ORO_WEB_DEPS is the prefix of the libraries built by tools/web/build-deps; ORO_HOST_ASSETS
# the generated assets of a desktop build (the catalogue and art tools run on the host).

set(ORO_WEB_DEPS "" CACHE PATH "Prefix of the web build's libraries (tools/web/build-deps)")
set(ORO_HOST_ASSETS "" CACHE PATH "Generated assets of a desktop build (build/dev/generated-assets)")
if(NOT IS_DIRECTORY "${ORO_WEB_DEPS}/lib" OR NOT IS_DIRECTORY "${ORO_HOST_ASSETS}/Configs")
  message(FATAL_ERROR "The web build needs ORO_WEB_DEPS and ORO_HOST_ASSETS: use scripts/web")
endif()

set(ORO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Emscripten's libc++ 13 has the coroutines under std::experimental (tools/web/include).
set(ORO_WEB_COMPAT_INCLUDE ${CMAKE_SOURCE_DIR}/tools/web/include)
# C++ exceptions are thrown and caught, as on the desktop (JSON errors among them).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
# The desktop's SDL2 opened at run time, its libbacktrace traces, its memory figures and its
# opener of addresses have web forms (web/ folders).
list(REMOVE_ITEM WEB_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/src/engine/platform/SdlLibrary.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/core/StackTrace.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/platform/MemoryInfo.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/platform/DesktopIntents.cpp)
# The JNI bridge is for the Android build.
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "/src/engine/platform/jni/")
file(GLOB_RECURSE WEB_FRAMEWORK_SOURCES CONFIGURE_DEPENDS src/framework/*.cpp)
list(REMOVE_ITEM WEB_FRAMEWORK_SOURCES ${CMAKE_SOURCE_DIR}/src/framework/CurlLibrary.cpp
  ${CMAKE_SOURCE_DIR}/src/framework/HttpTransfer.cpp)
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS
  src/flow/*.cpp src/world/*.cpp src/screens/*.cpp src/ui/*.cpp
  src/profile/*.cpp src/config/*.cpp src/services/*.cpp)
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp src/app/web/*.cpp)
# The page takes its options from its address, not a command line.
list(REMOVE_ITEM WEB_APP_SOURCES ${CMAKE_SOURCE_DIR}/src/app/main.cpp
  ${CMAKE_SOURCE_DIR}/src/app/LaunchOptions.cpp)

add_executable(oro_web ${WEB_ENGINE_SOURCES} ${WEB_FRAMEWORK_SOURCES} ${WEB_GAME_SOURCES}
  ${WEB_APP_SOURCES})
set_target_properties(oro_web PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_compile_options(oro_web PRIVATE ${ORO_WARNINGS})
target_include_directories(oro_web PRIVATE src)
target_include_directories(oro_web SYSTEM PRIVATE ${ORO_WEB_COMPAT_INCLUDE}
  ${ORO_WEB_DEPS}/include ${ORO_WEB_DEPS}/include/bullet ${ORO_WEB_DEPS}/include/SDL2)
include(cmake/BuildCommit.cmake)
target_compile_definitions(oro_web PRIVATE FMT_HEADER_ONLY PCRE2_STATIC
  PCRE2_CODE_UNIT_WIDTH=8 ORO_ASSETS_DIR="/assets" ORO_GENERATED_ASSETS_DIR="/generated-assets"
  ORO_VERSION="${PROJECT_VERSION}" ORO_COMMIT="${ORO_COMMIT}")
target_link_directories(oro_web PRIVATE ${ORO_WEB_DEPS}/lib)
target_link_libraries(oro_web PRIVATE SDL2 BulletDynamics BulletCollision LinearMath nettle
  pcre2-8 openal idbfs.js)

set(ORO_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(ORO_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
# The packed file system: assets/, the generated assets and the two fonts.
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*
  ${ORO_HOST_ASSETS}/*)
# --profiling-funcs keeps the functions' names, for readable stack traces in the log.
target_link_options(oro_web PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  --profiling-funcs -sINITIAL_MEMORY=64MB -sFETCH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 -sDISABLE_EXCEPTION_CATCHING=0
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall] -sFORCE_FILESYSTEM=1
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${ORO_HOST_ASSETS}@/generated-assets"
  "SHELL:--preload-file ${ORO_FONT_DIR}/DejaVuSans.ttf@/assets/Fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${ORO_FONT_DIR}/DejaVuSans-Bold.ttf@/assets/Fonts/DejaVuSans-Bold.ttf"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/tools/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/page.js")
set_property(TARGET oro_web APPEND PROPERTY LINK_DEPENDS ${WEB_ASSET_FILES}
  ${CMAKE_SOURCE_DIR}/tools/web/shell.html ${CMAKE_SOURCE_DIR}/tools/web/page.js)
