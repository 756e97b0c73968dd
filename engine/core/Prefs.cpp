#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"

namespace engine {

void Prefs::Open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    std::string bytes, err;
    if (!std::filesystem::exists(file)) return;
    if (!ReadFileBytes(file, bytes, &err, 1u << 20)) {
        LogSink::Default().Write(LogLevel::Error, "preferences: " + err);
        return;
    }
    try {
        auto j = nlohmann::json::parse(bytes);
        if (!j.is_object()) throw std::runtime_error("not an object");
        for (auto& [k, v] : j.items())
            if (v.is_number_integer()) values_[k] = v.get<int>();
    } catch (const std::exception& e) {
        LogSink::Default().Write(LogLevel::Error, "preferences: damaged file " + file.string() + ": " + e.what());
        values_.clear();
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

void Prefs::Save() {
    if (file_.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string err;
    if (!WriteFileAtomic(file_, j.dump(2), &err))
        LogSink::Default().Write(LogLevel::Error, "preferences: " + err);
}

}  // namespace engine
