/*
 * Picks one job from the parsed arguments and returns its result as the exit code. The order of
 * the tests decides when several are asked for: a mistake comes first, then simulate, help,
 * version and reset, so --help with --reset clears nothing.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/ResetCommand.h"
#include "app/SimulateCommand.h"
#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        // simulate can be set beside an error, which lets the hint name the right help.
        std::cerr << "tumbrelix: " << engine::Log::Printable(parsed.error) << "\n"
                  << "Try 'tumbrelix " << (parsed.simulate ? "simulate " : "")
                  << "--help' for more information.\n";
        return 2;
    }
    if (parsed.simulate) {
        if (!parsed.simulate->help) return RunSimulation(*parsed.simulate);
        std::cout << SimulateUsageText();
        return 0;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "tumbrelix " << TUMBRELIX_VERSION << "\n";
        return 0;
    }
    if (parsed.options.reset) return RunReset(parsed.options, std::cin, std::cout);
    return RunGame(parsed.options);
}
