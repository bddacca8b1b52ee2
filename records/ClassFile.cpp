/*
 * Turns recorded attempts into the CSV text of a class file and reads such text back, naming the
 * reason when a file has to be skipped. Reading runs in stages: the bytes are split into records
 * of fields, an optional mark line and the header are checked, then each later record becomes one
 * Attempt through small field parsers that answer false on text they do not accept. Loading is all
 * or nothing, since one bad record empties the list and reports where it stood. The parsers share
 * no state, but parseCsvLine relies on a header that isHeader has already accepted.
 */
#include "records/ClassFile.h"

#include "records/Csv.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace records {

namespace {

// RFC 4180 records; false when a quote is left open.
bool splitRecords(const std::string& text, std::vector<std::vector<std::string>>& records) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false, any = false;
    // One pass with a single state, quoted: inside quotes, commas and line ends are plain text and
    // a doubled quote stands for one. The record "a ""b""",c gives the two fields a "b" and c.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF, a lone LF and a lone CR each end one record; without this skip a CR LF would
            // add an empty record after every line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            fields.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(fields));
            fields.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The unfinished record is dropped, but those before it stay in records, so the caller can
    // still look at the header.
    if (quoted) return false;
    // A last record without a line end is kept here; any is false right after a line end, so a
    // closing one adds no empty record.
    if (any) {
        fields.push_back(std::move(field));
        records.push_back(std::move(fields));
    }
    return true;
}

// Accepts s only if the whole of it is a number that fits T: empty text, a leading space or plus
// sign, trailing characters and overflow all fail. The value of out is meaningful only on true.
template <class T> bool number(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "2024-09-02T08:15:30.250Z", as isoTime() writes it.
bool parseTime(const std::string& s, std::int64_t& ms) {
    std::tm tm{};
    int millis = 0;
    char z = 0;
    if (s.size() != 24 ||
        std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &millis, &z) != 8 ||
        z != 'Z')
        return false;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    ms = static_cast<std::int64_t>(timegm(&tm)) * 1000 + millis;
    // timegm carries impossible dates over, 30 February becoming 1 or 2 March, so writing the time
    // again and comparing refuses whatever isoTime() would not have written.
    return isoTime(ms) == s;
}

bool parseRow(const std::string& s, std::vector<int>& row) {
    row.clear();
    if (s.empty()) return true;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = s.find(',', at);
        int v = 0;
        // At the last number comma is npos, and substr cuts the oversized count to the end of s.
        // An empty part, as in "5,,7" or "5,", fails in number().
        if (!number(s.substr(at, comma - at), v)) return false;
        row.push_back(v);
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
}

// Gives at least one part: empty text yields one empty string, and neighbouring separators yield
// empty parts, which callers refuse as malformed.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t next = s.find(by, at);
        parts.push_back(s.substr(at, next - at));
        if (next == std::string::npos) return parts;
        at = next + 1;
    }
}

bool parsePlace(const std::string& s, int& place) {
    // Before :: the name place is looked up as a namespace, so the parameter of the same name does
    // not get in the way. The comma makes the assignment happen first and true the answer.
    if (s == "deck") return place = place::Deck, true;
    if (s == "swap") return place = place::SwapSlot, true;
    if (s == "waste") return place = place::Waste, true;
    if (s == "elsewhere") return place = place::Elsewhere, true;
    return number(s, place);
}

