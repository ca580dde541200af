// The goal table reader on any text: it never crashes, and every record it cannot take is
// an error line, up to a number of them, after which one more line counts the rest.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Scripts/Data/ConfigData.h"
#include "engine/platform/Log.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture log;
    ConfigData table;
    table.Load(text);
    const std::size_t errors = log.Messages(engine::LogLevel::Error).size();
    const std::size_t loaded = table.instanceData().configData.size();
    if (text.empty()) {
        FuzzCheck(errors == 0 && loaded == 0, "an empty text is an empty table, silently");
        return 0;
    }
    // The records as written: members of one name in the object form are records each.
    std::size_t records = 0;
    const auto count = [&records](int depth, nlohmann::detail::parse_event_t event,
                                  nlohmann::ordered_json&) {
        using Event = nlohmann::detail::parse_event_t;
        const bool record =
            event == Event::value || event == Event::object_end || event == Event::array_end;
        records += depth == 1 && record;
        return !(depth == 1 && record);
    };
    const auto document = nlohmann::ordered_json::parse(text, count, false);
    const bool list = !document.is_discarded() && (document.is_array() || document.is_object());
    const bool rejectedWhole = errors == 1 && loaded == 0;
    const std::size_t wrong = list && loaded <= records ? records - loaded : 0;
    const std::size_t listed =
        wrong <= ConfigData::ListedWrongRecords ? wrong : ConfigData::ListedWrongRecords + 1;
    FuzzCheck(rejectedWhole || (list && loaded <= records && errors == listed),
              "each record is loaded or logged (the rest counted), or the whole text is one "
              "error line");
    return 0;
}
