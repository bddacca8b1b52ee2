// A records file of version 1, kept before attempts had a kind, or of version 2, kept before they named
// their player, is brought up in place once it is known whole, and never touched while it is damaged or
// cannot be written.
#include "records/Database.h"
#include "records/Export.h"
#include "records/Records.h"
#include "records/Schema.h"
#include "tests/support/PrintAttempt.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace records;

namespace {

// What records-v1.sqlite holds: these attempts, stored by the game's records while the schema was at
// version 1. Read now, each is the player's own, with no strategy and no hint.
std::vector<Attempt> version1Attempts() {
    auto make = [](std::int64_t t, std::uint64_t deal, std::vector<int> row, Ending e, Figures f,
                   std::vector<Event> events) {
        Attempt a;
        a.startedMs = t;
        a.deal = deal;
        a.cards = static_cast<int>(row.size());
        a.row = std::move(row);
        a.ending = e;
        a.figures = f;
        a.events = std::move(events);
        return a;
    };
    return {
        make(1725264930250, 18446744073709551615ull, {3, 17, 44, 8, 30}, Ending::InOrder, {7, 1, 4, 3, 0},
             {Event::placement(812, 1, 0), Event::placement(1100, 2, 3),
              Event::comparison(1530, 3, 8, Answer::LeftSmaller), Event::swap(2010, 0, 3),
              Event::handMove(2500, 17, place::Deck, place::SwapSlot), Event::shown(3000),
              Event::hidden(3500), Event::reset(4000)}),
        make(1725265000000, 42, {51, 0, 12, 25, 38}, Ending::NotInOrder, {5, 0, 2, 1, 3},
             {Event::comparison(700, 51, 0, Answer::RightSmaller), Event::shown(900)}),
        make(1725265100000, 7, {1, 2, 3, 4, 5, 6, 7, 8}, Ending::NewGame, {0, 0, 0, 0, 12}, {}),
        make(1725351330007, 9, {9, 22, 35, 48, 10}, Ending::Left, {2, 1, 1, 0, 4},
             {Event::comparison(100, 9, 22, Answer::Equal)}),
    };
}

// What records-v2.sqlite holds: the same file brought up to version 2 by the game, then a bubble sort
// demonstrated and a devil's deal played with a hint. None names its player.
std::vector<Attempt> version2Attempts() {
    std::vector<Attempt> all = version1Attempts();
    Attempt demo;
    demo.startedMs = 1725400000000;
    demo.deal = 5;
    demo.cards = 5;
    demo.row = {1, 2, 3, 4, 5};
    demo.ending = Ending::InOrder;
    demo.figures = {10, 0, 0, 0, 0};
    demo.kind = Kind::Demonstration;
    demo.strategy = storedStrategy(learn::StrategyKind::BubbleSort);
    Attempt devil;
    devil.startedMs = 1725400100000;
    devil.deal = 6;
    devil.cards = 5;
    devil.row = {4, 3, 2, 1, 0};
    devil.ending = Ending::InOrder;
    devil.figures = {8, 1, 6, 2, 0};
    devil.kind = Kind::Devil;
    devil.hintUsed = true;
    devil.events = {Event::comparison(300, 4, 3, Answer::RightSmaller)};
    all.push_back(demo);
    all.push_back(devil);
    return all;
}

std::string fixtureBytes(int version = 1) {
    return files::BytesOf(fs::path(VORTTULA_TEST_DATA) / ("records-v" + std::to_string(version) + ".sqlite"));
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::int64_t versionOf(const fs::path& file) {
    Database db(file.string(), Database::Mode::ReadOnly);
    return db.integer("PRAGMA user_version");
}

Attempt demonstration() {
    Attempt a;
    a.startedMs = 1725400000000;
    a.cards = 5;
    a.row = {1, 2, 3, 4, 5};
    a.ending = Ending::InOrder;
    a.figures.comparisons = 10;
    a.kind = Kind::Demonstration;
    a.strategy = storedStrategy(learn::StrategyKind::BubbleSort);
    a.player = "Aino Virtanen";
    return a;
}

} // namespace

TEST(RecordsUpgrade, AnEarlierVersionsFileIsBroughtUpInPlaceWithItsAttempts) {
    struct Case {
        const char* name;
        int version;
        std::vector<Attempt> (*attempts)();
        std::int64_t checkAtOncePages;
    } cases[] = {{"version 1, checked at once", 1, version1Attempts, 1 << 20},
                 {"version 1, checked on a thread", 1, version1Attempts, 0},
                 {"version 2, checked at once", 2, version2Attempts, 1 << 20},
                 {"version 2, checked on a thread", 2, version2Attempts, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = fixtureBytes(c.version);
        ASSERT_GT(bytes.size(), 0u) << "no fixture at " VORTTULA_TEST_DATA;
        files::TempDir dir{"vorttula-upgrade"};
        const fs::path file = dir.path() / "games.sqlite";
        writeBytes(file, bytes);
        ASSERT_EQ(versionOf(file), c.version);
        Options o;
        o.checkAtOncePages = c.checkAtOncePages;
        {
            Records r(file, o);
            ASSERT_TRUE(r.enabled()) << r.whyOff();
            // Read as they were before and after the upgrade, which on a thread may come at any time.
            EXPECT_EQ(r.attempts(), c.attempts());
            r.store(demonstration()); // kept until the check has passed, when that is on a thread
            EXPECT_EQ(r.finish(), "");
        }
        EXPECT_EQ(versionOf(file), SchemaVersion);
        std::vector<Attempt> all = c.attempts();
        all.push_back(demonstration());
        EXPECT_EQ(Records(file).attempts(), all);
        // Nothing beside it: the file was changed where it lies.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
        // The upgraded file and one made new have the same tables.
        Database db(file.string(), Database::Mode::ReadOnly);
        EXPECT_TRUE(holdsOurTables(db));
    }
}

// A version-1 file that cannot be brought up is read as it is: the statistics and the export count its
// attempts as the player's own, and the file stays byte for byte.
TEST(RecordsUpgrade, AVersion1FileThatCannotBeWrittenIsReadAsItIs) {
    files::TempDir dir{"vorttula-upgrade"};
    const fs::path file = dir.path() / "games.sqlite";
    writeBytes(file, fixtureBytes());
    const std::string before = files::BytesOf(file);
    {
        Options o;
        o.readOnly = true;
        Records r(file, o);
        EXPECT_EQ(r.fault(), Fault::ReadOnly);
        EXPECT_EQ(r.attempts(), version1Attempts());
        ASSERT_EQ(r.statistics().size(), 1u); // 5 cards; the 8-card attempt had no comparison
        EXPECT_EQ(r.statistics()[0].attempts, 3);
        EXPECT_EQ(r.series(5).size(), 3u);
        EXPECT_FALSE(r.store(demonstration()));
    }
    std::ostringstream csv;
    EXPECT_EQ(exportCsv(file, "-", csv), "");
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_TRUE(line.ends_with(",events,kind,strategy,hint,player\r")) << line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        EXPECT_TRUE(line.ends_with(",played,,no,\r")) << line;
    }
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(files::BytesOf(file) == before) << "the file was changed";
    EXPECT_EQ(versionOf(file), 1);
}

// Damage anywhere in a file of an earlier version is found before the upgrade would write: records off with
// the damage named, and the file as it was.
TEST(RecordsUpgrade, ADamagedFileOfAnEarlierVersionIsLeftByteForByte) {
    const std::string v1 = fixtureBytes();
    const std::size_t page = 4096;
    ASSERT_EQ(v1.size(), 4 * page); // the schema, the attempts, their index, the events
    std::string garbage(page, '\0');
    for (std::size_t i = 0; i < page; ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    struct Case {
        const char* name;
        std::string bytes;
        std::int64_t checkAtOncePages;
    } cases[] = {
        {"the events' page overwritten, checked at once", v1.substr(0, 3 * page) + garbage, 1 << 20},
        {"the attempts' page overwritten, checked on a thread",
         v1.substr(0, page) + garbage + v1.substr(2 * page), 0},
        {"cut short", v1.substr(0, 3 * page), 1 << 20},
        {"version 2, the events' page overwritten", fixtureBytes(2).substr(0, 3 * page) + garbage, 1 << 20},
        {"version 2, cut short, checked on a thread", fixtureBytes(2).substr(0, 3 * page), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-upgrade"};
        const fs::path file = dir.path() / "games.sqlite";
        writeBytes(file, c.bytes);
        const std::string why =
            "Records are off: the file " + file.string() + " is damaged; it was left as it is";
        Options o;
        o.checkAtOncePages = c.checkAtOncePages;
        {
            Records r(file, o);
            r.store(demonstration());
            const std::string end = r.finish();
            EXPECT_TRUE(end.empty() || end.rfind(why + ";", 0) == 0) << end;
            EXPECT_EQ(r.fault(), Fault::Damaged);
            EXPECT_EQ(r.whyOff(), why);
        }
        EXPECT_TRUE(files::BytesOf(file) == c.bytes) << "the file was changed";
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}
