/*
 * Turns the program's arguments into a CommandLine value that says what the run should do, without
 * printing or exiting itself. The parser looks each word up in an option table and hands its value
 * to that row's apply function, which writes into the result or returns an error text. Help,
 * version and the first error end the reading at once; other options accumulate, and a repeated
 * one overwrites its earlier value.
 */
#include "game/CommandLine.h"

#include "game/Jako.h"

#include <algorithm>
#include <charconv>
#include <vector>

#ifndef VORTTULA_VERSION
#error "VORTTULA_VERSION comes from the project version in CMake"
#endif

namespace {

// Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
std::string Quoted(std::string_view word) {
    std::string s = "'";
    s += word;
    s += '\'';
    return s;
}

// Digits only: no sign, no blanks, nothing after; at most jako::Suurin.
std::string ReadDeal(CommandLine& line, std::string_view value) {
    std::uint64_t n = 0;
    // The emptiness test must come first, since front() on an empty view is undefined.
    bool good = !value.empty() && value.front() >= '0' && value.front() <= '9';
    if (good) {
        auto [at, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // Three ways to fail: a number too big for 64 bits sets ec, "12x" stops at the x short of
        // the end, and 9007199254740992 is one above Suurin.
        good = ec == std::errc() && at == value.data() + value.size() && n <= jako::Suurin;
    }
    if (!good) {
        std::string what = "bad deal number ";
        what += Quoted(value);
        what += ": give a whole number from 0 to " + std::to_string(jako::Suurin);
        return what;
    }
    line.options.deal = n;
    return {};
}

const CommandOption kProgramOptions[] = {
    {"--deal", "N", "start with deal N: the same N deals the same cards on every computer", ReadDeal},
    {"--export-csv", "FILE", "write every recorded game to FILE as CSV ('-': standard output) and exit",
     [](CommandLine& line, std::string_view value) {
         // An empty value gets here from "--export-csv=" or from an empty word after the option.
         if (value.empty()) return std::string("option '--export-csv' needs a file name");
         line.action = CommandAction::ExportCsv;
         line.options.exportCsv = value;
         return std::string();
     }},
    {"--class-folder", "DIR",
     "also keep each player's games in a file of their own in DIR, a folder the class shares "
     "(default: $VORTTULA_CLASS_FOLDER)",
     [](CommandLine& line, std::string_view value) {
         if (value.empty()) return std::string("option '--class-folder' needs a folder");
         line.options.classFolder = value;
         return std::string();
     }},
    {"--help", "", "print this help and exit",
     [](CommandLine& line, std::string_view) {
         line.action = CommandAction::PrintHelp;
         return std::string();
     }},
    {"--version", "", "print the version and exit",
     [](CommandLine& line, std::string_view) {
         line.action = CommandAction::PrintVersion;
         line.text = "vorttula " VORTTULA_VERSION "\n";
         return std::string();
     }},
};

std::string Usage(std::span<const CommandOption> table) {
    auto label = [](const CommandOption& option) {
        return option.value.empty() ? std::string(option.name)
                                    : std::string(option.name) + " " + std::string(option.value);
    };
    // The first pass finds the widest label so that the help texts line up. With "--class-folder
    // DIR" the width is 18, so "--deal N", 8 long, is followed by 13 blanks.
    std::size_t width = 0;
    for (const CommandOption& option : table)
        width = std::max(width, label(option).size());
    std::string text = "Usage: vorttula [OPTION]...\n"
                       "A card game for learning to sort by comparison. Without options it opens the game's "
                       "window.\n\nOptions:\n";
    for (const CommandOption& option : table) {
        const std::string left = label(option);
        text += "  " + left + std::string(width - left.size() + 3, ' ') + std::string(option.help) + "\n";
    }
    text += "\nSee vorttula(6) for how to play.\n";
    return text;
}

CommandLine Failed(const std::string& what) {
    // Starts from a fresh result, so options read before the error are dropped.
    CommandLine line;
    line.action = CommandAction::Fail;
    line.text = "vorttula: " + what + "; try 'vorttula --help'\n";
    line.exitStatus = 2;
    return line;
}

} // namespace

std::span<const CommandOption> ProgramOptions() {
    return kProgramOptions;
}

CommandLine ParseCommandLine(std::span<const std::string_view> args, std::span<const CommandOption> table) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // No plain arguments are accepted: after "--" any further word is an error, and so is a
        // lone "-" unless an option has taken it as its value.
        if (optionsEnded || !word.starts_with('-') || word == "-")
            return Failed("unexpected argument " + Quoted(word));
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first '=' only: "--export-csv=a=b" gives the value "a=b". Without one,
        // npos makes the name the whole word.
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const auto option = std::find_if(table.begin(), table.end(),
                                         [name](const CommandOption& s) { return s.name == name; });
        if (option == table.end()) return Failed("unknown option " + Quoted(name));
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (option->value.empty()) return Failed("option " + Quoted(name) + " takes no value");
            value = word.substr(equals + 1);
        } else if (!option->value.empty()) {
            if (i + 1 == args.size())
                return Failed("option " + Quoted(name) + " needs a value (" + std::string(option->value) +
                              ")");
            // The next word is taken whatever it looks like, so "--export-csv -" works and
            // "--export-csv --help" names a file.
            value = args[++i];
        }
        if (std::string error = option->apply(line, value); !error.empty()) return Failed(error);
        // The help is written here because apply does not get the table, which the caller may have
        // replaced.
        if (line.action == CommandAction::PrintHelp) line.text = Usage(table);
        if (line.action == CommandAction::PrintHelp || line.action == CommandAction::PrintVersion)
            return line;
    }
    return line;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}
