#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"

namespace engine {

class SceneObject;
class Template;

// Reads the "template" member of a template file into a detached scene-object tree:
//   { "template": {
//       "name": "GameObjectItem",            root name; the file name when left out
//       "tag": "GameObjectItem", "active": true,
//       "position": [x, y, z], "rotation": [x, y, z, w], "scale": [x, y, z],
//       "components": [ { "type": "LayoutRect", "sizeDelta": [100, 100] },
//                       { "type": "SomeComponent", "enabled": true, "_icon": "Icon" } ],
//       "children": [ { "name": "Icon", ... same members ... } ] } }
// Every member is optional except a child's name and a component's type. Component members
// other than "type" and "enabled" are the fields registered for that type. A field naming
// another object gives its slash path inside the template ("" is the root, "Icon/Glow"); a
// component-typed field gets the first component of its type on that object. References are
// resolved once the whole tree exists. Anything unknown, missing or of the wrong shape makes
// the whole template fail with the first problem found.
class TemplateReader final : public TemplateContext {
public:
    // The template named name, or nullptr with the problem. Problems it can live with (a
    // missing sprite) are added to reports either way.
    static std::shared_ptr<const Template> Read(const nlohmann::json& description, std::string name,
                                                std::string& problem,
                                                std::vector<std::string>& reports);

    SceneObject* FindObject(std::string_view path) const override;
    void Defer(std::function<void()> resolve) override;
    void Fail(std::string message) override;
    void Report(std::string message) override;

private:
    TemplateReader() = default;

    std::unique_ptr<SceneObject> ReadRoot(const nlohmann::json& description,
                                          const std::string& name);
    void ReadObject(SceneObject& object, const nlohmann::json& description,
                    const std::string& path);
    void ReadPlacement(SceneObject& object, const nlohmann::json& description);
    void ReadComponent(SceneObject& object, const nlohmann::json& description);
    void ReadChild(SceneObject& parent, const nlohmann::json& description,
                   const std::string& parentPath);
    void ResolveDeferred();
    // A plain member read with ReadValue; nothing when absent or of the wrong shape.
    template <class T>
    std::optional<T> Member(const nlohmann::json& description, const char* key);
    template <class ReadElement>
    void ReadList(const nlohmann::json& description, const char* key, ReadElement readElement);
    bool Failed() const { return problem_.has_value(); }
    std::string Located(std::string message) const;

    SceneObject* root_ = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> deferred_;
    std::string where_;  // what is being read, for the problem message
    std::optional<std::string> problem_;
    std::vector<std::string> reports_;
};

}  // namespace engine
