/*
 * Checks a JSON reader that limits nesting, both when it builds a whole document and when it lists
 * the elements of an array or object one by one. Most cases are tables of text and expected
 * result, run through Parse or ParseList; a failure gives an empty result and a message in the
 * problem string passed in. NestedLists builds the texts that lie on either side of the depth
 * limit.
 */
#include "engine/resources/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BoundedJson;

// Depth 2 gives "[[]]"; the innermost list is empty.
std::string NestedLists(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(BoundedJsonTest, ParsesUpToTheBoundAndTurnsDeeperTextAway) {
    struct Case {
        std::string text;
        bool parses;
        // A part of the expected message. The empty one is found in every string, so cases that
        // parse ask nothing of the problem.
        const char* problem;
    };
    // Brackets inside strings must not count, even after an escaped quote: the 62 lists after a
    // finished document are a parse error, not too deep, and 63 lists inside one more parse at
    // exactly 64. Closing brackets at the start must not earn extra depth either: four of them
    // before 65 lists still leave the text too deep.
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
        // Only the start of the text is printed, as one case is a million characters long.
        EXPECT_EQ(document.has_value(), c.parses) << c.text.substr(0, 40);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(BoundedJsonTest, KeepsTheMemberOrderOfAnOrderedDocument) {
    std::string problem;
    const auto document =
        BoundedJson::Parse<nlohmann::ordered_json>(R"({"b": 1, "a": 2})", problem);
    ASSERT_TRUE(document);
    // The default json type sorts its members and would give "a" first.
    EXPECT_EQ(document->begin().key(), "b");
}

// Each element as written: a document would merge members of one name, and the elements' own
// members of one name, into the last of them.
TEST(BoundedJsonTest, ListsEveryElementAndTellsOfNamesAnElementGivesTwice) {
    // The three lists run in parallel: elements[i] and repeated[i] belong to the i-th element of
    // the text.
    struct Case {
        std::string text;
        std::vector<std::string> elements;  // each dumped
        std::vector<std::string> repeated;  // each element's repeated name
    };
    // Only names repeated directly within an element are told, and the first one where there are
    // several: "a" for a, b, a, b. The two "r" members of the outer object stay separate elements
    // with nothing repeated, and the double "x" one level further down is not told.
    const std::vector<Case> cases = {
        {R"([1, "two", [3], {"a": 4}])", {"1", R"("two")", "[3]", R"({"a":4})"}, {"", "", "", ""}},
        {R"({"r": 1, "r": {"a": 2}, "q": 3, "r": [4]})",
         {"1", R"({"a":2})", "3", "[4]"},
         {"", "", "", ""}},
        {R"([{"a": 1, "b": 2, "a": 3, "b": 4}, {"a": {"x": 1, "x": 2}}, {"a": 5}])",
         {R"({"a":3,"b":4})", R"({"a":{"x":2}})", R"({"a":5})"},
         {"a", "", ""}},
        {R"({"r": {"a": 1, "a": 2}, "r": {"a": 3}})", {R"({"a":2})", R"({"a":3})"}, {"a", ""}},
        {"[]", {}, {}},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto list = BoundedJson::ParseList<nlohmann::ordered_json>(c.text, problem);
        ASSERT_TRUE(list) << c.text << ": " << problem;
        std::vector<std::string> elements, repeated;
        for (const auto& element : *list) {
            elements.push_back(element.value.dump());
            repeated.push_back(element.repeatedName);
        }
        EXPECT_EQ(elements, c.elements) << c.text;
        EXPECT_EQ(repeated, c.repeated) << c.text;
    }
}

TEST(BoundedJsonTest, ListsNothingOfTextThatIsNoList) {
    // The first two are valid JSON but neither array nor object; the others are cut short, empty
    // or one level too deep. Each must leave a message.
    for (const std::string& text :
         {std::string("42"), std::string(R"("text")"), std::string("[1, 2"), std::string(""),
          NestedLists(BoundedJson::kMaxDepth + 1)}) {
        std::string problem;
        EXPECT_FALSE(BoundedJson::ParseList(text, problem)) << text.substr(0, 40);
        EXPECT_FALSE(problem.empty()) << text.substr(0, 40);
    }
}

// Many small records: the reader's cost must not grow with the records before each one.
TEST(BoundedJsonTest, ReadsTenMegabytesOfSmallRecordsWhole) {
    for (const char* record : {"{}", "{\"a\":[1]}", "[]"}) {
        std::string text = "[";
        const std::string item = std::string(record) + ",";
        // The comma counts as part of the item: "{}," is 3 bytes and gives 3,333,333 records, the
        // 10-byte item gives 1,000,000.
        const std::size_t count = 10'000'000 / item.size();
        for (std::size_t i = 0; i < count; ++i) text += item;
        // Turns the comma after the last record into the closing bracket.
        text.back() = ']';
        std::string problem;
        const auto document = BoundedJson::Parse(text, problem);
        ASSERT_TRUE(document) << problem;
        EXPECT_EQ(document->size(), count) << record;
    }
}

}  // namespace
