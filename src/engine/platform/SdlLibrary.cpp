// SDL2, opened when the first window opens: the functions of its API the window uses are
// defined here and forward to the shared library, loaded then. Headless runs never load SDL
// and the fifty libraries of windowing and sound it needs.
#include <SDL2/SDL.h>

#include "engine/platform/SharedLibrary.h"

namespace {

// The ABI version the headers describe.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// Holds one pointer per forwarded function, its type taken from the SDL header so that a call
// through it is checked against the real signature. A further function needs a field here, a Bind
// line in Open and a forwarder below.
struct SdlLibrary {
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_GetError) getError = nullptr;
  decltype(&SDL_GetCurrentVideoDriver) getCurrentVideoDriver = nullptr;
  decltype(&SDL_CreateWindow) createWindow = nullptr;
  decltype(&SDL_DestroyWindow) destroyWindow = nullptr;
  decltype(&SDL_GetWindowSize) getWindowSize = nullptr;
  decltype(&SDL_GetWindowDisplayIndex) getWindowDisplayIndex = nullptr;
  decltype(&SDL_GetCurrentDisplayMode) getCurrentDisplayMode = nullptr;
  decltype(&SDL_GetDisplayDPI) getDisplayDpi = nullptr;
  decltype(&SDL_GetDisplayUsableBounds) getDisplayUsableBounds = nullptr;
  decltype(&SDL_GL_SetAttribute) glSetAttribute = nullptr;
  decltype(&SDL_GL_CreateContext) glCreateContext = nullptr;
  decltype(&SDL_GL_DeleteContext) glDeleteContext = nullptr;
  decltype(&SDL_GL_GetDrawableSize) glGetDrawableSize = nullptr;
  decltype(&SDL_GL_SetSwapInterval) glSetSwapInterval = nullptr;
  decltype(&SDL_GL_SwapWindow) glSwapWindow = nullptr;
  decltype(&SDL_PollEvent) pollEvent = nullptr;
  decltype(&SDL_PumpEvents) pumpEvents = nullptr;
  decltype(&SDL_PeepEvents) peepEvents = nullptr;
  // True only when every function was found; the forwarders test this one flag instead of their
  // own pointer.
  bool loaded = false;
  std::string error;

  static SdlLibrary Open() {
    // The pointers bound from this local object are used long after it is gone, so they depend on
    // the library staying mapped.
    engine::SharedLibrary library(kLibrary, "SDL2 could not be loaded; no window opens");
    SdlLibrary sdl;
    // Chosen before binding: if the library opened, the only failure left is a missing function.
    // The text stays set after a success too, but is read only when loading failed.
    sdl.error = library.loaded() ? "SDL2 lacks a function the window needs" : library.error();
    // The chain stops at the first function that is missing, leaving the later pointers null. The
    // symbol names are plain strings that the compiler cannot match to the fields, so each pair
    // must be kept in step by hand.
    sdl.loaded = library.loaded() && library.Bind(sdl.initSubSystem, "SDL_InitSubSystem") &&
                 library.Bind(sdl.quitSubSystem, "SDL_QuitSubSystem") &&
                 library.Bind(sdl.getError, "SDL_GetError") &&
                 library.Bind(sdl.getCurrentVideoDriver, "SDL_GetCurrentVideoDriver") &&
                 library.Bind(sdl.createWindow, "SDL_CreateWindow") &&
                 library.Bind(sdl.destroyWindow, "SDL_DestroyWindow") &&
                 library.Bind(sdl.getWindowSize, "SDL_GetWindowSize") &&
                 library.Bind(sdl.getWindowDisplayIndex, "SDL_GetWindowDisplayIndex") &&
                 library.Bind(sdl.getCurrentDisplayMode, "SDL_GetCurrentDisplayMode") &&
                 library.Bind(sdl.getDisplayDpi, "SDL_GetDisplayDPI") &&
                 library.Bind(sdl.getDisplayUsableBounds, "SDL_GetDisplayUsableBounds") &&
                 library.Bind(sdl.glSetAttribute, "SDL_GL_SetAttribute") &&
                 library.Bind(sdl.glCreateContext, "SDL_GL_CreateContext") &&
                 library.Bind(sdl.glDeleteContext, "SDL_GL_DeleteContext") &&
                 library.Bind(sdl.glGetDrawableSize, "SDL_GL_GetDrawableSize") &&
                 library.Bind(sdl.glSetSwapInterval, "SDL_GL_SetSwapInterval") &&
                 library.Bind(sdl.glSwapWindow, "SDL_GL_SwapWindow") &&
                 library.Bind(sdl.pollEvent, "SDL_PollEvent") &&
                 library.Bind(sdl.pumpEvents, "SDL_PumpEvents") &&
                 library.Bind(sdl.peepEvents, "SDL_PeepEvents");
    return sdl;
  }
};

