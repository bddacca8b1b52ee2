#pragma once
// The program's command line, read before any window exists so that --help works without a display.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks of a run.
struct Options {
    // The number of the first deal; unset, it comes from the clock.
    std::optional<std::uint64_t> deal;
    // Where ExportCsv writes; "-" for standard output.
    std::string exportCsv;
    // A folder shared by a class, where each player's attempts are kept as well; empty for none.
    std::string classFolder;
};

enum class CommandAction { Run, PrintHelp, PrintVersion, ExportCsv, Fail };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    Options options;
    // The help or the version for stdout, or the one-line error for stderr; ends with a newline.
    std::string text;
    int exitStatus = 0;
};

// One row of the option table. An option with a `value` name ("N", "FILE") takes an argument, either as
// the next word or after '='; one without is a switch.
struct CommandOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    // Records the option in the result; returns what is wrong with the value, or an empty string.
    std::function<std::string(CommandLine&, std::string_view value)> apply;
};

std::span<const CommandOption> ProgramOptions();

// `args` leaves out the program name. The first help, version or error ends the reading.
CommandLine ParseCommandLine(std::span<const std::string_view> args,
                             std::span<const CommandOption> table = ProgramOptions());
CommandLine ParseCommandLine(int argc, const char* const* argv);
