// The command line: the program's options, the errors, and options that take a value.
#include "game/CommandLine.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::string_view> args;
    CommandAction action;
    int status;
    std::string text; // exact, except for help and version, which are checked by the caller
};

std::string Failure(const std::string& what) {
    return "vorttula: " + what + "; try 'vorttula --help'\n";
}

void Check(const Case& c, const CommandLine& line) {
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exitStatus, c.status);
    if (c.action == CommandAction::Run || c.action == CommandAction::Fail) {
        EXPECT_EQ(line.text, c.text);
    }
}

std::string Joined(const std::vector<std::string_view>& args) {
    std::string s;
    for (std::string_view a : args) {
        s += '[';
        s += a;
        s += ']';
    }
    return s;
}

} // namespace

TEST(CommandLine, ProgramOptionsAndErrors) {
    const Case cases[] = {
        {{}, CommandAction::Run, 0, ""},
        {{"--"}, CommandAction::Run, 0, ""},
        {{"--help"}, CommandAction::PrintHelp, 0, ""},
        {{"--version"}, CommandAction::PrintVersion, 0, ""},
        // The first word that settles the run wins.
        {{"--version", "--bogus"}, CommandAction::PrintVersion, 0, ""},
        {{"--help", "--version"}, CommandAction::PrintHelp, 0, ""},
        {{"--bogus", "--help"}, CommandAction::Fail, 2, Failure("unknown option '--bogus'")},
        {{"--bogus"}, CommandAction::Fail, 2, Failure("unknown option '--bogus'")},
        {{"--bogus=1"}, CommandAction::Fail, 2, Failure("unknown option '--bogus'")},
        {{"--hel"}, CommandAction::Fail, 2, Failure("unknown option '--hel'")},
        {{"--HELP"}, CommandAction::Fail, 2, Failure("unknown option '--HELP'")},
        {{"-h"}, CommandAction::Fail, 2, Failure("unknown option '-h'")},
        {{"--help=yes"}, CommandAction::Fail, 2, Failure("option '--help' takes no value")},
        {{"play"}, CommandAction::Fail, 2, Failure("unexpected argument 'play'")},
        {{"-"}, CommandAction::Fail, 2, Failure("unexpected argument '-'")},
        {{""}, CommandAction::Fail, 2, Failure("unexpected argument ''")},
        {{"--", "--help"}, CommandAction::Fail, 2, Failure("unexpected argument '--help'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        Check(c, ParseCommandLine(c.args));
    }
}

TEST(CommandLine, HelpListsEveryOptionAndVersionIsOneLine) {
    const std::string_view help[] = {"--help"};
    const std::string usage = ParseCommandLine(help).text;
    EXPECT_TRUE(usage.starts_with("Usage: vorttula [OPTION]...\n")) << usage;
    for (const CommandOption& option : ProgramOptions()) {
        const std::string line = "  " + std::string(option.name) + " ";
        const std::size_t at = usage.find(line);
        ASSERT_NE(at, std::string::npos) << option.name;
        EXPECT_NE(usage.find(std::string(option.help) + "\n", at), std::string::npos) << option.name;
    }

    const std::string_view version[] = {"--version"};
    const std::string text = ParseCommandLine(version).text;
    ASSERT_TRUE(text.starts_with("vorttula ")) << text;
    const std::string number = text.substr(9);
    ASSERT_GE(number.size(), 4u) << text;
    EXPECT_EQ(number.back(), '\n');
    EXPECT_EQ(number.find_first_not_of("0123456789."), number.size() - 1) << text;
}

// The next options take a value (a count, a file); the reading of values is ready for them.
TEST(CommandLine, OptionsWithAValue) {
    std::vector<std::string> seen;
    const CommandOption table[] = {
        {"--name", "VALUE", "takes a value",
         [&seen](CommandLine&, std::string_view value) {
             seen.emplace_back(value);
             return value == "bad" ? "bad value '" + std::string(value) + "' for '--name'" : std::string();
         }},
        {"--switch", "", "takes none", [](CommandLine&, std::string_view) { return std::string(); }},
    };
    struct ValueCase {
        Case c;
        std::vector<std::string> seen;
    } cases[] = {
        {{{"--name", "x"}, CommandAction::Run, 0, ""}, {"x"}},
        {{{"--name=x"}, CommandAction::Run, 0, ""}, {"x"}},
        {{{"--name=a=b"}, CommandAction::Run, 0, ""}, {"a=b"}},
        {{{"--name="}, CommandAction::Run, 0, ""}, {""}},
        // The word after the option is its value even when it looks like an option.
        {{{"--name", "--switch"}, CommandAction::Run, 0, ""}, {"--switch"}},
        {{{"--name", "x", "--switch", "--name", "y"}, CommandAction::Run, 0, ""}, {"x", "y"}},
        {{{"--switch", "--name"}, CommandAction::Fail, 2, Failure("option '--name' needs a value (VALUE)")},
         {}},
        {{{"--name", "bad", "--name", "x"}, CommandAction::Fail, 2, Failure("bad value 'bad' for '--name'")},
         {"bad"}},
        {{{"--switch=1"}, CommandAction::Fail, 2, Failure("option '--switch' takes no value")}, {}},
        {{{"--name", "x", "y"}, CommandAction::Fail, 2, Failure("unexpected argument 'y'")}, {"x"}},
    };
    for (const ValueCase& v : cases) {
        SCOPED_TRACE(Joined(v.c.args));
        seen.clear();
        Check(v.c, ParseCommandLine(v.c.args, table));
        EXPECT_EQ(seen, v.seen);
    }

    const std::string_view help[] = {"--help"};
    std::vector<CommandOption> withHelp(std::begin(table), std::end(table));
    for (const CommandOption& option : ProgramOptions())
        if (option.name == "--help") withHelp.push_back(option);
    const std::string usage = ParseCommandLine(help, withHelp).text;
    EXPECT_NE(usage.find("  --name VALUE   takes a value\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --switch       takes none\n"), std::string::npos) << usage;
}
