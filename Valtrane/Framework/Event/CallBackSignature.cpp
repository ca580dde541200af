/*
 * Builds the readable signature name.
 */
#include "Valtrane/Framework/Event/CallBackSignature.h"

std::string CallBackSignature::NameFor(std::initializer_list<std::string_view> argumentNames) {
    std::string name = "CallBack";
    const char* separator = "<";
    for (std::string_view argument : argumentNames) {
        name.append(separator).append(argument);
        separator = ", ";
    }
    // Without arguments the loop never opened a bracket, so none is closed.
    if (argumentNames.size() > 0) name += '>';
    return name;
}
