#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Scripts/Data/InstanceData.h"
#include "Valtrane/Framework/Singleton/Singleton.h"

// The goal table, read once at start from the text asset "Data/config": a JSON list (an array,
// or an object whose member values are taken in document order) of records keyed by "maxChip".
// A record that cannot be read is logged and skipped; the others load.
class ConfigData : public Singleton<ConfigData> {
public:
    static inline const std::string path = "Data/config";
    // Wrong records past this many are counted in one more line rather than listed: a file of
    // millions of them would otherwise spend its start-up writing error lines.
    static constexpr std::size_t ListedWrongRecords = 20;

    bool Initialize() override;
    void UnInitialize() override {}
    void Init();
    // Fills the table from a JSON text; what Init does with the asset's text.
    void Load(std::string_view text);

    const InstanceData& instanceData() const { return mInstanceData; }
    void instanceData(InstanceData data) { mInstanceData = std::move(data); }

private:
    InstanceData mInstanceData;
};
