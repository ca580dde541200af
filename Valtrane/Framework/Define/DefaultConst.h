#pragma once

#include <string>

// Asset folders, tags, sound names and messages shared across the game. Folder constants end
// in "/" and are joined to a name with no separator.
class DefaultConst {
public:
    // Address of the time service: plain HTTP, path "/cgi-bin/gts/time5a.pr", query "a=1".
    // Its host is a setting: this is the default, replaced at start-up when one is configured.
    static inline std::string TimeUrl = "http://time.tumbrelix.invalid/cgi-bin/gts/time5a.pr?a=1";

    static inline const std::string EffectPath = "Effects/";
    static inline const std::string AudioPath = "Audios/";
    static inline const std::string SpritePath = "Sprites/";
    static inline const std::string PrefabPath = "Prefabs/Prefab/";

    static inline const std::string GameObjectItem = "GameObjectItem";
    static inline const std::string HitObjectItem = "HitObjectItem";
    static inline const std::string BottomCollider = "BottomCollider";
    static inline const std::string DeadLine = "DeadLine";

    static inline const std::string bg = "bg";
    static inline const std::string click = "click";
    static inline const std::string count = "count";
    static inline const std::string DM_20231123173609_001 = "DM_20231123173609_001";
    static inline const std::string loss = "loss";
    static inline const std::string _new = "new";
    static inline const std::string pop = "pop";
    // A dropped chip landing.
    static inline const std::string land = "land";

    static inline const std::string continueCountTime =
        "REWARDS WILL BE RESET \n\n WHETHER THEY ARE COLLECTED \n\n OR NOT";
};