// An event is time:what or time:what:arguments. "1200:move:17,deck,3" becomes tMs 1200, HandMove,
// a = 17, b = -1 (place::Deck), c = 3.
bool parseEvent(const std::string& s, Event& e) {
    const std::vector<std::string> p = split(s, ':');
    if (p.size() < 2 || !number(p[0], e.tMs)) return false;
    const std::vector<std::string> args = p.size() > 2 ? split(p[2], ',') : std::vector<std::string>{};
    const std::string& what = p[1];
    e.a = e.b = e.c = 0;
    if (what == "place" && args.size() == 2) {
        e.kind = EventKind::Placement;
        // 0 marks an unknown colour here, as it does an unknown sign for c below; neither is a
        // stored value, so the event is refused.
        e.a = args[0] == "red" ? 1 : args[0] == "yellow" ? 2 : 0;
        return e.a != 0 && number(args[1], e.b);
    }
    if (what == "compare" && args.size() == 3) {
        e.kind = EventKind::Comparison;
        e.c = args[2] == "<"   ? storedAnswer(Answer::LeftSmaller)
              : args[2] == ">" ? storedAnswer(Answer::RightSmaller)
              : args[2] == "=" ? storedAnswer(Answer::Equal)
                               : 0;
        return e.c != 0 && number(args[0], e.a) && number(args[1], e.b);
    }
    if (what == "swap" && args.size() == 2) {
        e.kind = EventKind::Swap;
        return number(args[0], e.a) && number(args[1], e.b);
    }
    if (what == "move" && args.size() == 3) {
        e.kind = EventKind::HandMove;
        return number(args[0], e.a) && parsePlace(args[1], e.b) && parsePlace(args[2], e.c);
    }
    // A known word with the wrong number of arguments also falls through to here; the three kinds
    // below take no argument part at all.
    if (p.size() != 2) return false;
    if (what == "shown") return e.kind = EventKind::Shown, true;
    if (what == "hidden") return e.kind = EventKind::Hidden, true;
    if (what == "reset") return e.kind = EventKind::Reset, true;
    return false;
}

bool parseEvents(const std::string& s, std::vector<Event>& events) {
    events.clear();
    if (s.empty()) return true;
    for (const std::string& part : split(s, ' ')) {
        Event e;
        if (!parseEvent(part, e)) return false;
        events.push_back(e);
    }
    return true;
}

bool parseEnding(const std::string& s, Ending& e) {
    // Compares with the words endingText() gives, so reading follows writing. An ending left out
    // of this list would make its whole file count as damaged.
    for (Ending x : {Ending::InOrder, Ending::NotInOrder, Ending::NewGame, Ending::Left})
        if (s == endingText(x)) return e = x, true;
    return false;
}

bool parseKind(const std::string& s, Kind& k) {
    for (Kind x : {Kind::Played, Kind::Demonstration, Kind::Devil})
        if (s == kindText(x)) return k = x, true;
    return false;
}

bool parseStrategy(const std::string& s, int& strategy) {
    if (s.empty()) return strategy = 0, true;
    for (learn::StrategyKind k : learn::AllStrategies)
        if (s == strategyText(storedStrategy(k))) return strategy = storedStrategy(k), true;
    // Text that names no strategy in AllStrategies still passes if it is a plain number, which is
    // kept as it stands.
    return number(s, strategy);
}

// The columns an export has always begun with.
constexpr const char* FirstColumns[] = {"started",     "deal",   "cards",      "row",   "ending",
                                        "comparisons", "wasted", "placements", "swaps", "pairs_out_of_order"};

// Only the first ten columns are fixed, in name and order; whatever follows is found by name, so
// further columns do not make a file foreign.
bool isHeader(const std::vector<std::string>& fields) {
    if (fields.size() < std::size(FirstColumns)) return false;
    for (std::size_t i = 0; i < std::size(FirstColumns); ++i)
        if (fields[i] != FirstColumns[i]) return false;
    return true;
}

// Replaces bytes one by one; unsigned char keeps the bytes of UTF-8 letters above 0x7f, so they
// are not taken for control characters. "../a/b" becomes ".._a_b" and then "_a_b".
std::string safeName(const std::string& player) {
    std::string s;
    for (unsigned char c : player)
        s += c < 0x20 || c == '/' || c == '\\' || c == 0x7f ? '_' : static_cast<char>(c);
    // Not hidden, and never "." or "..".
    while (!s.empty() && s.front() == '.')
        s.erase(0, 1);
    return s;
}

} // namespace

std::string classFileName(const std::string& player) {
    const std::string s = safeName(player);
    return (s.empty() ? std::string("unnamed") : s) + ".csv";
}

