#pragma once

#include <stdexcept>
#include <string>

// A JSON file that could not be read into a record: not JSON, or JSON of another shape.
class JsonDecodeError : public std::runtime_error {
public:
    JsonDecodeError(const std::string& path, const std::string& why)
        : std::runtime_error(path + ": " + why) {}
};
