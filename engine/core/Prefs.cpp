/*
 * Loads integer preferences into a map and rewrites the whole JSON file on each change. The
 * damaged_ flag ties reading to writing: Open sets it when the file cannot be read or parsed, and
 * KeepDamaged clears it once that file is moved aside or gone. Save asks KeepDamaged first, so a
 * file that cannot be moved blocks writing, while values still change in memory.
 */
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"

namespace engine {

namespace {
void LogError(const std::string& text) {
    LogSink::Default().Write(LogLevel::Error, "preferences: " + text);
}
}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    damaged_ = false;
    std::error_code ec;
    // A missing file is a normal start with no values and no log line. symlink_status does not
    // follow links, so a dangling link still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;
    std::string bytes, err;
    if (!ReadFileBytes(file, bytes, &err, 1u << 20)) {
        LogError(err);
        damaged_ = true;
    } else {
        try {
            auto j = nlohmann::json::parse(bytes);
            if (!j.is_object()) throw std::runtime_error("not an object");
            // Entries that are not integers are passed over, so the next Save drops them from the
            // file.
            for (auto& [k, v] : j.items())
                if (v.is_number_integer()) values_[k] = v.get<int>();
        } catch (const std::exception& e) {
            LogError("damaged file " + file.string() + ": " + e.what());
            values_.clear();
            damaged_ = true;
        }
    }
    KeepDamaged();
}

bool Prefs::KeepDamaged() {
    // damaged_ stays set after a failed move, so each later Save tries the move again.
    if (!damaged_) return true;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        damaged_ = false;  // gone meanwhile: nothing left to lose
        return true;
    }
    std::filesystem::path kept;
    std::string err;
    if (!KeepFileAside(file_, BAD_SUFFIX, &kept, &err)) {
        LogError(err + "; the damaged file stays, nothing is written over it");
        return false;
    }
    damaged_ = false;
    LogSink::Default().Write(LogLevel::Warning, "preferences: the damaged file is kept as " + kept.string());
    return true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

void Prefs::Save() {
    // Before Open has named a file, values live in memory only.
    if (file_.empty() || !KeepDamaged()) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string err;
    if (!WriteFileAtomic(file_, j.dump(2), &err)) LogError(err);
}

}  // namespace engine
