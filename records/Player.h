// Who plays: the name each attempt is kept under, as the account gives it or as the player set it.
#pragma once

#include <filesystem>
#include <string>

namespace records {

// The account's full name (the passwd entry's comment up to its first comma), else its login name; empty
// when the system knows neither.
std::string accountName();

// $XDG_CONFIG_HOME/vorttula/player, else $HOME/.config/vorttula/player; empty when neither names an absolute
// folder.
std::filesystem::path playerFile(const char* xdgConfigHome, const char* home);
std::filesystem::path playerFile();

// The name set last in `file`, else the account's. Blanks around it are dropped.
std::string playerName(const std::filesystem::path& file);
// Keeps the name for the next runs, replacing the file whole; an empty name goes back to the account's.
// Returns what went wrong, in one line, or an empty string.
std::string setPlayerName(const std::filesystem::path& file, const std::string& name);

// A name as kept: one line, blanks around it dropped, at most 80 bytes cut at a character's start.
std::string tidyName(const std::string& name);

} // namespace records
