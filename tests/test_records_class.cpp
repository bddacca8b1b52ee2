// A class folder: each game replaces its player's file whole, with no lock; the class's results read every
// file there, or an export, and leave out whole, with the reason, a file that is not one.
#include "records/ClassFolder.h"
#include "records/ClassResults.h"
#include "records/Csv.h"
#include "records/Records.h"
#include "tests/support/PrintAttempt.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace records;

namespace {

// The same arguments give an equal attempt, so tests can build an expected value again instead of
// keeping it. Different i give different start times, a minute apart, which keeps the attempts of
// one player distinct.
Attempt attempt(const std::string& player, int i, Kind kind = Kind::Played, std::uint64_t deal = 77) {
    Attempt a;
    a.startedMs = 1725264930250 + i * 60000;
    a.deal = deal;
    a.cards = 4;
    a.row = {3, 17, 44, 51};
    // Seven kinds of event and all three answers used here go into one attempt, so a round trip
    // that loses or misspells one form fails the comparison. The times only rise, as in a real
    // game.
    a.events = {Event::placement(812, 1, 0),
                Event::placement(1100, 2, 3),
                Event::comparison(1530, 3, 51, Answer::LeftSmaller),
                Event::comparison(1600, 17, 17, Answer::Equal),
                Event::comparison(1700, 44, 3, Answer::RightSmaller),
                Event::swap(2010, 0, 3),
                Event::handMove(2500, 17, place::Deck, place::SwapSlot),
                Event::handMove(2600, 17, place::Waste, 2),
                Event::shown(3000),
                Event::hidden(3500),
                Event::reset(4000)};
    // The ending and the figures follow from i: 0, 1 and 2 give 4, 5 and 6 comparisons and 1, 2
    // and 3 swaps, with only the third not in order. The expected summary at the end rests on
    // these numbers.
    a.ending = i % 3 == 2 ? Ending::NotInOrder : Ending::InOrder;
    a.figures = {4 + i % 5, i % 2, 6, 1 + i % 3, 0};
    a.kind = kind;
    // Only a demonstration has a strategy to store; the other kinds carry 0.
    a.strategy = kind == Kind::Demonstration ? storedStrategy(learn::StrategyKind::FewestComparisons) : 0;
    a.hintUsed = i % 2 == 1;
    a.player = player;
    return a;
}

// The stream is a temporary, so it is flushed and closed before the function returns and the file
// can be read at once. Binary mode keeps the \r\n line ends and the broken bytes as given.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts every entry directly in the folder whatever its name, so a temporary file left behind
// shows up in the number.
std::size_t filesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

// What a game writes reads back the same, and so does the command line's export of its records, old ones
// without a player's name included.
TEST(ClassFile, AttemptsAndExportsReadBackWhole) {
    // The first name holds both a comma and quotes, which a CSV field must quote and double; the
    // last is empty.
    std::vector<Attempt> all = {attempt("Virtanen, \"Aino\"", 0), attempt("Aino", 1, Kind::Demonstration),
                                attempt("Aino", 2, Kind::Devil), attempt("", 3)};
    // An attempt with no events and no row must come back with empty lists, not be taken for a
    // damaged line.
    all[3].events.clear();
    all[3].row.clear();
    ClassFile read = parseClassFile(classFileText(all), "x.csv");
    EXPECT_EQ(read.skipped, Skip::None);
    EXPECT_EQ(read.attempts, all);

    files::TempDir dir{"vorttula-class"};
    const fs::path db = dir.path() / "games.sqlite";
    {
        // The inner scope closes these records before the export opens the same file again.
        Records r(db);
        for (const Attempt& a : all)
            ASSERT_TRUE(r.store(a)) << r.whyOff();
    }
    std::ostringstream csv;
    ASSERT_TRUE(Records(db).exportCsv(csv));
    // An export with a player column keeps the empty name of the fourth attempt; the file's name
    // does not stand in for it.
    read = parseClassFile(csv.str(), "export.csv");
    EXPECT_EQ(read.skipped, Skip::None) << csv.str();
    EXPECT_EQ(read.attempts, all);

    // An export of the earlier columns: its attempts are the file's name's.
    std::string old = "started,deal,cards,row,ending,comparisons,wasted,placements,swaps,pairs_out_of_order,"
                      "events,kind,strategy,hint\r\n";
    for (Attempt a : all) {
        // With the name empty the line ends in a comma, \r and \n: the three characters cut off
        // below. A name left in would be cut in the middle instead.
        a.player.clear();
        std::ostringstream line;
        writeCsvLine(line, a);
        old += line.str().substr(0, line.str().size() - 3) + "\r\n"; // without the empty last column
    }
    // The text is handed over directly and no such file exists; the path only supplies the
    // player's name, without its extension.
    read = parseClassFile(old, dir.path() / "Eero Esimerkki.csv");
    ASSERT_EQ(read.skipped, Skip::None);
    EXPECT_TRUE(read.namedByFile);
    ASSERT_EQ(read.attempts.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        Attempt expected = all[i];
        expected.player = "Eero Esimerkki";
        EXPECT_EQ(read.attempts[i], expected);
    }
}

TEST(ClassFile, WhatIsNotOneIsSkippedWholeWithTheReason) {
    const std::string good = classFileText({attempt("Aino", 0), attempt("Aino", 1)});
    std::string badNumber = good;
    // Searching from the end hits the second attempt, and the new text is as long as the old, so
    // only the value is wrong and the first attempt is still sound.
    badNumber.replace(badNumber.rfind(",77,"), 4, ",7x,");
    std::string badEvent = good;
    badEvent.replace(badEvent.rfind("shown"), 5, "shewn");
    // The line is 0 unless a particular line is at fault. A later version number is enough for
    // Newer, whatever follows it, while a mark without a number is Foreign even with good lines
    // below. The picture's length is given because its zero bytes would otherwise end the string.
    // A cut within the events leaves a quote open and counts as CutShort, not Damaged.
    struct Case {
        const char* what;
        std::string text;
        Skip skip;
        int line;
    } cases[] = {
        {"empty", "", Skip::Empty, 0},
        {"another program's CSV", "name,score\r\nAino,3\r\n", Skip::Foreign, 0},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), Skip::Foreign, 0},
        {"a later format", "vorttula class file,2\r\nanything,at all\r\n", Skip::Newer, 0},
        {"a mark with no version", "vorttula class file,x\r\n" + good.substr(good.find("\r\n") + 2),
         Skip::Foreign, 0},
        {"cut short", good.substr(0, good.size() - 9), Skip::CutShort, 0},
        {"cut inside a quoted field", good.substr(0, good.rfind("3500")), Skip::CutShort, 0},
        {"a number that is none", badNumber, Skip::Damaged, 4},
        {"an event that is none", badEvent, Skip::Damaged, 4},
    };
    for (const Case& c : cases) {
        const ClassFile f = parseClassFile(c.text, "f.csv");
        EXPECT_EQ(f.skipped, c.skip) << c.what;
        EXPECT_EQ(f.line, c.line) << c.what;
        // In the damaged cases the first attempt could be read, yet it is not handed out: a file
        // counts whole or not at all.
        EXPECT_TRUE(f.attempts.empty()) << c.what;
    }
    // The unaltered text must pass, or the cases above would prove nothing about their
    // alterations.
    EXPECT_EQ(parseClassFile(good, "f.csv").skipped, Skip::None);
}

