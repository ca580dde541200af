/*
 * Runs a ResourceStore against files written into a temporary folder and checks what it returns,
 * what it caches and what it logs. Assets are asked for by a path without extension: the store
 * goes through its roots, finds the file that suits the wanted kind, decodes it and hands out a
 * shared pointer that later loads get too. Results stay cached until ReleaseUnused finds them
 * unheld, so a test that wants a rewritten file read anew has to call it first. Two kinds made up
 * here, a word and a word list, go through the same steps.
 */
#include "engine/resources/ResourceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/audio/SoundClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Template.h"
#include "tests/engine/resources/ResourceTest.h"

namespace {

using engine::AssetKind;
// Returns the kind by reference, because tests compare its address with what Asset::Kind() gives;
// a copy would not match.
template <class T>
const AssetKind& KindOf() {
    return engine::AssetTraits<T>::Kind();
}
using engine::LogCapture;
using engine::LogLevel;
using engine::ResourceStore;
using testing_support::ExpectOneErrorNaming;
using testing_support::TempFolder;
using testing_support::TestPicture;

// Gives the root a name chosen apart from the file's, so a test can tell which version of a file
// was loaded. The name is pasted in unescaped, so it must hold no quotes or backslashes.
std::string TemplateNamed(const std::string& rootName) {
    return R"({ "template": { "name": ")" + rootName + R"(" } })";
}

constexpr const char* kOnePixelAtlas =
    R"({ "atlas": { "image": "dot.png", "sprites": { "dot": {"x":0,"y":0,"w":1,"h":1} } } })";

// A mono 16-bit PCM WAV file of silence.
std::string SilentWav(int sampleRate, int samples) {
    // WAV numbers are little-endian, so the lowest byte goes first: little(22050, 4), which is
    // 0x5622, gives the bytes 22 56 00 00.
    auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    // Two bytes per sample. The RIFF size below counts everything after itself: 4 bytes of "WAVE",
    // 24 of the fmt chunk, 8 of the data chunk's header, which make 36, and then the samples.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    return "RIFF" + little(36 + dataBytes, 4) + "WAVE" + "fmt " + little(16, 4) + little(1, 2) +
           little(1, 2) + little(sampleRate, 4) + little(sampleRate * 2, 4) + little(2, 2) +
           little(16, 2) + "data" + little(dataBytes, 4) + std::string(dataBytes, '\0');
}

// Kinds the store knows nothing of, described as a module above it would: a word (a .word file
// of its text) and a word list (a .json file with a "words" member), whose words are its parts.
struct Word {
    std::string text;
};
// std::less<> lets FindWord look up a string_view without building a string. Each word has its own
// shared_ptr, so one handed out can outlive the list.
struct WordList {
    std::map<std::string, std::shared_ptr<Word>, std::less<>> words;
};

}  // namespace

// A specialization has to be declared outside the unnamed namespace and before its first use.
// Kind() is defined further down because it needs the addresses of the decode functions.
template <>
struct engine::AssetTraits<Word> {
    static const AssetKind& Kind();
};
template <>
struct engine::AssetTraits<WordList> {
    static const AssetKind& Kind();
};

namespace {

std::shared_ptr<void> DecodeWord(engine::AssetFile& file) {
    if (file.Bytes().empty()) {
        file.Fail("is an empty word");
        return nullptr;
    }
    return std::make_shared<Word>(Word{std::string(file.Bytes().begin(), file.Bytes().end())});
}

// Only a value that is not a list fails the whole file; an entry that is not a string is reported
// and skipped, so ["alpha", 3, "beta"] loads as two words with the report "passes over 3".
std::shared_ptr<void> DecodeWordList(engine::AssetFile& file) {
    if (!file.Member().is_array()) {
        file.Fail("\"words\" must be a list");
        return nullptr;
    }
    auto list = std::make_shared<WordList>();
    for (const nlohmann::json& word : file.Member()) {
        if (!word.is_string()) file.Report("passes over " + word.dump());
        if (word.is_string())
            list->words.emplace(word.get<std::string>(), std::make_shared<Word>(Word{word}));
    }
    return list;
}

// Finds the part named after the # of a path: for "Lists/greek#beta" the text is "beta". An
// unknown word gives null. The cast from void is valid only because partOf names WordList, whose
// decoder made the pointer.
std::shared_ptr<void> FindWord(const std::shared_ptr<void>& list, std::string_view text) {
    const auto& words = std::static_pointer_cast<WordList>(list)->words;
    auto it = words.find(text);
    return it == words.end() ? nullptr : it->second;
}

}  // namespace

