#include "engine/assets/AssetStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/assets/FastJson.h"
#include "engine/async/Waits.h"
#include "engine/core/AtomicFile.h"

namespace engine {

namespace {

AssetKind KindOf(const std::string& fileName, std::string& address) {
    auto ends = [&](const char* suffix) {
        std::string s = suffix;
        return fileName.size() > s.size() && fileName.compare(fileName.size() - s.size(), s.size(), s) == 0;
    };
    auto strip = [&](size_t n) { address = fileName.substr(0, fileName.size() - n); };
    if (ends(".prefab.json")) {
        strip(12);
        return AssetKind::Template;
    }
    if (ends(".sheet.json")) {
        address.clear();  // a sprite sheet's description belongs to its image
        return AssetKind::Other;
    }
    if (ends(".json")) {
        strip(5);
        return AssetKind::Json;
    }
    if (ends(".png")) {
        strip(4);
        return AssetKind::Image;
    }
    if (ends(".wav") || ends(".ogg")) {
        strip(4);
        return AssetKind::Audio;
    }
    if (ends(".ttf") || ends(".ttc") || ends(".otf")) {
        strip(4);
        return AssetKind::Font;
    }
    address.clear();
    return AssetKind::Other;
}

// Parses a file's bytes; the message of a damaged one names `what`, the file and the parse position.
nlohmann::json ParseBytes(std::string& bytes, const std::filesystem::path& p, const std::string& what) {
    // A UTF-8 byte-order mark is allowed at the start.
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
        (unsigned char)bytes[2] == 0xBF)
        bytes.erase(0, 3);
    try {
        // simdjson where it reads the text to the same document, nlohmann's parser for the rest (its
        // document or its message).
        return ParseJson(bytes);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(what + ": " + p.string() + ": " + e.what());
    }
}

nlohmann::json ParseFile(const std::filesystem::path& p, const std::string& what) {
    std::string bytes, err;
    if (!ReadFileBytes(p, bytes, &err)) throw AssetError(what + ": " + err);
    return ParseBytes(bytes, p, what);
}

// As large a file as ReadFileBytes reads.
constexpr size_t kMaxReadBytes = 64u << 20;

// A file's bytes, read with as few calls as a small file allows (open, fstat, one or two reads,
// close; ReadFileBytes also looks before it opens and copies the bytes out). Anything but a regular
// file, or a file larger than `maxBytes`, gives nothing, as ReadFileBytes refuses it.
bool ReadWholeFile(const std::filesystem::path& p, std::string& out, size_t maxBytes) {
    out.clear();
    // Non-blocking, in case something other than a file was put at the name since the listing.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return false;
    }
    // One byte more than the size, so a file that has not grown ends on the first read's short count.
    out.resize(size_t(st.st_size) + 1);
    size_t held = 0;
    bool ok = true;
    for (;;) {
        if (held == out.size()) {
            if (out.size() > maxBytes) {
                ok = false;
                break;
            }
            out.resize(std::min(out.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, out.data() + held, out.size() - held);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        held += size_t(n);
    }
    ::close(fd);
    if (!ok || held > maxBytes) {
        out.clear();
        return false;
    }
    out.resize(held);
    return true;
}

// The regular files below a folder (a link to one counts, a link to a folder is not followed), as
// a recursive directory iterator lists them but without its per-entry path work; a folder that
// cannot be listed throws as the iterator does.
void ListFiles(const std::string& folder, std::vector<std::string>& files) {
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        throw std::filesystem::filesystem_error("cannot list the folder", std::filesystem::path(folder),
                                                std::error_code(errno, std::generic_category()));
    std::vector<std::string> folders;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        std::string p = folder;
        if (p.empty() || p.back() != '/') p += '/';
        p += n;
        unsigned char type = e->d_type;
        struct stat st;
        if (type == DT_UNKNOWN) {
            if (::lstat(p.c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR)
            folders.push_back(std::move(p));
        else if (type == DT_REG || (type == DT_LNK && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)))
            files.emplace_back(std::move(p));
    }
    ::closedir(d);
    for (const auto& f : folders) ListFiles(f, files);
}

// A listed file's path relative to the folder listed: the rest of its path after the folder's (the
// listing builds each path on the folder's own), as lexically_relative answers it.
std::string RelativeTo(const std::string& f, const std::filesystem::path& folder) {
    auto file = [&] { return std::filesystem::path(f); };
    const std::string& d = folder.native();
    if (f.size() > d.size() && f.compare(0, d.size(), d) == 0) {
        size_t at = d.size();
        if (d.empty() || d.back() != '/') {
            if (f[at] != '/') return file().lexically_relative(folder).generic_string();
            ++at;
        }
        std::string rest = f.substr(at);
        // Only a plain rest (no doubled separator, no "." or ".." part) is what lexically_relative gives.
        const bool plain = !rest.empty() && rest.front() != '/' && rest.find("//") == std::string::npos &&
                           ("/" + rest + "/").find("/./") == std::string::npos &&
                           ("/" + rest + "/").find("/../") == std::string::npos;
        if (plain) return rest;
    }
    return file().lexically_relative(folder).generic_string();
}

}  // namespace

void AssetStore::Open(const std::filesystem::path& contentDir) {
    index_.clear();
    cache_.clear();
    pendingBytes_.clear();
    byLabel_.clear();
    readFiles_.clear();
    parsedFiles_.clear();
    ownLabelsRead_ = true;
    labelsError_.clear();
    root_ = std::filesystem::absolute(contentDir);
    if (!std::filesystem::is_directory(root_))
        throw AssetError("content folder not found: " + root_.string());
    // Worked on the listed paths as strings; a file's path is made once, for its entry.
    std::vector<std::string> files;
    ListFiles(root_.native(), files);
    // In path order (part by part): the listing joins the parts with single separators, so the order
    // is the strings' with the separator before every other character; no path holds a NUL, so the
    // strings with their separators made NULs sort in that order by their bytes.
    for (auto& f : files) std::replace(f.begin(), f.end(), '/', '\0');
    std::sort(files.begin(), files.end());
    for (auto& f : files) std::replace(f.begin(), f.end(), '\0', '/');
    // A listed file's name and folder, cut from its path (the listing's paths end in a name).
    auto NameOf = [](const std::string& s) { return std::string_view(s).substr(s.rfind('/') + 1); };
    auto FolderOf = [](std::string_view s) {
        const size_t at = s.rfind('/');
        return std::string(s.substr(0, at == 0 ? 1 : at));
    };
    // The content folder as the listing's folders are spelt (no trailing separator).
    std::string rootFolder = root_.native();
    while (rootFolder.size() > 1 && rootFolder.back() == '/') rootFolder.pop_back();
    std::unordered_map<std::string, std::vector<std::string>> folderLabels;  // a folder's own
    // The labels a folder's files take, from the folder's own "_labels.json" up to the root's,
    // worked out once per folder.
    std::unordered_map<std::string, std::vector<std::string>> inherited;
    auto FolderLabels = [&](const std::string& folder) -> const std::vector<std::string>& {
        if (auto it = inherited.find(folder); it != inherited.end()) return it->second;
        std::vector<std::string> labels;
        for (std::string dir = folder;; dir = FolderOf(dir)) {
            auto it = folderLabels.find(dir);
            if (it != folderLabels.end())
                for (auto& l : it->second) labels.push_back(l);
            if (dir == rootFolder || dir == "/" || dir.find('/') == std::string::npos) break;
        }
        return inherited.emplace(folder, std::move(labels)).first->second;
    };
    for (auto& f : files) {
        if (NameOf(f) != "_labels.json") continue;
        auto j = ParseFile(f, "labels file");
        readFiles_.push_back(f);
        parsedFiles_.push_back(f);
        if (!j.is_array()) throw AssetError("labels file is not an array of strings: " + f);
        auto& own = folderLabels[FolderOf(f)];
        for (auto& l : j) {
            if (!l.is_string()) throw AssetError("labels file is not an array of strings: " + f);
            own.push_back(l.get<std::string>());
        }
    }
    for (auto& f : files) {
        const std::string_view name = NameOf(f);
        if (name == "_labels.json" || name.empty() || name[0] == '.') continue;
        std::string address;
        AssetKind kind = KindOf(std::string(name), address);
        if (address.empty()) continue;
        AssetEntry entry;
        entry.address = address;
        entry.relativePath = RelativeTo(f, root_);
        entry.kind = kind;
        entry.labels = FolderLabels(FolderOf(f));
        entry.path = std::move(f);
        auto [it, inserted] = index_.try_emplace(address, std::move(entry));
        if (!inserted)
            throw AssetError("duplicate asset address \"" + address + "\": " + it->second.relativePath +
                             " and " + entry.relativePath);
    }
    // The JSON assets' own labels are read when labels are first asked for.
    ownLabelsRead_ = false;
}

void AssetStore::ReadOwnLabels() {
    if (ownLabelsRead_) return;
    // A damaged asset fails every question about labels alike, not only the first.
    if (!labelsError_.empty()) throw AssetError(labelsError_);
    // Every JSON asset at once, after its folder labels, as if read at the opening: the order of
    // every asset's labels is the same whichever label is asked for first. Each file is read once:
    // one already parsed is looked at in its document; the bytes of one that a label load will parse
    // (it has folder labels) are kept for that load.
    static constexpr std::string_view kMention = "\"$labels\"";
    // The files not yet parsed are read first, by a few threads at once (each file's look is its
    // own; all are joined before any is used), then gone through in order here.
    struct Look {
        bool read = false, mentions = false;
        std::string bytes;  // kept for the parse here or for the file's label load
    };
    std::vector<AssetEntry*> toRead;
    for (auto& [addr, e] : index_)
        if (e.kind == AssetKind::Json && !cache_.count(addr)) toRead.push_back(&e);
    std::vector<Look> looks(toRead.size());
    const unsigned threads = toRead.size() < 256 ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::exception_ptr> failures(threads);
    auto lookAt = [&](unsigned first) {
        try {
            std::string bytes;
            for (size_t i = first; i < toRead.size(); i += threads) {
                if (!ReadWholeFile(toRead[i]->path, bytes, kMaxReadBytes)) continue;
                Look& look = looks[i];
                look.read = true;
                look.mentions = std::string_view(bytes).find(kMention) != std::string_view::npos;
                if (look.mentions || !toRead[i]->labels.empty()) look.bytes = std::move(bytes);
            }
        } catch (...) {
            failures[first] = std::current_exception();
        }
    };
    {
        std::vector<std::thread> helpers;
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(lookAt, t);
        lookAt(0);
        for (auto& h : helpers) h.join();
    }
    for (auto& f : failures)
        if (f) std::rethrow_exception(f);
    size_t next = 0;  // toRead is in the index's order
    for (auto& [addr, e] : index_) {
        if (e.kind != AssetKind::Json) continue;
        JsonPtr j;
        if (next < toRead.size() && toRead[next] == &e) {
            Look& look = looks[next++];
            if (!look.read) continue;
            readFiles_.push_back(e.path.native());
            // Cheap check before parsing: only files that mention "$labels".
            if (!look.mentions) {
                if (!e.labels.empty()) pendingBytes_[addr] = std::move(look.bytes);
                continue;
            }
            try {
                j = std::make_shared<const nlohmann::json>(ParseBytes(look.bytes, e.path, "asset \"" + addr + "\""));
            } catch (const AssetError& err) {
                labelsError_ = err.what();
                pendingBytes_.clear();
                throw;
            }
            // Parsed once: the load reads it from the cache.
            cache_[addr] = j;
            parsedFiles_.push_back(e.path.native());
        } else if (auto it = cache_.find(addr); it != cache_.end()) {
            j = it->second;
        } else {
            continue;
        }
        if (j->is_object() && j->contains("$labels") && (*j)["$labels"].is_array())
            for (auto& l : (*j)["$labels"])
                if (l.is_string()) e.labels.push_back(l.get<std::string>());
    }
    // Each label's assets once each (an asset may name a label twice), by relative path.
    for (auto& [addr, e] : index_)
        for (size_t i = 0; i < e.labels.size(); ++i)
            if (std::find(e.labels.begin(), e.labels.begin() + long(i), e.labels[i]) == e.labels.begin() + long(i))
                byLabel_[e.labels[i]].push_back(&e);
    for (auto& [label, entries] : byLabel_)
        std::sort(entries.begin(), entries.end(),
                  [](const AssetEntry* a, const AssetEntry* b) { return a->relativePath < b->relativePath; });
    ownLabelsRead_ = true;
}

const AssetEntry* AssetStore::Entry(const std::string& address) const {
    auto it = index_.find(address);
    return it == index_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetStore::AddressesWithLabel(const std::string& label) {
    ReadOwnLabels();
    std::vector<std::string> out;
    auto it = byLabel_.find(label);
    if (it == byLabel_.end()) return out;
    out.reserve(it->second.size());
    for (const AssetEntry* e : it->second) out.push_back(e->address);
    return out;
}

AssetStore::JsonPtr AssetStore::LoadJson(const std::string& address) {
    if (auto it = cache_.find(address); it != cache_.end()) return it->second;
    auto* e = Entry(address);
    if (!e) throw AssetError("asset not found: \"" + address + "\"");
    if (e->kind != AssetKind::Json && e->kind != AssetKind::Template)
        throw AssetError("asset \"" + address + "\" is not a JSON asset: " + e->relativePath);
    JsonPtr ptr;
    if (auto pending = pendingBytes_.find(address); pending != pendingBytes_.end()) {
        std::string bytes = std::move(pending->second);
        pendingBytes_.erase(pending);
        ptr = std::make_shared<const nlohmann::json>(ParseBytes(bytes, e->path, "asset \"" + address + "\""));
    } else {
        const std::string what = "asset \"" + address + "\"";
        std::string bytes, err;
        if (!ReadFileBytes(e->path, bytes, &err)) throw AssetError(what + ": " + err);
        readFiles_.push_back(e->path.native());
        ptr = std::make_shared<const nlohmann::json>(ParseBytes(bytes, e->path, what));
    }
    cache_[address] = ptr;
    parsedFiles_.push_back(e->path.native());
    return ptr;
}

Task<AssetStore::JsonPtr> AssetStore::LoadJsonAsync(std::string address) {
    co_await NextFrame();
    co_return LoadJson(address);
}

Task<void> AssetStore::LoadAllByLabelAsync(
    std::string label, std::function<void(const std::string&, const nlohmann::json&)> perAsset) {
    auto addresses = AddressesWithLabel(label);
    co_await NextFrame();
    for (auto& a : addresses) {
        auto j = LoadJson(a);
        perAsset(a, *j);
    }
}

std::string AssetStore::LoadBytes(const std::string& address) {
    auto* e = Entry(address);
    if (!e) throw AssetError("asset not found: \"" + address + "\"");
    std::string bytes, err;
    if (!ReadFileBytes(e->path, bytes, &err)) throw AssetError("asset \"" + address + "\": " + err);
    return bytes;
}

}  // namespace engine
