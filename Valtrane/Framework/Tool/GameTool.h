#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Valtrane/Framework/Tool/DateTime.h"
#include "Valtrane/Framework/Tool/JsonDecodeError.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/BoundedJson.h"

namespace engine {
class SpriteAtlas;
}

// Assorted stateless tools: time texts, random numbers, the clipboard, child search in the
// scene tree, the key-value store, JSON files, a swell-and-settle animation, date arithmetic.
class GameTool {
public:
    // "%02d:%02d:%02d" of hours, minutes within the hour and seconds (3725 gives 01:02:05).
    static std::string FormatTimeString(std::int32_t time);
    // "%02d:%02d" of minutes within the hour and seconds: whole hours are dropped (3725 gives
    // 02:05).
    static std::string FormatTimeStringWithoutHour(std::int32_t time);

    static void GetCopyText(std::string_view info);
    // From the smaller bound up to, not including, the larger; equal bounds give that value.
    static std::int32_t GetRandomInt(std::int32_t num1, std::int32_t num2);
    // Lets the resource store forget assets nothing else holds.
    static void ClearMemory();
    // Splits at every ';', keeping empty pieces ("" gives one empty piece).
    static std::vector<std::string> DivisionStr(std::string_view str);
    // The first active object with that name in the loaded scenes.
    static engine::SceneObject* GetCanvas(std::string_view name = "Canvas");
    // The atlas "Texture/SpriteAltas/" + name, not cached here; nullptr when there is none.
    static std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(std::string_view name);

    // A descendant by name (or slash-separated path): at every level the direct children come
    // before any grandchild, and subtrees are searched in child order. goParent itself never
    // matches; inactive objects are searched too.
    static engine::Transform* FindTheChild(const engine::SceneObject& goParent,
                                           std::string_view childName);
    template <class T>
    static T* GetTheChildComponent(const engine::SceneObject& goParent,
                                   std::string_view childName) {
        engine::Transform* child = FindTheChild(goParent, childName);
        return child ? child->Owner().GetComponent<T>() : nullptr;
    }
    // Replaces every T on the found child by one new T; the old ones go at the end of the
    // frame.
    template <class T>
    static T* AddTheChildComponent(const engine::SceneObject& goParent,
                                   std::string_view childName) {
        engine::Transform* child = FindTheChild(goParent, childName);
        if (!child) return nullptr;
        std::vector<T*> old;
        child->Owner().GetComponents(old);
        for (T* component : old) engine::Destroy(component);
        return child->Owner().AddComponent<T>();
    }
    // Puts the child under the parent at the parent's origin, unrotated and unscaled.
    static void AddChildToParent(engine::Transform& parentTrs, engine::Transform& childTrs);

    // The process's key-value store.
    static bool HasKey(std::string_view keyName);
    static std::int32_t GetInt(std::string_view keyName);
    static void SetInt(std::string_view keyName, std::int32_t valueInt);
    static float GetFloat(std::string_view keyName);
    static void SetFloat(std::string_view keyName, float valueFloat);
    static std::string GetString(std::string_view keyName);
    static void SetString(std::string_view keyName, std::string_view valueString);
    static void DeleteAllKey();
    static void DeleteTheKey(std::string_view keyName);

    // The record in a JSON file of the device's file system, read by T's from_json. Nothing,
    // after one error line, when there is no file; throws JsonDecodeError when the text is not
    // JSON or does not fit T.
    template <class T>
    static std::optional<T> DecodeJson(const std::string& jsonPath) {
        const std::optional<std::string> text = ReadJsonFile(jsonPath);
        if (!text) return std::nullopt;
        std::string problem;
        const std::optional<nlohmann::json> document = engine::BoundedJson::Parse(*text, problem);
        if (!document) throw JsonDecodeError(jsonPath, problem);
        try {
            return document->get<T>();
        } catch (const nlohmann::json::exception& error) {
            throw JsonDecodeError(jsonPath, error.what());
        }
    }

    // Scales go to firstSize in firstAniTime seconds, then to endSize in secondAniTime, then
    // calls callback; on real time, so a paused game does not stop it.
    static void PlayTween(engine::SceneObject& go, float endSize = 0,
                          std::function<void()> callback = {}, float firstSize = 1.1f,
                          float firstAniTime = 0.1f, float secondAniTime = 0.2f);

    // Seconds from the date-time in the text (as DateTimeText::Parse reads it) to the local
    // time now, truncated toward zero; negative for the future. Throws std::invalid_argument
    // for a text that is not a date-time.
    static std::int32_t GetOfflineTime(std::string_view off_time);
    // time1 - time2 in whole seconds, truncated toward zero.
    static std::int32_t GetOffsetTime(DateTime time1, DateTime time2);
    // Calendar months from startTime to endTime; days are ignored and a gap of years counts
    // as its size whichever way it goes (month 2 to month 11 of the year before gives 21).
    static std::int32_t GetOffsetMonth(DateTime startTime, DateTime endTime);

private:
    static std::optional<std::string> ReadJsonFile(const std::string& jsonPath);
};
