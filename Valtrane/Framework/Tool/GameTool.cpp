/*
 * A set of independent static helpers for game code: time texts, saved values, scene lookups,
 * resources, tweens and date differences. Many hand straight over to the engine or to ExtString
 * and keep no state here. The date helpers work on wall-clock values: GetOfflineTime parses a text
 * with DateTimeText, reads the local time from DeviceClock and leaves the subtraction to
 * GetOffsetTime.
 */
#include "Valtrane/Framework/Tool/GameTool.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Valtrane/Framework/Extensions/ExtString.h"
#include "Valtrane/Framework/Extensions/TextFile.h"
#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace std::chrono;

const std::string kSpriteAtlasPath = "Texture/SpriteAltas/";

std::int32_t MinutesWithinHour(std::int32_t time) {
    // Whole minutes less those of the full hours: 3725 s gives 62 - 60 = 2.
    return time / 60 - time / 3600 * 60;
}

std::string Printed(const char* pattern, auto... values) {
    char text[48];
    // snprintf cuts the text to the buffer, so a pattern may yield at most 47 characters.
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

year_month_day CalendarDate(DateTime time) {
    return year_month_day{floor<days>(time)};
}

}  // namespace

std::string GameTool::FormatTimeString(std::int32_t time) {
    // 3725 gives "01:02:05". Hours are not wrapped into days: 90000 gives "25:00:00".
    return Printed("%02d:%02d:%02d", time / 3600, MinutesWithinHour(time), time % 60);
}

std::string GameTool::FormatTimeStringWithoutHour(std::int32_t time) {
    // Full hours are dropped, not added to the minutes: 3725 gives "02:05".
    return Printed("%02d:%02d", MinutesWithinHour(time), time % 60);
}

void GameTool::GetCopyText(std::string_view info) {
    engine::Clipboard::SetText(info);
}

std::int32_t GameTool::GetRandomInt(std::int32_t num1, std::int32_t num2) {
    return engine::Random::Range(num1, num2);
}

void GameTool::ClearMemory() {
    engine::ResourceStore::Shared().ReleaseUnused();
}

std::vector<std::string> GameTool::DivisionStr(std::string_view str) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = str.find(';', start);
        // At the last piece end is npos, and substr limits the count to what is left. Empty pieces
        // are kept: "a;b;" gives "a", "b" and "", and an empty text gives one empty piece.
        pieces.emplace_back(str.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

engine::SceneObject* GameTool::GetCanvas(std::string_view name) {
    return engine::SceneManager::FindActiveByName(name);
}

std::shared_ptr<engine::SpriteAtlas> GameTool::LoadSpriteAtlas(std::string_view name) {
    return engine::ResourceStore::Shared().Load<engine::SpriteAtlas>(kSpriteAtlasPath +
                                                                     std::string(name));
}

engine::Transform* GameTool::FindTheChild(const engine::SceneObject& goParent,
                                          std::string_view childName) {
    // Asks this parent first and only then goes down into its children in index order, each branch
    // to its full depth. The first match wins, so names that occur twice depend on that order;
    // nullptr means that no branch had one.
    if (engine::SceneObject* direct = goParent.FindChild(childName)) return &direct->GetTransform();
    for (std::size_t i = 0; i < goParent.ChildCount(); ++i)
        if (engine::Transform* found = FindTheChild(*goParent.Child(i), childName)) return found;
    return nullptr;
}

void GameTool::AddChildToParent(engine::Transform& parentTrs, engine::Transform& childTrs) {
    // The parent is set first, because the local values that follow are relative to it and replace
    // those the child had.
    childTrs.Owner().SetParent(&parentTrs.Owner());
    childTrs.SetLocalPosition({0, 0, 0});
    childTrs.SetLocalScale({1, 1, 1});
    childTrs.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

bool GameTool::HasKey(std::string_view keyName) {
    return ExtString::HasKey(keyName);
}
std::int32_t GameTool::GetInt(std::string_view keyName) {
    return ExtString::GetInt(keyName);
}
void GameTool::SetInt(std::string_view keyName, std::int32_t valueInt) {
    ExtString::SetInt(keyName, valueInt);
}
float GameTool::GetFloat(std::string_view keyName) {
    return ExtString::GetFloat(keyName);
}
void GameTool::SetFloat(std::string_view keyName, float valueFloat) {
    ExtString::SetFloat(keyName, valueFloat);
}
std::string GameTool::GetString(std::string_view keyName) {
    return ExtString::GetString(keyName);
}
void GameTool::SetString(std::string_view keyName, std::string_view valueString) {
    ExtString::SetString(keyName, valueString);
}
void GameTool::DeleteAllKey() {
    ExtString::DeleteAllKey();
}
void GameTool::DeleteTheKey(std::string_view keyName) {
    ExtString::DeleteSelfKey(keyName);
}

std::optional<std::string> GameTool::ReadJsonFile(const std::string& jsonPath) {
    std::optional<std::string> text = TextFile::ReadAll(jsonPath);
    // A failed read is logged and still returned as an empty optional, so the caller must check
    // it. The text is not parsed as JSON here.
    if (!text) engine::Log::Error(jsonPath + "路径不存在...");
    return text;
}

void GameTool::PlayTween(engine::SceneObject& go, float endSize, std::function<void()> callback,
                         float firstSize, float firstAniTime, float secondAniTime) {
    engine::Sequence swell = engine::Tweens::NewSequence();
    // The steps run one after the other: to firstSize in firstAniTime, then to endSize in
    // secondAniTime. Note that endSize comes before firstSize in the parameter list.
    swell.Append(engine::Tweens::ScaleTo(go, engine::Vec3(firstSize), firstAniTime))
        .Append(engine::Tweens::ScaleTo(go, engine::Vec3(endSize), secondAniTime))
        .SetRealTime();
    if (callback) swell.OnComplete(std::move(callback));
}

std::int32_t GameTool::GetOfflineTime(std::string_view off_time) {
    const std::optional<DateTime> then = DateTimeText::Parse(off_time);
    // The text must hold local wall-clock time, since it is compared with NowLocal; one that
    // cannot be read raises an exception and gives no number. A past time gives a positive result.
    if (!then) throw std::invalid_argument("not a date-time: \"" + std::string(off_time) + "\"");
    return GetOffsetTime(DeviceClock::NowLocal(), *then);
}

std::int32_t GameTool::GetOffsetTime(DateTime time1, DateTime time2) {
    // Positive when time1 is the later. Part seconds are cut towards zero, so 1.9 s gives 1 and
    // -1.9 s gives -1; the result has to fit 32 bits, about 68 years either way.
    return static_cast<std::int32_t>(duration_cast<seconds>(time1 - time2).count());
}

std::int32_t GameTool::GetOffsetMonth(DateTime startTime, DateTime endTime) {
    const year_month_day start = CalendarDate(startTime);
    const year_month_day end = CalendarDate(endTime);
    const int startMonth = static_cast<int>(static_cast<unsigned>(start.month()));
    const int endMonth = static_cast<int>(static_cast<unsigned>(end.month()));
    const int years = std::abs(static_cast<int>(end.year()) - static_cast<int>(start.year()));
    // Counts calendar months and ignores the day: November 2023 to February 2024 gives 2 + 12 - 11
    // = 3, and 31 January to 1 February gives 1.
    return endMonth + years * 12 - startMonth;
}
