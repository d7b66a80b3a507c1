# ORO_COMMIT: the commit a recording names as its build's (as configured).
execute_process(COMMAND git rev-parse --short=12 HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE ORO_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT ORO_COMMIT)
  set(ORO_COMMIT unknown)
endif()
