/*
 * Holds a sprite's constructor and the reading of sprite fields from template JSON, which resolves
 * a path through the shared resource store.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Image.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, PixelRect rect,
               SpriteBorder border)
    : name_(std::move(name)), image_(std::move(image)), rect_(rect), border_(border) {}

void FieldTraits<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& to,
                                                const nlohmann::json& value,
                                                TemplateContext& context) {
    // Null is a valid value that clears the field; any other value that is not a string goes to
    // Fail and leaves the field as it was.
    if (value.is_null()) return to.reset();
    if (!value.is_string()) return context.Fail("a sprite must be a path: " + value.dump());
    const std::string reference = value.get<std::string>();
    to = ResourceStore::Shared().Load<Sprite>(reference);
    // An image without its sprite draws nothing; a panel that cannot open would stop play.
    if (!to) context.Report("missing sprite " + reference);
}

}  // namespace engine
