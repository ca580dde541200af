#include "engine/platform/JavaBridge.h"

#include <map>
#include <utility>

#include "engine/platform/Log.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <jni.h>
#endif

namespace engine {
namespace {

struct Desktop {
    std::vector<JavaCall> calls;
    std::map<std::pair<std::string, std::string>, JavaBridge::StandIn> standIns;
};

Desktop& TheDesktop() {
    static Desktop* desktop = new Desktop;  // process-wide: the stand-ins of the host
    return *desktop;
}

#ifdef __ANDROID__
// "com.example.Tool" is "com/example/Tool" to JNI; the signature takes one int per argument.
void CallThroughJni(const std::string& className, const std::string& method,
                    const std::vector<std::int32_t>& arguments) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return Log::Error("no Java environment for " + className + "." + method);
    std::string path = className;
    for (char& c : path)
        if (c == '.') c = '/';
    // FindClass from a native thread only sees system classes: go through the activity's loader.
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getLoader =
        env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = env->NewStringUTF(className.c_str());
    auto target = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    std::string signature = "(" + std::string(arguments.size(), 'I') + ")V";
    jmethodID id =
        target ? env->GetStaticMethodID(target, method.c_str(), signature.c_str()) : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (id) {
        std::vector<jvalue> values(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) values[i].i = arguments[i];
        env->CallStaticVoidMethodA(target, id, values.data());
        if (env->ExceptionCheck()) env->ExceptionClear();
    } else {
        Log::Error("no Java method " + className + "." + method);
    }
    env->DeleteLocalRef(name);
    if (target) env->DeleteLocalRef(target);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
}
#endif

std::string Describe(const JavaCall& call) {
    std::string text = call.className + "." + call.method + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        text += (i ? ", " : "") + std::to_string(call.arguments[i]);
    return text + ")";
}

}  // namespace

void JavaClass::CallStatic(const std::string& method, std::vector<std::int32_t> arguments) const {
#ifdef __ANDROID__
    CallThroughJni(className_, method, arguments);
#else
    Desktop& desktop = TheDesktop();
    JavaCall call{className_, method, std::move(arguments)};
    Log::Info("java call " + Describe(call));
    if (auto it = desktop.standIns.find({className_, method}); it != desktop.standIns.end())
        it->second(call.arguments);
    if (desktop.calls.size() == JavaBridge::kRecordedCallsKept)
        desktop.calls.erase(desktop.calls.begin());
    desktop.calls.push_back(std::move(call));
#endif
}

void JavaBridge::SetDesktopStandIn(const std::string& className, const std::string& method,
                                   StandIn standIn) {
    TheDesktop().standIns[{className, method}] = std::move(standIn);
}

const std::vector<JavaCall>& JavaBridge::RecordedCalls() {
    return TheDesktop().calls;
}

void JavaBridge::ClearRecordedCalls() {
    TheDesktop().calls.clear();
}

}  // namespace engine
