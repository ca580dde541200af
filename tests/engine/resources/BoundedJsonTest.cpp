/*
 * Checks that BoundedJson::Parse refuses text nested too deeply, reports a problem for what it
 * refuses, and reads large flat documents whole. Parse returns an optional document and fills the
 * problem string passed to it.
 */
#include "engine/resources/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BoundedJson;

std::string NestedLists(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(BoundedJsonTest, ParsesUpToTheBoundAndTurnsDeeperTextAway) {
    struct Case {
        std::string text;
        bool parses;
        const char* problem;
    };
    // The bracket-filled strings tell real nesting from quoted text: counting their 8 openings
    // with the 62 that follow would give 70 and the wrong problem. One outer list around kMaxDepth
    // - 1 levels lands exactly on the bound. Stray closing brackets must not earn credit, or 65
    // levels after four of them would count as 61.
    const std::vector<Case> cases = {
        {R"({"a": [1, {"b": null}]})", true, ""},
        {NestedLists(BoundedJson::kMaxDepth), true, ""},
        {NestedLists(BoundedJson::kMaxDepth + 1), false, "nests deeper than 64 levels"},
        {"[" + NestedLists(500000) + ", 1]", false, "nests deeper than 64 levels"},
        {R"({"a": )", false, "parse error"},
        {R"(["[[[[", "\"{{{{", {"k]]": "}"}])" + std::string(62, '[') + std::string(62, ']'), false,
         "parse error"},
        {R"(["[[[[\"", )" + NestedLists(BoundedJson::kMaxDepth - 1) + "]", true, ""},
        {"]]]]" + NestedLists(BoundedJson::kMaxDepth + 1), false, "nests deeper than 64 levels"},
        {"", false, "parse error"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto document = BoundedJson::Parse(c.text, problem);
        EXPECT_EQ(document.has_value(), c.parses) << c.text.substr(0, 40);
        // An empty expected problem is found in any string, so the parsing cases demand nothing of
        // it.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(BoundedJsonTest, KeepsTheMemberOrderOfAnOrderedDocument) {
    std::string problem;
    const auto document =
        BoundedJson::Parse<nlohmann::ordered_json>(R"({"b": 1, "a": 2})", problem);
    ASSERT_TRUE(document);
    // A plain nlohmann::json sorts its keys and would begin with a.
    EXPECT_EQ(document->begin().key(), "b");
}

// Many small records: the reader's cost must not grow with the records before each one.
TEST(BoundedJsonTest, ReadsTenMegabytesOfSmallRecordsWhole) {
    for (const char* record : {"{}", "{\"a\":[1]}", "[]"}) {
        std::string text = "[";
        const std::string item = std::string(record) + ",";
        const std::size_t count = 10'000'000 / item.size();
        for (std::size_t i = 0; i < count; ++i) text += item;
        // The last comma becomes the closing bracket. For {} an item is 3 characters, so 3,333,333
        // records make a text of exactly 10,000,000.
        text.back() = ']';
        std::string problem;
        const auto document = BoundedJson::Parse(text, problem);
        ASSERT_TRUE(document) << problem;
        EXPECT_EQ(document->size(), count) << record;
    }
}

}  // namespace
