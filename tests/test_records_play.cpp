// Records through the game: an attempt played on the main window is stored whole, and a records file the
// game cannot use leaves it playing, with the coach saying why and the earlier history untouched.
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "learn/Strategy.h"
#include "records/Csv.h"
#include "records/Database.h"
#include "records/Records.h"
#include "tests/support/TempDir.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;
using namespace ui;
using records::Attempt;
using records::Event;

namespace records {
void PrintTo(const Attempt& a, std::ostream* out) {
    writeCsvLine(*out, a);
}
} // namespace records

namespace {

std::int64_t UnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Earlier games already in the file.
std::vector<Attempt> Seed(const fs::path& file, int count) {
    records::Records r(file);
    std::vector<Attempt> stored;
    for (int i = 0; i < count; ++i) {
        Attempt a;
        a.startedMs = 1725264930250 + i * 60000;
        a.deal = 1000 + std::uint64_t(i);
        a.cards = 5;
        a.row = {4, 17, 30, 43, i};
        a.events = {Event::placement(100, 1, 0), Event::comparison(900, 4, 17, records::Answer::LeftSmaller)};
        a.ending = records::Ending::InOrder;
        a.figures = {7 + i, 0, 9, 3, 0};
        EXPECT_TRUE(r.store(a)) << r.whyOff();
        stored.push_back(a);
    }
    return stored;
}

// Many more events, and a page in their midst overwritten: one that neither reading the attempts nor a
// store goes through.
void DamageAnEventsPage(const fs::path& file) {
    records::Database(file.string(), records::Database::Mode::ReadWriteCreate)
        .exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 25599) "
              "INSERT INTO events SELECT 1000 + i / 100, i % 100, i * 10, 2, i % 52, (i + 7) % 52, 1 FROM n");
    std::string bytes = files::BytesOf(file);
    const std::size_t page = 4096, at = bytes.size() / page / 2 * page;
    for (std::size_t i = 0; i < page; ++i)
        bytes[at + i] = char((i * 7919 + 13) % 251);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct RecordsInPlay : ::testing::Test {
    files::TempDir dir{"vorttula-play"};
    fs::path file = dir.path() / "vorttula" / "games.sqlite";
    std::unique_ptr<records::Records> history;
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    void TearDown() override {
        Close();
        jako::AsetaEnsimmainen(std::nullopt);
    }
    // The program's start: the history first, then the window, the menu, the first deal landing.
    void Start(std::optional<std::uint64_t> deal, records::Options options = {}) {
        if (!history) history = std::make_unique<records::Records>(file, options);
        // Without a number asked for, the clock gives the first deal's.
        jako::AsetaEnsimmainen(deal ? deal : std::optional<std::uint64_t>(2024));
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en", history.get());
        f->Show();
        f->DoCreate();
        test::Settle();
    }
    // The program's end.
    void Close() {
        delete f;
        f = nullptr;
        menu = nullptr;
    }
    void ClickOn(TControl* c, int x, int y, TMouseButton b = mbLeft) {
        TPoint p = test::OnForm(c, x, y);
        test::MousePress(f, p.X, p.Y, b);
        test::MouseRelease(f, p.X, p.Y, b);
    }
    void Point(TLabel* mark, int slot) {
        ClickOn(f->PanelOsoittimet, f->Paikat()[std::size_t(slot)]->Left() + 60, 50,
                mark == f->Ptr1 ? mbLeft : mbRight);
    }
    void PressLitArrow() {
        ClickOn(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight, 5, 5);
        test::Settle();
    }
    TKortti* CardAt(int slot) const {
        TPakka* p = f->NakyvatPaikat()[std::size_t(slot)];
        return p->kortteja() ? p->kortit()[0] : nullptr;
    }
    std::vector<int> Row() const {
        std::vector<int> ids;
        for (std::size_t s = 0; s < f->NakyvatPaikat().size(); ++s)
            ids.push_back(CardAt(int(s)) ? CardAt(int(s))->SortValue() : -1);
        return ids;
    }
    // The coach's line on records, as far as it shows within the window.
    std::string CoachLine() const {
        const TLabel* l = menu->CoachForm()->LabelRecords;
        const bool shown = l->Visible() && l->Width() > 300 && l->Height() >= 28 &&
                           l->Top() + l->Height() <= menu->CoachForm()->ClientHeight();
        return shown || l->Caption().empty() ? l->Caption() : "(not shown)";
    }
};

