#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A static call made on a Java class, as the desktop records it. The names are kept by the
// bridge for the whole run.
struct JavaCall {
    std::string_view className;
    std::string_view method;
    std::vector<std::int32_t> arguments;
};

// A Java class reached by name for static calls ("com.example.Tool"). On Android the calls go
// through JNI to the app's class; elsewhere each call is recorded, logged at information level
// and handed to a desktop stand-in when one is registered. Calls never fail loudly: a missing
// class or method on Android is one error line. Main thread only.
class JavaClass {
public:
    JavaClass() = default;
    explicit JavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& Name() const { return className_; }
    bool IsSet() const { return !className_.empty(); }

    // Methods returning void, taking nothing or 32-bit integers. On the desktop a call takes no
    // allocation once a call of its names has been made.
    void CallStatic(std::string_view method,
                    std::initializer_list<std::int32_t> arguments = {}) const;

private:
    std::string className_;
};

class JavaBridge {
public:
    using StandIn = std::function<void(const std::vector<std::int32_t>& arguments)>;

    // What a desktop run does instead of a Java method.
    static void SetDesktopStandIn(const std::string& className, const std::string& method,
                                  StandIn standIn);
    // The desktop keeps only the latest calls: a long session vibrates on every merge.
    static constexpr std::size_t kRecordedCallsKept = 256;

    // The latest calls recorded on the desktop, oldest first.
    static std::vector<JavaCall> RecordedCalls();
    static void ClearRecordedCalls();
};

}  // namespace engine
