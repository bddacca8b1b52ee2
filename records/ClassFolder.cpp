/*
 * Merges a run's attempts into a shared per-player file. The constructor probes the folder once,
 * and a fault found there or in store() goes through turnOff(), after which on() is false and
 * later stores return at once. store() remembers the attempt in run_ before it touches the disk,
 * then reads, merges, sorts and replaces.
 */
#include "records/ClassFolder.h"

#include "records/AtomicFile.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace records {

ClassFolder::ClassFolder(fs::path dir) : dir_(std::move(dir)) {
    if (dir_.empty()) return;
    // Adding files to a folder takes both write and search permission, hence W_OK with X_OK.
    std::error_code ec;
    // A share that is not mounted must not be made on the local disk in its place.
    if (!fs::exists(dir_, ec))
        turnOff(Fault::Missing, {});
    else if (!fs::is_directory(dir_, ec))
        turnOff(Fault::NotAFolder, {});
    else if (::access(dir_.c_str(), W_OK | X_OK) != 0)
        turnOff(Fault::CannotWrite, std::error_code(errno, std::generic_category()).message());
}

void ClassFolder::turnOff(Fault fault, const std::string& detail, Skip skip) {
    fault_ = fault;
    detail_ = detail;
    skip_ = skip;
}

bool ClassFolder::store(const Attempt& attempt) {
    if (!on()) return false;
    std::vector<Attempt>& mine = run_[attempt.player];
    mine.push_back(attempt);
    const fs::path file = dir_ / classFileName(attempt.player);
    std::vector<Attempt> all;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        // A file that reads well but has namedByFile set is refused too, and reported as Foreign
        // because its own reason is None.
        ClassFile there = readClassFile(file);
        // A file the game cannot read whole is not replaced: what it holds would be lost.
        if (there.skipped != Skip::None || there.namedByFile)
            return turnOff(Fault::NotOurs, file.filename().string(),
                           there.skipped == Skip::None ? Skip::Foreign : there.skipped),
                   false;
        all = std::move(there.attempts);
    }
    // With A and B in the file and B and C in the run, just C is appended.
    for (const Attempt& a : mine)
        if (std::find(all.begin(), all.end(), a) == all.end()) all.push_back(a);
    std::stable_sort(all.begin(), all.end(),
                     [](const Attempt& x, const Attempt& y) { return x.startedMs < y.startedMs; });
    if (std::string error = replaceFile(file, classFileText(all)); !error.empty())
        return turnOff(Fault::CannotWrite, error), false;
    return true;
}

// Unset and set-but-empty both give the empty path, which the constructor takes as off.
fs::path classFolderFromEnvironment() {
    const char* dir = std::getenv("VORTTULA_CLASS_FOLDER");
    return dir && *dir ? fs::path(dir) : fs::path();
}

} // namespace records