// The kind is a static inside the function, so it has one address for the whole run and exists as
// soon as anyone asks, including the Word kind, which takes its address.
const AssetKind& engine::AssetTraits<WordList>::Kind() {
    static const AssetKind kind{.extensions = {".json"},
                                .jsonMember = "words",
                                .jsonDescription = "a word list",
                                .decode = &DecodeWordList};
    return kind;
}

// A word can come from two places: a .word file of its own through decode, or a word list through
// partOf and findPart.
const AssetKind& engine::AssetTraits<Word>::Kind() {
    static const AssetKind kind{.extensions = {".word"},
                                .decode = &DecodeWord,
                                .partOf = &AssetTraits<WordList>::Kind(),
                                .findPart = &FindWord};
    return kind;
}

namespace {

// root belongs to the base class, so it exists before store takes its path. Each test gets a new
// fixture and with it a store that has cached nothing.
class ResourceStoreTest : public testing_support::ResourceTest {
protected:
    ResourceStore store{{root.Path().string()}};
};

TEST_F(ResourceStoreTest, BuiltInResourcesAreTheDefaultRoot) {
    ResourceStore builtIn;
    EXPECT_EQ(builtIn.Roots(), std::vector<std::string>{ResourceStore::BuiltInRoot()});
    EXPECT_TRUE(ResourceStore::BuiltInRoot().ends_with("assets/Resources"));
}

// The roots are tried in the order of the list, so config comes from overrides, while readme,
// which overrides lacks, comes from the second root. A folder such as Data counts as absent.
TEST_F(ResourceStoreTest, TextComesFromTheFirstRootThatHasIt) {
    TempFolder overrides;
    overrides.Write("Data/config.json", "override");
    Write("Data/config.json", "built in");
    Write("Data/readme.txt", "only built in");
    store.SetRoots({overrides.Path().string(), root.Path().string()});

    LogCapture capture;
    EXPECT_EQ(store.LoadText("Data/config"), "override");
    EXPECT_EQ(store.LoadText("Data/readme"), "only built in");
    EXPECT_EQ(store.LoadText("Data/absent"), std::nullopt);
    EXPECT_EQ(store.LoadText("Data"), std::nullopt);
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty()) << "a missing asset is no error";
}

TEST_F(ResourceStoreTest, AddedRootIsSearchedLast) {
    TempFolder later;
    later.Write("Data/a.txt", "later");
    later.Write("Data/b.txt", "later");
    Write("Data/a.txt", "first");
    store.AddRoot(later.Path().string());

    EXPECT_EQ(store.LoadText("Data/a"), "first");
    EXPECT_EQ(store.LoadText("Data/b"), "later");
}

// X names two files, and the wanted type picks one: the picture for a sprite, the JSON file for
// text, none for a sound. For the template a .json file is found but has no "template" member,
// which is an error and not mere absence.
TEST_F(ResourceStoreTest, TypedLoadsFindTheFileOfTheirKindAtASharedPath) {
    Write("Shared/X.json", R"({ "note": 1 })");
    Write("Shared/X.png", TestPicture(3, 2));

    std::shared_ptr<engine::Sprite> sprite = store.Load<engine::Sprite>("Shared/X");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect(), (engine::PixelRect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->Name(), "X");
    EXPECT_EQ(store.LoadText("Shared/X"), R"({ "note": 1 })");
    EXPECT_EQ(store.Load<engine::SoundClip>("Shared/X"), nullptr);

    LogCapture capture;
    EXPECT_EQ(store.LoadTemplate("Shared/X"), nullptr);
    ExpectOneErrorNaming(capture, "Shared/X.json", "is not a template");
}

