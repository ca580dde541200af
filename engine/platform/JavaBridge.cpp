#include "engine/platform/JavaBridge.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "engine/platform/Log.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <jni.h>
#endif

namespace engine {
namespace {

// Room kept for each recorded call's arguments: the game's calls take one at most, longer
// lists take what they need.
constexpr std::size_t kArgumentsRoom = 4;

struct Desktop {
    // Every name a call or a stand-in used, kept for the run: records and stand-ins point at
    // them.
    std::set<std::string, std::less<>> names;
    // The latest calls, a ring whose records keep their room.
    std::array<JavaCall, JavaBridge::kRecordedCallsKept> calls;
    std::size_t callCount = 0;
    std::size_t nextCall = 0;
    std::map<std::pair<std::string_view, std::string_view>, JavaBridge::StandIn> standIns;

    Desktop() {
        for (JavaCall& call : calls) call.arguments.reserve(kArgumentsRoom);
    }

    // Returns a view of the stored copy, which stays valid as names are added because the nodes of
    // a set never move. The transparent comparison lets find take a view, so only a name seen for
    // the first time allocates.
    std::string_view Name(std::string_view name) {
        auto it = names.find(name);
        if (it == names.end()) it = names.emplace(name).first;
        return *it;
    }

    JavaCall& Record(std::string_view className, std::string_view method,
                     std::initializer_list<std::int32_t> arguments) {
        JavaCall& call = calls[nextCall];
        call.className = Name(className);
        call.method = Name(method);
        call.arguments.assign(arguments);
        // Once the ring is full, nextCall points at the oldest record, which the next call
        // overwrites; callCount then stays at 256.
        nextCall = (nextCall + 1) % calls.size();
        callCount = std::min(callCount + 1, calls.size());
        return call;
    }
};

Desktop& TheDesktop() {
    // Allocated once and never deleted, so the name views stay good even for calls made while
    // static objects are destroyed at exit.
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
    // Two arguments give "(II)V", none gives "()V".
    std::string signature = "(" + std::string(arguments.size(), 'I') + ")V";
    jmethodID id =
        target ? env->GetStaticMethodID(target, method.c_str(), signature.c_str()) : nullptr;
    // A failed lookup leaves a Java exception pending, and JNI permits few calls until it is
    // cleared.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (id) {
        std::vector<jvalue> values(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) values[i].i = arguments[i];
        env->CallStaticVoidMethodA(target, id, values.data());
        // An exception thrown by the Java method is dropped here, so that it does not stay pending
        // into later JNI calls.
        if (env->ExceptionCheck()) env->ExceptionClear();
    } else {
        Log::Error("no Java method " + className + "." + method);
    }
    // Local references last until a native thread returns to Java, so in a long-running loop they
    // would pile up with each call.
    env->DeleteLocalRef(name);
    if (target) env->DeleteLocalRef(target);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
}
#endif

// The log line of a call, put together in the log's line buffer.
std::string_view Described(const JavaCall& call) {
    std::string& line = Log::LineBuffer();
    line.assign("java call ").append(call.className).append(".").append(call.method).append("(");
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        if (i > 0) line += ", ";
        Log::AppendPart(line, call.arguments[i]);
    }
    line += ')';
    return line;
}

}  // namespace

void JavaClass::CallStatic(std::string_view method,
                           std::initializer_list<std::int32_t> arguments) const {
#ifdef __ANDROID__
    CallThroughJni(className_, std::string(method), std::vector<std::int32_t>(arguments));
#else
    Desktop& desktop = TheDesktop();
    const JavaCall& call = desktop.Record(className_, method, arguments);
    Log::Info(Described(call));
    if (auto it = desktop.standIns.find({call.className, call.method});
        it != desktop.standIns.end())
        it->second(call.arguments);
#endif
}

void JavaBridge::SetDesktopStandIn(const std::string& className, const std::string& method,
                                   StandIn standIn) {
    Desktop& desktop = TheDesktop();
    desktop.standIns[{desktop.Name(className), desktop.Name(method)}] = std::move(standIn);
}

std::vector<JavaCall> JavaBridge::RecordedCalls() {
    const Desktop& desktop = TheDesktop();
    const std::size_t kept = desktop.calls.size();
    std::vector<JavaCall> calls;
    calls.reserve(desktop.callCount);
    // Starts at the oldest record: after 3 calls nextCall is 3 and i runs from 253 to 255, giving
    // slots 0, 1 and 2. With a full ring it starts at nextCall itself.
    for (std::size_t i = kept - desktop.callCount; i < kept; ++i)
        calls.push_back(desktop.calls[(desktop.nextCall + i) % kept]);
    return calls;
}

void JavaBridge::ClearRecordedCalls() {
    Desktop& desktop = TheDesktop();
    desktop.callCount = 0;
    desktop.nextCall = 0;
}

}  // namespace engine
