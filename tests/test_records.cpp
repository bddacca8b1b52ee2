// The records store: attempts kept whole in SQLite, and every fault of the file leaving the game playing
// with the history it already had.
#include "records/Csv.h"
#include "records/Database.h"
#include "records/Export.h"
#include "records/Records.h"
#include "records/Schema.h"
#include "tests/support/PrintAttempt.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;
using namespace records;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes are
// on file before the next line of a test opens it. Earlier content is replaced, and a missing
// parent folder is not made.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Directory iteration has no promised order, so the names are sorted to let callers compare the
// list with a fixed one.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every kind of event, a deal number past the signed range, and places off the table.
Attempt sample(int i) {
    // The fields vary with i so that a lost, repeated or reordered attempt shows up in a
    // comparison. With i = 0 the deal is 2^64 - 1, the ending 1, the kind 1 and no hint is used;
    // with i = 5 the ending is 2, the kind 3 and a hint is used. Running i from 0 to 3 goes
    // through the four ending values.
    Attempt a;
    a.startedMs = 1725264930250 + i * 60000;
    a.deal = 18446744073709551615ull - static_cast<unsigned>(i);
    a.cards = 4;
    // The last card changes with i, and the comparison event below names the same card, so row and
    // events stay consistent.
    a.row = {3, 17, 44, 51 - i};
    a.events = {Event::placement(812, 1, 0),
                Event::placement(1100, 2, 3),
                Event::comparison(1530, 3, 51 - i, Answer::RightSmaller),
                Event::swap(2010, 0, 3),
                Event::handMove(2500, 17, place::Deck, place::SwapSlot),
                Event::shown(3000),
                Event::hidden(3500),
                Event::reset(4000 + i)};
    a.ending = static_cast<Ending>(1 + i % 4);
    a.figures = {1 + i, i % 2, 2, 1, i};
    a.kind = static_cast<Kind>(1 + i % 3);
    // A strategy belongs to demonstrations alone; the other kinds store 0.
    a.strategy = a.kind == Kind::Demonstration ? storedStrategy(learn::AllStrategies[i % 4]) : 0;
    a.hintUsed = i % 2 == 1;
    return a;
}

// Large enough to need pages the file does not have yet.
Attempt longAttempt() {
    // The row stays that of sample(9), which is 3, 17, 44, 42. The test of damaged files searches
    // the file's bytes for this row, so the row has to differ from those added around it.
    Attempt a = sample(9);
    a.events.clear();
    // The card numbers wrap within 0 to 51: event 51 compares card 51 with card 0.
    for (int k = 0; k < 1000; ++k)
        a.events.push_back(Event::comparison(k * 10, k % 52, (k + 1) % 52, Answer::Equal));
    return a;
}

// Stores sample(0) up to sample(count - 1) and returns them as the expected history. The Records
// object is gone when the function returns, so callers may copy, alter or reopen the file.
std::vector<Attempt> seed(const fs::path& file, int count = 3) {
    Records r(file);
    std::vector<Attempt> stored;
    for (int i = 0; i < count; ++i) {
        stored.push_back(sample(i));
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one.
        EXPECT_TRUE(r.store(stored.back())) << r.whyOff();
    }
    return stored;
}

// A new Records object does the reading, so the result comes from the file and not from anything
// the storing object still held in memory.
std::vector<Attempt> readBack(const fs::path& file) {
    return Records(file).attempts();
}

std::string quickCheck(const fs::path& file, const char* pragma) {
    Database db(file.string(), Database::Mode::ReadOnly);
    Statement s(db, pragma);
    return s.step() ? s.text(0) : "";
}