TEST_F(ResourceStoreTest, SoundClipsLoadByPathWithTheirFileName) {
    Write("Audios/pop.wav", SilentWav(22050, 11025));
    Write("Audios/noise.wav", "RIFF but not really");

    std::shared_ptr<engine::SoundClip> clip = store.Load<engine::SoundClip>("Audios/pop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "pop");
    // 11025 samples at 22050 per second last half a second.
    EXPECT_NEAR(clip->LengthSeconds(), 0.5f, 0.01f);
    EXPECT_EQ(store.Load<engine::SoundClip>("Audios/pop"), clip);
    EXPECT_EQ(store.LoadAny("Audios/pop")->As<engine::SoundClip>(), clip);

    LogCapture capture;
    EXPECT_EQ(store.Load<engine::SoundClip>("Audios/noise"), nullptr);
    ExpectOneErrorNaming(capture, "Audios/noise.wav", "is not a readable sound");
}

// Sizes are told from the headers: a small file must not make the decoder take gigabytes.
TEST_F(ResourceStoreTest, PicturesAndSoundsTooLargeOnceDecodedAreBrokenFiles) {
    struct Case {
        const char* path;
        std::string bytes;
        bool loads;
    };
    // The picture cases sit on both sides of the limits: 8193 along either side is refused and
    // 8192 loads, while 4100 by 4100 keeps within that length and is still refused, with
    // 16,810,000 pixels. The slow sound claims 20000 seconds in 40000 bytes of samples, the long
    // one 500 seconds, and the short one that loads lasts 1 second.
    const std::vector<Case> cases = {
        {"Sprites/wide", TestPicture(8193, 1), false},
        {"Sprites/tall", TestPicture(1, 8193), false},
        {"Sprites/big", TestPicture(4100, 4100), false},
        {"Sprites/widest", TestPicture(8192, 2), true},
        {"Audios/slow", SilentWav(1, 20000), false},
        {"Audios/long", SilentWav(2000, 1'000'000), false},
        {"Audios/short", SilentWav(8000, 8000), true},
    };
    for (const Case& c : cases) {
        // The folder in the path decides which type is loaded, so a new sound case must start with
        // Audios.
        const std::string extension = std::string(c.path).starts_with("Audios") ? ".wav" : ".png";
        Write(c.path + extension, c.bytes);
        LogCapture capture;
        const bool loaded = extension == ".wav" ? store.Load<engine::SoundClip>(c.path) != nullptr
                                                : store.Load<engine::Sprite>(c.path) != nullptr;
        EXPECT_EQ(loaded, c.loads) << c.path;
        if (!c.loads)
            ExpectOneErrorNaming(
                capture, c.path + extension,
                extension == ".wav" ? "is not a readable sound" : "is not a readable image");
    }
}

// Without a type, the file's extension and, for JSON, its top-level member decide the kind. [1, 2,
// 3] has no member that a registered kind claims, so it comes back as text with a null kind.
TEST_F(ResourceStoreTest, UntypedLoadTellsWhatIsThere) {
    Write("Prefabs/Item.json", TemplateNamed("Item"));
    Write("Atlases/dots.json", kOnePixelAtlas);
    Write("Atlases/dot.png", TestPicture(1, 1));
    Write("Data/plain.json", R"([1, 2, 3])");
    Write("Data/notes.txt", "some notes");

    struct Case {
        const char* path;
        const AssetKind* kind;  // nullptr for text
    };
    for (const Case& expected : {Case{"Prefabs/Item", &KindOf<engine::Template>()},
                                 Case{"Atlases/dots", &KindOf<engine::SpriteAtlas>()},
                                 Case{"Atlases/dot", &KindOf<engine::Sprite>()},
                                 Case{"Data/plain", nullptr}, Case{"Data/notes", nullptr}}) {
        std::optional<engine::Asset> asset = store.LoadAny(expected.path);
        ASSERT_TRUE(asset) << expected.path;
        EXPECT_EQ(asset->Kind(), expected.kind) << expected.path;
    }
    EXPECT_EQ(store.LoadAny("Prefabs/Item")->AsTemplate()->Root()->Name(), "Item");
    EXPECT_EQ(store.LoadAny("Prefabs/Item")->AsTemplate(), store.LoadTemplate("Prefabs/Item"));
    EXPECT_EQ(store.LoadAny("Atlases/dots")->As<engine::SpriteAtlas>(),
              store.Load<engine::SpriteAtlas>("Atlases/dots"));
    EXPECT_EQ(store.LoadAny("Atlases/dot")->AsTemplate(), nullptr);
    EXPECT_EQ(*store.LoadAny("Data/notes")->AsText(), "some notes");
    EXPECT_FALSE(store.LoadAny("Data/absent"));
}

// Rewriting the files on disk makes the cache visible: as long as the old name or size comes back,
// nothing was read again.
TEST_F(ResourceStoreTest, AnAssetIsLoadedOnceUntilReleasedUnreferenced) {
    Write("Prefabs/Item.json", TemplateNamed("First"));
    Write("Sprites/bg.png", TestPicture(2, 2));
    auto tmpl = store.LoadTemplate("Prefabs/Item");
    auto sprite = store.Load<engine::Sprite>("Sprites/bg");
    ASSERT_TRUE(tmpl && sprite);

    Write("Prefabs/Item.json", TemplateNamed("Second"));
    Write("Sprites/bg.png", TestPicture(4, 4));
    EXPECT_EQ(store.LoadTemplate("Prefabs/Item"), tmpl) << "one load per path";
    EXPECT_EQ(store.Load<engine::Sprite>("Sprites/bg"), sprite);
    EXPECT_EQ(store.ReleaseUnused(), 0u) << "both are still held";
    EXPECT_EQ(store.LoadTemplate("Prefabs/Item"), tmpl);

    // With tmpl gone the store is the template's only owner, so one asset is released and the next
    // load reads the new file.
    tmpl.reset();
    EXPECT_EQ(store.ReleaseUnused(), 1u);
    EXPECT_EQ(store.LoadTemplate("Prefabs/Item")->Root()->Name(), "Second");
    EXPECT_EQ(store.Load<engine::Sprite>("Sprites/bg")->Rect().w, 2)
        << "the held sprite stays cached";

    sprite.reset();
    store.ReleaseUnused();
    EXPECT_EQ(store.Load<engine::Sprite>("Sprites/bg")->Rect().w, 4);
}

TEST_F(ResourceStoreTest, ASpriteOfAnAtlasOutlivesTheReleasedAtlas) {
    Write("Atlases/dots.json", kOnePixelAtlas);
    Write("Atlases/dot.png", TestPicture(1, 1));
    // A weak pointer leaves the store as the atlas's only owner; a shared one would keep
    // ReleaseUnused from dropping it.
    std::weak_ptr<engine::SpriteAtlas> atlas = store.Load<engine::SpriteAtlas>("Atlases/dots");
    std::shared_ptr<engine::Sprite> dot = store.Load<engine::Sprite>("Atlases/dots#dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(store.ReleaseUnused(), 1u);
    EXPECT_TRUE(atlas.expired()) << "a sprite keeps its image, not its atlas";
    EXPECT_EQ(dot->GetImage()->Width(), 1);
}

// Names are ordered as text, not as numbers: "10" comes before "2", and capitals come before small
// letters. A name found in two roots is taken from the first. Subfolders, pictures and JSON files
// without a template are left out with no error line, though loading such a JSON file by its own
// path is an error.
TEST_F(ResourceStoreTest, AllTemplatesOfAFolderComeSortedByFileName) {
    TempFolder overrides;
    overrides.Write("Prefabs/beta.json", TemplateNamed("beta from override"));
    overrides.Write("Prefabs/2.json", TemplateNamed("2"));
    Write("Prefabs/beta.json", TemplateNamed("beta"));
    Write("Prefabs/Alpha.json", TemplateNamed("Alpha"));
    Write("Prefabs/10.json", TemplateNamed("10"));
    Write("Prefabs/notes.json", R"({ "note": "not a template" })");
    Write("Prefabs/picture.png", TestPicture(1, 1));
    Write("Prefabs/Deeper/Inner.json", TemplateNamed("Inner"));
    store.SetRoots({overrides.Path().string(), root.Path().string()});

    LogCapture capture;
    std::vector<std::string> names, rootNames;
    for (const auto& [name, tmpl] : store.LoadAllTemplates("Prefabs")) {
        names.push_back(name);
        rootNames.push_back(tmpl->Root()->Name());
        EXPECT_EQ(tmpl->Name(), name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"10", "2", "Alpha", "beta"}));
    EXPECT_EQ(rootNames, (std::vector<std::string>{"10", "2", "Alpha", "beta from override"}));
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty());
    EXPECT_TRUE(store.LoadAllTemplates("Absent").empty());
}

