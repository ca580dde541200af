/*
 * Checks the string helpers: letter case, formatting, parsing, file access, paths, and the key
 * store. Parsers are fed text together with a fallback value, so a refusal shows as that fallback
 * and not as an exception, whereas a bad format string does throw. File tests work in a temporary
 * folder and compare the captured log, since a missing file is reported there and the call returns
 * a neutral result. The store tests clear all keys before they rely on defaults.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Valtrane/Framework/Extensions/ExtString.h"
#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogLevel;

TEST(ExtStringTextTest, FirstLetterCaseFollowsTheCurrentLocale) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // Empty text and a leading digit have no letter to change and come back as they are.
    const Case ascii[] = {{"a", "A", "a"},       {"Z", "Z", "z"}, {"abc", "Abc", "abc"},
                          {"ABC", "ABC", "aBC"}, {"", "", ""},    {"1a", "1a", "1a"}};
    for (const Case& c : ascii) {
        EXPECT_EQ(ExtString::ToUpperFirstCase(c.text), c.upper) << c.text;
        EXPECT_EQ(ExtString::ToUpperFirstCaseSelf(c.text), c.upper) << c.text;
        EXPECT_EQ(ExtString::ToLowerFirstCase(c.text), c.lower) << c.text;
        EXPECT_EQ(ExtString::ToLowerFirstCaseSelf(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(ExtString::ToUpperFirstCase("élan"), "élan") << "the C locale knows only ASCII";
    // Changes character classification alone. The accented letter takes two bytes in UTF-8, so the
    // helper has to convert a whole character, not the first byte.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    EXPECT_EQ(ExtString::ToUpperFirstCase("élan"), "Élan");
    EXPECT_EQ(ExtString::ToLowerFirstCase("Ωmega"), "ωmega");
    // The literal is split because a hex escape takes in as many hex digits as follow, and a, b
    // and c are hex digits.
    EXPECT_EQ(ExtString::ToUpperFirstCase("\xff"
                                          "abc"),
              "\xff"
              "abc")
        << "not UTF-8: unchanged";
}

TEST(ExtStringTextTest, BuildingAndCopying) {
    EXPECT_TRUE(ExtString::IsNullOrEmpty(""));
    EXPECT_FALSE(ExtString::IsNullOrEmpty(" "));
    EXPECT_TRUE(ExtString::IsNotNullAndEmpty("x"));
    std::ostringstream builder = ExtString::Append("best ", "score");
    // The stream must stand at the end of its text: an ostringstream built from a string writes
    // from the start by default and would overwrite "best".
    builder << ": " << 2048;
    EXPECT_EQ(builder.str(), "best score: 2048");
    EXPECT_EQ(ExtString::AppendSelf("a", "b"), "ab");
    // The text is returned and also placed on the clipboard, which the next line reads.
    EXPECT_EQ(ExtString::ToCopySelf("invite code 7"), "invite code 7");
    EXPECT_EQ(engine::Clipboard::GetText(), "invite code 7");
}

TEST(ExtStringTextTest, FormatReplacesIndexedPlaceholders) {
    EXPECT_EQ(ExtString::ToFormat("{0} and {1}", "chips", 5), "chips and 5");
    // Placeholders pick arguments by index, so they may appear in any order and more than once.
    EXPECT_EQ(ExtString::ToFormat("{1}{0}{1}", 'a', std::string("b")), "bab");
    // Doubled braces stand for literal ones, and the 0 between them is plain text.
    EXPECT_EQ(ExtString::ToFormat("{{0}} is {0}", 0.5f), "{0} is 0.5");
    EXPECT_EQ(ExtString::ToFormatSelf("no placeholders"), "no placeholders");
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(ExtString::ToFormat("{0}", -2147483647 - 1), "-2147483648");
    EXPECT_EQ(ExtString::ToFormat("{0} {1}", 0.1, true), "0.1 True");
    // Two arguments make 0 and 1 the valid indices, so {2} is out of range. The others are
    // unclosed, unopened, empty or not a plain number.
    for (const char* bad : {"{2}", "{", "}", "{a}", "{}", "{-1}", "x{0"})
        EXPECT_THROW(ExtString::ToFormat(bad, 1, 2), CompositeFormat::FormatError) << bad;
}

TEST(ExtStringParseTest, Int32IsDigitsWithBlanksAroundAndASign) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // No valid case yields 99, so this result can only mean that the text was refused.
    constexpr std::int32_t kNone = 99;
    // Both ends of the 32-bit range are accepted, and one above the upper end gives the fallback
    // instead of wrapping round. Blanks are allowed around the number but not inside it.
    for (const Case& c : {Case{"12a", kNone}, Case{" -5 ", -5}, Case{"+5", 5}, Case{"\t42\n", 42},
                          Case{"007", 7}, Case{"", kNone}, Case{" ", kNone}, Case{"-", kNone},
                          Case{"+-5", kNone}, Case{"5 5", kNone}, Case{"0x10", kNone},
                          Case{"1.0", kNone}, Case{"2147483647", 2147483647},
                          Case{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                          Case{"2147483648", kNone}}) {
        EXPECT_EQ(ExtString::ToParseInt32(c.text, kNone), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(ExtString::ToParseInt32("12a", 7), 7);
    // Without a fallback argument a refusal gives 0.
    EXPECT_EQ(ExtString::ToParseInt32("x"), 0);
}

TEST(ExtStringParseTest, FloatsTakeAPointAndAnExponentButNoWordsOrOverflow) {
    struct Case {
        const char* text;
        float expected;
    };
    // The fallback is 9. Too large and too small are treated differently: 1e39 exceeds the float
    // maximum of about 3.4e38 and is refused, while 1e-50 is accepted and rounds to 0.
    for (const Case& c :
         {Case{"", 9}, Case{"1.5", 1.5f}, Case{" -2.5e3 ", -2500}, Case{".5", 0.5f}, Case{"5.", 5},
          Case{"1E2", 100}, Case{"1e+2", 100}, Case{"1e", 9}, Case{"e5", 9}, Case{".", 9},
          Case{"abc", 9}, Case{"1.5x", 9}, Case{"inf", 9}, Case{"nan", 9}, Case{"1e39", 9},
          Case{"1e-50", 0}, Case{"1,000", 9}, Case{"0x1p3", 9}}) {
        EXPECT_EQ(ExtString::ToParseFloat(c.text, 9), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(ExtString::ToParseFloat(""), 0.0f);
    // A double reaches about 1.8e308, so 1e39 is fine here and 1e309 gives the fallback.
    EXPECT_EQ(ExtString::ToDoubleFloat("1e39"), 1e39);
    EXPECT_EQ(ExtString::ToDoubleFloat("1e309", -1), -1);
    EXPECT_EQ(ExtString::ToDoubleFloat("0.1"), 0.1);
}

TEST(ExtStringParseTest, DateTimeOrTheLocalTimeNow) {
    // The current time cannot be predicted, so the fallback is held between a reading before the
    // call and one after it.
    const DateTime before = DeviceClock::NowLocal();
    const DateTime fallback = ExtString::ToDateTime("next tuesday");
    const DateTime after = DeviceClock::NowLocal();
    EXPECT_TRUE(before <= fallback && fallback <= after);
    EXPECT_EQ(DateTimeText::Full(ExtString::ToDateTime("2024/3/5 7:08")), "2024:03:05  07:08:00");
}

class ExtStringFileTest : public ::testing::Test {
protected:
    // Reads the raw bytes without the helpers under test, so an added mark or a changed encoding
    // would be visible.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(ExtStringFileTest, MissingFilesGiveOneLineEachAndNeutralResults) {
    // The file is never created, and each of the four calls below adds one error line. They are
    // compared word for word and in call order.
    const std::string path = folder.File("absent.txt");
    EXPECT_EQ(ExtString::ToReadTextByFile(path), "");
    EXPECT_EQ(ExtString::ToReadAllLinesByFile(path), std::nullopt);
    EXPECT_EQ(ExtString::ToReadTextByStreamReader(path), "");
    EXPECT_FALSE(ExtString::ToAppendText(path, "x"));
    EXPECT_FALSE(std::filesystem::exists(path)) << "appending creates no file";
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{
                                                 "读取失败,该文件路径不存在" + path,
                                                 "读取失败,该文件路径不存在:" + path,
                                                 "读取失败,该文件路径不存在:" + path,
                                                 "追加失败,该文件路径不存在:" + path,
                                             }));
    EXPECT_EQ(ExtString::ToReadTextByFile(folder.Path().string()), "") << "a directory is no file";
}

TEST_F(ExtStringFileTest, ByteOrderMarksAreHonouredAndAppendsAreUtf8) {
    // "hé😀" in each encoding.
    const std::string utf8 = "h\xC3\xA9\xF0\x9F\x98\x80";
    // The same text as plain UTF-8, as UTF-8 with a mark, and as UTF-16 in little and big endian
    // order. The UTF-16 strings contain zero bytes, so their length is given: 2 for the mark, 2
    // for h, 2 for the accented letter and 4 for the surrogate pair make 10.
    const std::string files[] = {
        utf8,
        "\xEF\xBB\xBF" + utf8,
        std::string("\xFF\xFE"
                    "h\0\xE9\0\x3D\xD8\x00\xDE",
                    10),
        std::string("\xFE\xFF"
                    "\0h\0\xE9\xD8\x3D\xDE\x00",
                    10),
    };
    for (const std::string& bytes : files) {
        const std::string path = folder.Write("text.txt", bytes);
        EXPECT_EQ(ExtString::ToReadTextByFile(path), utf8);
        EXPECT_EQ(ExtString::ToReadTextByStreamReader(path), utf8);
    }
    const std::string path = folder.Write("log.txt", "a");
    EXPECT_TRUE(ExtString::ToAppendText(path, "\xC3\xA9"));
    // The two bytes of the letter follow the old content directly, with no mark and no line break
    // between.
    EXPECT_EQ(Bytes(path), "a\xC3\xA9");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ExtStringFileTest, LinesSplitAtEveryKindOfBreak) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    };
    // A carriage return with a line feed counts as one break. A break at the end of the text opens
    // no further line, so "\n" is one empty line and an empty file has none.
    for (const Case& c :
         {Case{"", {}}, Case{"a", {"a"}}, Case{"a\r\nb\nc\rd\n", {"a", "b", "c", "d"}},
          Case{"a\n\nb", {"a", "", "b"}}, Case{"\n", {""}}, Case{"\xEF\xBB\xBFx\r\n", {"x"}}}) {
        EXPECT_EQ(ExtString::ToReadAllLinesByFile(folder.Write("lines.txt", c.text)), c.lines);
    }
}

TEST_F(ExtStringFileTest, DirectoriesArePathsToCreateAndDelete) {
    const std::string nested = folder.File("a/b/c");
    // All missing levels are created in one call, and the path comes back for further use.
    EXPECT_EQ(ExtString::ToCreateDirectory(nested), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_FALSE(ExtString::FilePathIsExists(nested)) << "a directory is no file";
    const std::string file = folder.Write("a/b/c/save.txt", "1");
    EXPECT_TRUE(ExtString::FilePathIsExists(file));
    // Deletes the whole tree, including the file written two levels down.
    ExtString::ToDeleteDirectory(folder.File("a"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("a")));
    // Deleting a directory that is already gone does nothing and logs nothing.
    ExtString::ToDeleteDirectory(folder.File("a"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ExtStringPathTest, CombineJoinsWithOneSeparatorUnlessTheSecondIsRooted) {
    struct Case {
        const char *first, *second, *joined;
    };
    // A second part that begins with a slash replaces the first altogether. An empty part adds no
    // separator.
    for (const Case& c :
         {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"a", "/b", "/b"}, Case{"", "b", "b"},
          Case{"a", "", "a"}, Case{"/x/y", "z/w", "/x/y/z/w"}}) {
        EXPECT_EQ(ExtString::ToCombinePath(c.first, c.second), c.joined)
            << c.first << " + " << c.second;
    }
}

TEST(ExtStringStoreTest, KeysOfTheStoreWithTheirDefaults) {
    // Cleared first, so that the defaults below are not hidden by values already in the store.
    ExtString::DeleteAllKey();
    EXPECT_EQ(ExtString::GetInt("GoldKey"), 0);
    EXPECT_EQ(ExtString::GetInt("GoldKey", 30), 30);
    EXPECT_EQ(ExtString::GetFloat("AudioValueKey", 0.5f), 0.5f);
    EXPECT_EQ(ExtString::GetString("IsNatureKey", "on"), "on");
    ExtString::SetInt("GoldKey", 12);
    ExtString::SetFloat("AudioValueKey", 0.25f);
    ExtString::SetString("IsNatureKey", "off");
    // The default counts only while the key is absent: the stored 12 wins over 30.
    EXPECT_EQ(ExtString::GetInt("GoldKey", 30), 12);
    EXPECT_EQ(ExtString::GetFloat("AudioValueKey"), 0.25f);
    EXPECT_EQ(ExtString::GetString("IsNatureKey"), "off");
    // Removing one key leaves the others in place.
    ExtString::DeleteSelfKey("GoldKey");
    EXPECT_FALSE(ExtString::HasKey("GoldKey"));
    EXPECT_TRUE(ExtString::HasKey("IsNatureKey"));
}

}  // namespace
