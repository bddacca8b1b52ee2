// The command line: the program's options, the errors, options that take a value, and a deal number
// dealing the same row in every run.
#include "game/CommandLine.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// The args are views of string literals, which last for the whole program; a view of a string
// built on the spot would dangle before the loop reads the row.
struct Case {
    std::vector<std::string_view> args;
    CommandAction action;
    int status;
    std::string text; // exact, except for help and version, which are checked by the caller
};

// Builds the whole message a refused command line carries, with its prefix, hint and newline:
// Failure("unknown option '-h'") gives "vorttula: unknown option '-h'; try 'vorttula --help'\n".
std::string Failure(const std::string& what) {
    return "vorttula: " + what + "; try 'vorttula --help'\n";
}

// Uses EXPECT throughout, so one wrong field still lets the others be reported and the calling
// loop goes on to its next row.
void Check(const Case& c, const CommandLine& line) {
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exitStatus, c.status);
    // For the other actions, ExportCsv included, the text of a row is not compared, so the ""
    // written there claims nothing.
    if (c.action == CommandAction::Run || c.action == CommandAction::Fail) {
        EXPECT_EQ(line.text, c.text);
    }
}

// The brackets keep word boundaries visible in a failure trace: {"--deal", " 1"} becomes
// "[--deal][ 1]", and a single empty word becomes "[]".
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
    // --help and --version end the reading at once, so a bad word after them goes unnoticed.
    // --export-csv does not: a later --version or unknown option still decides the run. After "--"
    // nothing counts as an option, so "--help" there is an unexpected argument.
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
        {{"--deal", "12"}, CommandAction::Run, 0, ""},
        {{"--export-csv", "games.csv"}, CommandAction::ExportCsv, 0, ""},
        {{"--export-csv", "games.csv", "--version"}, CommandAction::PrintVersion, 0, ""},
        {{"--export-csv", "games.csv", "--bogus"},
         CommandAction::Fail,
         2,
         Failure("unknown option '--bogus'")},
        {{"--export-csv="}, CommandAction::Fail, 2, Failure("option '--export-csv' needs a file name")},
        {{"--deal"}, CommandAction::Fail, 2, Failure("option '--deal' needs a value (N)")},
        {{"--class-folder", "/srv/class"}, CommandAction::Run, 0, ""},
        {{"--class-folder="}, CommandAction::Fail, 2, Failure("option '--class-folder' needs a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        Check(c, ParseCommandLine(c.args));
    }
    // The space lies inside one word, so it belongs to the folder; the --deal that follows must
    // not be drawn into the value.
    const std::string_view folder[] = {"--class-folder=/srv/7b class", "--deal", "3"};
    EXPECT_EQ(ParseCommandLine(folder).options.classFolder, "/srv/7b class");
}

TEST(CommandLine, HelpListsEveryOptionAndVersionIsOneLine) {
    const std::string_view help[] = {"--help"};
    const std::string usage = ParseCommandLine(help).text;
    EXPECT_TRUE(usage.starts_with("Usage: vorttula [OPTION]...\n")) << usage;
    // Walks the program's own option table, so an option added there is checked here without a
    // change to the test.
    for (const CommandOption& option : ProgramOptions()) {
        // The blanks on both sides make the whole name match: a longer option that begins with the
        // same letters does not satisfy the search.
        const std::string line = "  " + std::string(option.name) + " ";
        const std::size_t at = usage.find(line);
        ASSERT_NE(at, std::string::npos) << option.name;
        // The search starts at the option's own line, and the newline requires the help text to
        // end its line.
        EXPECT_NE(usage.find(std::string(option.help) + "\n", at), std::string::npos) << option.name;
    }

    const std::string_view version[] = {"--version"};
    const std::string text = ParseCommandLine(version).text;
    ASSERT_TRUE(text.starts_with("vorttula ")) << text;
    // 9 is the length of "vorttula " with its blank, so what remains is the number and the
    // newline.
    const std::string number = text.substr(9);
    ASSERT_GE(number.size(), 4u) << text;
    EXPECT_EQ(number.back(), '\n');
    // The first character that is neither digit nor dot must be the closing newline. For "1.2\n"
    // that is index 3, the size 4 less 1; a suffix or a second line would be found earlier.
    EXPECT_EQ(number.find_first_not_of("0123456789."), number.size() - 1) << text;
}

