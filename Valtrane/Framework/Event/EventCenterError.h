#pragma once

#include <stdexcept>

// Raised by the EventCenter when listeners of one event would disagree on its signature, or an
// event is removed or sent in a way that does not fit what is registered for it.
class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
