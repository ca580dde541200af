/*
 * Feeds goal table text to ConfigData and checks which records end up in the table and which error
 * lines are logged. Record() builds one record as JSON text, the fixture loads it into its own
 * ConfigData, and lookups go through TryGetValue by maxChip. A wrong record is left out while its
 * neighbours stay, whereas text that is no list of records leaves the table empty. The fixture's
 * log covers a test from its start, so loops that count lines per case open a local capture or
 * clear the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Data/ConfigData.h"
#include "engine/platform/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Both values go into the text as they are, so a caller can pass a number, a quoted string or a
// whole nested object. `extra` must bring its own leading comma. The weights run from 1 for "2" to
// 10 for "1024", which lets a test see their order.
std::string Record(const std::string& maxChip, const std::string& goal,
                   const std::string& extra = "") {
    return R"({"maxChip":)" + maxChip + R"(,"goal":)" + goal +
           R"(,"goalMin":250,"goalMax":1,"2":1,"4":2,"8":3,"16":4,"32":5,"64":6,"128":7,"256":8,"512":9,"1024":10)" +
           extra + "}";
}

class ConfigDataTest : public ::testing::Test {
protected:
    const InstanceData& Table() { return config.instanceData(); }
    ConfigData config;
    LogCapture log;
};

TEST_F(ConfigDataTest, ReadsRecordsByMaxChipWithWeightsInTableOrder) {
    config.Load("[" + Record("32", "64") + "]");
    ConfigItem item;
    ASSERT_TRUE(Table().TryGetValue(32, item));
    EXPECT_EQ(item.goal, 64);
    EXPECT_EQ(item.goalMin, 250);
    EXPECT_EQ(item.goalMax, 1);
    EXPECT_EQ(*item.list, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(log.Lines().empty());
}

// Spaces around the digits and a single leading sign are accepted: " 16 " reads as 16 and "+300"
// as 300.
TEST_F(ConfigDataTest, DigitStringsReadLikeNumbers) {
    config.Load(R"([{"maxChip":"8","goal":" 16 ","goalMin":"+300","goalMax":"-1","2":"5","4":"0",)"
                R"("8":"0","16":"0","32":"0","64":"0","128":"0","256":"0","512":"0","1024":"0"}])");
    ConfigItem item;
    ASSERT_TRUE(Table().TryGetValue(8, item));
    EXPECT_EQ(item.goal, 16);
    EXPECT_EQ(item.goalMin, 300);
    EXPECT_EQ(item.goalMax, -1);
    EXPECT_EQ((*item.list)[0], 5);
}

TEST_F(ConfigDataTest, ABadRecordIsLoggedOnceAndSkipped) {
    const std::string lacksGoalMax =
        R"({"maxChip":4,"goal":8,"goalMin":1,"2":1,"4":1,"8":1,"16":1,"32":1,"64":1,"128":1,"256":1,"512":1,"1024":1})";
    config.Load("[" + Record("2", "4") + "," + lacksGoalMax + "," + Record("8", "16") + "]");
    EXPECT_EQ(Table().configData.size(), 2u);
    EXPECT_EQ(log.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    ConfigItem item;
    EXPECT_FALSE(Table().TryGetValue(4, item));
}

// A file of a great many wrong records loads what is right in it and says the rest in a few
// lines, whatever is wrong with them.
TEST_F(ConfigDataTest, ManyWrongRecordsAreListedUpToTwentyAndTheRestCounted) {
    // Each kind is wrong in its own way; the last is a sound record that repeats the maxChip 2 of
    // the first one.
    for (const std::string& wrong :
         std::vector<std::string>{"{}", "[]", "7", R"({"maxChip":"x"})", Record("2", "4")}) {
        std::string text = "[" + Record("2", "4");
        for (int i = 0; i < 100000; ++i) text += "," + wrong;
        config.Load(text + "," + Record("8", "16") + "]");
        EXPECT_EQ(Table().configData.size(), 2u) << wrong;
        const auto errors = log.Messages(LogLevel::Error);
        // Twenty records get a line each and one more line counts the rest: 100000 - 20 = 99980.
        ASSERT_EQ(errors.size(), 21u) << wrong;
        EXPECT_EQ(log.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 21u);
        EXPECT_NE(errors.back().find(" 99980 more records"), std::string::npos) << errors.back();
        log.Clear();
    }
}

// The value is written as the goal of an otherwise right record. 2147483648 is one past the
// largest int32. The strings fail for having no digits, for a second sign, for a space after the
// sign or between digits, or for trailing letters.
TEST_F(ConfigDataTest, MembersThatAreNotDecimalInt32sAreErrors) {
    const char* bad[] = {"2.5",      R"("")",    "true",     "null",     "2147483648", R"("7a")",
                         R"("-")",   R"("1 2")", "[1]",      R"("+-5")", R"("-+5")",   R"("++5")",
                         R"("--5")", R"("+")",   R"("+ 5")", R"("- 5")"};
    for (const char* value : bad) {
        LogCapture local;
        config.Load("[" + Record("2", value) + "]");
        EXPECT_TRUE(Table().configData.empty()) << value;
        EXPECT_EQ(local.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 1u) << value;
    }
}

// However long the wrong text, the line quotes its start, whole characters only, and names the
// file and the record.
TEST_F(ConfigDataTest, WrongTextIsQuotedByItsStart) {
    std::string numbers = "[";
    for (int i = 0; i < 300; ++i) numbers += std::to_string(i) + ",";
    numbers += "0]";
    const std::string accents = "\"" + std::string(200, 'a');
    // The quote is cut at 80 bytes, the ellipsis not counted. A wrong record is quoted as JSON,
    // opening quote included (1 + 79), but a wrong string member without its quotes (80 sevens).
    // After 79 ones a two-byte accented letter would end at byte 81, so it is dropped whole.
    const struct {
        std::string record;
        std::string quoted;
    } cases[] = {
        {numbers, numbers.substr(0, 80) + "\u2026"},
        {"\"" + std::string(400, 'y') + "\"", "\"" + std::string(79, 'y') + "\u2026"},
        {Record("2", "\"" + std::string(500, '7') + "x\""), std::string(80, '7') + "\u2026"},
        {Record("2", "{\"a\":\"" + std::string(300, 'b') + "\"}"),
         "{\"a\":\"" + std::string(74, 'b') + "\u2026"},
        {Record("2", "\"" + std::string(79, '1') + "\u00e9\u00e9\""),
         std::string(79, '1') + "\u2026"},
        {"7", "7"},
    };
    for (const auto& wrong : cases) {
        LogCapture local;
        config.Load("[" + Record("4", "8") + "," + wrong.record + "]");
        const auto errors = local.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << wrong.record;
        // rfind with position 0 matches at the start or not at all. Records count from 0, so the
        // wrong one behind the good one is record 1.
        EXPECT_EQ(errors[0].rfind("config xlsx is wrong record 1 of Data/config: ", 0), 0u)
            << errors[0];
        EXPECT_EQ(errors[0].substr(errors[0].size() - wrong.quoted.size()), wrong.quoted)
            << errors[0];
        EXPECT_LT(errors[0].size(), 200u) << errors[0];
    }
}

TEST_F(ConfigDataTest, RepeatedMaxChipKeepsTheFirstRecord) {
    config.Load("[" + Record("8", "16") + "," + Record("8", "99") + "]");
    ConfigItem item;
    ASSERT_TRUE(Table().TryGetValue(8, item));
    EXPECT_EQ(item.goal, 16);
    EXPECT_EQ(log.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 1u);
}

TEST_F(ConfigDataTest, ObjectMembersAreRecordsInDocumentOrder) {
    // "z" comes first in the document: a reader that sorted member names would keep "a".
    config.Load(R"({"z":)" + Record("8", "16") + R"(,"a":)" + Record("8", "99") + "," + R"("m":)" +
                Record("4", "8") + "}");
    ConfigItem item;
    ASSERT_TRUE(Table().TryGetValue(8, item));
    EXPECT_EQ(item.goal, 16);
    EXPECT_TRUE(Table().TryGetValue(4, item));
}

// Member names of the object form are ignored, so one name twice is two records; a repeated
// maxChip among them is wrong as in the array form.
TEST_F(ConfigDataTest, ObjectMembersOfOneNameAreRecordsEach) {
    // By position the members are records 0, 1 and 2; the third repeats the maxChip of the first,
    // hence record 2 in the message.
    config.Load(R"({"r":)" + Record("8", "16") + R"(,"r":)" + Record("4", "8") + R"(,"r":)" +
                Record("8", "99") + "}");
    ConfigItem item;
    ASSERT_TRUE(Table().TryGetValue(8, item));
    EXPECT_EQ(item.goal, 16);
    ASSERT_TRUE(Table().TryGetValue(4, item));
    EXPECT_EQ(item.goal, 8);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("record 2 of Data/config: maxChip 8 is already"), std::string::npos)
        << errors[0];
}

// A record that gives a member twice is wrong, named by the member, wherever the member is
// read or ignored; its neighbours load.
TEST_F(ConfigDataTest, ARecordGivingAMemberTwiceIsWrong) {
    for (const std::string member : {"goal", "maxChip", "1024", "note"}) {
        log.Clear();
        // The good neighbour repeats "a" inside a nested object: it is the record's own members
        // that have to be unique.
        config.Load("[" + Record("8", "16", R"(,")" + member + R"(":5,")" + member + R"(":6)") +
                    "," + Record("4", "8", R"(,"nested":{"a":1,"a":2})") + "]");
        ConfigItem item;
        EXPECT_FALSE(Table().TryGetValue(8, item)) << member;
        EXPECT_TRUE(Table().TryGetValue(4, item)) << member;
        const auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << member;
        EXPECT_NE(
            errors[0].find("record 0 of Data/config: member \"" + member + "\" is given twice"),
            std::string::npos)
            << errors[0];
    }
}

// None of these texts gets as far as single records, so the error line for a wrong record must not
// appear.
TEST_F(ConfigDataTest, TextThatIsNoListLeavesAnEmptyTable) {
    for (const char* text : {"not json at all", "42", R"("text")", "[1, 2"}) {
        config.Load(text);
        ConfigItem item;
        EXPECT_FALSE(Table().TryGetValue(2, item)) << text;
    }
    EXPECT_EQ(log.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 0u);
}

// Copies of a record recurse once per level of its JSON: deep text must be turned away whole.
TEST_F(ConfigDataTest, TextNestedTooDeepIsOneErrorLineAndAnEmptyTable) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The second text puts the depth in an extra member of a sound record: that record is lost
    // too, as the text is refused as a whole.
    for (const std::string& text :
         {"[" + deep + "]", "[" + Record("2", "4", R"(,"x":)" + deep) + "]"}) {
        LogCapture local;
        config.Load(text);
        EXPECT_TRUE(Table().configData.empty());
        EXPECT_EQ(local.CountStartingWith(LogLevel::Error, "config is not a JSON list of records"),
                  1u);
        EXPECT_EQ(local.Messages(LogLevel::Error).size(), 1u);
    }
}

TEST_F(ConfigDataTest, NonObjectRecordsAreSkipped) {
    config.Load("[5, " + Record("2", "4") + "]");
    EXPECT_EQ(Table().configData.size(), 1u);
    EXPECT_EQ(log.CountStartingWith(LogLevel::Error, "config xlsx is wrong "), 1u);
}

TEST_F(ConfigDataTest, LookingUpAnAbsentValueLogsNothing) {
    config.Load("[" + Record("2", "4") + "]");
    ConfigItem item;
    EXPECT_FALSE(Table().TryGetValue(1024, item));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
