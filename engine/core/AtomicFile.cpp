#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {

namespace {

constexpr std::string_view kTempMark = ".tmp.";
constexpr size_t kTempDigits = 16;

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// A name no other write of this or another process uses: the process id, a per-process count and
// a random start, mixed. A clash is still possible in principle and only costs a retry.
std::string TemporaryName(const std::string& target) {
    static const uint64_t seed = (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    static std::atomic<uint64_t> counter{0};
    uint64_t z = seed ^ (uint64_t(::getpid()) << 40) ^ counter.fetch_add(1);
    z += 0x9E3779B97F4A7C15ull;  // splitmix64 finaliser
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    char digits[kTempDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(z));
    return target + std::string(kTempMark) + digits;
}

// Creates the temporary file: exclusive (an existing file or link at the name is never opened or
// followed), retried under another name when one is in the way.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp, std::string* error) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        tmp = path.parent_path() / TemporaryName(path.filename().string());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) Fail(error, "open " + tmp.string());
            return fd;
        }
    }
    Fail(error, "open a temporary file next to " + path.string());
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// rename without replacing what is at `to`; false with errno EEXIST when something is there.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: look first (one process owns the folder, see FolderLock).
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     bool sync) {
    std::error_code ec;
    auto dir = path.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::filesystem::path tmp;
    int fd = CreateTemporary(path, tmp, error);
    if (fd < 0) return false;
    auto abandon = [&](const std::string& what) {
        int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, what);
    };
    if (!WriteAll(fd, bytes)) return abandon("write " + tmp.string());
    if (sync && ::fsync(fd) != 0) return abandon("fsync " + tmp.string());
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("close " + tmp.string());
    // rename replaces a link at the target's name itself; it never writes through it.
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename " + path.string());
    if (sync) {
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error, size_t maxBytes) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return Fail(error, "cannot read " + path.string());
    auto refuse = [&](const std::string& what) {
        if (error) *error = what + path.string();
        return false;
    };
    if (!S_ISREG(st.st_mode)) return refuse("not a regular file: ");
    if (uint64_t(st.st_size) > maxBytes) return refuse("file too large: ");
    // Non-blocking, in case something other than a file was put at the name since the look above.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open " + path.string());
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("not a regular file: ");
    }
    // Straight into the string: sized for the file as it stands, grown only if it grows meanwhile,
    // and ended by the read that finds nothing more.
    out.resize(std::min<size_t>(size_t(st.st_size), maxBytes) + 1);
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (out.size() > maxBytes) {
                ::close(fd);
                out.clear();
                return refuse("file too large: ");
            }
            out.resize(std::min(maxBytes + 1, out.size() * 2));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int saved = errno;
            ::close(fd);
            out.clear();
            errno = saved;
            return Fail(error, "cannot read " + path.string());
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        out.clear();
        return refuse("file too large: ");
    }
    out.resize(got);
    return true;
}

bool KeepFileAside(const std::filesystem::path& file, std::string_view suffix, std::filesystem::path* keptAs,
                   std::string* error, int maxCopies) {
    for (int n = 0; n < maxCopies; ++n) {
        std::filesystem::path to = file;
        to += std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n));
        if (RenameNoReplace(file, to)) {
            if (keptAs) *keptAs = to;
            return true;
        }
        if (errno != EEXIST && errno != ENOTEMPTY && errno != EISDIR && errno != ENOTDIR)
            return Fail(error, "move " + file.string() + " to " + to.string());
    }
    if (error)
        *error = "move " + file.string() + ": all " + std::to_string(maxCopies) +
                 " names for a kept copy are taken";
    return false;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() <= kTempMark.size() + kTempDigits) return false;
    size_t at = name.size() - kTempDigits - kTempMark.size();
    if (name.substr(at, kTempMark.size()) != kTempMark) return false;
    for (char c : name.substr(at + kTempMark.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;  // a link goes, never what it names
    }
    return removed;
}

}  // namespace engine
