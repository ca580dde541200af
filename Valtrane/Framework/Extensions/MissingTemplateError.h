#pragma once

#include <stdexcept>
#include <string>

// A scene-object template that was asked for by path and is not in the resource store.
class MissingTemplateError : public std::runtime_error {
public:
    explicit MissingTemplateError(const std::string& path)
        : std::runtime_error("no template at " + path) {}
};
