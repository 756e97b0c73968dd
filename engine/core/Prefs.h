#pragma once
// Stored integer preferences, kept as one small JSON file written atomically on Save. A file that
// cannot be read or is damaged is kept aside as "<file>.bad" (".bad.1", ... when an earlier copy is
// there) before anything is written over it; when it cannot be moved, nothing is written.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Prefs {
public:
    static constexpr const char* BAD_SUFFIX = ".bad";

    // Called by the launcher with the preferences file; an unreadable file starts empty (logged)
    // and is kept aside at once.
    void Open(const std::filesystem::path& file);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Writes the file now; SetInt also saves at once, so nothing is lost on a crash.
    void Save();

private:
    std::filesystem::path file_;
    // Moves the damaged file aside when one is still in the way; false when it stays there.
    bool KeepDamaged();

    std::map<std::string, int> values_;
    bool damaged_ = false;
};

}  // namespace engine