records::Answer AnswerOf(int left, int right) {
    return left % 13 < right % 13   ? records::Answer::LeftSmaller
           : left % 13 > right % 13 ? records::Answer::RightSmaller
                                    : records::Answer::Equal;
}

int PairsOutOfOrder(const std::vector<int>& row) {
    int n = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j)
            n += row[i] >= 0 && row[j] >= 0 && row[i] % 13 > row[j] % 13;
    return n;
}

} // namespace

// A whole attempt as the player makes it, read back from the file as it was played; then one given up for
// a new deal and one left as the program closes, whose number deals its row again.
TEST_F(RecordsInPlay, AttemptsPlayedOnTheWindowAreStoredWhole) {
    const std::int64_t before = UnixMs();
    Start(4242);
    const std::int64_t after = UnixMs();
    ASSERT_TRUE(history->enabled()) << history->whyOff();
    EXPECT_EQ(CoachLine(), "");
    EXPECT_NE(menu->CoachForm()->LabelDeal->Caption().find("4242"), std::string::npos);
    const std::vector<int> dealt = Row();
    ASSERT_EQ(dealt.size(), 8u);
    ASSERT_NE(dealt[1] % 13, dealt[4] % 13); // the deal puts two different values there

    Point(f->Ptr1, 1);
    test::Advance(700);
    Point(f->Ptr1, 4);
    PressLitArrow();
    // A card taken by hand to the waste pile.
    const int taken = CardAt(0)->SortValue();
    TPoint p = test::OnForm(f->NakyvatPaikat()[0], 20, 20);
    TPoint q = test::OnForm(f->Roskis, 30, 30);
    test::MousePress(f, p.X, p.Y);
    test::MouseMove(f, q.X - 1, q.Y - 1);
    test::MouseMove(f, q.X, q.Y);
    test::MouseRelease(f, q.X, q.Y);
    test::Settle();
    const std::vector<int> shown = Row();
    ClickOn(f->ButtonNayta, 5, 5);

    std::vector<Attempt> stored = records::Records(file).attempts();
    ASSERT_EQ(stored.size(), 1u);
    const Attempt a = stored[0];
    EXPECT_GE(a.startedMs, before);
    EXPECT_LE(a.startedMs, after);
    EXPECT_EQ(a.deal, 4242u);
    EXPECT_EQ(a.cards, 8);
    EXPECT_EQ(a.row, dealt);
    const std::int64_t t = a.events.size() > 4 ? a.events[4].tMs : -1; // the first press after the deal
    const std::vector<Event> want = {
        // The deal: the marks snap onto the first two slots, which compares them; the counts start at 0.
        Event::placement(0, 1, 0),
        Event::placement(0, 2, 1),
        Event::comparison(0, dealt[0], dealt[1], AnswerOf(dealt[0], dealt[1])),
        Event::reset(0),
        Event::placement(t, 1, 1),
        Event::placement(t + 700, 1, 4),
        Event::comparison(t + 700, dealt[1], dealt[4], AnswerOf(dealt[1], dealt[4])),
    };
    ASSERT_GE(a.events.size(), want.size() + 3);
    EXPECT_EQ(std::vector<Event>(a.events.begin(), a.events.begin() + std::ptrdiff_t(want.size())), want);
    const Event& swap = a.events[want.size()];
    EXPECT_EQ(swap, Event::swap(swap.tMs, 1, 4));
    EXPECT_GT(swap.tMs, t + 700); // after the glides
    const Event& hand = a.events[want.size() + 1];
    EXPECT_EQ(hand, Event::handMove(hand.tMs, taken, 0, records::place::Waste));
    EXPECT_EQ(a.events.back(), Event::shown(a.events.back().tMs));
    EXPECT_EQ(a.events.size(), want.size() + 3);
    EXPECT_TRUE(std::is_sorted(a.events.begin(), a.events.end(),
                               [](const Event& x, const Event& y) { return x.tMs < y.tMs; }));
    EXPECT_EQ(a.ending, PairsOutOfOrder(shown) == 0 ? records::Ending::InOrder : records::Ending::NotInOrder);
    EXPECT_EQ(a.figures, (records::Figures{1, 0, 2, 1, PairsOutOfOrder(shown)}));

    // A deal given up for a new one, then a deal left as the program closes.
    f->New1Click(nullptr);
    test::Settle();
    const std::uint64_t second = f->DealNumber();
    const std::vector<int> secondRow = Row();
    Point(f->Ptr2, 6);
    f->New1Click(nullptr);
    test::Settle();
    const std::uint64_t third = f->DealNumber();
    Close();
    stored = records::Records(file).attempts();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], a);
    EXPECT_EQ(stored[1].deal, second);
    EXPECT_EQ(stored[1].row, secondRow);
    EXPECT_EQ(stored[1].ending, records::Ending::NewGame);
    EXPECT_EQ(stored[1].figures.placements, 1);
    ASSERT_GE(stored[1].events.size(), 2u);
    const Event& last = stored[1].events[stored[1].events.size() - 2];
    EXPECT_EQ(last, Event::placement(last.tMs, 2, 6)); // and the comparison it made
    EXPECT_EQ(stored[2].deal, third);
    EXPECT_EQ(stored[2].ending, records::Ending::Left);
    EXPECT_NE(second, third);

    // The later deals' numbers deal their rows again, from a fresh deck.
    Start(second);
    EXPECT_EQ(Row(), secondRow);
    EXPECT_EQ(f->DealNumber(), second);

    // Sorted by a demonstration and then shown: in order, nothing out of order.
    ASSERT_EQ(menu->Demonstration->Start(learn::StrategyKind::FewestComparisons), "");
    for (int ms = 0; menu->Demonstration->Running() && ms < 3600000; ms += 50)
        test::Advance(50);
    test::Settle();
    ClickOn(f->ButtonNayta, 5, 5);
    stored = records::Records(file).attempts();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3].deal, second);
    EXPECT_EQ(stored[3].ending, records::Ending::InOrder);
    EXPECT_EQ(stored[3].figures.pairsOutOfOrder, 0);
    EXPECT_EQ(stored[3].figures.comparisons, menu->Learned().Comparisons());
    EXPECT_GT(stored[3].figures.comparisons, 0);
}

