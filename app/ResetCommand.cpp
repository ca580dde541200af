/*
 * Asks on one stream and reads the answer from another before it clears the saved progress. A
 * missing path or file ends the command before the store is opened.
 */
#include "app/ResetCommand.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>

#include "Scripts/Data/GameData.h"
#include "engine/storage/Preferences.h"

namespace {

bool IsYes(std::string answer) {
    // Whitespace goes wherever it stands, so " Yes" with a trailing carriage return becomes "yes".
    // The unsigned char parameters matter: a negative char is undefined behaviour for isspace and
    // tolower.
    std::erase_if(answer, [](unsigned char c) { return std::isspace(c); });
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

}  // namespace

int RunReset(const Options& options, std::istream& in, std::ostream& out) {
    const std::string path = options.store ? *options.store : engine::Preferences::DefaultPath();
    if (path.empty()) {
        out << "tumbrelix: this system gives no place for a save, so there is nothing to clear\n";
        return 1;
    }
    if (!std::filesystem::exists(path)) {
        out << "Nothing is saved in " << path << " yet: there is nothing to clear.\n";
        return 0;
    }
    // Comes before the first use of GameData, so that the score in the question is this store's.
    engine::Preferences::OpenFile(path);
    out << "This clears your best score (" << GameData::GetInstance()->BestScore()
        << "), your record (STATS) and the game in progress, kept in\n  " << path
        << "\nYour settings stay. Clear them? [y/N] " << std::flush;
    std::string answer;
    // A last line without a newline still counts as an answer; getline fails when the input ends
    // with nothing read.
    const bool answered = static_cast<bool>(std::getline(in, answer));
    // The end of the input leaves the cursor after the question.
    if (!answered) out << "\n";
    if (answered && IsYes(answer)) {
        GameData::ClearProgress();
        out << "Cleared: the next game starts afresh.\n";
    } else {
        out << "Nothing was cleared.\n";
    }
    return 0;
}
