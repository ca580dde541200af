#pragma once

#include <functional>
#include <utility>

// Calls a callback only when there is one: a std::function, a function pointer, or a
// framework CallBack (anything that is empty by Empty() or by converting to false). A value
// the callback returns is dropped.
class ExtFunction {
public:
    template <class Callback, class... Args>
    static void ToInvoke(const Callback& callback, Args&&... args) {
        if (IsPresent(callback))
            static_cast<void>(std::invoke(callback, std::forward<Args>(args)...));
    }

private:
    template <class Callback>
    static bool IsPresent(const Callback& callback) {
        if constexpr (requires { callback.Empty(); })
            return !callback.Empty();
        else
            return static_cast<bool>(callback);
    }
};
