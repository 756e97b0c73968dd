#pragma once
// Stored integer preferences, kept as one small JSON file written atomically on Save.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Prefs {
public:
    // Called by the launcher with the preferences file; an unreadable file starts empty (logged).
    void Open(const std::filesystem::path& file);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Writes the file now; SetInt also saves at once, so nothing is lost on a crash.
    void Save();

private:
    std::filesystem::path file_;
    std::map<std::string, int> values_;
};

}  // namespace engine