// The next options take a value (a count, a file); the reading of values is ready for them.
TEST(CommandLine, OptionsWithAValue) {
    // Filled by the reader of --name through a reference, so it has to outlive the table.
    std::vector<std::string> seen;
    const CommandOption table[] = {
        {"--name", "VALUE", "takes a value",
         [&seen](CommandLine&, std::string_view value) {
             // Recorded before it is judged, so a refused value shows up in the list too.
             seen.emplace_back(value);
             // An empty string means the value was accepted. Anything else is the bare reason,
             // which the parser wraps in the program's prefix and hint, as Failure does.
             return value == "bad" ? "bad value '" + std::string(value) + "' for '--name'" : std::string();
         }},
        {"--switch", "", "takes none", [](CommandLine&, std::string_view) { return std::string(); }},
    };
    struct ValueCase {
        Case c;
        // The values the reader was handed, in order. {""} means one call with an empty value, as
        // for "--name="; {} means the reader was not called.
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
        // The table's reader appends to the same vector for every row; without this the second row
        // would find {"x", "x"} instead of {"x"}.
        seen.clear();
        Check(v.c, ParseCommandLine(v.c.args, table));
        EXPECT_EQ(seen, v.seen);
    }

    const std::string_view help[] = {"--help"};
    // The test's table has no --help of its own, so the program's entry is borrowed; the usage
    // text must then list the options passed in.
    std::vector<CommandOption> withHelp(std::begin(table), std::end(table));
    for (const CommandOption& option : ProgramOptions())
        if (option.name == "--help") withHelp.push_back(option);
    const std::string usage = ParseCommandLine(help, withHelp).text;
    // Help texts line up in one column: "--name VALUE" is 12 characters and 3 blanks, "--switch" 8
    // characters and 7 blanks, 15 in both.
    EXPECT_NE(usage.find("  --name VALUE   takes a value\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --switch       takes none\n"), std::string::npos) << usage;
}

// Deal numbers: digits only, up to 2^53 - 1, so that a number passes through a double (a spreadsheet, JSON)
// unchanged.
TEST(CommandLine, DealNumbers) {
    const std::string bad = ": give a whole number from 0 to 9007199254740991";
    // The large values probe the width of the number: 4294967296 is 2^32 and must not be cut to 32
    // bits, while 18446744073709551616 is 2^64 and must be refused, not wrapped round to 0. When
    // --deal is repeated, the last one wins.
    struct DealCase {
        std::vector<std::string_view> args;
        std::optional<std::uint64_t> deal; // unset: refused
    } cases[] = {
        {{"--deal", "0"}, 0},
        {{"--deal=42"}, 42},
        {{"--deal", "007"}, 7},
        {{"--deal", "4294967296"}, 4294967296u},
        {{"--deal", "9007199254740991"}, 9007199254740991u},
        {{"--deal", "1", "--deal", "2"}, 2},
        {{"--deal", "9007199254740992"}, std::nullopt},
        {{"--deal", "18446744073709551616"}, std::nullopt},
        {{"--deal", "-1"}, std::nullopt},
        {{"--deal", "+1"}, std::nullopt},
        {{"--deal", " 1"}, std::nullopt},
        {{"--deal", "1 "}, std::nullopt},
        {{"--deal", "12ab"}, std::nullopt},
        {{"--deal", "0x10"}, std::nullopt},
        {{"--deal", "1e3"}, std::nullopt},
        {{"--deal", "seven"}, std::nullopt},
        {{"--deal="}, std::nullopt},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CommandLine line = ParseCommandLine(c.args);
        if (c.deal) {
            EXPECT_EQ(line.action, CommandAction::Run);
            EXPECT_EQ(line.options.deal, c.deal);
        } else {
            // The message quotes the value as typed. It is the last word, or, in the one-word row
            // "--deal=", what follows those 7 characters: nothing, quoted as ''. An empty value is
            // thus a bad number, whereas a bare "--deal" lacks its value.
            const std::string value(c.args.size() > 1 ? c.args.back() : c.args[0].substr(7));
            EXPECT_EQ(line.action, CommandAction::Fail);
            EXPECT_EQ(line.exitStatus, 2);
            EXPECT_EQ(line.text, Failure("bad deal number '" + value + "'" + bad));
        }
    }
    // Without --deal the number stays unset and not 0, since 0 is itself a deal that can be asked
    // for. "-" is accepted here as the value of an option, though as a word alone it is refused.
    const std::string_view none[] = {"--export-csv", "-"};
    EXPECT_EQ(ParseCommandLine(none).options.deal, std::nullopt);
    EXPECT_EQ(ParseCommandLine(none).options.exportCsv, "-");
}

