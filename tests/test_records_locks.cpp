// Another program holding the records file is a passing state: the attempts of this run wait in memory and
// go into the file, in order and once, when it is free; only a lock that outlasts the run loses them.
#include "records/Csv.h"
#include "records/Database.h"
#include "records/Records.h"
#include "tests/support/PrintAttempt.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace fs = std::filesystem;
using namespace records;

namespace {

Attempt sample(int i) {
    Attempt a;
    a.startedMs = 1725264930250 + i * 60000;
    a.deal = 100u + static_cast<unsigned>(i);
    a.cards = 3;
    a.row = {3, 17, 44 - i};
    a.events = {Event::placement(812, 1, 0), Event::comparison(1530, 3, 17, Answer::LeftSmaller),
                Event::swap(2010, 0, 2)};
    a.ending = Ending::InOrder;
    a.figures = {1 + i, 0, 1, 1, 0};
    return a;
}

std::vector<Attempt> seed(const fs::path& file) {
    Records r(file);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(r.store(sample(i))) << r.whyOff();
    return {sample(0), sample(1)};
}

std::shared_ptr<Database> hold(const fs::path& file, const char* sql) {
    auto other = std::make_shared<Database>(file.string(), Database::Mode::ReadWriteCreate);
    other->exec(sql);
    return other;
}

Options noWait() {
    Options o;
    o.busyTimeoutMs = 0;
    return o;
}

std::string keptNote(const fs::path& file, const std::string& what) {
    return "Records: another program holds " + file.string() + "; " + what +
           " kept and will be saved when it lets go";
}

} // namespace

TEST(RecordsLocks, AttemptsKeptThroughALockGoInOrderOnce) {
    struct Case {
        const char* name;
        const char* lock;
        bool fromTheStart; // held before the file is first opened
    } cases[] = {
        {"held as the file is first opened", "BEGIN EXCLUSIVE", true},
        {"another program writing", "BEGIN EXCLUSIVE", false},
        {"another program about to write", "BEGIN IMMEDIATE", false},
        {"another program reading as this one commits", "BEGIN; SELECT count(*) FROM attempts", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempDir dir{"vorttula-records"};
        const fs::path file = dir.path() / "games.sqlite";
        std::vector<Attempt> all = seed(file);
        Records r(file, noWait());
        std::shared_ptr<Database> other;
        if (c.fromTheStart) other = hold(file, c.lock);
        ASSERT_TRUE(r.enabled()) << r.whyOff();
        if (!c.fromTheStart) other = hold(file, c.lock);

        EXPECT_FALSE(r.store(sample(2)));
        EXPECT_TRUE(r.enabled()) << r.whyOff(); // a lock is no fault
        EXPECT_EQ(r.note(), keptNote(file, "the last attempt is"));
        EXPECT_FALSE(r.store(sample(3)));
        EXPECT_EQ(r.note(), keptNote(file, "the last 2 attempts are"));
        EXPECT_EQ(r.kept(), 2u);

        other.reset();
        EXPECT_TRUE(r.store(sample(4))) << r.whyOff();
        EXPECT_EQ(r.note(), "");
        EXPECT_EQ(r.kept(), 0u);
        for (int i = 2; i < 5; ++i)
            all.push_back(sample(i));
        EXPECT_EQ(r.attempts(), all);
        EXPECT_EQ(r.finish(), "");
        EXPECT_EQ(Records(file).attempts(), all); // none twice
    }
}

// Without another store, a kept attempt goes in once the file is free: the records' own thread tries again.
TEST(RecordsLocks, AKeptAttemptGoesInWithoutAnotherStore) {
    files::TempDir dir{"vorttula-records"};
    const fs::path file = dir.path() / "games.sqlite";
    std::vector<Attempt> all = seed(file);
    Options o = noWait();
    o.retryMs = 5;
    Records r(file, o);
    ASSERT_TRUE(r.enabled()) << r.whyOff();
    std::shared_ptr<Database> other = hold(file, "BEGIN EXCLUSIVE");
    EXPECT_FALSE(r.store(sample(2)));
    EXPECT_EQ(r.kept(), 1u);
    other.reset();
    // The retry runs on a thread of the records' own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (r.kept() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(r.kept(), 0u);
    EXPECT_EQ(r.note(), "");
    all.push_back(sample(2));
    EXPECT_EQ(Records(file).attempts(), all);
}

// A lock held to the end: the run's attempts are lost, the file is as it was, and the end says so in one
// line, on stderr when the program leaves it to the destructor.
TEST(RecordsLocks, ALockHeldToTheEndLosesOnlyThisRunsAttempts) {
    files::TempDir dir{"vorttula-records"};
    const fs::path file = dir.path() / "games.sqlite";
    const std::vector<Attempt> earlier = seed(file);
    const std::string before = files::BytesOf(file);
    const std::string lost = "Records: another program still holds " + file.string() + "; ";
    {
        Records r(file, noWait());
        ASSERT_TRUE(r.enabled()) << r.whyOff();
        std::shared_ptr<Database> other = hold(file, "BEGIN EXCLUSIVE");
        r.store(sample(2));
        r.store(sample(3));
        EXPECT_EQ(r.finish(), lost + "the last 2 attempts of this run were not saved");
        EXPECT_FALSE(r.store(sample(4))); // the run is over
    }
    {
        testing::internal::CaptureStderr();
        {
            std::shared_ptr<Database> other; // let go after the records
            Records r(file, noWait());
            ASSERT_TRUE(r.enabled()) << r.whyOff();
            other = hold(file, "BEGIN EXCLUSIVE");
            r.store(sample(2));
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "vorttula: " + lost + "the last attempt of this run was not saved\n");
    }
    EXPECT_TRUE(files::BytesOf(file) == before) << "the file was changed";
    EXPECT_EQ(Records(file).attempts(), earlier);
}