// Loaded on first use, for the rest of the process.
const SdlLibrary& Sdl() {
  // The static is initialized once even if several threads arrive together. A failure is kept as
  // well, so installing the library while the process runs has no effect until a restart.
  static const SdlLibrary sdl = SdlLibrary::Open();
  return sdl;
}

}  // namespace

extern "C" {

// Like the other forwarders, this has SDL's own name and C linkage, so callers written against the
// header link to it unchanged. Whichever forwarder is called first triggers the loading. Without
// the library it returns -1, SDL's usual sign of failure, which sends callers to SDL_GetError.
int SDL_InitSubSystem(Uint32 flags) {
  return Sdl().loaded ? Sdl().initSubSystem(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags) {
  if (Sdl().loaded) Sdl().quitSubSystem(flags);
}

const char* SDL_GetError() {
  // The fallback text belongs to the static table, so the returned pointer stays valid like one
  // from SDL.
  return Sdl().loaded ? Sdl().getError() : Sdl().error.c_str();
}

const char* SDL_GetCurrentVideoDriver() {
  return Sdl().loaded ? Sdl().getCurrentVideoDriver() : nullptr;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  // Null is SDL's own failure result, so a missing library looks to the caller like a window that
  // could not be created.
  return Sdl().loaded ? Sdl().createWindow(title, x, y, w, h, flags) : nullptr;
}

void SDL_DestroyWindow(SDL_Window* window) {
  // Without the library no window was ever created, so there is nothing to destroy.
  if (Sdl().loaded) Sdl().destroyWindow(window);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  // The sizes are left untouched when SDL is not loaded; callers should rely on them only with a
  // window that was really created.
  if (Sdl().loaded) Sdl().getWindowSize(window, w, h);
}

int SDL_GetWindowDisplayIndex(SDL_Window* window) {
  return Sdl().loaded ? Sdl().getWindowDisplayIndex(window) : -1;
}

int SDL_GetCurrentDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
  return Sdl().loaded ? Sdl().getCurrentDisplayMode(displayIndex, mode) : -1;
}

int SDL_GetDisplayDPI(int displayIndex, float* ddpi, float* hdpi, float* vdpi) {
  return Sdl().loaded ? Sdl().getDisplayDpi(displayIndex, ddpi, hdpi, vdpi) : -1;
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
  return Sdl().loaded ? Sdl().getDisplayUsableBounds(displayIndex, rect) : -1;
}

int SDL_GL_SetAttribute(SDL_GLattr attribute, int value) {
  return Sdl().loaded ? Sdl().glSetAttribute(attribute, value) : -1;
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  // Null again stands for failure, as no context can exist without the library.
  return Sdl().loaded ? Sdl().glCreateContext(window) : nullptr;
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
  if (Sdl().loaded) Sdl().glDeleteContext(context);
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
  if (Sdl().loaded) Sdl().glGetDrawableSize(window, w, h);
}

int SDL_GL_SetSwapInterval(int interval) {
  return Sdl().loaded ? Sdl().glSetSwapInterval(interval) : -1;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  if (Sdl().loaded) Sdl().glSwapWindow(window);
}

int SDL_PollEvent(SDL_Event* event) {
  // Zero means that no event is pending, so a loop that polls until the queue is empty ends at
  // once.
  return Sdl().loaded ? Sdl().pollEvent(event) : 0;
}

void SDL_PumpEvents() {
  if (Sdl().loaded) Sdl().pumpEvents();
}

int SDL_PeepEvents(SDL_Event* events, int count, SDL_eventaction action, Uint32 minType,
                   Uint32 maxType) {
  // Here zero would be a valid count of events, so a missing library is reported as -1, the error
  // value.
  return Sdl().loaded ? Sdl().peepEvents(events, count, action, minType, maxType) : -1;
}

}  // extern "C"
