/*
 * Scans a content folder once at construction, then answers lookups by label or address from what
 * it found. The scan collects the folder labels and file paths first, and only then builds the two
 * tables: files_ by address, and byPath_, whose sorted paths give label queries a fixed order.
 * JSON bodies are not read during the scan, except for the label files. Parse reads a body on
 * first use and keeps it in parsed_, so later changes on disk are not seen.
 */
#include "DataBase/DirectoryContentSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataBase/ContentError.h"

namespace fs = std::filesystem;

namespace Marovane::Runtime {

namespace {

// Binary mode keeps the bytes as stored, with no newline translation. The relative path serves
// only to name the file in the error.
std::string ReadFile(const fs::path& p, const std::string& rel) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ContentError(rel, "", "cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const nlohmann::json> ParseJson(const std::string& text, const std::string& rel) {
    // The last argument turns off the parser's own exceptions, so bad text comes back as a
    // discarded value and is reported as a ContentError with the file's path.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) throw ContentError(rel, "", "is not valid JSON");
    return std::make_shared<const nlohmann::json>(std::move(j));
}

// The path relative to the content root; the scan only yields paths under it, so this is a prefix cut
// (std::filesystem::relative canonicalises through the file system, which costs a syscall per file).
std::string Relative(const fs::path& p, const fs::path& root) {
    // The generic form uses '/' on every platform, so keys match whatever the native separator is.
    // With root "content", "content/jobs/a.json" is cut to "/jobs/a.json" and then to
    // "jobs/a.json"; the root itself becomes the empty string.
    std::string s = p.generic_string(), r = root.generic_string();
    if (s.compare(0, r.size(), r) == 0) s.erase(0, r.size());
    while (!s.empty() && s[0] == '/') s.erase(0, 1);
    return s;
}

std::set<std::string> LabelsOf(const nlohmann::json& arr, const std::string& rel, const std::string& field) {
    if (!arr.is_array()) throw ContentError(rel, field, "expected a list of labels");
    std::set<std::string> out;
    for (auto& l : arr) {
        if (!l.is_string()) throw ContentError(rel, field, "expected a list of labels");
        out.insert(l.get<std::string>());
    }
    return out;
}

}  // namespace

DirectoryContentSource::DirectoryContentSource(std::string root) : root_(std::move(root)) {
    std::error_code ec;
    // The error_code overload returns false for a missing path instead of throwing a
    // filesystem_error, so the caller gets a ContentError.
    if (!fs::is_directory(root_, ec)) throw ContentError(root_, "", "content folder not found");
    // Folder labels first, so every file can take the labels of all its ancestors.
    std::map<std::string, std::set<std::string>> folderLabels;  // relative folder -> own labels
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file()) continue;
        if (it->path().filename() == "_labels.json") {
            std::string relDir = Relative(it->path().parent_path(), root_);
            std::string rel = Relative(it->path(), root_);
            folderLabels[relDir] = LabelsOf(*ParseJson(ReadFile(it->path(), rel), rel), rel, "");
            continue;
        }
        files.push_back(it->path());
    }
    for (auto& p : files) {
        std::string rel = Relative(p, root_);
        std::string name = p.filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A sprite sheet's description belongs to its image and has no address of its own (as in the
        // engine's asset store).
        if (name.size() > 11 && name.compare(name.size() - 11, 11, ".sheet.json") == 0) continue;
        // The address ends at the first dot, not the last: "a.b.json" has the address "a" and
        // would clash with "a.png" in another folder.
        std::string address = name.substr(0, name.find('.'));
        Entry e;
        e.path = rel;
        e.isJson = name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
        // Climbs from the file's own folder to the root, merging labels on the way:
        // "jobs/x/a.json" looks up "jobs/x", "jobs" and "". The root's labels are stored under the
        // empty string, so the end test must come after the lookup.
        for (fs::path dir = fs::path(rel).parent_path();; dir = dir.parent_path()) {
            auto f = folderLabels.find(dir.generic_string());
            if (f != folderLabels.end()) e.folderLabels.insert(f->second.begin(), f->second.end());
            if (dir.empty()) break;
        }
        if (rel.rfind("art/", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) hasArt_ = true;
        auto [it, added] = files_.emplace(address, e);
        if (!added) {
            // Directory iteration order is unspecified, so the two paths are sorted to give the
            // same message for a clashing pair on each run.
            std::string a = std::min(it->second.path, rel), b = std::max(it->second.path, rel);
            throw ContentError(a, "", "address \"" + address + "\" is also used by " + b);
        }
        byPath_.emplace(rel, address);
    }
}

std::shared_ptr<const nlohmann::json> DirectoryContentSource::Parse(const Entry& e) {
    auto it = parsed_.find(e.path);
    if (it != parsed_.end()) return it->second;
    auto j = ParseJson(ReadFile(fs::path(root_) / e.path, e.path), e.path);
    parsed_.emplace(e.path, j);
    return j;
}

std::vector<LoadedAsset> DirectoryContentSource::LoadAllByLabel(const std::string& label) {
    std::vector<LoadedAsset> out;
    for (auto& [path, address] : byPath_) {
        // The constructor adds to files_ and byPath_ together, so at() finds an entry for each
        // path.
        const Entry& e = files_.at(address);
        if (!e.isJson) continue;
        bool has = e.folderLabels.count(label) != 0;
        std::shared_ptr<const nlohmann::json> j;
        // A label inherited from a folder settles the question without opening the file. Otherwise
        // the body must be parsed to look for "$labels", so one malformed JSON file can make a
        // query fail even for a label it does not carry.
        if (!has) {
            j = Parse(e);
            if (j->is_object() && j->contains("$labels"))
                has = LabelsOf((*j)["$labels"], e.path, "$labels").count(label) != 0;
        }
        if (!has) continue;
        if (!j) j = Parse(e);
        out.push_back(LoadedAsset{address, e.path, j});
    }
    return out;
}

LoadedAsset DirectoryContentSource::LoadJson(const std::string& address) {
    auto it = files_.find(address);
    if (it == files_.end()) throw ContentError("", address, "no asset has this address");
    if (!it->second.isJson) throw ContentError(it->second.path, "", "is not a data asset");
    return LoadedAsset{address, it->second.path, Parse(it->second)};
}

bool DirectoryContentSource::HasAddress(const std::string& address) const { return files_.count(address) != 0; }

}  // namespace Marovane::Runtime
