/*
 * Turns a JSON description into a detached tree of scene objects and wraps it in a Template. Read
 * works in two passes: ReadRoot goes down the tree making objects, components and fields, then
 * ResolveDeferred runs what was put off until the whole tree exists. Failure travels without
 * exceptions: Fail stores the first problem, and the loops over list elements, fields and deferred
 * calls stop once one is stored. Along the way where_ describes the place being read, and Located
 * puts it in front of problems and reports.
 */
#include "engine/resources/internal/TemplateReader.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

// ReadObject refuses any key not listed here, so a new member needs an entry and a larger size. A
// size beyond the entries would leave empty names at the end, and a member named "" would then
// pass.
constexpr std::array<std::string_view, 8> kObjectMembers = {
    "name", "tag", "active", "position", "rotation", "scale", "components", "children"};

std::string Describe(const std::string& path) {
    return path.empty() ? "root" : "object \"" + path + "\"";
}

// Says what is being read for as long as it lives.
class ReadingScope {
public:
    // The exchange stores the new text and keeps the old, so nested scopes unwind in steps: from
    // the field back to its component, then to the object.
    ReadingScope(std::string& where, std::string now)
        : where_(where), before_(std::exchange(where, std::move(now))) {}
    ~ReadingScope() { where_ = std::move(before_); }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    std::string& where_;
    std::string before_;
};

}  // namespace

std::shared_ptr<const Template> TemplateReader::Read(const nlohmann::json& description,
                                                     std::string name, std::string& problem,
                                                     std::vector<std::string>& reports) {
    TemplateReader reader;
    std::unique_ptr<SceneObject> root = reader.ReadRoot(description, name);
    if (!reader.Failed()) reader.ResolveDeferred();
    // Handed over before the failure check, so the caller gets the reports of a failed template
    // too.
    reports.insert(reports.end(), reader.reports_.begin(), reader.reports_.end());
    if (reader.Failed()) {
        problem = *reader.problem_;
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(name), std::move(root));
}

SceneObject* TemplateReader::FindObject(std::string_view path) const {
    // During the first pass this finds only the objects made so far; a lookup that needs the whole
    // tree belongs in Defer.
    return path.empty() ? root_ : root_->FindChild(path);
}

void TemplateReader::Defer(std::function<void()> resolve) {
    // The place is stored with the call, because where_ has moved on by the time the call runs.
    deferred_.emplace_back(where_, std::move(resolve));
}

std::string TemplateReader::Located(std::string message) const {
    return where_.empty() ? std::move(message) : where_ + ": " + message;
}

void TemplateReader::Fail(std::string message) {
    // Reading can go on for a few steps after a failure, as when a bad tag is followed by a bad
    // scale; the later problems are dropped.
    if (!problem_) problem_ = Located(std::move(message));
}

void TemplateReader::Report(std::string message) {
    reports_.push_back(Located(std::move(message)));
}

template <class T>
std::optional<T> TemplateReader::Member(const nlohmann::json& description, const char* key) {
    // An absent key and a wrong shape both give nothing, so callers just skip the member, but only
    // the wrong shape fails the template.
    auto it = description.find(key);
    if (it == description.end()) return std::nullopt;
    T value{};
    if (ReadValue(value, *it)) return value;
    Fail(std::string(key) + " has the wrong shape: " + it->dump());
    return std::nullopt;
}

template <class ReadElement>
void TemplateReader::ReadList(const nlohmann::json& description, const char* key,
                              ReadElement readElement) {
    auto it = description.find(key);
    if (it == description.end()) return;
    if (!it->is_array()) return Fail(std::string(key) + " must be a list");
    for (const nlohmann::json& element : *it) {
        if (Failed()) return;
        readElement(element);
    }
}

