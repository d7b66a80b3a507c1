// glibc's raw stack frames, which a page has not: no frames (the log's severe lines get the
// browser's trace through engine::StackTrace).
#pragma once

#include <cstdlib>

inline int backtrace(void** /*frames*/, int /*size*/) {
  return 0;
}

inline char** backtrace_symbols(void* const* /*frames*/, int /*count*/) {
  return nullptr;
}
