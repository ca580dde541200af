#include "Scripts/Data/ConfigData.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Data/ChipTable.h"
#include "Valtrane/Framework/Extensions/ExtString.h"
#include "engine/platform/Log.h"
#include "engine/resources/BoundedJson.h"
#include "engine/resources/ResourceStore.h"

namespace {

using Json = nlohmann::ordered_json;

// Records quote what is wrong in them up to this many bytes: a wrong record may be a whole
// table's worth of text, and the log and the copied details must stay readable.
constexpr std::size_t kQuotedBytes = 80;

std::string Excerpt(std::string_view text) {
    if (text.size() <= kQuotedBytes) return std::string(text);
    std::size_t end = kQuotedBytes;
    // Cut before a character, not inside its UTF-8 bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "\u2026";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal 32-bit integer with optional surrounding white space and a leading sign; the problem
// with the text, or nothing. Problems are returned, not thrown: a file of a million wrong
// records would spend seconds throwing.
std::optional<std::string> ParseInt32(std::string_view text, const std::string& member,
                                      std::int32_t& value) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars reads a minus but no plus; one sign only, so a plus must stand before a digit.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        (plus && text.front() == '-'))
        return "member \"" + member + "\" is not a 32-bit integer: " + Excerpt(text);
    return std::nullopt;
}

// Every member is taken as text: a number by its digits, a string by its contents.
std::optional<std::string> ReadMember(const Json& record, const std::string& member,
                                      std::int32_t& value) {
    auto it = record.find(member);
    if (it == record.end()) return "member \"" + member + "\" is missing";
    if (it->is_string()) return ParseInt32(it->get<std::string>(), member, value);
    if (it->is_number_integer()) return ParseInt32(it->dump(), member, value);
    return "member \"" + member + "\" is not a whole number: " + Excerpt(it->dump());
}

// The record's entry, or the problem with it.
std::optional<std::string> ReadRecord(const engine::BoundedJson::Element<Json>& element,
                                      std::int32_t& chipValue, ConfigItem& item) {
    const Json& record = element.value;
    if (!record.is_object()) return "record is not an object: " + Excerpt(record.dump());
    // Which of the two the file meant cannot be told.
    if (!element.repeatedName.empty())
        return "member \"" + Excerpt(element.repeatedName) + "\" is given twice";
    if (auto problem = ReadMember(record, "goal", item.goal)) return problem;
    if (auto problem = ReadMember(record, "goalMin", item.goalMin)) return problem;
    if (auto problem = ReadMember(record, "goalMax", item.goalMax)) return problem;
    auto weights = std::make_shared<std::vector<std::int32_t>>();
    for (const ChipStep& step : ChipTable::Steps) {
        if (auto problem = ReadMember(record, std::string(step.weight), weights->emplace_back()))
            return problem;
    }
    item.list = std::move(weights);
    return ReadMember(record, "maxChip", chipValue);
}

}  // namespace

bool ConfigData::Initialize() {
    Init();
    return true;
}

void ConfigData::Init() {
    const std::string text = ExtString::ToReadTextByResLoad(path);
    // A missing file has said so; an empty one would otherwise leave no word of why every chip
    // is a 2.
    if (text.empty() && engine::ResourceStore::Shared().LoadText(path))
        engine::Log::Error("config is not a JSON list of records: " + path +
                           " (the file is empty)");
    Load(text);
}

void ConfigData::Load(std::string_view text) {
    mInstanceData = InstanceData{};
    // An unreadable asset has already said so; an empty table is what remains.
    if (text.empty()) return;
    std::string problem;
    // Records one by one: two members of one name in the object form are two records.
    const auto records = engine::BoundedJson::ParseList<Json>(text, problem);
    if (!records) {
        engine::Log::Error("config is not a JSON list of records: " + path + " (" + problem + ")");
        return;
    }
    std::size_t index = 0;
    std::size_t wrong = 0;
    for (const auto& record : *records) {
        std::optional<std::string> problem;
        try {
            std::int32_t chipValue = 0;
            ConfigItem item;
            problem = ReadRecord(record, chipValue, item);
            if (!problem && !mInstanceData.configData.emplace(chipValue, item).second)
                problem = "maxChip " + std::to_string(chipValue) + " is already in the table";
        } catch (const std::exception& error) {
            problem = error.what();
        }
        if (problem && ++wrong <= ListedWrongRecords)
            engine::Log::Error("config xlsx is wrong record " + std::to_string(index) + " of " +
                               path + ": " + *problem);
        ++index;
    }
    if (wrong > ListedWrongRecords)
        engine::Log::Error("config xlsx is wrong in " + std::to_string(wrong - ListedWrongRecords) +
                           " more records than those listed");
}