// Each fault of the file: the game deals and swaps as ever, the coach says in one line why records are
// off, and what the file held before is still there, byte for byte where the game found it unusable.
TEST_F(RecordsInPlay, AFileTheGameCannotUseLeavesItPlaying) {
    struct Setup {
        fs::path file; // where the game keeps its records
        records::Options options;
    };
    struct Case {
        const char* name;
        std::function<Setup(const fs::path& file)> setup;
        const char* why;
        bool atStart = true;   // off from the start, or only once a store fails
        bool unchanged = true; // the file stays byte for byte
        bool readable = true;  // and its records read back as before
    } cases[] = {
        {"a folder on the way is a file",
         [](const fs::path& file) {
             const fs::path plain = file.parent_path() / "plain";
             std::ofstream(plain) << "not a folder";
             return Setup{plain / "games.sqlite", {}};
         },
         "cannot be opened"},
        {"read-only",
         [](const fs::path& file) {
             records::Options o;
             o.readOnly = true;
             return Setup{file, o};
         },
         "is read-only"},
        {"an events page overwritten",
         [](const fs::path& file) {
             DamageAnEventsPage(file);
             return Setup{file, {}};
         },
         "is damaged", true, true, false},
        {"truncated",
         [](const fs::path& file) {
             const std::string bytes = files::BytesOf(file);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
             return Setup{file, {}};
         },
         "is damaged", true, true, false},
        {"garbage",
         [](const fs::path& file) {
             std::string bytes(8192, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = char((i * 7919 + 13) % 251);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
             return Setup{file, {}};
         },
         "is damaged", true, true, false},
        {"the disk fills as an attempt is stored",
         [](const fs::path& file) {
             records::Options o;
             o.maxPages = std::int64_t(fs::file_size(file) / 4096);
             return Setup{file, o};
         },
         "is full", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        history.reset();
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        const std::vector<Attempt> earlier = Seed(file, 3);
        Setup s = c.setup(file);
        const std::string bytes = files::BytesOf(file);
        history = std::make_unique<records::Records>(s.file, s.options);
        Start(77);
        EXPECT_EQ(history->enabled(), !c.atStart);
        if (c.atStart) {
            EXPECT_EQ(CoachLine(), history->whyOff());
            EXPECT_NE(CoachLine().find(c.why), std::string::npos) << CoachLine();
            // Said with the figures hidden too.
            menu->CoachForm()->ShowDetails(false);
            EXPECT_EQ(CoachLine(), history->whyOff());
            menu->CoachForm()->ShowDetails(true);
        }

        // The game plays on: a deal, comparisons, a swap, a check, another deal. Enough comparisons that
        // the attempt needs pages the file does not have.
        ASSERT_EQ(Row().size(), 8u);
        for (int i = 0; i < 150; ++i)
            Point(f->Ptr1, i % 2 ? 2 : 3);
        Point(f->Ptr2, 5);
        const std::vector<int> before = Row();
        ASSERT_NE(before[2] % 13, before[5] % 13);
        PressLitArrow();
        EXPECT_EQ(f->LaskuriVaihto->Count(), 1);
        EXPECT_EQ(Row()[2], before[5]);
        ClickOn(f->ButtonNayta, 5, 5);
        EXPECT_FALSE(history->enabled());
        EXPECT_EQ(CoachLine(), history->whyOff());
        EXPECT_NE(CoachLine().find(c.why), std::string::npos) << CoachLine();
        f->New1Click(nullptr);
        test::Settle();
        EXPECT_EQ(Row().size(), 8u);
        Close();
        history.reset();

        if (c.unchanged) {
            EXPECT_TRUE(files::BytesOf(file) == bytes) << "the file was changed";
        }
        if (c.readable) {
            EXPECT_EQ(records::Records(file).attempts(), earlier);
        }
    }
}

// Another program holds the file as an attempt ends: records stay on and the attempt waits. Once the file is
// free, the next attempt's store puts both in, in the order played; a lock held past the end loses only the
// attempt in play, and the end says so.
TEST_F(RecordsInPlay, ALockOnTheFileKeepsTheAttemptUntilItPasses) {
    fs::create_directories(file.parent_path());
    const std::vector<Attempt> earlier = Seed(file, 2);
    records::Options o;
    o.busyTimeoutMs = 0;
    Start(77, o);
    ASSERT_TRUE(history->enabled()) << history->whyOff();
    const auto lock = [this] {
        auto other =
            std::make_shared<records::Database>(file.string(), records::Database::Mode::ReadWriteCreate);
        other->exec("BEGIN EXCLUSIVE");
        return other;
    };
    auto other = lock();
    Point(f->Ptr1, 3);
    ClickOn(f->ButtonNayta, 5, 5);
    EXPECT_TRUE(history->enabled()) << history->whyOff();
    EXPECT_NE(history->note().find("another program holds"), std::string::npos) << history->note();
    other.reset();
    f->New1Click(nullptr);
    test::Settle();
    Point(f->Ptr2, 6);
    f->New1Click(nullptr);
    test::Settle();
    EXPECT_EQ(history->note(), "");
    std::vector<Attempt> stored = records::Records(file).attempts();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(std::vector<Attempt>(stored.begin(), stored.begin() + 2), earlier);
    EXPECT_EQ(stored[2].deal, 77u);
    EXPECT_NE(stored[2].ending, records::Ending::NewGame);
    EXPECT_EQ(stored[3].ending, records::Ending::NewGame);

    other = lock();
    Close();
    testing::internal::CaptureStderr();
    history.reset();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the last attempt of this run was not saved"), std::string::npos) << said;
    other.reset();
    EXPECT_EQ(records::Records(file).attempts(), stored);
}
