/*
 * Wraps text, file and preference operations so that a failure becomes a plain value instead of an
 * exception the caller must catch. Parsing falls back to a default, and the file readers pass
 * through ReadOrLog, which logs one line and hands back nothing for its callers to turn into an
 * empty text or an empty optional. The key methods forward to one shared preference store, so a
 * value set under a key is seen by later reads from elsewhere in the process.
 */
#include "Valtrane/Framework/Extensions/ExtString.h"

#include <cwctype>
#include <filesystem>

#include "Valtrane/Framework/Extensions/NumberText.h"
#include "Valtrane/Framework/Extensions/TextFile.h"
#include "Valtrane/Framework/Extensions/Utf8.h"
#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"

namespace {

// Decodes one character, passes it through change and writes it out again before the untouched
// rest. The result is built anew because the changed character may take a different number of
// bytes. For "éa" the first character has length 2, so the rest starts at byte 2.
template <class Change>
std::string WithFirstChanged(std::string_view str, Change change) {
    const auto first = Utf8::First(str);
    if (!first) return std::string(str);
    std::string changed;
    Utf8::Append(changed, static_cast<char32_t>(change(static_cast<std::wint_t>(first->value))));
    changed += str.substr(first->length);
    return changed;
}

// Cuts at the first break, stores what precedes it and goes on with the remainder. "a\r\n\nb\n"
// gives "a", "", "b": an empty line in the middle is kept, while the final break leaves an empty
// remainder and ends the loop. An empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // The pair counts as one break; taking only the "\r" would leave the "\n" to produce an
        // extra empty line.
        const bool crlf = text.substr(end).starts_with("\r\n");
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

}  // namespace

std::ostringstream ExtString::Append(std::string_view str, std::string_view info) {
    std::ostringstream builder;
    // Both texts are inserted, not given to the constructor, so the write position stands at the
    // end and further output follows them instead of overwriting them.
    builder << str << info;
    return builder;
}

std::string ExtString::AppendSelf(std::string_view str, std::string_view info) {
    return std::string(str) + std::string(info);
}

std::string ExtString::ToUpperFirstCase(std::string_view str) {
    return WithFirstChanged(str, [](std::wint_t c) { return std::towupper(c); });
}

std::string ExtString::ToLowerFirstCase(std::string_view str) {
    return WithFirstChanged(str, [](std::wint_t c) { return std::towlower(c); });
}

std::string ExtString::ToCopySelf(std::string_view str) {
    engine::Clipboard::SetText(str);
    return std::string(str);
}

std::int32_t ExtString::ToParseInt32(std::string_view str, std::int32_t defaultValue) {
    // An out-of-range number takes the default too: "2147483648" yields defaultValue. A caller
    // cannot tell that from a text that really holds the default.
    return NumberText::ParseInt32(str).value_or(defaultValue);
}

float ExtString::ToParseFloat(std::string_view str, float defalutValue) {
    return NumberText::ParseFloat(str).value_or(defalutValue);
}

double ExtString::ToDoubleFloat(std::string_view str, double defalutValue) {
    return NumberText::ParseDouble(str).value_or(defalutValue);
}

DateTime ExtString::ToDateTime(std::string_view str) {
    // A text that cannot be read gives the current time with no log line, so the result alone does
    // not show that parsing failed.
    if (auto parsed = DateTimeText::Parse(str)) return *parsed;
    return DeviceClock::NowLocal();
}

bool ExtString::FilePathIsExists(const std::string& fullPath) {
    return TextFile::Exists(fullPath);
}

std::string ExtString::ToCreateDirectory(const std::string& fullPath) {
    std::error_code error;
    // The error_code form reports file system failures without throwing. A directory that already
    // exists is not an error, and the path is returned whether or not creation succeeded.
    std::filesystem::create_directories(fullPath, error);
    if (error)
        engine::Log::Error("cannot create the directory (" + error.message() + "): " + fullPath);
    return fullPath;
}

void ExtString::ToDeleteDirectory(const std::string& fullPath) {
    std::error_code error;
    // A missing path or an ordinary file ends here, neither deleted nor logged.
    if (!std::filesystem::is_directory(fullPath, error)) return;
    std::filesystem::remove_all(fullPath, error);
    if (error)
        engine::Log::Error("cannot delete the directory (" + error.message() + "): " + fullPath);
}

std::string ExtString::ToCombinePath(std::string_view path1, std::string_view path2) {
    // These two returns also guard the front() and back() calls, which need a non-empty text. "a"
    // and "b" give "a/b", "a/" and "b" give the same, and "a" with "/b" gives "/b".
    if (path2.empty()) return std::string(path1);
    if (path1.empty() || path2.front() == '/') return std::string(path2);
    const bool separated = path1.back() == '/';
    return std::string(path1) + (separated ? "" : "/") + std::string(path2);
}

std::optional<std::string> ExtString::ReadOrLog(const std::string& fullPath,
                                                std::string_view failure) {
    std::optional<std::string> text = TextFile::ReadAll(fullPath);
    if (!text) engine::Log::Error(std::string(failure) + fullPath);
    return text;
}

std::string ExtString::ToReadTextByFile(const std::string& fullPath) {
    return ReadOrLog(fullPath, "读取失败,该文件路径不存在").value_or("");
}

std::optional<std::vector<std::string>> ExtString::ToReadAllLinesByFile(
    const std::string& fullPath) {
    const std::optional<std::string> text = ReadOrLog(fullPath, "读取失败,该文件路径不存在:");
    // Keeps a failed read apart from an empty file, which gives an empty list.
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

std::string ExtString::ToReadTextByStreamReader(const std::string& fullPath) {
    return ReadOrLog(fullPath, "读取失败,该文件路径不存在:").value_or("");
}

bool ExtString::ToAppendText(const std::string& fullPath, std::string_view appendInfo) {
    if (TextFile::Append(fullPath, appendInfo)) return true;
    engine::Log::Error("追加失败,该文件路径不存在:" + fullPath);
    return false;
}

std::string ExtString::ToReadTextByResLoad(const std::string& fullPathToRes) {
    if (auto text = engine::ResourceStore::Shared().LoadText(fullPathToRes)) return *text;
    // "Resources/" appears only in the message; the lookup uses the path as given.
    engine::Log::Error("读取失败,该文件路径不存在:Resources/" + fullPathToRes);
    return {};
}

bool ExtString::HasKey(std::string_view keyName) {
    return Store().HasKey(keyName);
}
std::int32_t ExtString::GetInt(std::string_view keyName, std::int32_t defaultValue) {
    return Store().GetInt(keyName, defaultValue);
}
float ExtString::GetFloat(std::string_view keyName, float defaultValue) {
    return Store().GetFloat(keyName, defaultValue);
}
std::string ExtString::GetString(std::string_view keyName, std::string_view defaultValue) {
    return Store().GetString(keyName, defaultValue);
}
void ExtString::SetInt(std::string_view keyName, std::int32_t value) {
    Store().SetInt(keyName, value);
}
void ExtString::SetFloat(std::string_view keyName, float value) {
    Store().SetFloat(keyName, value);
}
void ExtString::SetString(std::string_view keyName, std::string_view value) {
    Store().SetString(keyName, value);
}
void ExtString::DeleteSelfKey(std::string_view keyName) {
    Store().DeleteKey(keyName);
}
void ExtString::DeleteAllKey() {
    // Clears the whole store, including keys that were not set through this class.
    Store().DeleteAll();
}
