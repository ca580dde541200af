/*
 * Checks a key-value store against the SQLite file it writes, from plain round trips to locked,
 * damaged and unusable files. Parameterised fixtures run the same cases over a memory store and a
 * file store, or over tables of damages, obstacles, foreign values and odd paths. A test drives
 * the store, then asks a second store, a plain SQLite connection or the raw bytes what really
 * reached the file, and counts the captured log lines. The order of closing matters: a store made
 * as a temporary closes at the end of its statement, and the lock tests choose whether the store
 * or the lock holder goes first.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

// The whole file as bytes. A file that cannot be opened gives an empty string, just as an empty
// file does, so a test that relies on there being content has to check that itself.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An independent connection to the file, as the sqlite3 command line would open it.
class CommandLine {
public:
    // Opened without SQLITE_OPEN_CREATE: looking at a store must not make its file, so the file
    // has to exist before this object does.
    explicit CommandLine(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closing a connection with an open transaction rolls it back, so destroying a CommandLine
    // that ran BEGIN also releases its lock. Some tests end a lock this way instead of with
    // ROLLBACK.
    ~CommandLine() { sqlite3_close(database_); }

    // The first column of the first row, "<none>" without rows, or the error.
    std::string Query(const std::string& sql) const {
        // When the SQL cannot be prepared the statement stays null; stepping a null statement
        // gives neither a row nor done, so the answer becomes the error text, and finalizing null
        // does nothing.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr);
        const int result = sqlite3_step(statement);
        std::string answer = result == SQLITE_ROW    ? ColumnText(statement)
                             : result == SQLITE_DONE ? "<none>"
                                                     : "<error: " + ErrorMessage() + ">";
        // Finalized only after the answer was copied, because the column's text belongs to the
        // statement. It also ends the read, so the next query sees later commits and the
        // connection can be closed.
        sqlite3_finalize(statement);
        return answer;
    }
    // Gives SQLite's result code, so that a test can assert that it really holds the lock before
    // it relies on the store being shut out.
    int Execute(const std::string& sql) {
        return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr);
    }

private:
    static std::string ColumnText(sqlite3_stmt* statement) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        return text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    std::string ErrorMessage() const { return sqlite3_errmsg(database_); }

    sqlite3* database_ = nullptr;
};

// The capture starts with the fixture, before a test opens any store. Members of derived fixtures
// are destroyed before these, so a store held there closes while the folder and the capture still
// exist.
class KeyValueStoreTest : public ::testing::Test {
protected:
    std::string FilePath(const std::string& name = "state.db") const { return folder_.File(name); }
    // The one error line logged since the capture began; a failure if there are more or none.
    std::string OnlyErrorLine() const {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. With a wrong count the test goes on with the first line, or with an empty
        // string.
        const std::vector<std::string> errors = log_.Messages(LogLevel::Error);
        EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        return errors.empty() ? std::string() : errors.front();
    }
    void ExpectNoErrorLine() const { EXPECT_TRUE(log_.Messages(LogLevel::Error).empty()); }
    // The files next to `path` named like it plus ".corrupt-...", without their -wal and -shm.
    std::vector<fs::path> AsideFiles(const std::string& path) const {
        // Only the top level of the temporary folder is searched, so `path` has to lie directly in
        // it. The names come in no fixed order; callers check that there is exactly one before
        // they take the first.
        std::vector<fs::path> found;
        const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    testing_support::TempFolder folder_;
    LogCapture log_;
};

// --- What a store holds, the same in memory and in a file ---

enum class Backend { Memory, File };

class KeyValueStoreSemantics : public KeyValueStoreTest,
                               public ::testing::WithParamInterface<Backend> {
protected:
    // A file store that had fallen back to memory would still answer these cases correctly; the
    // error line logged by the fallback is what gives it away here.
    void TearDown() override { ExpectNoErrorLine(); }

    // The store itself and, for a file, a second store on the same file: both must agree.
    std::vector<KeyValueStore*> Readers() {
        // Call it after the writes to be checked. Each call for a file opens a new second store
        // and destroys the one before, so pointers from an earlier call must not be used any more.
        std::vector<KeyValueStore*> readers{store_.get()};
        if (GetParam() == Backend::File) {
            second_ = KeyValueStore::Open(store_->Path());
            readers.push_back(second_.get());
        }
        return readers;
    }

    // GetParam() can be used in a member initializer because the parameter is set before the
    // fixture is built, and FilePath() because the base class with its folder is complete by then.
    std::unique_ptr<KeyValueStore> store_ =
        GetParam() == Backend::File ? KeyValueStore::Open(FilePath()) : KeyValueStore::InMemory();
    std::unique_ptr<KeyValueStore> second_;
};

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreSemantics,
                         ::testing::Values(Backend::Memory, Backend::File), [](const auto& info) {
                             return info.param == Backend::File ? "File" : "Memory";
                         });

// The values are at the edges of their kinds: both ends of the 32-bit range, the smallest normal
// and the largest float, an infinity, an empty text, a text with a zero byte inside and a long
// one. The zero byte needs the explicit length 3; built from the bare literal the string would end
// after "a".
TEST_P(KeyValueStoreSemantics, EveryKindRoundTripsIncludingItsExtremes) {
    const std::vector<std::int32_t> ints{0, -1, 1024, INT_MIN, INT_MAX};
    const std::vector<float> floats{0.0f, -2.5f, 3.14159274f, FLT_MIN, FLT_MAX, -INFINITY};
    const std::vector<std::string> texts{"", "on", "\xC3\xBC\xE2\x9C\x93 ok",
                                         std::string("a\0b", 3), std::string(100000, 'x')};
    for (std::size_t i = 0; i < ints.size(); ++i)
        store_->SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        store_->SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        store_->SetString("text" + std::to_string(i), texts[i]);

    EXPECT_EQ(store_->IsPersistent(), GetParam() == Backend::File);
    for (KeyValueStore* reader : Readers()) {
        // The fallbacks 7, 7.0f and "fallback" are not among the stored values, so a key that was
        // lost or is unreadable cannot pass for one that was kept.
        for (std::size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(reader->GetInt("int" + std::to_string(i), 7), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(reader->GetFloat("float" + std::to_string(i), 7.0f), floats[i]);
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(reader->GetString("text" + std::to_string(i), "fallback"), texts[i]);
    }
}

// What each getter gives for a key.
struct Reads {
    // An empty field means that this getter gives the caller's fallback.
    std::optional<std::int32_t> integer;
    std::optional<float> real;
    std::optional<std::string> text;
};

// What a key holds, if anything, and what each getter must give for it: a number stored under
// another kind is read where it is one of the getter's kind exactly.
struct Held {
    // Also serves as the key, or as part of it, so the names have to differ from each other.
    const char* name;
    std::optional<std::int32_t> integer;
    std::optional<float> real;
    std::optional<std::string> text;
    Reads reads;
};

// At most one of the three held fields is set in a row. The float 5000 has no fraction and reads
// as the integer 5000, while 1.5 gives GetInt the fallback. Text "42" reads as a number of both
// kinds, but "042" only as the float 42, since it is not how the integer 42 is written. Numbers
// are not turned into text: GetString on the integer 42 gives the fallback.
const std::vector<Held> kHeldCases{
    {"absent", {}, {}, {}, {}},
    {"int", 42, {}, {}, {42, 42.0f, {}}},
    {"float", {}, 1.5f, {}, {{}, 1.5f, {}}},
    {"whole float", {}, 5000.0f, {}, {5000, 5000.0f, {}}},
    {"text", {}, {}, "on", {{}, {}, "on"}},
    {"numeric text", {}, {}, "42", {42, 42.0f, "42"}},
    {"fraction text", {}, {}, "5000.5", {{}, 5000.5f, "5000.5"}},
    {"padded numeric text", {}, {}, "042", {{}, 42.0f, "042"}},
    {"int one", 1, {}, {}, {1, 1.0f, {}}},
};

// The "absent" row writes nothing, so whatever the key held before stays. That is why it can come
// first in a pair of writes but not second.
void Store(KeyValueStore& store, const std::string& key, const Held& held) {
    if (held.integer) store.SetInt(key, *held.integer);
    if (held.real) store.SetFloat(key, *held.real);
    if (held.text) store.SetString(key, *held.text);
}

void ExpectHolds(const KeyValueStore& store, const std::string& key, const Held& held) {
    SCOPED_TRACE(std::string("holding ") + held.name);
    // -7, -7.5 and "fallback" are held by no row, so getting one of them means that the getter
    // refused the value. HasKey is separate from that: it is true for a key whose value the getter
    // cannot read.
    EXPECT_EQ(store.GetInt(key, -7), held.reads.integer.value_or(-7));
    EXPECT_EQ(store.GetFloat(key, -7.5f), held.reads.real.value_or(-7.5f));
    EXPECT_EQ(store.GetString(key, "fallback"), held.reads.text.value_or("fallback"));
    EXPECT_EQ(store.HasKey(key), held.integer || held.real || held.text);
}

TEST_P(KeyValueStoreSemantics, ReadsTakeWhatTheirKindHoldsExactlyAndTheFallbackOtherwise) {
    for (const Held& held : kHeldCases) Store(*store_, held.name, held);
    for (KeyValueStore* reader : Readers())
        for (const Held& held : kHeldCases) ExpectHolds(*reader, held.name, held);
}

// Nine rows before and eight after give 72 keys, each written twice before anything is read. After
// "text then int" the key must read as the integer alone, with nothing of the text left for
// GetString to find.
TEST_P(KeyValueStoreSemantics, SetReplacesAValueOfAnyKind) {
    for (const Held& before : kHeldCases)
        for (const Held& after : kHeldCases) {
            if (!after.integer && !after.real && !after.text) continue;
            const std::string key = std::string(before.name) + " then " + after.name;
            Store(*store_, key, before);
            Store(*store_, key, after);
        }
    for (KeyValueStore* reader : Readers())
        for (const Held& before : kHeldCases)
            for (const Held& after : kHeldCases) {
                if (!after.integer && !after.real && !after.text) continue;
                ExpectHolds(*reader, std::string(before.name) + " then " + after.name, after);
            }
}

TEST_P(KeyValueStoreSemantics, DeleteKeyRemovesOneKeyAndDeleteAllEveryKey) {
    store_->SetInt("gold", 10);
    store_->SetFloat("volume", 0.5f);
    store_->SetString("music", "off");

    store_->DeleteKey("volume");
    // Deleting a key that does not exist is no error: the others stay, and TearDown would fail on
    // a logged line.
    store_->DeleteKey("never set");
    for (KeyValueStore* reader : Readers()) {
        EXPECT_TRUE(reader->HasKey("gold"));
        EXPECT_FALSE(reader->HasKey("volume"));
        EXPECT_EQ(reader->GetFloat("volume", 1.0f), 1.0f);
        EXPECT_EQ(reader->GetString("music"), "off");
    }

    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("gold"));
    EXPECT_FALSE(store_->HasKey("music"));
    // A write after DeleteAll shows that the store can still be used and that only the entries
    // went. The second reader must find the new gold and not the old music.
    store_->SetInt("gold", 3);
    for (KeyValueStore* reader : Readers()) {
        EXPECT_EQ(reader->GetInt("gold"), 3);
        EXPECT_FALSE(reader->HasKey("music"));
    }
}

// Each key would change the meaning of a statement if it were pasted into the SQL: quotes that end
// the literal, wildcards of LIKE, the name of the table, a parameter marker. Bound as a value,
// each is just another name.
TEST_P(KeyValueStoreSemantics, KeysThatLookLikeSqlAreOnlyData) {
    const std::vector<std::string> keys{"a'; DROP TABLE entries;--",
                                        "\"); DELETE FROM entries;--",
                                        "x' OR '1'='1",
                                        "%",
                                        "_",
                                        "entries",
                                        "?1"};
    store_->SetInt("gold", 500);
    for (std::size_t i = 0; i < keys.size(); ++i) store_->SetInt(keys[i], static_cast<int>(i));

    // Pasted into a WHERE clause, these two conditions would hold for every row: HasKey would be
    // true for a key nobody set, and DeleteKey would empty the table. The reads below would then
    // miss gold.
    EXPECT_FALSE(store_->HasKey("y' OR '1'='1"));
    store_->DeleteKey("z' OR '1'='1");
    for (KeyValueStore* reader : Readers()) {
        EXPECT_EQ(reader->GetInt("gold"), 500);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(reader->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    }
    // Seven keys and gold make eight rows; a key that was taken for another or for a pattern would
    // change the count.
    if (GetParam() == Backend::File) {
        EXPECT_EQ(CommandLine(store_->Path()).Query("SELECT count(*) FROM entries"),
                  std::to_string(keys.size() + 1));
    }
}

// --- The file ---

TEST_F(KeyValueStoreTest, EachSetIsInTheFileAtOnceForOtherReadersAndAfterReopening) {
    // Neither folder exists yet, so Open has to make both, including the one with a space in its
    // name.
    const std::string path = FilePath("saves/slot 1/state.db");
    auto store = KeyValueStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Path(), path);

    // Stays open across the writes: each query must see the Set just before it while the store is
    // still open, so nothing may wait for a close or a later flush.
    CommandLine commandLine(path);
    EXPECT_EQ(commandLine.Query("PRAGMA journal_mode"), "wal");
    store->SetInt("gold", 120);
    EXPECT_EQ(commandLine.Query("SELECT value FROM entries WHERE key = 'gold'"), "120");
    store->SetString("music", "off");
    EXPECT_EQ(commandLine.Query("SELECT value FROM entries WHERE key = 'music'"), "off");

    store.reset();
    auto reopened = KeyValueStore::Open(path);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("gold"), 120);
    EXPECT_EQ(reopened->GetString("music"), "off");
    ExpectNoErrorLine();
}

// GetKeptString may answer from what it remembers of an earlier read, so each way of changing the
// key has to make that memory give way. GetString at the end gives the answer to compare with.
TEST_F(KeyValueStoreTest, AKeptReadFollowsEveryChangeThisStoreMakes) {
    struct Case {
        const char* change;
        std::function<void(KeyValueStore&)> apply;
        const char* read;
    };
    // The text getter does not read numbers, so after SetInt and SetFloat the fallback "none" is
    // right. RaiseInt finds text it cannot read as an integer and leaves it, so "on" has to
    // survive.
    const std::vector<Case> cases = {
        {"set text", [](KeyValueStore& s) { s.SetString("music", "off"); }, "off"},
        {"set integer", [](KeyValueStore& s) { s.SetInt("music", 3); }, "none"},
        {"set float", [](KeyValueStore& s) { s.SetFloat("music", 0.5f); }, "none"},
        {"raise", [](KeyValueStore& s) { s.RaiseInt("music", 3); }, "on"},
        {"delete key", [](KeyValueStore& s) { s.DeleteKey("music"); }, "none"},
        {"delete all", [](KeyValueStore& s) { s.DeleteAll(); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto store = KeyValueStore::Open(FilePath(std::string(c.change) + ".db"));
        store->SetString("music", "on");
        // This first read is what makes the store remember the value; without it the read after
        // the change would have nothing stale to give.
        EXPECT_EQ(store->GetKeptString("music", "none"), "on");
        c.apply(*store);
        EXPECT_EQ(store->GetKeptString("music", "none"), c.read);
        // The fallback must not be remembered as if it were the value: when the key has no text,
        // "none" comes back for the first call and "other" for this one.
        EXPECT_EQ(store->GetKeptString("music", "other"),
                  std::string(c.read) == "none" ? "other" : c.read)
            << "another fallback is its own read";
        EXPECT_EQ(store->GetString("music", "none"), c.read);
    }
    ExpectNoErrorLine();
}

// Runs, in a child process, a store on the file that sets gold=350 and music="off", and then
// kills itself with SIGKILL right after the last Set returned.
void SetThenGetKilled(const std::string& path) {
    // The child opens its own store after the fork, because an SQLite connection must not be
    // carried over into another process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = KeyValueStore::Open(path);
        store->SetInt("gold", 350);
        store->SetString("music", "off");
        // SIGKILL cannot be caught and runs no destructors, so the store gets no chance to close
        // or tidy up. Were the child to go on, _exit ends it without running the rest of the test
        // program a second time.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended in any other way may not have made its writes. The assertions here are
    // fatal only within this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(KeyValueStoreTest, WhatASetCommittedSurvivesTheProcessBeingKilled) {
    const std::string path = FilePath();
    ASSERT_NO_FATAL_FAILURE(SetThenGetKilled(path));
    // Killed before it could close: the commits are still only in the write-ahead log.
    EXPECT_TRUE(fs::exists(path + "-wal"));

    // Plain SQLite finds the commit in the log without any help from the store. The temporary
    // connection is closed again before the store opens the file.
    EXPECT_EQ(CommandLine(path).Query("SELECT value FROM entries WHERE key = 'gold'"), "350");
    auto reopened = KeyValueStore::Open(path);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("gold"), 350);
    EXPECT_EQ(reopened->GetString("music"), "off");
    ExpectNoErrorLine();
}

// --- Damaged files ---

struct DamageCase {
    const char* name;
    // Gives the damaged content. `scratchFile` is a path where a maker may build a real store
    // first; the makers that need none ignore it.
    std::string (*bytes)(const std::string& scratchFile);
};

// GoogleTest finds this by the argument's type and shows the name in its messages in place of the
// raw bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// The fixed seed makes the same 8192 bytes on every run, so a failure can be repeated.
std::string RandomBytes(const std::string&) {
    std::mt19937 random(7);
    std::string bytes(8192, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// At 32 bytes it is shorter than the 100-byte header an SQLite file starts with.
std::string Notes(const std::string&) {
    return "not a database, only some notes\n";
}

// A real store whose table page was overwritten: the header still looks right.
std::string StoreWithTrashedTablePage(const std::string& scratchFile) {
    // The temporary store closes at the end of this statement. As the last connection it moves the
    // log into the main file, so the bytes read next hold the table and not only the header.
    KeyValueStore::Open(scratchFile)->SetInt("gold", 9);
    std::string bytes = ReadBytes(scratchFile);
    constexpr std::size_t kPageSize = 4096;
    // Overwrites bytes 4096 to 8191, the second page, and leaves the first with its header alone,
    // so the damage shows only when the table is read. The size check is needed because replace
    // throws when its start lies beyond the end.
    if (bytes.size() >= 2 * kPageSize) bytes.replace(kPageSize, kPageSize, kPageSize, '\xA5');
    return bytes;
}

class KeyValueStoreDamage : public KeyValueStoreTest,
                            public ::testing::WithParamInterface<DamageCase> {
protected:
};

INSTANTIATE_TEST_SUITE_P(
    Contents, KeyValueStoreDamage,
    ::testing::Values(DamageCase{"RandomBytes", RandomBytes}, DamageCase{"Notes", Notes},
                      DamageCase{"TrashedTablePage", StoreWithTrashedTablePage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyValueStoreDamage, IsKeptAsideAndAFreshStoreStartsInItsPlace) {
    const std::string path = FilePath();
    // The scratch store is in the same folder, but its name does not start with
    // "state.db.corrupt-", so AsideFiles does not count it.
    const std::string damaged = GetParam().bytes(FilePath("scratch.db"));
    folder_.Write("state.db", damaged);
    // Drops whatever was logged while the damaged bytes were being made; from here on only opening
    // them may log.
    log_.Clear();

    auto store = KeyValueStore::Open(path);
    const std::string error = OnlyErrorLine();
    EXPECT_NE(error.find(path), std::string::npos) << error;

    const std::vector<fs::path> aside = AsideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    // Compared with EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(ReadBytes(aside.front()) == damaged);
    EXPECT_NE(error.find(aside.front().string()), std::string::npos) << error;

    EXPECT_TRUE(store->IsPersistent());
    // The store with the trashed page once held gold = 9. Finding the key here would mean that the
    // old content came through.
    EXPECT_FALSE(store->HasKey("gold"));
    store->SetInt("gold", 1);
    // Closing and opening again shows that the replacement is a sound file: it keeps its value and
    // the error count stays at one.
    store.reset();
    EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold"), 1);
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 1u);
}

// Left at the path, the log of the damaged file would be replayed into the fresh one.
TEST_F(KeyValueStoreTest, DamagedFileTakesItsWriteAheadLogAlongSoTheFreshStoreStartsEmpty) {
    const std::string path = FilePath();
    // Opened and closed first, so that the table is already in the main file when the killed child
    // makes its changes.
    KeyValueStore::Open(path)->SetInt("gold", 1);
    // Small changes to a checkpointed file: the log holds the table's pages but not page 1.
    ASSERT_NO_FATAL_FAILURE(SetThenGetKilled(path));
    const std::string writeAheadLog = ReadBytes(path + "-wal");
    ASSERT_FALSE(writeAheadLog.empty());
    const std::string damaged = RandomBytes(path);
    // Replaces only the main file; the log left by the killed child, with gold = 350 and music =
    // "off", is still beside it.
    folder_.Write("state.db", damaged);

    auto store = KeyValueStore::Open(path);
    const std::vector<fs::path> aside = AsideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside.front()) == damaged);
    // The log keeps the "-wal" ending after the new name, so the pair still belongs together by
    // SQLite's naming, and its content is unchanged.
    EXPECT_TRUE(ReadBytes(aside.front().string() + "-wal") == writeAheadLog);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("gold"));
    EXPECT_FALSE(store->HasKey("music"));
    OnlyErrorLine();
}

// --- Files that cannot be used: left alone, the store works in memory ---

void ExpectWorksInMemory(KeyValueStore& store, const std::string& path) {
    // Path() still names the file that was asked for, though nothing is written there. This
    // overwrites gold with 9, so a caller that wants to see the value taken over from the file has
    // to read it first.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Path(), path);
    store.SetInt("gold", 9);
    store.SetString("music", "off");
    EXPECT_EQ(store.GetInt("gold"), 9);
    EXPECT_EQ(store.GetString("music"), "off");
}

struct UnusablePlace {
    const char* name;
    // Makes the obstacle in the folder; returns the path to open.
    std::string (*make)(const testing_support::TempFolder& folder);
    // Runs after the store was opened and written to, so it covers leftovers of both steps.
    bool (*isUntouched)(const fs::path& folder);
};

void PrintTo(const UnusablePlace& place, std::ostream* out) {
    *out << place.name;
}

std::string FolderAtThePath(const testing_support::TempFolder& folder) {
    fs::create_directory(folder.File("state.db"));
    return folder.File("state.db");
}

bool FolderIsStillEmpty(const fs::path& folder) {
    // The folder must also be empty: a journal or log made inside it would be a trace too.
    return fs::is_directory(folder / "state.db") && fs::is_empty(folder / "state.db");
}

std::string FileAsTheParent(const testing_support::TempFolder& folder) {
    // A plain file stands where a folder is needed, so neither the store nor its parent folder can
    // be made.
    return folder.Write("saves", "a plain file") + "/state.db";
}

bool FileIsAsItWas(const fs::path& folder) {
    return ReadBytes(folder / "saves") == "a plain file";
}

// SQLite would wait for a writer on a FIFO for ever, and read a device as whatever it gives.
std::string FifoAt(const testing_support::TempFolder& folder, const std::string& name) {
    mkfifo(folder.File(name).c_str(), 0600);
    // Returns the store's path, whichever name the FIFO has. With the FIFO at "state.db-wal" there
    // is nothing at the returned path itself.
    return folder.File("state.db");
}

std::string FifoAtThePath(const testing_support::TempFolder& folder) {
    return FifoAt(folder, "state.db");
}

std::string FifoAsTheWriteAheadLog(const testing_support::TempFolder& folder) {
    return FifoAt(folder, "state.db-wal");
}

std::string DeviceAtThePath(const testing_support::TempFolder& folder) {
    fs::create_symlink("/dev/zero", folder.File("state.db"));
    return folder.File("state.db");
}

bool FifoIsStillThere(const fs::path& folder) {
    // One check serves both FIFO cases, as each makes just one of the two names.
    return fs::is_fifo(folder / "state.db") || fs::is_fifo(folder / "state.db-wal");
}

bool OnlyTheLinkIsThere(const fs::path& folder) {
    // is_symlink looks at the link itself, so a link replaced by a regular file would fail here;
    // no log may have appeared beside it either.
    return fs::is_symlink(folder / "state.db") && !fs::exists(folder / "state.db-wal");
}

class KeyValueStoreUnusable : public KeyValueStoreTest,
                              public ::testing::WithParamInterface<UnusablePlace> {};

INSTANTIATE_TEST_SUITE_P(
    Places, KeyValueStoreUnusable,
    ::testing::Values(UnusablePlace{"PathIsAFolder", FolderAtThePath, FolderIsStillEmpty},
                      UnusablePlace{"ParentIsAFile", FileAsTheParent, FileIsAsItWas},
                      UnusablePlace{"PathIsAFifo", FifoAtThePath, FifoIsStillThere},
                      UnusablePlace{"WriteAheadLogIsAFifo", FifoAsTheWriteAheadLog,
                                    FifoIsStillThere},
                      UnusablePlace{"PathIsADevice", DeviceAtThePath, OnlyTheLinkIsThere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyValueStoreUnusable, LogsOneErrorAndWorksInMemory) {
    const std::string path = GetParam().make(folder_);
    auto store = KeyValueStore::Open(path);
    const std::string error = OnlyErrorLine();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    ExpectWorksInMemory(*store, path);
    EXPECT_TRUE(GetParam().isUntouched(folder_.Path()));
    // Counted again after the writes in memory: the unusable place is reported when the store
    // opens, not once more for each change.
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 1u);
}

// Gives the folder back its write permission however the case ends.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        // Read and execute stay, so the file can still be found and read, but without write
        // permission SQLite cannot create its -wal and -shm files there.
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    }
    ~ReadOnlyFolder() { fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add); }
    // Root writes through folder permissions, so they prove nothing there.
    bool StopsWrites() const {
        // Tries to create a file instead of asking for the user id. The error code of the removal
        // is ignored, since a blocked probe leaves nothing to remove.
        const fs::path probe = folder_ / "probe";
        const bool written = static_cast<bool>(std::ofstream(probe));
        std::error_code error;
        fs::remove(probe, error);
        return !written;
    }

private:
    fs::path folder_;
};

TEST_F(KeyValueStoreTest, ReadOnlyFolderLeavesTheFileAsItWasAndWorksInMemory) {
    const fs::path folder = folder_.Path() / "saves";
    const std::string path = (folder / "state.db").string();
    KeyValueStore::Open(path)->SetInt("gold", 5);
    const std::string before = ReadBytes(path);
    {
        // Declared before the store in this block, so it is destroyed after it: the store closes
        // while the folder is still read-only and cannot write its gold = 9 back. The folder is
        // writable again for the last Open below.
        ReadOnlyFolder readOnly(folder);
        if (!readOnly.StopsWrites())
            GTEST_SKIP() << "running as root: folder permissions do not stop writes";
        log_.Clear();
        auto store = KeyValueStore::Open(path);
        const std::string error = OnlyErrorLine();
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(store->GetInt("gold"), 5) << "the stand-in starts from what the file holds";
        ExpectWorksInMemory(*store, path);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold"), 5);
}

// The -shm index of a WAL file cannot be made in a read-only folder; a link into a folder that
// does not exist has the same effect, even for root. The file is then read as it is.
TEST_F(KeyValueStoreTest, FileWhoseIndexCannotBeMadeIsLeftAloneAndItsValuesShown) {
    const std::string path = FilePath();
    KeyValueStore::Open(path)->SetInt("gold", 5);
    const std::string before = ReadBytes(path);
    // The link's target folder does not exist, so creating the -shm file through it fails. The log
    // is then cleared, as only the next Open is under test.
    fs::create_symlink(folder_.File("gone/state.db-shm"), path + "-shm");
    log_.Clear();

    auto store = KeyValueStore::Open(path);
    const std::string error = OnlyErrorLine();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("starting from what the file holds"), std::string::npos) << error;
    EXPECT_EQ(store->GetInt("gold"), 5);
    ExpectWorksInMemory(*store, path);
    // Closed while the link still stands, so the changes made in memory cannot reach the file on
    // the way out either, and the bytes can be compared.
    store.reset();
    EXPECT_EQ(ReadBytes(path), before);
    // The store must not clear the obstacle by creating the folder that the link points to.
    EXPECT_FALSE(fs::exists(folder_.File("gone")));
}

// --- Another process holding the file ---

TEST_F(KeyValueStoreTest, LockedFileIsLeftIntactAndTheStoreWorksInMemory) {
    const std::string path = FilePath();
    KeyValueStore::Open(path)->SetInt("gold", 5);
    CommandLine holder(path);
    // The store keeps its file in WAL mode, where this lock stops other writers but not readers.
    // That is why the value 5 can still be taken over although the file cannot be opened for use.
    ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);

    auto store = KeyValueStore::Open(path);
    const std::string error = OnlyErrorLine();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(store->GetInt("gold"), 5) << "the stand-in starts from what the file holds";
    ExpectWorksInMemory(*store, path);

    ASSERT_EQ(holder.Execute("ROLLBACK"), SQLITE_OK);
    // The first store is still open and has made no change since the lock ended, so its gold = 9
    // and its music are not in the file. The new store has to see the file as it was before.
    auto reopened = KeyValueStore::Open(path);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("gold"), 5);
    EXPECT_FALSE(reopened->HasKey("music"));
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedOnceAndTheRunGoesOnInMemory) {
    const std::string path = FilePath();
    auto store = KeyValueStore::Open(path);
    store->SetInt("gold", 5);
    store->SetString("music", "on");
    CommandLine holder(path);
    ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);

    // The first change to meet the lock logs the error and turns the store to memory; the three
    // after it must work there without a line of their own. Deleting music has to hide the value
    // that the file still has.
    store->SetInt("gold", 9);
    store->SetInt("best", 2048);
    store->DeleteKey("music");
    store->SetFloat("volume", 0.25f);

    const std::string error = OnlyErrorLine();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("gold"), 9);
    EXPECT_EQ(store->GetInt("best"), 2048);
    EXPECT_FALSE(store->HasKey("music"));
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);

    ASSERT_EQ(holder.Execute("ROLLBACK"), SQLITE_OK);
    // Asked before the store makes another change, as the next one could write the earlier ones
    // back. The file still holds exactly what was there before the lock.
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'gold'"), "5");
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'music'"), "on");
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'best'"), "<none>");
}

// --- The file back in use after a failed write ---

TEST_F(KeyValueStoreTest, ChangesMadeWhileTheFileFailedAreWrittenBackOnceItWorksAgain) {
    const std::string path = FilePath();
    auto store = KeyValueStore::Open(path);
    store->SetInt("gold", 5);
    store->SetString("music", "on");
    store->SetInt("kept", 1);
    CommandLine holder(path);
    ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);

    store->SetInt("best", 2048);
    store->DeleteKey("music");
    store->SetFloat("volume", 0.25f);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(OnlyErrorLine().find(path) != std::string::npos, true);

    ASSERT_EQ(holder.Execute("ROLLBACK"), SQLITE_OK);
    // The first change after the lock ends takes the earlier ones along: best and volume appear
    // and music goes, besides gold itself. The return to the file is told by one Info line, not by
    // an error.
    store->SetInt("gold", 9);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log_.CountStartingWith(LogLevel::Info, "KeyValueStore: '" + path + "'"), 1u);
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'best'"), "2048");
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'gold'"), "9");
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'volume'"), "0.25");
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'music'"), "<none>");
    // A key that was not touched during the outage comes through the write-back unchanged.
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'kept'"), "1");

    // Another failure later is a new outage, reported again.
    ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    // The recovery ended the first outage, so this failure counts as new and brings the second
    // error line.
    store->SetInt("gold", 10);
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 2u);
    ASSERT_EQ(holder.Execute("ROLLBACK"), SQLITE_OK);
}

TEST_F(KeyValueStoreTest, WhatTheFileDidNotTakeIsWrittenBackWhenTheStoreCloses) {
    const std::string path = FilePath();
    auto store = KeyValueStore::Open(path);
    store->SetInt("best", 10);
    {
        // The holder goes at the end of this block with its transaction still open, which releases
        // the lock. No change follows, so closing the store is the only step left that can write
        // anything back.
        CommandLine holder(path);
        ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
        store->SetInt("best", 4096);
        // The order has to be kept on the way back: best = 4096 falls to the deletion, then gold =
        // 3 and best = 300 follow. Two rows must remain; replayed in another order, the deletion
        // could take the later values too.
        store->DeleteAll();
        store->SetInt("gold", 3);
        store->SetInt("best", 300);
    }
    store.reset();
    CommandLine reader(path);
    EXPECT_EQ(reader.Query("SELECT value FROM entries WHERE key = 'best'"), "300");
    EXPECT_EQ(reader.Query("SELECT value FROM entries WHERE key = 'gold'"), "3");
    EXPECT_EQ(reader.Query("SELECT count(*) FROM entries"), "2");
}

// A file locked from before the store opens, for longer than the open waits, and released in
// the run, at exit, or never: the changes reach the file at the first change after the lock
// ends, else at exit, else the exit names what is lost.
TEST_F(KeyValueStoreTest, AFileLockedAtStartIsOpenedAgainOnceItCanBe) {
    enum class Release { InTheRun, BeforeExit, Never };
    for (Release release : {Release::InTheRun, Release::BeforeExit, Release::Never}) {
        SCOPED_TRACE(static_cast<int>(release));
        // Each way of release has its own file, locked0 to locked2, so that what one leaves behind
        // cannot help the next.
        const std::string path = FilePath("locked" + std::to_string(static_cast<int>(release)));
        KeyValueStore::Open(path)->SetInt("gold", 5);
        LogCapture log;
        auto holder = std::make_unique<CommandLine>(path);
        // Takes the write lock at once but lets others read, so the store starts with gold = 5 and
        // yet cannot use the file.
        ASSERT_EQ(holder->Execute("BEGIN IMMEDIATE"), SQLITE_OK);
        auto store = KeyValueStore::Open(path);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(store->GetInt("gold"), 5);
        EXPECT_EQ(store->RaiseInt("best", 300), 300);
        store->SetString("music", "off");
        EXPECT_EQ(holder->Query("SELECT value FROM entries WHERE key = 'best'"), "<none>");

        if (release != Release::Never) {
            ASSERT_EQ(holder->Execute("ROLLBACK"), SQLITE_OK);
        }
        if (release == Release::InTheRun) {
            // One change is enough to open the file again and to carry music along. best was
            // raised to 300 in memory before, so 900 is what the file must end with.
            store->RaiseInt("best", 900);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_EQ(log.CountStartingWith(LogLevel::Info, "KeyValueStore: '" + path + "'"), 1u);
        }
        // The store closes before the holder. In the Never case the lock is then still held at
        // exit, so the last attempt to write fails and is reported as the second error.
        store.reset();
        holder.reset();
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), release == Release::Never ? 2u : 1u)
            << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("until the file can be written again"), std::string::npos)
            << errors[0];
        CommandLine reader(path);
        const std::string best = reader.Query("SELECT value FROM entries WHERE key = 'best'");
        const std::string music = reader.Query("SELECT value FROM entries WHERE key = 'music'");
        if (release == Release::Never) {
            EXPECT_EQ(best, "<none>");
            EXPECT_EQ(music, "<none>");
            // The line names each key whose change is lost, so a reader of the log can tell what
            // the next run will lack. gold is not among them, as it was only read.
            EXPECT_NE(errors[1].find("'best', 'music' to '" + path + "' at exit"),
                      std::string::npos)
                << errors[1];
        } else {
            EXPECT_EQ(best, release == Release::InTheRun ? "900" : "300");
            EXPECT_EQ(music, "off");
        }
        EXPECT_EQ(reader.Query("SELECT value FROM entries WHERE key = 'gold'"), "5");
    }
}

TEST_F(KeyValueStoreTest, ChangesAFailedFileNeverTookAreNamedAtExit) {
    const std::string path = FilePath();
    auto store = KeyValueStore::Open(path);
    store->SetInt("gold", 5);
    CommandLine holder(path);
    ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    store->SetInt("gold", 9);
    // Covers the change to gold just before it, so the line at exit goes from the deletion
    // straight to 'best', which was raised afterwards.
    store->DeleteAll();
    store->RaiseInt("best", 40);
    store.reset();
    const std::vector<std::string> errors = log_.Messages(LogLevel::Error);
    // The first line is the failed write of gold, the second the report at exit. The changes in
    // between add none.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[1].find("the deletion of every key and 'best' to '" + path + "' at exit"),
              std::string::npos)
        << errors[1];
    ASSERT_EQ(holder.Execute("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(holder.Query("SELECT value FROM entries WHERE key = 'gold'"), "5");
}

// --- A value that only goes up, shared by two processes ---

TEST_P(KeyValueStoreSemantics, RaiseIntKeepsTheHigherValue) {
    KeyValueStore& store = *store_;
    // The result is the value that holds after the call: 5, then 5 again since 3 is lower, then
    // INT32_MAX. With the whole float 5000, raising to 4000 changes nothing and 6000 takes its
    // place.
    EXPECT_EQ(store.RaiseInt("best", 5), 5);
    EXPECT_EQ(store.RaiseInt("best", 3), 5);
    EXPECT_EQ(store.RaiseInt("best", INT32_MAX), INT32_MAX);
    store.SetFloat("whole", 5000.0f);
    EXPECT_EQ(store.RaiseInt("whole", 4000), 5000) << "a whole float is the integer it holds";
    EXPECT_EQ(store.RaiseInt("whole", 6000), 6000);
    store.SetString("name", "text");
    // Text cannot be compared with a number, so the call hands back the -4 it was given and leaves
    // the key alone.
    EXPECT_EQ(store.RaiseInt("name", -4), -4) << "play goes on from the value given";
    for (KeyValueStore* reader : Readers()) {
        EXPECT_EQ(reader->GetInt("best"), INT32_MAX);
        EXPECT_EQ(reader->GetInt("whole"), 6000);
        EXPECT_EQ(reader->GetString("name"), "text") << "what cannot be read is not written over";
    }
}

TEST_F(KeyValueStoreTest, TwoStoresOnOneFileEndWithTheHigherOfTheirRaises) {
    const std::string path = FilePath();
    auto early = KeyValueStore::Open(path);
    auto late = KeyValueStore::Open(path);
    EXPECT_EQ(early->RaiseInt("best", 40), 40);
    EXPECT_EQ(late->RaiseInt("best", 900), 900);
    // This store last saw its own 40, and 41 would beat that. It must compare with what the file
    // holds now, 900, or it would lower the value the other store wrote.
    EXPECT_EQ(early->RaiseInt("best", 41), 900) << "the file's higher value is read back";
    EXPECT_EQ(KeyValueStore::Open(path)->GetInt("best"), 900);
    ExpectNoErrorLine();
}

TEST_F(KeyValueStoreTest, ARaiseWrittenBackAfterAFailureKeepsAHigherValueWrittenMeanwhile) {
    const std::string path = FilePath();
    auto store = KeyValueStore::Open(path);
    store->RaiseInt("best", 10);
    CommandLine other(path);
    ASSERT_EQ(other.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    // Written inside the open transaction: the store cannot see the 5000 until COMMIT, and its own
    // raise meets the lock.
    ASSERT_EQ(other.Execute("UPDATE entries SET value = 5000 WHERE key = 'best'"), SQLITE_OK);
    // The file still shows 10, so 700 is the right answer for now, and it is kept in memory as a
    // raise to be written later.
    EXPECT_EQ(store->RaiseInt("best", 700), 700);
    ASSERT_EQ(other.Execute("COMMIT"), SQLITE_OK);
    // This change triggers the write-back. The waiting raise has to be applied as a raise, the
    // higher of 5000 and 700; written as a plain value, it would put 700 over the other process's
    // 5000. The store's own value must follow the file's.
    store->SetInt("gold", 1);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(other.Query("SELECT value FROM entries WHERE key = 'best'"), "5000");
    EXPECT_EQ(store->GetInt("best"), 5000);
}

// --- Values another tool wrote, under any kind ---

struct ForeignValue {
    const char* name;
    int kind;                    // as the store numbers kinds: 1 integer, 2 float, 3 text
    const char* value;           // SQL literal
    bool integer;                // read with GetInt, else GetFloat
    std::optional<float> reads;  // none: the default, with one warning
};

void PrintTo(const ForeignValue& value, std::ostream* out) {
    *out << value.name;
}

class KeyValueStoreForeignValue : public KeyValueStoreTest,
                                  public ::testing::WithParamInterface<ForeignValue> {};

// The kind number does not decide, the value does: 5000.0 reads as 5000 under kind 1 or 2, and an
// unknown kind 7 does no harm. Refused are numbers outside 32 bits, such as -2147483649, one below
// the lowest; fractions for GetInt; text with a leading space or plus; blobs; and numbers like
// 1e300, beyond the largest float of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Values, KeyValueStoreForeignValue,
    ::testing::Values(ForeignValue{"IntegerAbove32Bits", 1, "3000000000", true, {}},
                      ForeignValue{"IntegerBelow32Bits", 1, "-2147483649", true, {}},
                      ForeignValue{"LargestSqliteInteger", 1, "9223372036854775807", true, {}},
                      ForeignValue{"RealWithAFraction", 1, "5.5", true, {}},
                      ForeignValue{"WholeRealUnderTheIntegerKind", 1, "5000.0", true, 5000},
                      ForeignValue{"WholeRealUnderTheFloatKind", 2, "5000.0", true, 5000},
                      ForeignValue{"WholeRealBeyond32Bits", 2, "3e9", true, {}},
                      ForeignValue{"TextUnderTheIntegerKind", 1, "'12'", true, 12},
                      ForeignValue{"NumericText", 3, "'5000'", true, 5000},
                      ForeignValue{"NumericTextWithASpace", 3, "' 5000'", true, {}},
                      ForeignValue{"NumericTextWithAPlus", 3, "'+5000'", true, {}},
                      ForeignValue{"NonNumericText", 3, "'lots'", true, {}},
                      ForeignValue{"IntegerUnderAnUnknownKind", 7, "5000", true, 5000},
                      ForeignValue{"TextUnderAnUnknownKind", 0, "'lots'", true, {}},
                      ForeignValue{"Blob", 1, "x'1388'", true, {}},
                      ForeignValue{"RealBeyondTheFloatRange", 2, "1e300", false, {}},
                      ForeignValue{"TextUnderTheFloatKind", 2, "'0.5'", false, 0.5f},
                      ForeignValue{"TextBeyondTheFloatRange", 3, "'1e300'", false, {}},
                      ForeignValue{"NotANumberText", 3, "'nan'", false, {}},
                      ForeignValue{"IntegerUnderTheTextKind", 3, "7", false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyValueStoreForeignValue, ReadsAsTheNumberItHoldsOrTheDefaultWithOneWarning) {
    const ForeignValue& foreign = GetParam();
    const std::string path = FilePath();
    // Makes the file with its table, so that the other tool has something to insert into, and
    // closes it again.
    KeyValueStore::Open(path)->SetInt("other", 1);
    CommandLine tool(path);
    ASSERT_EQ(tool.Execute("INSERT INTO entries VALUES ('best', " + std::to_string(foreign.kind) +
                           ", " + foreign.value + ")"),
              SQLITE_OK);
    // Taken as SQLite shows it, to find out later whether a raise rewrote the value.
    const std::string stored = tool.Query("SELECT value FROM entries WHERE key = 'best'");

    auto store = KeyValueStore::Open(path);
    // Read twice because the warning for an unreadable value is to come once, not on each read.
    for (int read = 0; read < 2; ++read) {
        if (foreign.integer)
            EXPECT_EQ(store->GetInt("best", 7), foreign.reads.value_or(7));
        else
            EXPECT_EQ(store->GetFloat("best", 7.0f), foreign.reads.value_or(7.0f));
    }
    const std::vector<std::string> warnings = log_.Messages(LogLevel::Warning);
    if (foreign.reads) {
        EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
    } else {
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find("'best' in '" + path + "'"), std::string::npos) << warnings[0];
    }
    if (foreign.integer) {
        // The readable integers in the table are 12 or more, so raising to 12 changes none of
        // them: 5000 stays 5000. For an unreadable value the call gives 12 back, but the stored
        // one must stay as the other tool wrote it.
        const auto held = static_cast<std::int32_t>(foreign.reads.value_or(12));
        EXPECT_EQ(store->RaiseInt("best", 12), held) << "a lower raise keeps the stored value";
        EXPECT_EQ(tool.Query("SELECT value FROM entries WHERE key = 'best'"), stored);
        if (foreign.reads) {
            // One above the stored value, such as 5001 over 5000, does replace it, even where it
            // was stored as text or under an unknown kind.
            EXPECT_EQ(store->RaiseInt("best", held + 1), held + 1);
        }
    }
    ExpectNoErrorLine();
}

TEST_F(KeyValueStoreTest, InfinityStaysAFloat) {
    auto store = KeyValueStore::Open(FilePath());
    store->SetFloat("far", INFINITY);
    // Infinity is a value a float can hold, so it must not be refused like a finite number beyond
    // the float range, which gives the default and a warning.
    EXPECT_EQ(KeyValueStore::Open(FilePath())->GetFloat("far"), INFINITY);
    EXPECT_TRUE(log_.Messages(LogLevel::Warning).empty());
}

// --- Paths that look like SQLite's own syntax ---

// Runs in the temporary folder, so that relative paths land there.
class KeyValueStorePathSyntax : public KeyValueStoreTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        before_ = fs::current_path();
        // The paths under test must begin with "file:"; joined to the folder's absolute path they
        // would not look like an address at all. The working directory belongs to the whole
        // process, so TearDown has to put it back for later tests.
        fs::current_path(folder_.Path());
    }
    void TearDown() override { fs::current_path(before_); }

private:
    fs::path before_;
};

// Cases are named by index because test names may hold only letters, digits and underscores, which
// these paths go beyond.
INSTANTIATE_TEST_SUITE_P(Paths, KeyValueStorePathSyntax,
                         ::testing::Values("file:state.db", "file:state.db?mode=memory",
                                           "file:state.db?mode=ro", "file:%73tate.db",
                                           "file:state.db#part", "file:/state.db"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(KeyValueStorePathSyntax, IsAPathNotAnAddress) {
    const std::string path = GetParam();
    // For "file:/state.db" the parent is a folder literally named "file:", which is made here. The
    // other paths have no parent part.
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
    KeyValueStore::Open(path)->SetInt("gold", 5);
    // Taken as an address, the path would lead elsewhere: to memory, to a read-only opening, or to
    // a name without the part after "?" or "#". A regular file under the full literal name rules
    // that out.
    EXPECT_TRUE(fs::is_regular_file(folder_.Path() / path)) << path;
    // Opened by its absolute path, which does not start with "file:", so the value is found only
    // if the first store used this very file.
    auto reopened = KeyValueStore::Open((folder_.Path() / path).string());
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("gold"), 5);
    ExpectNoErrorLine();
}

TEST_F(KeyValueStoreTest, AnAbsolutePathStartingWithTwoSlashesIsAPath) {
    // In an address two slashes introduce a host name. As a path they lead to the same file as one
    // slash, which the second Open, by the plain path, confirms.
    const std::string path = "/" + FilePath();
    KeyValueStore::Open(path)->SetInt("gold", 5);
    EXPECT_EQ(KeyValueStore::Open(FilePath())->GetInt("gold"), 5);
    ExpectNoErrorLine();
}

}  // namespace
