#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

// Tells the signatures of callbacks apart and names them for messages.
struct CallBackSignature {
    const std::type_info* type;  // of the CallBack instantiation
    std::string_view name;       // "CallBack", "CallBack<int>", "CallBack<int, Vec3>"

    // "CallBack" followed by the argument names in angle brackets, if there are any.
    static std::string NameFor(std::initializer_list<std::string_view> argumentNames);
};