// 256 attempts of 100 events each, and a page in the midst of the events overwritten: the attempts, and
// the pages a store goes through, are as they were. Returns the file's bytes.
std::string withDamagedEventsPage(const fs::path& file) {
    // Asking a temporary Records object whether it is enabled makes it create the file with its
    // tables, which the inserts below rely on. It is destroyed at the end of the statement, before
    // the second connection opens.
    EXPECT_TRUE(Records(file).enabled());
    // Attempt ids run from 1 to 256. Event i goes to attempt i / 100 + 1 at position i % 100, so
    // the last one, i = 25599, is event 99 of attempt 256. One transaction holds both inserts.
    Database(file.string(), Database::Mode::ReadWriteCreate)
        .exec("BEGIN;"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 256) "
              "INSERT INTO attempts SELECT i, 1725264930250 + i * 60000, i, 8, '1,2,3,4,5,6,7,8', 1, 9, 0, "
              "4, 3, 0, 1, 0, 0, '' "
              "FROM n;"
              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 25599) "
              "INSERT INTO events SELECT i / 100 + 1, i % 100, i * 10, 2, i % 52, (i + 7) % 52, 1 FROM n;"
              "COMMIT");
    std::string bytes = files::BytesOf(file);
    // The division comes first, so the offset falls on a page boundary about two thirds into the
    // file: with 300 pages it is page index 200, at byte 819200.
    const std::size_t page = 4096, at = bytes.size() / page * 2 / 3 * page;
    // The filler is computed rather than random, so each run damages the file in the same way.
    for (std::size_t i = 0; i < page; ++i)
        bytes[at + i] = static_cast<char>((i * 7919 + 13) % 251);
    writeBytes(file, bytes);
    // These two checks prove the fixture itself: the attempts table must still pass while the file
    // as a whole fails. If the overwritten page had hit the attempts, the tests would be looking
    // at a different fault.
    EXPECT_EQ(quickCheck(file, "PRAGMA quick_check(attempts)"), "ok");
    EXPECT_NE(quickCheck(file, "PRAGMA quick_check"), "ok");
    return bytes;
}

} // namespace

