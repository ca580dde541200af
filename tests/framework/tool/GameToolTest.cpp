/*
 * Exercises the helper functions of GameTool by area: texts and stored values, date differences,
 * JSON files, and work on scene objects and resources. The text, date and JSON tests run as plain
 * tests, while the scene tests use the engine fixture and step frames where a result needs time to
 * appear. Files are written to temporary folders, and log captures check what is reported or that
 * nothing is. Several helpers act on state shared by the whole process, such as stored keys, the
 * clipboard and the resource store, so tests set up what they rely on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "Valtrane/Framework/Tool/GameTool.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngEncoder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SceneObject;
using namespace std::chrono_literals;

TEST(GameToolTextTest, TimeTextsPadToTwoDigitsAndDropWholeHoursWithoutHour) {
    struct Case {
        std::int32_t seconds;
        const char* full;
        const char* withoutHour;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5. Hours are not capped at two digits, and the form without
    // hours simply leaves them out, so 3600 reads 00:00. For -5 the division truncates to 0 hours
    // and 0 minutes, and the sign stays with the seconds.
    for (const Case& c : {Case{0, "00:00:00", "00:00"}, Case{59, "00:00:59", "00:59"},
                          Case{3600, "01:00:00", "00:00"}, Case{3725, "01:02:05", "02:05"},
                          Case{86399, "23:59:59", "59:59"}, Case{360000, "100:00:00", "00:00"},
                          Case{-5, "00:00:-5", "00:-5"}}) {
        EXPECT_EQ(GameTool::FormatTimeString(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(GameTool::FormatTimeStringWithoutHour(c.seconds), c.withoutHour) << c.seconds;
    }
}

TEST(GameToolTextTest, DivisionStrKeepsEveryEmptyPiece) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        Pieces pieces;
    };
    // The number of pieces is the number of semicolons plus one, so even an empty text gives one
    // empty piece.
    for (const Case& c :
         {Case{"", {""}}, Case{"a", {"a"}}, Case{"a;b", {"a", "b"}}, Case{"a;;b", {"a", "", "b"}},
          Case{"a;", {"a", ""}}, Case{";", {"", ""}}}) {
        EXPECT_EQ(GameTool::DivisionStr(c.text), c.pieces) << '"' << c.text << '"';
    }
}

TEST(GameToolTextTest, RandomIntExcludesTheLargerBoundWhicheverComesFirst) {
    std::set<std::int32_t> drawn;
    // 300 draws make it practically certain that each of the three possible values turns up, so
    // the set shows both bounds: 2 is included and 5 is not.
    for (int i = 0; i < 300; ++i) drawn.insert(GameTool::GetRandomInt(5, 2));
    EXPECT_EQ(drawn, (std::set<std::int32_t>{2, 3, 4}));
    // Equal bounds leave no value between them; the bound itself is returned.
    EXPECT_EQ(GameTool::GetRandomInt(7, 7), 7);
}

TEST(GameToolTextTest, CopiedTextCanBeReadBack) {
    // Despite its name, this call writes the text to the clipboard.
    GameTool::GetCopyText("best 2048");
    EXPECT_EQ(engine::Clipboard::GetText(), "best 2048");
}

TEST(GameToolTextTest, KeyValueWrappersGiveNeutralValuesForAbsentKeys) {
    // Keys left by earlier runs or tests would spoil the checks for absence, so the store is
    // emptied first, and again at the end.
    GameTool::DeleteAllKey();
    EXPECT_FALSE(GameTool::HasKey("ScoreKey"));
    EXPECT_EQ(GameTool::GetInt("ScoreKey"), 0);
    EXPECT_EQ(GameTool::GetFloat("ScoreKey"), 0.0f);
    EXPECT_EQ(GameTool::GetString("ScoreKey"), "");
    GameTool::SetInt("ScoreKey", 12);
    GameTool::SetString("NameKey", "ann");
    EXPECT_EQ(GameTool::GetInt("ScoreKey"), 12);
    GameTool::DeleteTheKey("ScoreKey");
    EXPECT_FALSE(GameTool::HasKey("ScoreKey"));
    EXPECT_TRUE(GameTool::HasKey("NameKey"));
    GameTool::DeleteAllKey();
    EXPECT_FALSE(GameTool::HasKey("NameKey"));
}

DateTime At(int y, unsigned m, unsigned d, std::chrono::seconds timeOfDay = {}) {
    using namespace std::chrono;
    return local_days(year(y) / month(m) / day(d)) + timeOfDay;
}

TEST(GameToolDateTest, OffsetTimeTruncatesTowardZero) {
    const DateTime t = At(2024, 3, 5, 10h);
    EXPECT_EQ(GameTool::GetOffsetTime(t + 1900ms, t), 1);
    // The result is the first time minus the second in whole seconds; -1.9 becomes -1, where
    // rounding down would give -2.
    EXPECT_EQ(GameTool::GetOffsetTime(t, t + 1900ms), -1);
    EXPECT_EQ(GameTool::GetOffsetTime(At(2024, 3, 6), At(2024, 3, 5)), 86400);
}

TEST(GameToolDateTest, OffsetMonthCountsTheYearGapAsItsSize) {
    struct Case {
        DateTime start, end;
        std::int32_t months;
    };
    // The result is 12 x the size of the year gap, plus the end month minus the start month; days
    // are ignored. From November 2023 to February 2024 that is 12 + 2 - 11 = 3. In the other
    // direction it is 12 + 11 - 2 = 21, not -3, because the gap loses its sign.
    for (const Case& c :
         {Case{At(2024, 1, 31), At(2024, 3, 1), 2}, Case{At(2024, 3, 1), At(2024, 1, 31), -2},
          Case{At(2023, 11, 30), At(2024, 2, 1), 3}, Case{At(2024, 2, 1), At(2023, 11, 30), 21},
          Case{At(2020, 6, 1), At(2024, 6, 30), 48}}) {
        EXPECT_EQ(GameTool::GetOffsetMonth(c.start, c.end), c.months)
            << DateTimeText::Full(c.start) << " to " << DateTimeText::Full(c.end);
    }
}

TEST(GameToolDateTest, OfflineTimeCountsFromTheWrittenTimeToNow) {
    const DateTime now = DeviceClock::NowLocal();
    const std::int32_t past = GameTool::GetOfflineTime(DateTimeText::Full(now - 90s));
    // Writing the time drops its fraction, so the result can be a little over 90; the range also
    // leaves room for a slow run.
    EXPECT_GE(past, 89);
    EXPECT_LE(past, 95);
    // A written time in the future gives a negative result, here about -3600.
    EXPECT_LT(GameTool::GetOfflineTime(DateTimeText::Full(now + 1h)), -3500);
    // Text that cannot be read as a date throws here, whereas DateTimeText::Parse answers with an
    // empty optional.
    EXPECT_THROW(GameTool::GetOfflineTime("yesterday"), std::invalid_argument);
    EXPECT_THROW(GameTool::GetOfflineTime("2024-02-30 10:00:00"), std::invalid_argument);
}

struct Goal {
    int maxChip = 0;
    std::vector<int> weights;
};
// This form of the macro requires every listed key: a missing one throws instead of keeping the
// default. The test of bad files relies on that for the text without maxChip. It must stand in the
// namespace of Goal for the library to find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Goal, maxChip, weights)

TEST(GameToolJsonTest, DecodeJsonReadsTheRecordWhateverTheByteOrderMark) {
    testing_support::TempFolder folder;
    const std::string json = R"({"maxChip": 64, "weights": [5, 3]})";
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (char c : json) {
        // Each character of the text is ASCII, so its UTF-16 form is the same byte plus a zero
        // byte: after it in little endian, before it in big endian. The braces build the string
        // from two characters, which keeps the zero.
        utf16le += std::string{c, '\0'};
        utf16be += std::string{'\0', c};
    }
    for (const std::string& bytes : {json, "\xEF\xBB\xBF" + json, utf16le, utf16be}) {
        const std::optional<Goal> goal =
            GameTool::DecodeJson<Goal>(folder.Write("goal.json", bytes));
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->maxChip, 64);
        EXPECT_EQ(goal->weights, (std::vector<int>{5, 3}));
    }
}

TEST(GameToolJsonTest, MissingFileIsNothingWithOneLineAndABadFileThrows) {
    testing_support::TempFolder folder;
    engine::LogCapture log;
    const std::string missing = folder.File("absent.json");
    EXPECT_EQ(GameTool::DecodeJson<Goal>(missing), std::nullopt);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector{missing + "路径不存在..."});
    // Well-formed JSON with valid values for both fields, so what gets it refused is the 100
    // levels of nesting under a key that Goal does not even have.
    const std::string deep = R"({"maxChip": 1, "weights": [], "x": )" + std::string(100, '[') +
                             std::string(100, ']') + "}";
    // The others are an empty file, a text cut short, an array in place of an object, a wrong
    // value type and a missing key. All end in the same exception type, unlike an absent file,
    // which gives an empty result.
    for (const std::string& text :
         {std::string(""), std::string("{\"maxChip\": "), std::string("[1, 2]"),
          std::string(R"({"maxChip": "big", "weights": []})"), std::string(R"({"weights": []})"),
          deep}) {
        EXPECT_THROW(GameTool::DecodeJson<Goal>(folder.Write("bad.json", text)), JsonDecodeError)
            << text;
    }
}

class GameToolSceneTest : public testing_support::EngineTest {
protected:
    SceneObject* Named(const char* name, SceneObject* parent) {
        return SceneObject::Create(name, parent);
    }
    // An empty component type that nothing else uses, so the counts see only what the test added.
    struct Marker : engine::Component {};
};

TEST_F(GameToolSceneTest, FindTheChildLooksAtDirectChildrenFirstThenDepthFirstInOrder) {
    SceneObject* root = Named("root", nullptr);
    SceneObject* a = Named("A", root);
    SceneObject* a1 = Named("A1", a);
    SceneObject* deepUnderA = Named("target", a1);
    SceneObject* b = Named("B", root);
    SceneObject* underB = Named("target", b);
    // An inactive object is still searched, along with everything below it.
    a->SetActive(false);

    EXPECT_EQ(&GameTool::FindTheChild(*root, "target")->Owner(), deepUnderA)
        << "the earlier subtree wins over a shallower match in a later one";
    // A slash makes the name a path, which reaches the match that the plain name passes over.
    EXPECT_EQ(&GameTool::FindTheChild(*root, "B/target")->Owner(), underB);
    // Added last, yet found first: direct children are checked before any subtree is entered.
    SceneObject* direct = Named("target", root);
    EXPECT_EQ(&GameTool::FindTheChild(*root, "target")->Owner(), direct);
    // The search covers what lies below the object, not the object itself.
    EXPECT_EQ(GameTool::FindTheChild(*root, "root"), nullptr);
    EXPECT_EQ(GameTool::FindTheChild(*root, "none"), nullptr);
}

TEST_F(GameToolSceneTest, AddTheChildComponentLeavesOnlyTheNewOneAfterTheFrame) {
    SceneObject* root = Named("root", nullptr);
    SceneObject* child = Named("slot", Named("row", root));
    child->AddComponent<Marker>();
    child->AddComponent<Marker>();
    Marker* added = GameTool::AddTheChildComponent<Marker>(*root, "slot");
    // The two old markers are still attached until the frame ends, so the count is right only
    // after one has run.
    testing_support::RunFrames(1);
    std::vector<Marker*> markers;
    child->GetComponents(markers);
    EXPECT_EQ(markers, std::vector<Marker*>{added});
    EXPECT_EQ(GameTool::GetTheChildComponent<Marker>(*root, "slot"), added);
    EXPECT_EQ(GameTool::AddTheChildComponent<Marker>(*root, "none"), nullptr);
}

TEST_F(GameToolSceneTest, AddChildToParentPutsTheChildAtTheParentsOrigin) {
    SceneObject* parent = Named("parent", nullptr);
    parent->GetTransform().SetPosition({10, 20, 0});
    // A parent scale of 2 tells a reset from a kept world size: keeping the size would leave the
    // child with a local scale of 0.5 instead of 1.
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = Named("child", nullptr);
    child->GetTransform().SetPosition({-3, 4, 5});
    child->GetTransform().SetLocalRotation(engine::Quat(engine::Vec3(0, 0, 1.0f)));
    GameTool::AddChildToParent(parent->GetTransform(), child->GetTransform());
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->GetTransform().LocalPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(child->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
    // The identity rotation, with the scalar part given first.
    EXPECT_EQ(child->GetTransform().LocalRotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(child->GetTransform().Position(), engine::Vec3(10, 20, 0));
}

TEST_F(GameToolSceneTest, GetCanvasFindsTheFirstActiveObjectOfThatName) {
    // Created before the visible one, so a search that ignored the active state would return this
    // object.
    SceneObject* hidden = Named("Canvas", nullptr);
    hidden->SetActive(false);
    EXPECT_EQ(GameTool::GetCanvas(), nullptr);
    SceneObject* shown = Named("Canvas", nullptr);
    EXPECT_EQ(GameTool::GetCanvas(), shown);
    EXPECT_EQ(GameTool::GetCanvas("Overlay"), nullptr);
}

TEST_F(GameToolSceneTest, PlayTweenSwellsThenSettlesOnRealTimeWhilePaused) {
    SceneObject* icon = Named("icon", nullptr);
    int calls = 0;
    // With the time scale at 0, scaled time stands still, so any movement of the tween must come
    // from real time.
    engine::Time::SetTimeScale(0);
    GameTool::PlayTween(*icon, 0, [&] { ++calls; });
    testing_support::RunFrames(6);  // 0.1 s
    // The peak, 1.1 times the normal size, is reached after 0.1 s; from there the icon shrinks to
    // 0 by about 0.3 s, and then the callback runs.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.1f, 1e-4f);
    testing_support::RunFrames(11);  // 0.283 s
    EXPECT_EQ(calls, 0);
    EXPECT_GT(icon->GetTransform().LocalScale().x, 0.0f);
    testing_support::RunFrames(2);  // 0.317 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(icon->GetTransform().LocalScale(), engine::Vec3(0));
    // Half a second more shows that the callback is not repeated once the tween has ended.
    testing_support::RunFrames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameToolSceneTest, SpriteAtlasComesFromTheAtlasFolderAndIsNothingWhenAbsent) {
    testing_support::TempFolder resources;
    engine::ResourceStore::Shared().SetRoots({resources.Path().string()});
    // The folder is spelled as the loader expects it. The picture is one red and one blue pixel,
    // and the sprite named 2 covers the first.
    resources.Write("Texture/SpriteAltas/theme.png",
                    testing_support::EncodePng(2, 1, {255, 0, 0, 255, 0, 0, 255, 255}));
    resources.Write(
        "Texture/SpriteAltas/theme.json",
        R"({"atlas": {"image": "theme.png", "sprites": {"2": {"x": 0, "y": 0, "w": 1, "h": 1}}}})");
    engine::LogCapture log;
    const auto atlas = GameTool::LoadSpriteAtlas("theme");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->Find("2"));
    EXPECT_EQ(GameTool::LoadSpriteAtlas("none"), nullptr);
    // An absent atlas is reported by the null result alone; nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameToolSceneTest, ClearMemoryLetsTheStoreForgetAssetsNobodyHolds) {
    testing_support::TempFolder resources;
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    store.SetRoots({resources.Path().string()});
    const std::string file =
        resources.Write("Prefabs/Chip.json", R"({"template": {"name": "Chip"}})");
    auto held = store.LoadTemplate("Prefabs/Chip");
    ASSERT_TRUE(held);
    // With the file gone, a load can succeed only from what the store remembers. The same pointer
    // therefore proves that a held asset survives ClearMemory, and the later null proves that it
    // was forgotten once released.
    std::filesystem::remove(file);
    GameTool::ClearMemory();
    EXPECT_EQ(store.LoadTemplate("Prefabs/Chip"), held) << "still held here";
    held.reset();
    GameTool::ClearMemory();
    EXPECT_EQ(store.LoadTemplate("Prefabs/Chip"), nullptr);
}

}  // namespace
