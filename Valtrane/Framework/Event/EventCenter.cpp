/*
 * Holds the event table and the checks the header's templates run before they touch a slot. A
 * check compares the caller's signature with the slot's and throws before any listener changes.
 * Removal takes two calls: the check first, then the clean-up once the remaining callback is set.
 */
#include "Valtrane/Framework/Event/EventCenter.h"

#include <initializer_list>
#include <string>
#include <string_view>

using UIEvent::EventType;

std::map<EventType, EventSlot> EventCenter::EventDic;

namespace {

// Replaces {0}, {1}, ... in the pattern with the values of that position; values the pattern
// does not mention are left out.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text(pattern);
    std::size_t position = 0;
    for (std::string_view value : values) {
        const std::string marker = "{" + std::to_string(position++) + "}";
        // Only the first occurrence of each marker is replaced.
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) text.replace(at, marker.size(), value);
    }
    return text;
}

// The event's name always fills {0}; first and second fill {1} and {2}.
EventCenterError Failure(std::string_view pattern, EventType type, std::string_view first = {},
                         std::string_view second = {}) {
    return EventCenterError(Format(pattern, {UIEvent::EventTypeName(type), first, second}));
}

}  // namespace

void EventCenter::Clear() {
    EventDic.clear();
}

EventSlot& EventCenter::Add(EventType type, const CallBackSignature& signature) {
    // A missing event gets an empty slot here, which passes the check below. With CallBack<int>
    // listeners present, adding a CallBack<float> throws.
    EventSlot& slot = EventDic[type];
    if (slot.HasCallBack() && !slot.HasCallBackOf(signature)) {
        throw Failure("尝试为事件{0}添加不同类型的委托，要添加的类型{1}和类型{2}不一致，添加失败",
                      type, signature.name, slot.SignatureName());
    }
    return slot;
}

EventSlot* EventCenter::Remove(EventType type, const CallBackSignature& signature) {
    const auto found = EventDic.find(type);
    if (found == EventDic.end()) return nullptr;
    EventSlot& slot = found->second;
    if (!slot.HasCallBack()) throw Failure("移除监听错误，事件{0}没有对应的委托", type);
    if (!slot.HasCallBackOf(signature)) {
        throw Failure(
            "移除监听错误，尝试为事件{0}移除不同类型的委托，当前委托为：{1},移除的类型为{2}", type,
            slot.SignatureName(), signature.name);
    }
    return &slot;
}

void EventCenter::Remove(EventType type) {
    const auto found = EventDic.find(type);
    // Erasing ends the life of the slot that the checking overload returned, so this must come
    // last.
    if (found != EventDic.end() && !found->second.HasCallBack()) EventDic.erase(found);
}

const EventSlot* EventCenter::Send(EventType type, const CallBackSignature& signature) {
    const auto found = EventDic.find(type);
    if (found == EventDic.end()) return nullptr;
    if (!found->second.HasCallBackOf(signature)) {
        throw Failure("广播失败，尝试为事件{0}进行广播", type);
    }
    // SendEvent calls a copy of the slot's callback, so a listener may remove its own event during
    // the broadcast.
    return &found->second;
}
