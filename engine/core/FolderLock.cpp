#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder, const std::string& lockName,
                                       std::string* error) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / lockName;
    auto say = [&](const std::string& text) {
        if (error) *error = text;
    };
    // Never through a link planted at the name; the file's contents are never read or written, and a
    // pipe at the name never blocks the open.
    const int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // A lock file left in a folder that became read-only is still locked, read-only.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        int saved = errno;
        fd = ::open(file.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT) errno = saved;
    }
    if (fd < 0) {
        int saved = errno;
        // A link, a folder or a socket at the name: a plain file could not be made there on purpose.
        if (saved == ELOOP || saved == EISDIR || saved == ENXIO) {
            say(file.string() + " is not a plain file: " + std::strerror(saved));
            return Result::Refused;
        }
        say("cannot open " + file.string() + ": " + std::strerror(saved));
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        say(file.string() + " is not a plain file");
        return Result::Refused;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return Result::InUse;
        say("cannot lock " + file.string() + ": " + std::strerror(saved));
        return Result::Refused;
    }
    fd_ = fd;
    return Result::Held;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace engine
