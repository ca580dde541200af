#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "Valtrane/Framework/Event/CallBack.h"
#include "Valtrane/Framework/Event/CallBackSignature.h"

// What the EventCenter has for one event: the callback of its listeners, or none. The
// signature is erased so that events of every signature share one table.
class EventSlot {
public:
    bool HasCallBack() const { return callBack_.has_value(); }
    bool HasCallBackOf(const CallBackSignature& signature) const {
        return callBack_.type() == *signature.type;
    }
    // The signature of the callback set; empty when none is.
    std::string_view SignatureName() const { return signatureName_; }

    // A copy of the callback held, or an empty one when the slot has none of these arguments.
    template <class... Args>
    CallBack<Args...> Current() const {
        const auto* held = std::any_cast<CallBack<Args...>>(&callBack_);
        return held ? *held : CallBack<Args...>();
    }

    // Setting an empty callback sets none.
    template <class... Args>
    void Set(CallBack<Args...> callBack) {
        if (callBack.Empty()) {
            callBack_.reset();
            signatureName_ = {};
            return;
        }
        signatureName_ = CallBack<Args...>::Signature().name;
        callBack_ = std::move(callBack);
    }

private:
    std::any callBack_;
    std::string_view signatureName_;
};