TEST(ClassFolder, EachPlayersFileIsReplacedWholeWithTheRunsAttemptsAndNothingLeftBeside) {
    files::TempDir dir{"vorttula-class"};
    ClassFolder folder(dir.path());
    ASSERT_TRUE(folder.on());
    std::vector<Attempt> aino, eero;
    for (int i = 0; i < 3; ++i) {
        aino.push_back(attempt("Aino", i));
        // A slash in the name becomes an underscore in the file's name, so the file stays inside
        // the folder. The attempts inside keep the name as it was given.
        eero.push_back(attempt("Eero/../x", i, Kind::Devil));
        ASSERT_TRUE(folder.store(aino.back()));
        ASSERT_TRUE(folder.store(eero.back()));
    }
    EXPECT_EQ(filesIn(dir.path()), 2u) << "no temporary file is left";
    EXPECT_EQ(readClassFile(dir.path() / "Aino.csv").attempts, aino);
    EXPECT_EQ(readClassFile(dir.path() / "Eero_.._x.csv").attempts, eero);
    // Others need read permission, since the results may be read from another account than the one
    // that played.
    EXPECT_EQ(fs::status(dir.path() / "Aino.csv").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

// Each game writes only its own player's file, so two at once lose nothing; the same player in two games
// at once keeps both games' attempts, as each adds what it lacks to what the file holds.
TEST(ClassFolder, TwoGamesWritingAtOnceLoseNothing) {
    files::TempDir dir{"vorttula-class"};
    // Two objects on one folder stand for two running games; they share nothing but the files.
    ClassFolder first(dir.path()), second(dir.path());
    std::vector<Attempt> aino, eero;
    for (int i = 0; i < 40; ++i) {
        aino.push_back(attempt("Aino", i));
        eero.push_back(attempt("Eero", i));
    }
    // The attempts are all built before the threads start, and each thread has its own folder
    // object and list. EXPECT is used because a failed ASSERT would only leave the lambda.
    std::thread a([&] {
        for (const Attempt& x : aino)
            EXPECT_TRUE(first.store(x));
    });
    std::thread b([&] {
        for (const Attempt& x : eero)
            EXPECT_TRUE(second.store(x));
    });
    a.join();
    b.join();
    EXPECT_EQ(readClassFile(dir.path() / "Aino.csv").attempts, aino);
    EXPECT_EQ(readClassFile(dir.path() / "Eero.csv").attempts, eero);
    EXPECT_EQ(filesIn(dir.path()), 2u);

    // One after the other, the same player: each store starts from what the other wrote.
    ClassFolder third(dir.path());
    // The third object has seen none of the 40 attempts, and the first never sees number 40, which
    // the third stores. When the first then stores 41, it must read 40 from the file or it would
    // overwrite it.
    std::vector<Attempt> both = aino;
    for (int i = 40; i < 44; ++i) {
        both.push_back(attempt("Aino", i, i % 2 ? Kind::Demonstration : Kind::Played));
        ASSERT_TRUE((i % 2 ? first : third).store(both.back()));
    }
    EXPECT_EQ(readClassFile(dir.path() / "Aino.csv").attempts, both);
}

TEST(ClassFolder, AFolderThatCannotTakeTheFileTurnsOffAndLeavesWhatIsThere) {
    files::TempDir dir{"vorttula-class"};
    writeBytes(dir.path() / "plain", "x");
    writeBytes(dir.path() / "Aino.csv", "name,score\r\nAino,3\r\n");
    fs::create_directory(dir.path() / "newer");
    writeBytes(dir.path() / "newer" / "Aino.csv", "vorttula class file,9\r\n");
    // With atOnce the constructor already finds the fault. A file that is not ours shows only at
    // the first store, when the player's name tells which file to replace.
    struct Case {
        fs::path folder;
        ClassFolder::Fault fault;
        Skip skip;
        bool atOnce;
    } cases[] = {
        {dir.path() / "missing", ClassFolder::Fault::Missing, Skip::None, true},
        {dir.path() / "plain", ClassFolder::Fault::NotAFolder, Skip::None, true},
        // Not even the superuser makes a file here.
        {"/proc/self", ClassFolder::Fault::CannotWrite, Skip::None, true},
        {dir.path(), ClassFolder::Fault::NotOurs, Skip::Foreign, false},
        {dir.path() / "newer", ClassFolder::Fault::NotOurs, Skip::Newer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        ClassFolder folder(c.folder);
        EXPECT_EQ(folder.on(), !c.atOnce);
        EXPECT_FALSE(folder.store(attempt("Aino", 0)));
        EXPECT_FALSE(folder.on());
        EXPECT_EQ(folder.fault(), c.fault);
        EXPECT_EQ(folder.skip(), c.skip);
        // No file stands in this player's way, but the earlier failure has turned the whole folder
        // off, so nothing is tried again.
        EXPECT_FALSE(folder.store(attempt("Eero", 1)));
    }
    EXPECT_EQ(files::BytesOf(dir.path() / "Aino.csv"), "name,score\r\nAino,3\r\n");
    EXPECT_EQ(files::BytesOf(dir.path() / "newer" / "Aino.csv"), "vorttula class file,9\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "Eero.csv"));
    // A missing folder is reported and not created.
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_FALSE(ClassFolder({}).on());

    // A folder that goes away while the game runs, as a share that is unmounted.
    fs::create_directory(dir.path() / "gone");
    ClassFolder gone(dir.path() / "gone");
    ASSERT_TRUE(gone.store(attempt("Aino", 0)));
    // The folder was good when opened and took one attempt, so the loss can only show at the next
    // store, as CannotWrite rather than Missing.
    fs::remove_all(dir.path() / "gone");
    EXPECT_FALSE(gone.store(attempt("Aino", 1)));
    EXPECT_EQ(gone.fault(), ClassFolder::Fault::CannotWrite);
    EXPECT_FALSE(gone.on());
}

// A row's figures are the player's own statistics over that deal, with every kind counted.
TEST(ClassResults, RowsByDealPlayerAndKindCountAsThePlayersStatistics) {
    files::TempDir dir{"vorttula-class"};
    ClassFolder folder(dir.path());
    std::vector<Attempt> stored;
    // This gives the first player four played attempts on deal 77, then two played and three devil
    // ones on 78; the second player has nine demonstrations on 77.
    for (int i = 0; i < 9; ++i) {
        stored.push_back(attempt("Aino", i, i < 6 ? Kind::Played : Kind::Devil, i < 4 ? 77 : 78));
        stored.push_back(attempt("Eero", i, Kind::Demonstration));
    }
    // Given up before any comparison: it is stored like the others, but the results leave it out.
    Attempt givenUp = attempt("Aino", 20);
    givenUp.figures.comparisons = 0;
    givenUp.ending = Ending::NewGame;
    stored.push_back(givenUp);
    for (const Attempt& a : stored)
        ASSERT_TRUE(folder.store(a));
    writeBytes(dir.path() / "notes.txt", "not ours");
    // A game's temporary file may be there at any moment, so it is passed over silently, while the
    // other two are listed as skipped.
    writeBytes(dir.path() / ".Aino.csv.tmp123", "a game's file on its way");
    const std::string cut = classFileText({attempt("Cut", 0)});
    writeBytes(dir.path() / "Cut.csv", cut.substr(0, cut.size() - 20));

    const ClassResults r = readClassFolder(dir.path());
    // Rows come by deal, then player, then kind. The cut file's player has no row.
    struct Expected {
        std::uint64_t deal;
        const char* player;
        Kind kind;
    } expected[] = {{77, "Aino", Kind::Played},
                    {77, "Eero", Kind::Demonstration},
                    {78, "Aino", Kind::Played},
                    {78, "Aino", Kind::Devil}};
    ASSERT_EQ(r.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const ClassRow& row = r.rows[i];
        EXPECT_EQ(row.deal, expected[i].deal);
        EXPECT_EQ(row.player, expected[i].player);
        EXPECT_EQ(row.kind, expected[i].kind);
        // The same attempts in a records file of their own, read by the statistics window's query.
        files::TempDir own{"vorttula-class-own"};
        {
            Records history(own.path() / "games.sqlite");
            // The given-up attempt goes in here too, so both sides have to treat it alike.
            for (const Attempt& a : stored)
                if (a.deal == row.deal && a.player == row.player && a.kind == row.kind) {
                    ASSERT_TRUE(history.store(a));
                }
        }
        const auto stats = Records(own.path() / "games.sqlite").statistics(Counted::AllKinds);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(row.stats, stats[0]) << row.player << " " << row.deal;
    }
    // Four and nine attempts on deal 77 make 13; the given-up one would be the 14th.
    EXPECT_EQ(r.attemptsAt(77, 4).size(), 13u);
    const auto skipped = r.skipped();
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0]->path.filename(), "Cut.csv");
    EXPECT_EQ(skipped[0]->skipped, Skip::CutShort);
    EXPECT_EQ(skipped[1]->path.filename(), "notes.txt");
    EXPECT_EQ(skipped[1]->skipped, Skip::Foreign);
}

TEST(ClassResults, TheSummaryAsCsv) {
    std::vector<Attempt> aino = {attempt("Aino, A.", 0), attempt("Aino, A.", 1), attempt("Aino, A.", 2)};
    Attempt big = attempt("Eero", 3);
    // The count of cards comes from this field, not from the row, which still has four.
    big.cards = 16;
    big.ending = Ending::Left;
    std::vector<ClassFile> files(2);
    files[0].attempts = aino;
    files[1].attempts = {big};
    std::ostringstream out;
    writeClassCsv(out, summarize(std::move(files)));
    // Three games were checked and two were in order, so best and median use only those two: 4 and
    // 5 comparisons give 4 and 4.5, 1 and 2 swaps give 1 and 1.5. For four cards, 4! is 24, whose
    // log2 rounds up to 5. The game left unchecked has no best or median, and its last two columns
    // stay empty at 16 cards.
    EXPECT_EQ(out.str(), "deal,cards,player,kind,games,checked,in_order,best_comparisons,median_comparisons,"
                         "best_swaps,median_swaps,ceil_log2_factorial,proven_fewest\r\n"
                         "77,4,\"Aino, A.\",played,3,3,2,4,4.5,1,1.5,5,5\r\n"
                         "77,16,Eero,played,1,0,0,,,,,,\r\n");
}
