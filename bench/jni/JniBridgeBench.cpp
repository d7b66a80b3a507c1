// The cost of one call through the JNI bridge once its class and method are looked up: the
// frame, the argument conversion, the call and the exception check. A JVM of its own on the
// build's compiled Java stand-ins (ORO_JAVA_CLASSES).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/platform/jni/JniBridge.h"

namespace {

// Set by JNI_CreateJavaVM in main and null until then, so nothing may build an Sdk before main has
// started the JVM.
JavaVM* vm = nullptr;

// The bridge and the two Java objects the benchmarks call into. The bridge is declared first
// because the constructor body uses it; members are destroyed in reverse order, so the objects go
// before it.
struct Sdk {
  std::shared_ptr<engine::JniBridge> java = std::make_shared<engine::JniBridge>(vm);
  engine::JavaObject analytics;
  engine::JavaObject remoteConfig;

  Sdk() {
    const engine::JavaObject entry = java->FindClass("com.orvel.nimbra.Nimbra");
    java->CallStaticVoid(entry, "initialize", {});
    analytics = java->GetStaticObjectField(entry, "analytics");
    remoteConfig = java->GetStaticObjectField(entry, "remoteConfig");
  }
};

// Built on the first call rather than at program start, when vm would still be null. Each
// benchmark calls this ahead of its loop, which keeps the set-up out of the timing.
Sdk& TheSdk() {
  static Sdk sdk;
  return sdk;
}

void BM_CallVoidWithTwoTexts(benchmark::State& state) {
  Sdk& sdk = TheSdk();
  // The arguments are made once, outside the loop, so building these strings is not part of the
  // measured call.
  const engine::JavaArguments arguments{std::string("market"), std::string("google")};
  for (auto _ : state) sdk.java->CallVoid(sdk.analytics, "setUserProperty", arguments);
}
BENCHMARK(BM_CallVoidWithTwoTexts);

void BM_CallVoidWithATextAndALong(benchmark::State& state) {
  Sdk& sdk = TheSdk();
  // The amount is spelled as a 64-bit integer to match a Java long; a bare 50 would be an int.
  const engine::JavaArguments arguments{std::string("gems"), std::int64_t{50}};
  for (auto _ : state) sdk.java->CallVoid(sdk.analytics, "earnResource", arguments);
}
BENCHMARK(BM_CallVoidWithATextAndALong);

void BM_CallStringRoundTrip(benchmark::State& state) {
  Sdk& sdk = TheSdk();
  const engine::JavaArguments arguments{std::string("level_gate"), std::string("0")};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sdk.java->CallString(sdk.remoteConfig, "getRemoteConfigValue", arguments));
  }
}
BENCHMARK(BM_CallStringRoundTrip);

// A remote payload's size of text, both ways.
void BM_CallStringOf4KiB(benchmark::State& state) {
  Sdk& sdk = TheSdk();
  // An ASCII letter takes one byte in UTF-8, so 4096 of them make 4 KiB.
  const engine::JavaArguments arguments{std::string("unknown"), std::string(4096, 'x')};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sdk.java->CallString(sdk.remoteConfig, "getRemoteConfigValue", arguments));
  }
}
BENCHMARK(BM_CallStringOf4KiB);

void BM_NewStringAndRelease(benchmark::State& state) {
  Sdk& sdk = TheSdk();
  // The loop never returns to Java, which would free local references by itself, so each string is
  // released at once; otherwise they would pile up with the iterations.
  for (auto _ : state) sdk.java->DeleteLocalRef(sdk.java->NewString("level_up"));
}
BENCHMARK(BM_NewStringAndRelease);

}  // namespace

int main(int argc, char** argv) {
  std::string classPath = std::string("-Djava.class.path=") + ORO_JAVA_CLASSES;
  // JavaVMOption holds plain char pointers, so classPath has to outlive the JVM's creation. -Xrs
  // reduces the JVM's own use of operating system signals.
  JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
  JavaVMInitArgs arguments{};
  arguments.version = JNI_VERSION_1_8;
  arguments.nOptions = static_cast<jint>(std::size(options));
  arguments.options = options;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
    std::fprintf(stderr, "oro_jni_bench: the JVM did not start\n");
    return 1;
  }
  // env belongs to this thread, which creating the JVM attached to it. The natives are registered
  // before the first benchmark builds its bridge.
  engine::JniBridge::RegisterNatives(env);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
