#pragma once

#include <functional>
#include <string>
#include <vector>

// A command's options in the order its help lists them. Each one both reads its value and
// explains itself, so that the parser and the help text cannot drift apart.
template <class Target>
struct Option {
    std::vector<std::string> names;  // "-h", "--help"
    std::string value;               // what follows it, as the help names it; empty: a switch
    std::vector<std::string> help;   // one entry a line
    // Keeps the value (empty for a switch); a message when it is not fine.
    std::function<std::string(Target&, const std::string&)> read;
};

template <class Target>
using OptionTable = std::vector<Option<Target>>;

// Reads arguments[first..] into target; a message for the first mistake.
template <class Target>
std::string ParseOptions(const OptionTable<Target>& table,
                         const std::vector<std::string>& arguments, std::size_t first,
                         Target& target) {
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Option<Target>* option = nullptr;
        for (const Option<Target>& candidate : table)
            for (const std::string& name : candidate.names)
                if (name == argument) option = &candidate;
        if (!option) return "unknown option '" + argument + "'";
        if (option->value.empty()) {
            option->read(target, {});
            continue;
        }
        if (i + 1 == arguments.size()) return argument + " needs a value";
        if (std::string error = option->read(target, arguments[++i]); !error.empty()) return error;
    }
    return {};
}

// The "Options:" part of a help text: a name column, then the explanation.
template <class Target>
std::string OptionsHelp(const OptionTable<Target>& table) {
    constexpr std::size_t kNameColumn = 19;
    std::string text = "Options:\n";
    for (const Option<Target>& option : table) {
        std::string label;
        for (const std::string& name : option.names) label += (label.empty() ? "" : ", ") + name;
        if (!option.value.empty()) label += " " + option.value;
        text += "  " + label;
        if (label.size() >= kNameColumn)
            text += "\n  " + std::string(kNameColumn, ' ');
        else
            text += std::string(kNameColumn - label.size(), ' ');
        for (std::size_t line = 0; line < option.help.size(); ++line) {
            if (line > 0) text += "  " + std::string(kNameColumn, ' ');
            text += option.help[line] + "\n";
        }
    }
    return text;
}