TEST_F(ResourceStoreTest, BrokenFilesInAFolderAreReportedAndPassedOver) {
    Write("Prefabs/a.json", TemplateNamed("a"));
    Write("Prefabs/b.json", R"({ "template": )");
    LogCapture capture;
    EXPECT_EQ(store.LoadAllTemplates("Prefabs").size(), 1u);
    ExpectOneErrorNaming(capture, "Prefabs/b.json", "is not valid JSON");
}

TEST_F(ResourceStoreTest, MalformedFilesNeverThrowOutOfTheStore) {
    const std::vector<std::string> contents = {
        "",
        "{",
        "[1, 2",
        "\xff\xfe\x00",
        "null",
        "42",
        "\"text\"",
        R"({"template"})",
        R"({"template": null})",
        R"({"template": [], "atlas": {}})",
        R"({"atlas": "dots.png"})",
        R"({"template": {"components": {"type": "LayoutRect"}}})"};
    for (const std::string& content : contents) {
        Write("Broken/file.json", content);
        Write("Broken/file.png", content);
        // Without this the next load could answer from what the round before left in the cache and
        // not read the new content.
        store.ReleaseUnused();
        EXPECT_NO_THROW({
            store.LoadText("Broken/file");
            EXPECT_FALSE(store.LoadTemplate("Broken/file"));
            EXPECT_FALSE(store.Load<engine::SpriteAtlas>("Broken/file"));
            EXPECT_FALSE(store.Load<engine::Sprite>("Broken/file"));
            store.LoadAny("Broken/file");
            store.LoadAllTemplates("Broken");
        }) << content;
    }
}

