#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
    // Never through a link planted at the name; the file's contents are never read or written.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return Result::InUse;
        if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(saved);
        return Result::Failed;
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
