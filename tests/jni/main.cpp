/*
 * Starts the JVM, registers the bridge's native methods in it and then runs the tests. If either
 * step fails, the process ends with 1 before a test runs. TestJavaVm returns null until main has
 * created the JVM.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "JavaVm.h"
#include "engine/platform/jni/JniBridge.h"

namespace {

JavaVM* vm = nullptr;

}  // namespace

JavaVM* TestJavaVm() {
  return vm;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string classPath = std::string("-Djava.class.path=") + ORO_JAVA_CLASSES;
  JavaVMOption options[] = {{classPath.data(), nullptr},
                            {const_cast<char*>("-Xcheck:jni"), nullptr},
                            {const_cast<char*>("-Xrs"), nullptr}};
  JavaVMInitArgs arguments{};
  arguments.version = JNI_VERSION_1_8;
  arguments.nOptions = static_cast<jint>(std::size(options));
  arguments.options = options;
  // An option the JVM does not know makes the start fail instead of being dropped silently.
  arguments.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
    std::fprintf(stderr, "oro_jni_tests: the JVM did not start\n");
    return 1;
  }
  if (!engine::JniBridge::RegisterNatives(env)) {
    std::fprintf(stderr, "oro_jni_tests: the native methods did not register\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
