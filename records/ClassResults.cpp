/*
 * Reduces a folder of class files to a table with a row per card count, deal, player and kind.
 * readClassFolder() collects and sorts the paths, reads each file and hands them all to
 * summarize(), which keeps the files in the result and groups their attempts. The pointers from
 * skipped() and attemptsAt() lead into that kept vector, so they hold only while the ClassResults
 * lives and its files stay unchanged. Rows and attemptsAt() both filter through countsInFigures(),
 * so they leave out the same attempts.
 */
#include "records/ClassResults.h"

#include "learn/Bounds.h"
#include "records/Csv.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

namespace fs = std::filesystem;

namespace records {

namespace {
// No value becomes an empty field, so a reader can tell it from a real 0.
std::string optional(const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string();
}

// %g drops trailing zeros: 12.5 stays 12.5 and 12.0 becomes 12.
std::string optional(const std::optional<double>& v) {
    if (!v) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", *v);
    return buf;
}

std::string quoted(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + '"';
}
} // namespace

// Zero comparisons alone do not exclude an attempt: one that ended InOrder or NotInOrder without a
// comparison still counts.
bool countsInFigures(const Attempt& a) {
    return !(a.figures.comparisons == 0 && (a.ending == Ending::NewGame || a.ending == Ending::Left));
}

std::vector<const ClassFile*> ClassResults::skipped() const {
    std::vector<const ClassFile*> out;
    for (const ClassFile& f : files)
        if (f.skipped != Skip::None) out.push_back(&f);
    return out;
}

std::vector<const Attempt*> ClassResults::attemptsAt(std::uint64_t deal, int cards) const {
    std::vector<const Attempt*> out;
    for (const ClassFile& f : files)
        for (const Attempt& a : f.attempts)
            if (a.deal == deal && a.cards == cards && countsInFigures(a)) out.push_back(&a);
    // Attempts with the same start time stay in the order of the files, then of the lines within a
    // file.
    std::stable_sort(out.begin(), out.end(),
                     [](const Attempt* x, const Attempt* y) { return x->startedMs < y->startedMs; });
    return out;
}

ClassResults summarize(std::vector<ClassFile> files) {
    ClassResults r;
    r.files = std::move(files);
    // The order of the key's parts is the order of the rows, as the map is walked sorted; changing
    // it reorders the table.
    std::map<std::tuple<int, std::uint64_t, std::string, int>, StatisticsBuilder> groups;
    for (const ClassFile& f : r.files)
        for (const Attempt& a : f.attempts)
            if (countsInFigures(a))
                groups[{a.cards, a.deal, a.player, static_cast<int>(a.kind)}].add(
                    a.cards, a.ending, a.figures.comparisons, a.figures.swaps, a.startedMs);
    // A group exists because an attempt was added to it, and all its attempts share one card
    // count, so the first result is taken.
    for (const auto& [key, builder] : groups) {
        ClassRow row;
        std::tie(row.cards, row.deal, row.player, std::ignore) = key;
        row.kind = static_cast<Kind>(std::get<3>(key));
        row.stats = builder.result().front();
        r.rows.push_back(std::move(row));
    }
    return r;
}

ClassResults readClassFolder(const fs::path& dir, std::string* error) {
    std::vector<fs::path> names;
    std::error_code ec;
    // If listing breaks off midway, the names found so far are still read and the error is
    // reported beside them.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Hidden files are a game's replacement on its way, or not the class's.
        if (name.empty() || name.front() == '.' || !it->is_regular_file(ec)) continue;
        names.push_back(it->path());
    }
    if (ec && error) *error = ec.message();
    // The system lists a folder in no fixed order; sorting gives the same result on every run.
    std::sort(names.begin(), names.end());
    std::vector<ClassFile> files;
    files.reserve(names.size());
    for (const fs::path& p : names)
        files.push_back(readClassFile(p));
    return summarize(std::move(files));
}

void writeClassCsv(std::ostream& out, const ClassResults& results) {
    out << "deal,cards,player,kind,games,checked,in_order,best_comparisons,median_comparisons,best_swaps,"
           "median_swaps,ceil_log2_factorial,proven_fewest\r\n";
    for (const ClassRow& row : results.rows) {
        const CardCountStats& s = row.stats;
        // Outside this range the two bounds are not asked for and their columns stay empty, so the
        // line still has its thirteen fields.
        const bool bounded = row.cards >= 1 && row.cards <= learn::MaxBoundCards;
        out << row.deal << ',' << row.cards << ',' << quoted(row.player) << ',' << kindText(row.kind) << ','
            << s.attempts << ',' << s.checked << ',' << s.inOrder << ',' << optional(s.bestComparisons) << ','
            << optional(s.medianComparisons) << ',' << optional(s.bestSwaps) << ',' << optional(s.medianSwaps)
            << ',' << (bounded ? std::to_string(learn::ceilLog2Factorial(row.cards)) : std::string()) << ','
            << (bounded ? std::to_string(learn::fewestComparisons(row.cards)) : std::string()) << "\r\n";
    }
}

} // namespace records
