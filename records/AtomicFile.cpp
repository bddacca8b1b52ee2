#include "records/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {
std::string failed(const char* what, const std::filesystem::path& file, int err) {
    return std::string("cannot ") + what + " " + file.string() + ": " + std::strerror(err);
}
} // namespace

std::string replaceFile(const std::filesystem::path& file, const std::string& bytes) {
    // Named after the file and unique to this call: two games never write each other's, and a temporary
    // file left by a crash is never taken for a finished one.
    std::string pattern = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return failed("write in", file.parent_path(), errno);
    const std::filesystem::path temp = pattern;
    auto give_up = [&](const char* what, const std::filesystem::path& which) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(what, which, err);
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return give_up("write", temp);
        done += static_cast<std::size_t>(n);
    }
    // Readable by others: a class folder's files are read by the teacher's account.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) return give_up("write", temp);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failed("write", temp, err);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failed("replace", file, err);
    }
    return {};
}

} // namespace records