// The inner block ends the storing object before the file is read again, so the comparison covers
// what reached the disk.
TEST(Records, StoredAttemptsReadBackWholeAfterReopening) {
    files::TempDir dir{"vorttula-records"};
    // Neither of the two folders exists yet; opening the records has to make them.
    fs::path file = dir.path() / "data" / "vorttula" / "games.sqlite";
    std::vector<Attempt> stored;
    {
        Records r(file);
        // Nothing is touched until the records are first asked about: the game's window comes first.
        EXPECT_FALSE(fs::exists(file.parent_path()));
        // This first question opens the file, and the folders and tables come into being here.
        ASSERT_TRUE(r.enabled()) << r.whyOff();
        EXPECT_EQ(r.whyOff(), "");
        for (int i = 0; i < 4; ++i) {
            stored.push_back(sample(i));
            ASSERT_TRUE(r.store(stored.back()));
        }
        Attempt empty; // abandoned before a card was touched
        empty.cards = 2;
        stored.push_back(empty);
        ASSERT_TRUE(r.store(empty));
    }
    // The comparison covers order as well as content, with the attempt that has no row and no
    // events last.
    EXPECT_EQ(readBack(file), stored);
    // The folder must be open to its owner alone, mode 0700, whatever the umask of the process
    // running the test.
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// The two variables are passed as arguments, so the cases need not change the environment of the
// test process. An XDG value that is unset, empty or relative is passed over in favour of the home
// folder, and with no absolute home either the result is an empty path.
TEST(Records, DefaultPathFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/u", "/data/vorttula/games.sqlite"},
        {nullptr, "/home/u", "/home/u/.local/share/vorttula/games.sqlite"},
        {"", "/home/u", "/home/u/.local/share/vorttula/games.sqlite"},
        {"relative", "/home/u", "/home/u/.local/share/vorttula/games.sqlite"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultPath(c.xdg, c.home), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
}

TEST(Records, NoHomeFolderTurnsRecordsOff) {
    // The braces matter: with round parentheses this line would declare a function instead of an
    // object.
    Records r{fs::path()};
    EXPECT_FALSE(r.enabled());
    EXPECT_EQ(r.fault(), Fault::NoHome);
    EXPECT_FALSE(r.store(sample(0)));
    EXPECT_TRUE(r.attempts().empty());
}

// A file the game cannot use at start: records off with one line why, the file as it was, and the
// history intact for a later run that can use it.
TEST(Records, FaultsAtOpeningLeaveTheFileAndItsRecords) {
    // The file under test need not be the seeded one; some cases point at a path of their own and
    // leave the seeded file alone.
    struct Setup {
        fs::path file;
        Options options;
    };
    // The setup runs after seeding and may change the seeded file. The text in why is only part of
    // the message, since the full one also carries the path.
    struct Case {
        const char* name;
        std::function<Setup(const fs::path& dir, const fs::path& seeded)> setup;
        Fault fault;
        const char* why;
        bool readableLater = true; // by this game, once the fault is gone
    } cases[] = {
        {"a folder on the way is a file",
         [](const fs::path& dir, const fs::path&) {
             // A plain file stands where a folder is needed, so the path below it fails with "Not
             // a directory".
             writeBytes(dir / "plain", "x");
             return Setup{dir / "plain" / "games.sqlite", {}};
         },
         Fault::CannotOpen, "cannot be opened (Not a directory)"},
        {"a folder no one may make",
         [](const fs::path&, const fs::path&) {
             // The proc file system takes no new folders, not even from root, so the case holds
             // whichever user runs the tests.
             return Setup{"/proc/vorttula-records-test/games.sqlite", {}};
         },
         Fault::CannotOpen, "cannot be opened"},
        {"the file is a folder",
         [](const fs::path& dir, const fs::path&) {
             fs::create_directory(dir / "folder.sqlite");
             return Setup{dir / "folder.sqlite", {}};
         },
         Fault::CannotOpen, "cannot be opened"},
        {"read-only",
         [](const fs::path&, const fs::path& seeded) {
             Options o;
             // The option alone makes the records read-only; the permissions of the file are not
             // touched, so the result does not depend on the user either.
             o.readOnly = true;
             return Setup{seeded, o};
         },
         Fault::ReadOnly, "is read-only"},
        {"a new file on a full disk",
         [](const fs::path& dir, const fs::path&) {
             Options o;
             // A SQLite table has a root page of its own and page 1 holds the schema, so one page
             // cannot take the game's tables and the fault appears while the file is being made.
             o.maxPages = 1;
             return Setup{dir / "new.sqlite", o};
         },
         Fault::Full, "is full"},
        {"written by a newer game",
         [](const fs::path&, const fs::path& seeded) {
             // The version is set one above the one this game writes. The attempts are still
             // inside, but this game may not read them, hence readableLater is false for this
             // case.
             Database(seeded.string(), Database::Mode::ReadWriteCreate)
                 .exec(("PRAGMA user_version = " + std::to_string(SchemaVersion + 1)).c_str());
             return Setup{seeded, {}};
         },
         Fault::Newer, "comes from a newer version of the game; it was left as it is", false},
        {"another program's database",
         [](const fs::path& dir, const fs::path&) {
             Database(dir / "other.sqlite", Database::Mode::ReadWriteCreate)
                 .exec("CREATE TABLE notes (t TEXT)");
             return Setup{dir / "other.sqlite", {}};
         },
         Fault::Foreign, "is not a file of this game; it was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-records"};
        fs::path seeded = dir.path() / "games.sqlite";
        std::vector<Attempt> earlier = seed(seeded);
        Setup s = c.setup(dir.path(), seeded);
        // False for a folder and for a path that does not exist; those cases have no earlier bytes
        // to compare.
        bool existed = fs::is_regular_file(s.file);
        std::string before = existed ? files::BytesOf(s.file) : "";
        {
            // The object lives in its own block so that the comparison below also covers anything
            // done while closing.
            Records r(s.file, s.options);
            EXPECT_FALSE(r.enabled());
            EXPECT_EQ(r.fault(), c.fault);
            EXPECT_NE(r.whyOff().find("Records are off: "), std::string::npos) << r.whyOff();
            EXPECT_NE(r.whyOff().find(c.why), std::string::npos) << r.whyOff();
            EXPECT_FALSE(r.store(sample(7)));
            if (c.fault == Fault::ReadOnly) {
                EXPECT_EQ(r.attempts(), earlier); // the history stays readable
            }
        }
        if (existed) {
            EXPECT_TRUE(files::BytesOf(s.file) == before) << "the file was changed";
        }
        // This reads the seeded file even when the fault was met on another path, which shows that
        // the history beside it was not touched.
        if (c.readableLater) {
            EXPECT_EQ(readBack(seeded), earlier);
        }
    }
}

// A damaged file is never written to, and no new file is put in its place.
TEST(Records, DamagedFileIsLeftByteForByte) {
    files::TempDir source{"vorttula-records"};
    fs::path good = source.path() / "games.sqlite";
    {
        // Twenty attempts of 1000 events spread the file over many pages, enough for the cuts
        // below to take away real content.
        Records r(good);
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(r.store(longAttempt()));
    }
    // Enough later attempts that the first ones lie on a page a store no longer reads.
    Database(good.string(), Database::Mode::ReadWriteCreate)
        .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
              "INSERT INTO attempts SELECT NULL, i, i, 5, '1,2,3,4,5', 1, 0, 0, 0, 0, 0, 1, 0, 0, '' FROM n");
    const std::string whole = files::BytesOf(good);
    const std::size_t page = 4096;
    ASSERT_GT(whole.size(), 20 * page);
    std::string garbage(3 * page, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    // Dividing and multiplying rounds the offset down to the start of its page: a row found at
    // byte 9000 gives 8192.
    std::size_t firstAttempts = whole.find(rowText(longAttempt().row)) / page * page;
    // Page 0 holds the file header and the schema. Overwriting that one would repeat the garbage
    // case instead of testing a damaged page of attempts.
    ASSERT_GT(firstAttempts, 0u);

    // The cuts keep about half the file. With 101 pages the half is 206848 bytes, which rounds
    // down to 204800, or 50 whole pages; the second case adds 1000 bytes to end inside a page. The
    // third keeps 60 bytes of SQLite's 100-byte header. The last keeps the file's length, so its
    // size gives nothing away.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut at a page boundary", whole.substr(0, whole.size() / 2 / page * page)},
        {"cut inside a page", whole.substr(0, whole.size() / 2 / page * page + 1000)},
        {"cut inside the header", whole.substr(0, 60)},
        {"garbage", garbage},
        {"the first attempts' page overwritten",
         whole.substr(0, firstAttempts) + garbage.substr(0, page) + whole.substr(firstAttempts + page)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-records"};
        fs::path file = dir.path() / "games.sqlite";
        writeBytes(file, c.bytes);
        {
            Records r(file);
            EXPECT_FALSE(r.enabled());
            EXPECT_EQ(r.fault(), Fault::Damaged);
            // The whole message is compared, path included, because each kind of damage has to be
            // told in the same words.
            EXPECT_EQ(r.whyOff(),
                      "Records are off: the file " + file.string() + " is damaged; it was left as it is");
            EXPECT_FALSE(r.store(sample(0)));
            EXPECT_TRUE(r.attempts().empty());
        }
        EXPECT_TRUE(files::BytesOf(file) == c.bytes) << "the file was changed";
        // The listing would show a replacement, a renamed copy or a journal left beside the file.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"games.sqlite"});
    }
}

// The file is checked whole before the first write of a run, at once when it is small and on a thread of its
// own when it is not: a damaged page anywhere leaves the file byte for byte, and a sound file takes this
// run's attempts in order, those stored during the check included.
TEST(Records, TheWholeFileIsCheckedBeforeTheFirstWrite) {
    // Both source files are built once; each case works on its own copy of the bytes, so no case
    // sees what another one wrote.
    files::TempDir source{"vorttula-records"};
    const fs::path sound = source.path() / "sound.sqlite";
    std::vector<Attempt> earlier = seed(sound, 2);
    const std::string damaged = withDamagedEventsPage(source.path() / "damaged.sqlite");
    // The page limit chooses the way of checking. At 1 << 20, or 1048576 pages, both files count
    // as small and are checked at once; at 0 a file with any page is too large and goes to the
    // thread.
    struct Case {
        const char* name;
        bool damaged;
        std::int64_t checkAtOncePages;
    } cases[] = {
        {"sound, checked at once", false, 1 << 20},
        {"sound, checked on a thread", false, 0},
        {"an events page damaged, checked at once", true, 1 << 20},
        {"an events page damaged, checked on a thread", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-records"};
        const fs::path file = dir.path() / "games.sqlite";
        writeBytes(file, c.damaged ? damaged : files::BytesOf(sound));
        const std::string before = files::BytesOf(file);
        const std::string why =
            "Records are off: the file " + file.string() + " is damaged; it was left as it is";
        Options o;
        o.checkAtOncePages = c.checkAtOncePages;
        {
            Records r(file, o);
            // The results are not asserted, because with the check on a thread the damage may come
            // to light during these calls or only after them.
            for (int i = 2; i < 5; ++i)
                r.store(sample(i));
            // Damage found only at the end is said then.
            const std::string end = r.finish();
            // A search backwards from position 0 matches only at the start, so this asks whether
            // the text begins with the reason and a semicolon. It may also be empty, when the
            // damage was found earlier; for a sound file it must be.
            EXPECT_TRUE(end.empty() || (c.damaged && end.rfind(why + ";", 0) == 0)) << end;
            // This is read after finish(), when the outcome of the check is settled in both ways
            // of checking.
            EXPECT_EQ(r.whyOff(), c.damaged ? why : "");
        }
        std::ostringstream out;
        if (c.damaged) {
            EXPECT_TRUE(files::BytesOf(file) == before) << "the file was changed";
            EXPECT_EQ(exportCsv(file, "-", out), why); // the command line says it in the same words
        } else {
            // The two seeded attempts come first and this run's three follow in the order they
            // were stored, even if the check was still going on when they came in.
            EXPECT_EQ(readBack(file),
                      (std::vector<Attempt>{earlier[0], earlier[1], sample(2), sample(3), sample(4)}));
        }
    }
}

// The window and the command line's export name a fault in the same words, and both leave the file alone.
TEST(Records, AFaultIsNamedAlikeInTheGameAndTheExport) {
    // Each case makes its own thing at the path, and why holds only the part of the message that
    // names the cause.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    } cases[] = {
        {"a folder in place of the file", [](const fs::path& file) { fs::create_directory(file); },
         "cannot be opened (Is a directory)"},
        {"another program's database whose user_version is 1",
         [](const fs::path& file) {
             // A matching version number is not enough to make a file the game's own; its tables
             // have to be looked at too.
             Database(file.string(), Database::Mode::ReadWriteCreate)
                 .exec("CREATE TABLE notes (t TEXT); PRAGMA user_version = 1");
         },
         "is not a file of this game; it was left as it is"},
        {"another program's tables by this game's names",
         [](const fs::path& file) {
             // Here the version and the table names both match, and only the columns tell the file
             // apart.
             Database(file.string(), Database::Mode::ReadWriteCreate)
                 .exec("CREATE TABLE attempts (id INTEGER PRIMARY KEY, what TEXT);"
                       "CREATE TABLE events (attempt INTEGER, what TEXT); PRAGMA user_version = 1");
         },
         "is not a file of this game; it was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-records"};
        const fs::path file = dir.path() / "games.sqlite";
        c.make(file);
        const std::string before = fs::is_regular_file(file) ? files::BytesOf(file) : "";
        std::string inGame;
        {
            Records r(file);
            // Storing is the first call on this object, so the file is opened here and the fault
            // found.
            EXPECT_FALSE(r.store(sample(0)));
            inGame = r.whyOff();
        }
        EXPECT_NE(inGame.find(c.why), std::string::npos) << inGame;
        std::ostringstream out;
        // The export returns its message, and it must equal the game's text in full, not just
        // contain the cause.
        EXPECT_EQ(exportCsv(file, "-", out), inGame);
        // A failed export puts nothing into the stream, not even the header line.
        EXPECT_EQ(out.str(), "");
        if (fs::is_regular_file(file)) {
            EXPECT_TRUE(files::BytesOf(file) == before) << "the file was changed";
        }
    }
}

// A full disk turns records off for the rest of the run; the attempt is not half written and the earlier
// ones stay.
TEST(Records, FullDiskTurnsRecordsOffAndKeepsEarlierOnes) {
    files::TempDir dir{"vorttula-records"};
    fs::path file = dir.path() / "games.sqlite";
    std::vector<Attempt> earlier = seed(file);
    {
        Options o;
        // The tables are already in the file, so opening needs no new page and succeeds despite
        // the limit. The 1000 events of the long attempt do need new pages, and there the store
        // fails.
        o.maxPages = 1;
        Records r(file, o);
        ASSERT_TRUE(r.enabled()) << r.whyOff();
        EXPECT_FALSE(r.store(longAttempt()));
        EXPECT_FALSE(r.enabled());
        EXPECT_EQ(r.fault(), Fault::Full);
        EXPECT_NE(r.whyOff().find("is full"), std::string::npos) << r.whyOff();
        EXPECT_EQ(r.attempts(), earlier); // still readable for the statistics
        // A small attempt is refused as well, though it might have fitted: the fault is kept for
        // the life of the object.
        EXPECT_FALSE(r.store(sample(5))); // off stays off
        EXPECT_EQ(r.finish(), "");
    }
    // A fresh object reads the file once more, to show that no part of the long attempt was left
    // on disk.
    EXPECT_EQ(readBack(file), earlier);
}

// A second running game shares the file: each stores its own attempts between the other's.
TEST(Records, TwoRunningGamesBothStore) {
    files::TempDir dir{"vorttula-records"};
    fs::path file = dir.path() / "games.sqlite";
    Records first(file);
    Records second(file);
    // Asking both opens both connections before either stores, so the stores that follow really
    // meet in one file.
    ASSERT_TRUE(first.enabled() && second.enabled());
    ASSERT_TRUE(first.store(sample(0)));
    ASSERT_TRUE(second.store(sample(1)));
    ASSERT_TRUE(first.store(sample(2)));
    // The second object also sees the attempts stored by the first, in the order of storing, so
    // its list comes from the shared file.
    EXPECT_EQ(second.attempts(), (std::vector<Attempt>{sample(0), sample(1), sample(2)}));
}

// A game that died in mid-store leaves a journal; the next run rolls it back and finds the stored ones.
TEST(Records, InterruptedWriteLosesOnlyTheAttemptInPlay) {
    files::TempDir dir{"vorttula-records"};
    fs::path live = dir.path() / "live" / "games.sqlite";
    // The live file is seeded and closed first; it serves as the source for the two copies.
    std::vector<Attempt> earlier = seed(live);
    fs::path crashed = dir.path() / "crashed" / "games.sqlite";
    fs::path bare = dir.path() / "bare" / "games.sqlite";
    {
        Database writer(live.string(), Database::Mode::ReadWriteCreate);
        // A small cache makes SQLite write pages into the file before the commit.
        writer.exec("PRAGMA cache_size = 1; BEGIN; DELETE FROM events; UPDATE attempts SET cards = 99");
        // Each row carries 200 hex characters, so 2000 rows make some 400000 characters, far more
        // than the cache holds. SQLite has to write changed pages into the file while the
        // transaction is still open.
        writer.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                    "INSERT INTO attempts SELECT NULL, i, i, 5, hex(randomblob(100)), 1, 0, 0, 0, 0, 0, 1, "
                    "0, 0, '' FROM n");
        // The files as a crash at this moment would leave them.
        for (const fs::path& p : {crashed, bare}) {
            fs::create_directories(p.parent_path());
            fs::copy_file(live, p);
        }
        // The += joins the suffix to the file name without a separator. SQLite looks for the
        // journal under exactly the database's name plus "-journal", so the copy must keep that
        // pairing.
        fs::copy_file(fs::path(live) += "-journal", fs::path(crashed) += "-journal");
    }
    // This guards the test itself: if the copy without a journal still held the old attempts, no
    // change had reached the file and the recovery below would prove nothing.
    ASSERT_NE(readBack(bare), earlier) << "without its journal the file should hold the half-done write";
    Records r(crashed);
    EXPECT_TRUE(r.enabled()) << r.whyOff();
    EXPECT_EQ(r.attempts(), earlier);
}

// The player's own games by default; demonstrations and the devil's games when asked for. An attempt given up
// before a comparison is in neither, and the plot has no attempt without one: it would stand as a row sorted
// for nothing.
TEST(Records, StatisticsPerCardCountOverAttemptsShownInOrder) {
    files::TempDir dir{"vorttula-records"};
    Records r(dir.path() / "games.sqlite");
    constexpr Kind P = Kind::Played, Demo = Kind::Demonstration, Devil = Kind::Devil;
    // The rows are stored out of starting order on purpose of the check on the series, and their
    // figures are set by hand, without events, so the statistics must rest on the stored figures.
    struct Row {
        int cards;
        Ending ending;
        int comparisons;
        int swaps;
        std::int64_t started;
        Kind kind;
    } rows[] = {
        {5, Ending::InOrder, 9, 4, 300, P},     {5, Ending::InOrder, 7, 6, 100, P},
        {5, Ending::NotInOrder, 3, 1, 200, P},  {5, Ending::NewGame, 2, 0, 400, P},
        {5, Ending::InOrder, 8, 2, 500, P},     {5, Ending::InOrder, 12, 3, 50, P},
        {5, Ending::InOrder, 10, 5, 600, Demo}, {5, Ending::InOrder, 25, 9, 650, Devil},
        {5, Ending::NewGame, 0, 0, 800, P},     {3, Ending::InOrder, 3, 1, 10, P},
        {3, Ending::Left, 0, 0, 20, P},         {3, Ending::InOrder, 5, 2, 15, P},
        {3, Ending::InOrder, 4, 0, 5, P},       {3, Ending::NotInOrder, 0, 0, 25, P},
        {4, Ending::NotInOrder, 1, 0, 30, P},   {6, Ending::InOrder, 15, 7, 40, Demo},
    };
    for (const Row& row : rows) {
        Attempt a;
        a.cards = row.cards;
        a.ending = row.ending;
        a.figures.comparisons = row.comparisons;
        a.figures.swaps = row.swaps;
        a.startedMs = row.started;
        a.kind = row.kind;
        ASSERT_TRUE(r.store(a));
    }
    // Of the five attempts with three cards, the one left with no comparison is dropped, while the
    // one shown not in order with none still counts. Four remain, all shown, three in order. Their
    // comparisons 3, 4, 5 give a best of 3 and a median of 4.0, and the swaps 0, 1, 2 a best of 0
    // and a median of 1.0. With four cards nothing was in order, so those four values are empty.
    const CardCountStats three = {3, 4, 4, 3, 3, 4.0, 0, 1.0, 25},
                         four = {4, 1, 1, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 30};
    // With five cards the player's sorted games took 7, 8, 9 and 12 comparisons: the best is 7 and
    // the median 8.5, where a mean would give 9. The swaps 2, 3, 4, 6 give 2 and 3.5. The latest
    // start is 500, not 800, because the attempt at 800 had no comparison.
    EXPECT_EQ(r.statistics(), (std::vector<CardCountStats>{three, four, {5, 6, 5, 4, 7, 8.5, 2, 3.5, 500}}));
    // The demonstration and the devil's game add 10 and 25 comparisons, which moves the median to
    // 9.5 between 9 and 10. Six cards appear only here, as their single attempt is a
    // demonstration.
    EXPECT_EQ(r.statistics(Counted::AllKinds),
              (std::vector<CardCountStats>{
                  three, four, {5, 8, 7, 6, 7, 9.5, 2, 4.5, 650}, {6, 1, 1, 1, 15, 15.0, 7, 7.0, 40}}));
    // The rate divides by the attempts shown, not by those counted: 4 of 5 is 0.8, while 4 of 6
    // would be wrong.
    EXPECT_DOUBLE_EQ(r.statistics()[2].inOrderRate(), 0.8);
    EXPECT_DOUBLE_EQ(r.statistics()[1].inOrderRate(), 0.0);

    // The points are ordered by starting time although they were stored otherwise. The new game at
    // 400 stays in because it had two comparisons.
    const std::vector<PlotPoint> own = {{50, 12, Ending::InOrder},    {100, 7, Ending::InOrder},
                                        {200, 3, Ending::NotInOrder}, {300, 9, Ending::InOrder},
                                        {400, 2, Ending::NewGame},    {500, 8, Ending::InOrder}};
    EXPECT_EQ(r.series(5), own);
    std::vector<PlotPoint> all = own;
    // Both added games started after the last of the player's own, so appending them keeps the
    // expected list in time order.
    all.push_back({600, 10, Ending::InOrder, Demo});
    all.push_back({650, 25, Ending::InOrder, Devil});
    EXPECT_EQ(r.series(5, Counted::AllKinds), all);
    EXPECT_TRUE(r.series(6).empty());
    EXPECT_EQ(r.series(6, Counted::AllKinds).size(), 1u);
}

TEST(Records, CsvExportOfAKnownFile) {
    files::TempDir dir{"vorttula-records"};
    Records r(dir.path() / "games.sqlite");
    // This attempt has each form an event's text can take here: both card colours placed, the
    // three answers, and moves between named places and numbered ones.
    Attempt sorted;
    sorted.startedMs = 1725264930250;
    sorted.deal = 18446744073709551615ull;
    sorted.cards = 3;
    sorted.row = {3, 17, 44};
    sorted.events = {Event::placement(812, 1, 0),
                     Event::placement(1100, 2, 2),
                     Event::comparison(1530, 3, 44, Answer::LeftSmaller),
                     Event::comparison(1600, 44, 17, Answer::RightSmaller),
                     Event::comparison(1700, 17, 17, Answer::Equal),
                     Event::swap(2010, 0, 2),
                     Event::handMove(2500, 17, place::Deck, 1),
                     Event::handMove(2600, 17, place::Waste, place::Elsewhere),
                     Event::handMove(2700, 44, 2, place::SwapSlot),
                     Event::shown(3000),
                     Event::hidden(3500),
                     Event::reset(4000)};
    sorted.ending = Ending::InOrder;
    sorted.figures = {3, 1, 2, 1, 0};
    sorted.hintUsed = true;
    // The comma in the name forces quotes in the output; the name without one further down stays
    // bare.
    sorted.player = "Virtanen, Aino";
    // The start and the deal keep their defaults, which come out as the first moment of 1970 and
    // 0. A single card has no comma, so its row is written without quotes.
    Attempt left;
    left.cards = 1;
    left.row = {5};
    left.ending = Ending::Left;
    Attempt unsorted = left;
    // The 7 milliseconds at the end check the padding: the time must end in .007Z.
    unsorted.startedMs = 1725351330007;
    unsorted.deal = 42;
    unsorted.cards = 2;
    unsorted.row = {51, 0};
    unsorted.events = {Event::shown(90)};
    unsorted.ending = Ending::NotInOrder;
    unsorted.figures = {0, 0, 0, 0, 1};
    unsorted.kind = Kind::Demonstration;
    unsorted.strategy = storedStrategy(learn::StrategyKind::InsertionSort);
    unsorted.player = "Eero";
    // The copy differs from the one before only in ending, kind and strategy. With strategy 0 the
    // column must be empty rather than name one.
    Attempt renewed = unsorted;
    renewed.ending = Ending::NewGame;
    renewed.kind = Kind::Devil;
    renewed.strategy = 0;
    for (const Attempt* a : {&sorted, &left, &unsorted, &renewed})
        ASSERT_TRUE(r.store(*a));

    std::ostringstream out;
    ASSERT_TRUE(r.exportCsv(out));
    // The text is compared byte for byte, CRLF line ends included. The lines follow the order of
    // storing and not of starting, as the 1970 attempt comes second.
    EXPECT_EQ(out.str(),
              "started,deal,cards,row,ending,comparisons,wasted,placements,swaps,pairs_out_of_order,events,"
              "kind,strategy,hint,player\r\n"
              "2024-09-02T08:15:30.250Z,18446744073709551615,3,\"3,17,44\",in_order,3,1,2,1,0,"
              "\"812:place:red,0 1100:place:yellow,2 1530:compare:3,44,< 1600:compare:44,17,> "
              "1700:compare:17,17,= 2010:swap:0,2 2500:move:17,deck,1 2600:move:17,waste,elsewhere "
              "2700:move:44,2,swap 3000:shown 3500:hidden 4000:reset\",played,,yes,\"Virtanen, Aino\"\r\n"
              "1970-01-01T00:00:00.000Z,0,1,5,left,0,0,0,0,0,,played,,no,\r\n"
              "2024-09-03T08:15:30.007Z,42,2,\"51,0\",not_in_order,0,0,0,0,1,90:shown,demonstration,"
              "insertion_sort,no,Eero\r\n"
              "2024-09-03T08:15:30.007Z,42,2,\"51,0\",new_game,0,0,0,0,1,90:shown,devil,,no,Eero\r\n");
}

// The command line's export: the file read, never written; the target written only once the history was read
// whole; one line saying what went wrong.
TEST(Records, ExportCommandWritesTheHistoryOrSaysWhyNot) {
    files::TempDir dir{"vorttula-records"};
    // The folder is left unmade, which stands for a player who has not yet had a game recorded.
    const fs::path file = dir.path() / "vorttula" / "games.sqlite";
    const std::string header = "started,deal,cards,row,ending,comparisons,wasted,placements,swaps,"
                               "pairs_out_of_order,events,kind,strategy,hint,player\r\n";
    // One stream serves each call in this test. It is still empty when the first export to "-"
    // comes, as exports to a named file put nothing into it.
    std::ostringstream out;
    // Nothing recorded yet: the header alone, and no records file made.
    EXPECT_EQ(exportCsv(file, (dir.path() / "empty.csv").string(), out), "");
    EXPECT_EQ(files::BytesOf(dir.path() / "empty.csv"), header);
    EXPECT_FALSE(fs::exists(file));

    seed(file, 2);
    std::ostringstream expected;
    // The game's own export supplies the expected text, so the command line's output is held to
    // the same bytes.
    ASSERT_TRUE(Records(file).exportCsv(expected));
    // Without this check, two exports that both wrote only the header would pass as equal.
    ASSERT_GT(expected.str().size(), header.size());
    const std::string before = files::BytesOf(file);
    // The target already exists with other content, so the export has to replace it and not add to
    // it.
    writeBytes(dir.path() / "old.csv", "kept");
    EXPECT_EQ(exportCsv(file, (dir.path() / "old.csv").string(), out), "");
    EXPECT_EQ(files::BytesOf(dir.path() / "old.csv"), expected.str());
    EXPECT_EQ(exportCsv(file, "-", out), "");
    EXPECT_EQ(out.str(), expected.str());
    EXPECT_TRUE(files::BytesOf(file) == before);

    const std::string nowhere = (dir.path() / "missing" / "games.csv").string();
    // The message carries the system's own reason, and the missing folder is not made on the way.
    EXPECT_EQ(exportCsv(file, nowhere, out), "cannot write " + nowhere + ": No such file or directory");
    EXPECT_FALSE(fs::exists(nowhere));
    // An empty path is what the default path gives when there is no usable home folder.
    EXPECT_EQ(exportCsv({}, "-", out), "there is no home folder holding records");

    // A damaged history leaves an earlier export as it was.
    writeBytes(file, before.substr(0, 60));
    writeBytes(dir.path() / "old.csv", "kept");
    EXPECT_EQ(exportCsv(file, (dir.path() / "old.csv").string(), out),
              "Records are off: the file " + file.string() + " is damaged; it was left as it is");
    // The old content can survive only if the history is read before the target is opened for
    // writing, since opening would already have emptied it.
    EXPECT_EQ(files::BytesOf(dir.path() / "old.csv"), "kept");
    EXPECT_EQ(files::BytesOf(file), before.substr(0, 60));
}
