// The game's side of a class folder: after each attempt, the player's file in the folder is read, given the
// run's attempts it lacks, and replaced whole. Nothing locks; a fault turns the folder off for the run,
// and the game and its own records go on.
#pragma once

#include "records/Attempt.h"
#include "records/ClassFile.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace records {

class ClassFolder {
  public:
    enum class Fault {
        None,
        Missing,     // no such folder
        NotAFolder,  // something else by that name
        CannotWrite, // the system refused a write; detail says why
        NotOurs,     // the player's file there is not one the game can add to; see Skip
    };

    // An empty path: no class folder, off without a fault.
    explicit ClassFolder(std::filesystem::path dir);

    bool on() const { return !dir_.empty() && fault_ == Fault::None; }
    Fault fault() const { return fault_; }
    // What the system said, or for NotOurs the file's name.
    const std::string& detail() const { return detail_; }
    Skip skip() const { return skip_; }
    const std::filesystem::path& dir() const { return dir_; }

    // True once the player's file holds the attempt; false when off, or turned off by this store.
    bool store(const Attempt& attempt);

  private:
    void turnOff(Fault fault, const std::string& detail, Skip skip = Skip::None);

    std::filesystem::path dir_;
    Fault fault_ = Fault::None;
    Skip skip_ = Skip::None;
    std::string detail_;
    // This run's attempts by player, written again should another game have replaced the file meanwhile.
    std::map<std::string, std::vector<Attempt>> run_;
};

// $VORTTULA_CLASS_FOLDER, or empty.
std::filesystem::path classFolderFromEnvironment();

} // namespace records
