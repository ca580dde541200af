#include "Valtrane/Framework/Extensions/Required.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace {

// The components and fields already reported. A component's id is never reused within a run,
// so the set only grows by one line's worth for each report.
using Reported = std::tuple<std::uint32_t, std::uint32_t, std::string>;

std::set<Reported, std::less<>>& ReportedReferences() {
    static std::set<Reported, std::less<>> reported;
    return reported;
}

}  // namespace

void ReportMissingReference(const engine::Component& of, std::string_view name, bool wasSet) {
    const engine::ObjectId id = of.Id();
    if (!ReportedReferences().emplace(id.slot, id.generation, std::string(name)).second) return;
    engine::Log::Error(
        std::string(of.TypeName()) + " of \"" + of.Owner().Name() + "\": " + std::string(name) +
        (wasSet ? " refers to an object that is gone" : " is not set by its template") +
        "; what needs it is skipped");
}
