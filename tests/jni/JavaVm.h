#pragma once

#include <jni.h>

// The one JVM of the test process, started by main on the compiled Java stand-ins, with the
// JVM's own checks of JNI use switched on; the bridge's native methods are registered.
JavaVM* TestJavaVm();