// A folder's stream opens, and reports the largest offset there is as its size.
TEST_F(ResourceStoreTest, AFolderNamedLikeAnAssetFileIsReportedNotReadWhole) {
    // With its extension the folder matches as a file would, so it counts as present but
    // unreadable and each load logs an error; the bare folder name Data, asked for in an earlier
    // test, is simply absent.
    std::filesystem::create_directories(root.Path() / "Data/config.json");
    std::filesystem::create_directories(root.Path() / "Audios/pop.wav");
    LogCapture capture;
    EXPECT_FALSE(store.LoadText("Data/config"));
    ExpectOneErrorNaming(capture, "Data/config.json", "cannot be read");
    capture.Clear();
    EXPECT_FALSE(store.LoadTemplate("Data/config"));
    EXPECT_FALSE(store.LoadAny("Data/config"));
    EXPECT_FALSE(store.Load<engine::SoundClip>("Audios/pop"));
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 3u);
}

// Cut at the NUL, "Texture/\0/ui" would name the folder Texture/.
TEST_F(ResourceStoreTest, APathHoldingANulByteNamesNothing) {
    // These are the files a wrong reading of the path would hit: Texture.json if it ended at the
    // NUL, Texture/ui.json if the NUL were dropped.
    Write("Texture.json", TemplateNamed("cut"));
    Write("Texture/ui.json", kOnePixelAtlas);
    // The length, 7 + 1 + 3, has to be given, because the string would otherwise end at the NUL.
    const std::string path("Texture\0/ui", 11);
    LogCapture capture;
    EXPECT_FALSE(store.LoadText(path));
    EXPECT_FALSE(store.LoadTemplate(path));
    EXPECT_FALSE(store.Load<engine::SpriteAtlas>(path));
    EXPECT_FALSE(store.Load<engine::Sprite>(path + "#dot"));
    EXPECT_FALSE(store.LoadAny(path));
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty());
}

