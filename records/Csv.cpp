/*
 * Turns attempts into the text of the CSV export. writeCsvLine() builds a line from helpers that
 * put words to stored numbers, while the row and the events are lists packed into one field each
 * with separators of their own. A number with no word here is written as digits or as "unknown",
 * so an unfamiliar value does not stop an export. The header and the line must keep the same
 * fifteen columns in the same order.
 */
#include "records/Csv.h"

#include <cstdio>
#include <ctime>

namespace records {

namespace {

// A row of one card, 3, is written bare, while 3,17 gets quotes around it; a quote inside the text
// is doubled.
std::string field(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

// A place that is none of the four named ones is written as its number.
std::string placeText(int place) {
    switch (place) {
    case place::Deck:
        return "deck";
    case place::SwapSlot:
        return "swap";
    case place::Waste:
        return "waste";
    case place::Elsewhere:
        return "elsewhere";
    default:
        return std::to_string(place);
    }
}

std::string markText(int mark) {
    return mark == 1 ? "red" : mark == 2 ? "yellow" : std::to_string(mark);
}

// Compares through storedAnswer() instead of casting the number, so the stored codes are defined
// in one place; a number matching no answer is written as it is.
std::string answerText(int answer) {
    for (Answer a : {Answer::LeftSmaller, Answer::RightSmaller, Answer::Equal})
        if (storedAnswer(a) == answer)
            return a == Answer::LeftSmaller ? "<" : a == Answer::RightSmaller ? ">" : "=";
    return std::to_string(answer);
}

// A swap of 4 and 9 at 900 ms gives 900:swap:4,9. The text must hold no space, since eventsText()
// puts spaces between events.
std::string eventText(const Event& e) {
    std::string t = std::to_string(e.tMs) + ':';
    auto n = [](int v) { return std::to_string(v); };
    switch (e.kind) {
    case EventKind::Placement:
        return t + "place:" + markText(e.a) + ',' + n(e.b);
    case EventKind::Comparison:
        return t + "compare:" + n(e.a) + ',' + n(e.b) + ',' + answerText(e.c);
    case EventKind::Swap:
        return t + "swap:" + n(e.a) + ',' + n(e.b);
    case EventKind::HandMove:
        return t + "move:" + n(e.a) + ',' + placeText(e.b) + ',' + placeText(e.c);
    case EventKind::Shown:
        return t + "shown";
    case EventKind::Hidden:
        return t + "hidden";
    case EventKind::Reset:
        return t + "reset";
    }
    // A kind with no case above keeps its time and number: 42 at 900 ms gives 900:kind42.
    return t + "kind" + n(static_cast<int>(e.kind));
}

} // namespace

std::string isoTime(std::int64_t unixMs) {
    std::int64_t ms = unixMs % 1000;
    std::int64_t s = unixMs / 1000;
    // Division rounds towards zero, so times before 1970 need a borrow: -1 gives ms -1 and s 0,
    // which become 999 and -1, or 1969-12-31T23:59:59.999Z.
    if (ms < 0) ms += 1000, --s;
    std::time_t secs = static_cast<std::time_t>(s);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

std::string eventsText(const std::vector<Event>& events) {
    std::string s;
    for (const Event& e : events) {
        // No event's text is empty, so a filled string means one is already in; the list neither
        // starts nor ends with a space.
        if (!s.empty()) s += ' ';
        s += eventText(e);
    }
    return s;
}

std::string rowText(const std::vector<int>& row) {
    std::string s;
    for (int card : row) {
        if (!s.empty()) s += ',';
        s += std::to_string(card);
    }
    return s;
}

const char* endingText(Ending ending) {
    switch (ending) {
    case Ending::InOrder:
        return "in_order";
    case Ending::NotInOrder:
        return "not_in_order";
    case Ending::NewGame:
        return "new_game";
    case Ending::Left:
        return "left";
    }
    // With no default in the switch, a compiler can warn when an ending is added without its word.
    return "unknown";
}

const char* kindText(Kind kind) {
    switch (kind) {
    case Kind::Played:
        return "played";
    case Kind::Demonstration:
        return "demonstration";
    case Kind::Devil:
        return "devil";
    }
    return "unknown";
}

std::string strategyText(int strategy) {
    for (learn::StrategyKind s : learn::AllStrategies) {
        if (storedStrategy(s) != strategy) continue;
        switch (s) {
        case learn::StrategyKind::SelectionSort:
            return "selection_sort";
        case learn::StrategyKind::BubbleSort:
            return "bubble_sort";
        case learn::StrategyKind::InsertionSort:
            return "insertion_sort";
        case learn::StrategyKind::FewestComparisons:
            return "fewest_comparisons";
        }
    }
    // 0 stands for no strategy and gives an empty field; another number that found no name above
    // is written as digits.
    return strategy == 0 ? std::string() : std::to_string(strategy);
}

// Columns only ever join at the end, so a reader of an older export finds each where it was.
void writeCsvHeader(std::ostream& out) {
    out << "started,deal,cards,row,ending,comparisons,wasted,placements,swaps,pairs_out_of_order,events,kind,"
           "strategy,hint,player\r\n";
}

// Just the row, the events and the player go through field(), as the other columns cannot hold a
// comma, quote or line break.
void writeCsvLine(std::ostream& out, const Attempt& a) {
    const Figures& f = a.figures;
    out << isoTime(a.startedMs) << ',' << a.deal << ',' << a.cards << ',' << field(rowText(a.row)) << ','
        << endingText(a.ending) << ',' << f.comparisons << ',' << f.wasted << ',' << f.placements << ','
        << f.swaps << ',' << f.pairsOutOfOrder << ',' << field(eventsText(a.events)) << ','
        << kindText(a.kind) << ',' << strategyText(a.strategy) << ',' << (a.hintUsed ? "yes" : "no") << ','
        << field(a.player) << "\r\n";
}

} // namespace records