std::unique_ptr<SceneObject> TemplateReader::ReadRoot(const nlohmann::json& description,
                                                      const std::string& name) {
    if (!description.is_object()) {
        Fail("\"template\" must be an object");
        return nullptr;
    }
    std::unique_ptr<SceneObject> root =
        SceneObject::CreateDetached(Member<std::string>(description, "name").value_or(name));
    // Set before ReadObject, since field readers may call FindObject while the tree is still
    // growing.
    root_ = root.get();
    ReadObject(*root, description, "");
    return root;
}

void TemplateReader::ReadObject(SceneObject& object, const nlohmann::json& description,
                                const std::string& path) {
    ReadingScope scope(where_, Describe(path));
    // Runs before any member is applied, so an unknown key stops the object before its components
    // and children are made.
    for (const auto& [key, value] : description.items())
        if (std::find(kObjectMembers.begin(), kObjectMembers.end(), key) == kObjectMembers.end())
            return Fail("unknown member " + key);
    if (auto tag = Member<std::string>(description, "tag")) object.SetTag(*tag);
    if (auto active = Member<bool>(description, "active")) object.SetActive(*active);
    ReadPlacement(object, description);
    // Components before children: a child's rectangle is placed inside its parent's.
    ReadList(description, "components",
             [&](const nlohmann::json& component) { ReadComponent(object, component); });
    ReadList(description, "children",
             [&](const nlohmann::json& child) { ReadChild(object, child, path); });
}

void TemplateReader::ReadPlacement(SceneObject& object, const nlohmann::json& description) {
    Transform& transform = object.GetTransform();
    if (auto position = Member<Vec3>(description, "position"))
        transform.SetLocalPosition(*position);
    if (auto rotation = Member<Quat>(description, "rotation"))
        transform.SetLocalRotation(*rotation);
    if (auto scale = Member<Vec3>(description, "scale")) transform.SetLocalScale(*scale);
}

void TemplateReader::ReadComponent(SceneObject& object, const nlohmann::json& description) {
    if (!description.is_object()) return Fail("a component must be an object");
    auto typeName = description.find("type");
    if (typeName == description.end() || !typeName->is_string())
        return Fail("a component needs a \"type\" name");
    const ComponentType* type = ComponentRegistry::Find(typeName->get<std::string>());
    if (!type) return Fail("unknown component type " + typeName->get<std::string>());
    ReadingScope scope(where_, where_ + ", component " + type->Name());
    // Attached before its fields are read, so a field reader works on a component that already
    // sits on its object.
    Component* component = object.Attach(type->Make());
    if (auto enabled = Member<bool>(description, "enabled")) component->SetEnabled(*enabled);
    // nlohmann::json sorts members by key, so fields are read in that order and not in the file's;
    // a field reader must not count on another field having been read.
    for (const auto& [key, value] : description.items()) {
        if (Failed()) return;
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* field = type->FindField(key);
        if (!field) return Fail("unknown field " + key);
        ReadingScope fieldScope(where_, where_ + ", field " + key);
        field->read(*component, value, *this);
    }
}

void TemplateReader::ReadChild(SceneObject& parent, const nlohmann::json& description,
                               const std::string& parentPath) {
    if (!description.is_object()) return Fail("a child must be an object");
    auto name = description.find("name");
    if (name == description.end() || !name->is_string()) return Fail("a child needs a name");
    const std::string childName = name->get<std::string>();
    SceneObject* child = SceneObject::Create(childName, &parent);
    // Gives the slash paths FindObject takes: a child of the root is "Icon", its own child
    // "Icon/Glow". Without the empty check the first would be "/Icon".
    ReadObject(*child, description, parentPath.empty() ? childName : parentPath + "/" + childName);
}

void TemplateReader::ResolveDeferred() {
    // By index: resolving may defer more.
    for (std::size_t i = 0; i < deferred_.size() && !Failed(); ++i) {
        // Moved out to locals first: if the call defers more, deferred_ may reallocate, which
        // would destroy a function still running inside it.
        auto [where, resolve] = std::move(deferred_[i]);
        where_ = std::move(where);
        resolve();
    }
}

}  // namespace engine
