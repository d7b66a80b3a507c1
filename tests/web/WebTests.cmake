# The web build (scripts/web --build-only, in build/web) in headless Chromium: web.* run
# tests/web/web_test.py with Debian's Python, which has the DevTools protocol's python3-websocket.
# Without the web build or the browser they are skipped. One browser at a time: each draws
# with a software renderer.
find_program(ORO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(ORO_WEB_BUILD ${CMAKE_SOURCE_DIR}/build/web)
function(add_web_test name)
  add_test(NAME web.${name} COMMAND ${ORO_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/web/web_test.py
    --web ${ORO_WEB_BUILD} --case ${name} --screenshots ${CMAKE_BINARY_DIR}/web-screenshots ${ARGN})
  set_tests_properties(web.${name} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK browser
    TIMEOUT 600 ENVIRONMENT "ALSOFT_DRIVERS=null")
endfunction()
add_web_test(home)
add_web_test(play)
add_web_test(mouse)
# The page's bot against the native one: the same lines from the same seed.
add_web_test(autoplay --oro $<TARGET_FILE:oro>)
add_web_test(lifecycle)
add_web_test(quit)
add_web_test(corrupt_save)
add_web_test(remote_config)
add_web_test(bad_input)