namespace {
// A run of the program as far as its first deal: the command line, the window, the cards landing.
struct ProgramRun {
    TFormVort* f = nullptr;
    // The deal number has to be set before the window deals, so it comes ahead of DoCreate. With
    // cards at 0 the window keeps the count it starts with.
    ProgramRun(std::vector<std::string_view> args, std::uint32_t clock, int cards = 0) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.action, CommandAction::Run);
        // Without a number asked for, the first deal takes the clock's.
        jako::AsetaEnsimmainen(line.options.deal ? line.options.deal : std::optional<std::uint64_t>(clock));
        f = new TFormVort(ui::Application);
        f->Show();
        f->DoCreate();
        // Lets the cards land; until then the slots are empty and Row would give -1 for them.
        ui::test::Settle();
        if (cards) {
            // The item is found by its Tag, the card count, and handed to Cards51Click as the
            // sender, so 5 picks the item tagged 5.
            for (ui::TMenuItem* item : {f->Cards51, f->Cards61, f->Cards81, f->Cards121, f->Cards151})
                if (item->Tag() == cards) f->Cards51Click(item);
            ui::test::Settle();
        }
    }
    // Clearing the number afterwards keeps it from reaching the next run or another test.
    ~ProgramRun() {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    // One entry for each slot in view, -1 where it is empty, so rows with different card counts
    // differ in length as well.
    std::vector<int> Row() const {
        std::vector<int> ids;
        for (TPakka* p : f->NakyvatPaikat())
            ids.push_back(p->kortteja() ? p->kortit()[0]->SortValue() : -1);
        return ids;
    }
};
} // namespace

// The same number deals the same row, whatever the clock; another number another row. A deal chosen from
// the clock, or one that follows a game, has a number that deals its row again.
TEST(CommandLine, TheSameDealNumberDealsTheSameRow) {
    std::vector<int> first, fromClock, later, laterFive;
    std::uint64_t clockDeal = 0, laterDeal = 0;
    {
        ProgramRun a({"--deal", "31337"}, 11);
        first = a.Row();
        EXPECT_EQ(a.f->DealNumber(), 31337u);
    }
    {
        // The clock differs from the run above, so an equal row can come only from the number.
        ProgramRun b({"--deal=31337"}, 12345);
        EXPECT_EQ(b.Row(), first);
    }
    // Both share something with 31337 that must not be enough: the second has the same low 32
    // bits, so an equal row would mean the upper half was lost.
    for (std::string_view other : {"31338", "4294998633"}) { // the next number; one 2^32 above
        ProgramRun c({"--deal", other}, 11);
        EXPECT_NE(c.Row(), first) << other;
    }
    {
        ProgramRun d({}, 987654);
        fromClock = d.Row();
        // The number is read back from the window, not assumed to equal the clock value.
        clockDeal = d.f->DealNumber();
        d.f->New1Click(nullptr);
        ui::test::Settle();
        later = d.Row();
        laterDeal = d.f->DealNumber();
        // A new card count deals the same deal again.
        d.f->Cards51Click(d.f->Cards51);
        ui::test::Settle();
        laterFive = d.Row();
        EXPECT_EQ(d.f->DealNumber(), laterDeal);
    }
    // The two deals must differ, or replaying each by its number below would not tell them apart.
    EXPECT_NE(later, fromClock);
    // ProgramRun takes views, so these strings hold the digits while the runs below parse them.
    const std::string clockArg = std::to_string(clockDeal), laterArg = std::to_string(laterDeal);
    // Each temporary run is destroyed at the end of its statement, so its window is gone and the
    // number cleared before the next starts; Row returns a copy that outlasts it.
    EXPECT_EQ(ProgramRun({"--deal", clockArg}, 5).Row(), fromClock);
    EXPECT_EQ(ProgramRun({"--deal", laterArg}, 5).Row(), later);
    EXPECT_EQ(laterFive.size(), 5u);
    // Follows the same path as the run above: dealt at the starting count first, then switched to
    // five cards.
    EXPECT_EQ(ProgramRun({"--deal", laterArg}, 5, 5).Row(), laterFive);
}
