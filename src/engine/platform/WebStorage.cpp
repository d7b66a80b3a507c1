#include "engine/platform/WebStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// Module.oroPersist is the page's (tools/web/page.js).
EM_JS(void, OroPersistData, (), { Module.oroPersist(); });
#endif

namespace engine {

void WebStorage::Persist() {
#ifdef __EMSCRIPTEN__
  OroPersistData();
#endif
}

}  // namespace engine
