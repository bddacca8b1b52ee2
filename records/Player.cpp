/*
 * Finds the name attempts are kept under and stores the one a player sets. Reading tries the first
 * line of the name file, then the account's passwd entry, then $USER, and takes the first that is
 * not empty. A name being set goes through the same tidying as one read from the file.
 */
#include "records/Player.h"

#include "records/AtomicFile.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace records {

namespace {
constexpr std::size_t MaxName = 80;
}

std::string tidyName(const std::string& name) {
    std::string s = name.substr(0, name.find_first_of("\r\n"));
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (s.size() > MaxName) {
        // If a two-byte character sits at bytes 79 and 80, s[80] is its second byte, so the cut
        // steps back to 79 and the character goes whole.
        std::size_t cut = MaxName;
        // Not inside a UTF-8 sequence: its continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        s.resize(cut);
    }
    return s;
}

std::string accountName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A result of 0 with found still null means there is no entry for this user, so both are
    // tested; either failure falls through to $USER.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        std::string gecos = found->pw_gecos ? found->pw_gecos : "";
        if (std::string full = tidyName(gecos.substr(0, gecos.find(','))); !full.empty()) return full;
        if (found->pw_name && *found->pw_name) return found->pw_name;
    }
    const char* user = std::getenv("USER");
    return user ? tidyName(user) : std::string();
}

fs::path playerFile(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome == '/') return fs::path(xdgConfigHome) / "vorttula" / "player";
    if (home && *home == '/') return fs::path(home) / ".config" / "vorttula" / "player";
    return {};
}

fs::path playerFile() {
    return playerFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string playerName(const fs::path& file) {
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        if (in && std::getline(in, line))
            if (std::string name = tidyName(line); !name.empty()) return name;
    }
    return accountName();
}

std::string setPlayerName(const fs::path& file, const std::string& name) {
    if (file.empty()) return "there is no home folder to keep the name in";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
    const std::string tidy = tidyName(name);
    // A blank name leaves an empty file, from which playerName gets no line and so turns to the
    // account.
    return replaceFile(file, tidy.empty() ? std::string() : tidy + "\n");
}

} // namespace records