// The header must have passed isHeader(), because fields 0 to 9 are read by position. Later
// columns are optional, and a missing one leaves the default from Attempt{}. On false, a may be
// partly filled.
bool parseCsvLine(const std::vector<std::string>& header, const std::vector<std::string>& fields,
                  Attempt& a) {
    if (fields.size() != header.size()) return false;
    a = Attempt{};
    auto at = [&](const char* name) -> const std::string* {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return &fields[i];
        return nullptr;
    };
    Figures& f = a.figures;
    if (!parseTime(fields[0], a.startedMs) || !number(fields[1], a.deal) || !number(fields[2], a.cards) ||
        !parseRow(fields[3], a.row) || !parseEnding(fields[4], a.ending) ||
        !number(fields[5], f.comparisons) || !number(fields[6], f.wasted) ||
        !number(fields[7], f.placements) || !number(fields[8], f.swaps) ||
        !number(fields[9], f.pairsOutOfOrder))
        return false;
    if (const std::string* s = at("events"); s && !parseEvents(*s, a.events)) return false;
    if (const std::string* s = at("kind"); s && !parseKind(*s, a.kind)) return false;
    if (const std::string* s = at("strategy"); s && !parseStrategy(*s, a.strategy)) return false;
    if (const std::string* s = at("hint")) {
        if (*s != "yes" && *s != "no") return false;
        a.hintUsed = *s == "yes";
    }
    if (const std::string* s = at("player")) a.player = *s;
    return true;
}

std::string classFileText(const std::vector<Attempt>& attempts) {
    std::ostringstream out;
    out << ClassFileMark << ',' << ClassFileVersion << "\r\n";
    writeCsvHeader(out);
    for (const Attempt& a : attempts)
        writeCsvLine(out, a);
    return out.str();
}

ClassFile parseClassFile(const std::string& text, const fs::path& name) {
    ClassFile f;
    f.path = name;
    // Clears the attempts already read, so a skipped file never hands over part of its contents.
    auto skip = [&](Skip why, int line = 0) {
        f.attempts.clear();
        f.skipped = why;
        f.line = line;
        return f;
    };
    if (text.empty()) return skip(Skip::Empty);
    std::vector<std::vector<std::string>> lines;
    const bool closed = splitRecords(text, lines);
    std::size_t first = 0;
    if (!lines.empty() && !lines[0].empty() && lines[0][0] == ClassFileMark) {
        int version = 0;
        if (lines[0].size() != 2 || !number(lines[0][1], version) || version < 1) return skip(Skip::Foreign);
        // Tested before the header, so a file of a later version is reported as newer even if its
        // columns have changed.
        if (version > ClassFileVersion) return skip(Skip::Newer);
        first = 1;
    }
    if (lines.size() <= first || !isHeader(lines[first])) return skip(Skip::Foreign);
    // Written whole and renamed into place, a file of ours ends with its line's end; one that does not was
    // cut short on its way, a copy or a disk that filled.
    if (!closed || (text.back() != '\n' && text.back() != '\r')) return skip(Skip::CutShort);
    const std::vector<std::string>& header = lines[first];
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        Attempt a;
        // The number counts records from 1, mark line included: the first attempt of a marked file
        // has i = 2 and is reported as 3. A blank line is a record with one empty field and is
        // refused as well.
        if (!parseCsvLine(header, lines[i], a)) return skip(Skip::Damaged, int(i) + 1);
        f.attempts.push_back(std::move(a));
    }
    bool named = false;
    for (const std::string& column : header)
        named = named || column == "player";
    // Without a player column the file's name stands in, "desk7.csv" giving "desk7". With the
    // column present, an empty player stays empty.
    if (!named) {
        f.namedByFile = true;
        for (Attempt& a : f.attempts)
            a.player = name.stem().string();
    }
    return f;
}

ClassFile readClassFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ClassFile f;
        f.path = file;
        f.skipped = Skip::Unreadable;
        f.detail = std::strerror(errno);
        return f;
    }
    std::ostringstream text;
    // An empty file puts nothing into text, and parseClassFile then reports it as Skip::Empty.
    text << in.rdbuf();
    return parseClassFile(text.str(), file);
}

} // namespace records
