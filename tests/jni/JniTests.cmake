# The JNI bridge against a real JVM: the Java side of the bridge (src/engine/platform/jni/java)
# and small stand-ins of the SDK's and Android's classes with the same signatures
# (tests/jni/java), compiled by javac; oro_jni_tests starts a JVM on them through the
# invocation API and runs the adapters' real calls. One JVM per process, so a test executable
# of its own.
file(GLOB_RECURSE ORO_JAVA_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/platform/jni/java/*.java ${CMAKE_SOURCE_DIR}/tests/jni/java/*.java)
set(ORO_JAVA_CLASSES ${CMAKE_BINARY_DIR}/jni-classes)
set(ORO_JAVA_STAMP ${CMAKE_BINARY_DIR}/jni-classes.stamp)
add_custom_command(OUTPUT ${ORO_JAVA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORO_JAVA_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror -d ${ORO_JAVA_CLASSES}
    ${ORO_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORO_JAVA_STAMP}
  DEPENDS ${ORO_JAVA_SOURCES}
  COMMENT "Compiling the Java side and the Java stand-ins"
  VERBATIM)
add_custom_target(oro_java_classes DEPENDS ${ORO_JAVA_STAMP})

file(GLOB ORO_JNI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/*.cpp)
add_executable(oro_jni_tests ${ORO_JNI_TEST_SOURCES})
target_include_directories(oro_jni_tests PRIVATE tests)
target_compile_options(oro_jni_tests PRIVATE ${ORO_WARNINGS})
target_compile_definitions(oro_jni_tests PRIVATE ORO_JAVA_CLASSES="${ORO_JAVA_CLASSES}")
target_link_libraries(oro_jni_tests PRIVATE oro_app oro_game oro_framework oro_engine
  ${JAVA_JVM_LIBRARY} GTest::gtest)
add_dependencies(oro_jni_tests oro_java_classes oro_catalogues)
# The JVM keeps its own allocations to the end and handles its own SIGSEGV (null checks).
add_test(NAME jni.bridge COMMAND oro_jni_tests --gtest_brief=1)
set_tests_properties(jni.bridge PROPERTIES ENVIRONMENT
  "ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0:handle_segv=0")

# The bridge's cost per call (bench/jni), on the same classes: `build/release/oro_jni_bench`.
add_executable(oro_jni_bench ${CMAKE_SOURCE_DIR}/bench/jni/JniBridgeBench.cpp)
target_compile_options(oro_jni_bench PRIVATE ${ORO_WARNINGS})
target_compile_definitions(oro_jni_bench PRIVATE ORO_JAVA_CLASSES="${ORO_JAVA_CLASSES}")
target_link_libraries(oro_jni_bench PRIVATE oro_engine ${JAVA_JVM_LIBRARY} benchmark::benchmark)
add_dependencies(oro_jni_bench oro_java_classes)
