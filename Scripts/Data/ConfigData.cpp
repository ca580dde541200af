#include "Scripts/Data/ConfigData.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Valtrane/Framework/Extensions/ExtString.h"
#include "engine/platform/Log.h"
#include "engine/resources/BoundedJson.h"

namespace {

using Json = nlohmann::ordered_json;

const std::array<const char*, 10> kWeightMembers = {"2",  "4",   "8",   "16",  "32",
                                                    "64", "128", "256", "512", "1024"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal 32-bit integer with optional surrounding white space and a leading sign.
std::int32_t ParseInt32(std::string_view text, const std::string& member) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars reads a minus but no plus; one sign only, so a plus must stand before a digit.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        (plus && text.front() == '-'))
        throw std::invalid_argument("member \"" + member +
                                    "\" is not a 32-bit integer: " + std::string(text));
    return value;
}

// Every member is taken as text: a number by its digits, a string by its contents.
std::int32_t ReadMember(const Json& record, const std::string& member) {
    auto it = record.find(member);
    if (it == record.end()) throw std::out_of_range("member \"" + member + "\" is missing");
    if (it->is_string()) return ParseInt32(it->get<std::string>(), member);
    if (it->is_number_integer()) return ParseInt32(it->dump(), member);
    throw std::invalid_argument("member \"" + member + "\" is not a whole number: " + it->dump());
}

std::pair<std::int32_t, ConfigItem> ReadRecord(const Json& record) {
    if (!record.is_object())
        throw std::invalid_argument("record is not an object: " + record.dump());
    ConfigItem item;
    item.goal = ReadMember(record, "goal");
    item.goalMin = ReadMember(record, "goalMin");
    item.goalMax = ReadMember(record, "goalMax");
    auto weights = std::make_shared<std::vector<std::int32_t>>();
    for (const char* member : kWeightMembers) weights->push_back(ReadMember(record, member));
    item.list = std::move(weights);
    return {ReadMember(record, "maxChip"), item};
}

std::vector<Json> Records(const Json& document) {
    std::vector<Json> records;
    for (const auto& element : document) records.push_back(element);
    return records;
}

}  // namespace

bool ConfigData::Initialize() {
    Init();
    return true;
}

void ConfigData::Init() {
    Load(ExtString::ToReadTextByResLoad(path));
}

void ConfigData::Load(std::string_view text) {
    mInstanceData = InstanceData{};
    // An unreadable asset has already said so; an empty table is what remains.
    if (text.empty()) return;
    std::string problem;
    const std::optional<Json> document = engine::BoundedJson::Parse<Json>(text, problem);
    if (document && !(document->is_array() || document->is_object())) problem = "not a list";
    if (!problem.empty()) {
        engine::Log::Error("config is not a JSON list of records: " + path + " (" + problem + ")");
        return;
    }
    const std::vector<Json> records = Records(*document);
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            auto [chipValue, item] = ReadRecord(records[i]);
            if (!mInstanceData.configData.emplace(chipValue, item).second)
                throw std::invalid_argument("maxChip " + std::to_string(chipValue) +
                                            " is already in the table");
        } catch (const std::exception& error) {
            engine::Log::Error("config xlsx is wrong record " + std::to_string(i) + ": " +
                               error.what());
        }
    }
}
