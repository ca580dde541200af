#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/resources/AssetKind.h"
#include "engine/resources/Template.h"

namespace engine {

// Whatever an untyped load found at a path: text, or an asset of a kind.
class Asset {
public:
    explicit Asset(std::string text) : text_(std::move(text)) {}
    Asset(const AssetKind& kind, std::shared_ptr<void> asset)
        : kind_(&kind), asset_(std::move(asset)) {}

    // nullptr for text.
    const AssetKind* Kind() const { return kind_; }
    template <class T>
    bool Is() const {
        return kind_ == &AssetTraits<std::remove_const_t<T>>::Kind();
    }

    // The asset when it is of that kind; nullptr otherwise.
    const std::string* AsText() const { return kind_ ? nullptr : &text_; }
    template <class T>
    std::shared_ptr<T> As() const {
        return Is<T>() ? std::static_pointer_cast<T>(asset_) : nullptr;
    }
    std::shared_ptr<const Template> AsTemplate() const { return As<const Template>(); }

private:
    const AssetKind* kind_ = nullptr;
    std::shared_ptr<void> asset_;
    std::string text_;
};

}  // namespace engine
