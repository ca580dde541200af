#pragma once

#include <string>

// Names of the panel templates under "Prefabs/UI/".
class UIPanel {
public:
    // Not opened as a panel: the loading screen is a scene of its own.
    static inline const std::string LoadingPanel = "LoadingPanel";
    static inline const std::string NatureInfoPanel = "NatureInfoPanel";
    static inline const std::string GameingPanel = "GameingPanel";
    static inline const std::string SettingPanel = "SettingPanel";
    static inline const std::string ContinuePanel = "ContinuePanel";
    static inline const std::string GameOverPanel = "GameOverPanel";
    static inline const std::string NewGamePanel = "NewGamePanel";
    static inline const std::string TermsPanel = "TermsPanel";
    static inline const std::string ContactPanel = "ContactPanel";
    static inline const std::string StatsPanel = "StatsPanel";
};
