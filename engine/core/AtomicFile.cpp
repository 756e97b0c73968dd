#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}
}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error, bool sync) {
    std::error_code ec;
    auto dir = path.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // A fixed name: a temporary file left by a killed write is simply replaced by the next one.
    auto tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "open " + tmp.string());
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return Fail(error, "write " + tmp.string());
        }
        p += n;
        left -= size_t(n);
    }
    if (sync && ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(error, "fsync " + tmp.string());
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return Fail(error, "close " + tmp.string());
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return Fail(error, "rename " + path.string());
    }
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
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = "cannot read " + path.string() + ": " + ec.message();
        return false;
    }
    if (size > maxBytes) {
        if (error) *error = "file too large: " + path.string();
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return false;
    }
    out.assign(size_t(size), '\0');
    in.read(out.data(), std::streamsize(size));
    out.resize(size_t(in.gcount()));
    return true;
}

}  // namespace engine
