#pragma once

#include <map>
#include <type_traits>
#include <utility>

#include "Valtrane/Framework/Event/CallBack.h"
#include "Valtrane/Framework/Event/CallBackSignature.h"
#include "Valtrane/Framework/Event/EventCenterError.h"
#include "Valtrane/Framework/Event/EventSlot.h"
#include "Valtrane/Framework/Event/EventType.h"

// The process-wide switchboard of UI events; main thread only. Every event has listeners of
// one callback signature at a time; breaking that raises EventCenterError and changes nothing.
class EventCenter {
public:
    EventCenter() = delete;

    // Appends the callback's targets to the event's listeners; a target added twice is called
    // twice. Throws when the event has listeners of another signature.
    template <class... Args>
    static void AddEvent(UIEvent::EventType type, const CallBack<Args...>& callBack) {
        EventSlot& slot = Add(type, CallBack<Args...>::Signature());
        CallBack<Args...> combined = slot.Current<Args...>();
        combined += callBack;
        slot.Set(std::move(combined));
    }

    // Removes the last occurrence of the callback's targets; an event left without listeners
    // is forgotten. Nothing happens for an event never added. Throws when the event holds no
    // callback or one of another signature.
    template <class... Args>
    static void RemoveEvent(UIEvent::EventType type, const CallBack<Args...>& callBack) {
        EventSlot* slot = Remove(type, CallBack<Args...>::Signature());
        if (slot == nullptr) return;
        CallBack<Args...> remaining = slot->Current<Args...>();
        remaining -= callBack;
        slot->Set(std::move(remaining));
        Remove(type);
    }

    // Calls the listeners registered when the broadcast begins, in the order added. Nothing
    // happens for an event without listeners. The signature is that of the exact (decayed)
    // argument types: SendEvent(type, 1.5f) suits CallBack<float> only. Throws when it does
    // not match the listeners'; an exception from a listener ends the broadcast.
    template <class... Args>
    static void SendEvent(UIEvent::EventType type, const Args&... args) {
        using Listeners = CallBack<std::decay_t<Args>...>;
        if (const EventSlot* slot = Send(type, Listeners::Signature())) {
            slot->Current<std::decay_t<Args>...>()(args...);
        }
    }

    // Drops every listener; for fixtures that need a fresh center between cases.
    static void Clear();

private:
    // Registration check: the event's slot, made when missing.
    static EventSlot& Add(UIEvent::EventType type, const CallBackSignature& signature);
    // Removal check: the event's slot, or null when the event was never added.
    static EventSlot* Remove(UIEvent::EventType type, const CallBackSignature& signature);
    // Clean-up: forgets the event once its slot holds no callback.
    static void Remove(UIEvent::EventType type);
    // Broadcast check: the event's slot, or null when the event was never added.
    static const EventSlot* Send(UIEvent::EventType type, const CallBackSignature& signature);

    static std::map<UIEvent::EventType, EventSlot> EventDic;
};
