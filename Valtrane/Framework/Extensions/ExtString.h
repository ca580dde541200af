#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Valtrane/Framework/Extensions/CompositeFormat.h"
#include "Valtrane/Framework/Extensions/ValueText.h"
#include "Valtrane/Framework/Tool/DateTime.h"

// Operations on texts that read as methods of their first argument. A C++ text is never null:
// where callers elsewhere would pass nothing, the empty text stands for it. Texts are UTF-8.
class ExtString {
public:
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNotNullAndEmpty(std::string_view str) { return !str.empty(); }
    // A new builder holding str then info, for further appends.
    static std::ostringstream Append(std::string_view str, std::string_view info);
    static std::string AppendSelf(std::string_view str, std::string_view info);

    // The first character in upper (lower) case by the current C locale's rules; the rest as
    // it is. An empty text, or one that does not start with well-formed UTF-8, is unchanged.
    static std::string ToUpperFirstCase(std::string_view str);
    static std::string ToUpperFirstCaseSelf(std::string_view str) { return ToUpperFirstCase(str); }
    static std::string ToLowerFirstCase(std::string_view str);
    static std::string ToLowerFirstCaseSelf(std::string_view str) { return ToLowerFirstCase(str); }

    // "{0}" stands for the first value, "{1}" for the second...; values are written as
    // ValueText writes them. Throws CompositeFormat::FormatError for a bad placeholder.
    template <class... Args>
    static std::string ToFormat(std::string_view str, const Args&... args) {
        return CompositeFormat::Apply(str, {ValueText::Of(args)...});
    }
    template <class... Args>
    static std::string ToFormatSelf(std::string_view str, const Args&... args) {
        return ToFormat(str, args...);
    }

    // Puts the text on the clipboard; returns it.
    static std::string ToCopySelf(std::string_view str);

    // The number or the default, as NumberText reads numbers; never throws.
    static std::int32_t ToParseInt32(std::string_view str, std::int32_t defaultValue = 0);
    static float ToParseFloat(std::string_view str, float defalutValue = 0);
    static double ToDoubleFloat(std::string_view str, double defalutValue = 0);
    // The date-time as DateTimeText::Parse reads it, else the device's current local time.
    static DateTime ToDateTime(std::string_view str);

    // Paths of the device's file system. Failures give one error line ending in the path and
    // a neutral result; nothing is thrown.
    static bool FilePathIsExists(const std::string& fullPath);
    // Creates it with any missing parents.
    static std::string ToCreateDirectory(const std::string& fullPath);
    // Deletes it with everything in it, if it is there.
    static void ToDeleteDirectory(const std::string& fullPath);
    // Joins with one "/"; a rooted path2 is the result as it is.
    static std::string ToCombinePath(std::string_view path1, std::string_view path2);
    // Reads as TextFile::ReadAll does (byte-order marks honoured).
    static std::string ToReadTextByFile(const std::string& fullPath);
    // Lines without their breaks ("\n", "\r\n" or "\r"); a last break starts no line.
    // Nothing (not an empty list) for a missing file.
    static std::optional<std::vector<std::string>> ToReadAllLinesByFile(
        const std::string& fullPath);
    static std::string ToReadTextByStreamReader(const std::string& fullPath);
    // Appends to an existing file only; false for a missing one, which is not created.
    static bool ToAppendText(const std::string& fullPath, std::string_view appendInfo);
    // The text of the text asset at a path of the resource store (no extension). On failure
    // one error line naming the path and the empty text.
    static std::string ToReadTextByResLoad(const std::string& fullPathToRes);

    // The process's key-value store, keyed by the text; nothing here forces a write.
    static bool HasKey(std::string_view keyName);
    static std::int32_t GetInt(std::string_view keyName, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view keyName, float defaultValue = 0);
    static std::string GetString(std::string_view keyName, std::string_view defaultValue = {});
    static void SetInt(std::string_view keyName, std::int32_t value);
    static void SetFloat(std::string_view keyName, float value);
    static void SetString(std::string_view keyName, std::string_view value);
    static void DeleteSelfKey(std::string_view keyName);
    static void DeleteAllKey();

private:
    // The file's text, or nothing after the failure line (the message, then the path).
    static std::optional<std::string> ReadOrLog(const std::string& fullPath,
                                                std::string_view failure);
};