// Copies and error quotes of a document recurse once per level: a deep file must be turned
// away before anything copies it.
TEST_F(ResourceStoreTest, FilesNestedTooDeepAreReportedNotACrash) {
    const std::string deep(200000, '[');
    // The brackets are balanced, so each document is well-formed JSON and depth is what gets it
    // refused. The nesting sits at the top, inside a template and inside an atlas.
    const std::vector<std::string> contents = {
        deep + std::string(deep.size(), ']'),
        R"({ "template": { "name": )" + deep + std::string(deep.size(), ']') + "}}",
        R"({ "atlas": )" + deep + std::string(deep.size(), ']') + "}"};
    for (const std::string& content : contents) {
        Write("Deep/file.json", content);
        store.ReleaseUnused();
        LogCapture capture;
        EXPECT_FALSE(store.LoadTemplate("Deep/file"));
        ExpectOneErrorNaming(capture, "Deep/file.json", "nests deeper than");
        capture.Clear();
        EXPECT_FALSE(store.Load<engine::SpriteAtlas>("Deep/file"));
        EXPECT_FALSE(store.LoadAny("Deep/file"));
        EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 2u);
    }
}

// The steps build on each other: the checks before RegisterKind need the kinds unregistered, and
// later ones use what earlier loads left in the cache. Typed loads take the kind from AssetTraits
// and so work at once.
TEST_F(ResourceStoreTest, KindsDescribedAboveTheStoreLoadLikeItsOwn) {
    Write("Words/hello.word", "hello");
    Write("Words/empty.word", "");
    Write("Words/both.word", "both");
    Write("Words/both.png", TestPicture(1, 1));
    Write("Lists/greek.json", R"({ "words": ["alpha", 3, "beta"] })");

    std::shared_ptr<Word> hello = store.Load<Word>("Words/hello");
    ASSERT_TRUE(hello) << "typed loads need no registration";
    EXPECT_EQ(hello->text, "hello");
    EXPECT_FALSE(store.LoadAny("Words/hello")) << "untyped loads know registered kinds only";
    EXPECT_TRUE(store.LoadAny("Lists/greek")->AsText());

    ResourceStore::RegisterKind(KindOf<WordList>());
    ResourceStore::RegisterKind(KindOf<Word>());
    ResourceStore::RegisterKind(KindOf<Word>());
    EXPECT_EQ(store.LoadAny("Words/hello")->As<Word>(), hello);
    // Both files exist at this path; the picture wins because the fixture's constructor registered
    // sprites before this test registered words.
    EXPECT_TRUE(store.LoadAny("Words/both")->Is<engine::Sprite>()) << "registered before words";
    {
        LogCapture capture;
        // The same file came back as text a few lines up; now that "words" belongs to a registered
        // kind it is decoded, and the bad entry is reported.
        std::optional<engine::Asset> greek = store.LoadAny("Lists/greek");
        ASSERT_TRUE(greek && greek->Is<WordList>());
        ExpectOneErrorNaming(capture, "Lists/greek.json", "passes over 3");
        EXPECT_EQ(store.Load<Word>("Lists/greek#beta")->text, "beta");
        EXPECT_EQ(store.Load<Word>("Lists/greek#gamma"), nullptr);
    }

    LogCapture capture;
    EXPECT_EQ(store.Load<Word>("Words/empty"), nullptr);
    // The failure is remembered, so this second load adds no line.
    EXPECT_EQ(store.LoadAny("Words/empty"), std::nullopt);
    ExpectOneErrorNaming(capture, "Words/empty.word", "is an empty word");
    EXPECT_EQ(store.Load<WordList>("Words/hello"), nullptr) << "no file of its kind";
    capture.Clear();
    // Releasing also forgets remembered failures, so the file is read and reported once more.
    store.ReleaseUnused();
    EXPECT_EQ(store.Load<Word>("Words/empty"), nullptr);
    ExpectOneErrorNaming(capture, "Words/empty.word", "is an empty word");
}

}  // namespace
