#pragma once
// The game's save folder and the full paths of the files in it. The folder is
// "<data root>/Saves/": the data root is the one the launcher sets from --data-dir, else
// $XDG_DATA_HOME/ostrel (default ~/.local/share/ostrel). Naming a file never creates it.
#include <filesystem>
#include <string>
#include <unordered_map>

namespace Ostrel::Utility {

class SavePathHelper {
public:
    static constexpr const char* SAVE_FOLDER = "Saves";

    static SavePathHelper& Instance();
    // Called by the launcher with --data-dir (empty: the XDG default), and by tests with a fresh
    // folder. Re-chooses the folder of an existing instance and forgets its cached paths.
    static void SetDataRoot(std::filesystem::path root);
    // The data root in effect: the one set, else the XDG default.
    static std::filesystem::path DataRoot();
    // $XDG_DATA_HOME/ostrel when that is an absolute path, else ~/.local/share/ostrel.
    static std::filesystem::path DefaultDataRoot();

    const std::string& SaveFolderPath() const { return saveFolderPath; }
    // Stores the path (ending in "/") and creates the folder when it does not exist.
    void SaveFolderPath(const std::string& path);
    const std::string& SaveFilePath() const { return saveFilePath; }
    void SaveFilePath(const std::string& path) { saveFilePath = path; }

    // Points SaveFilePath at the named file of the save folder. An empty name is logged as an error,
    // changes nothing and returns false.
    bool SetSaveFilePath(const std::string& file);

    // The desktop build's folder: the data root followed by "/Saves/".
    void SetSaveFolderPathWindows();

    size_t CachedPathCount() const { return savePathPool.size(); }

private:
    SavePathHelper();

    std::string saveFolderPath;
    std::string saveFilePath;
    std::unordered_map<std::string, std::string> savePathPool;
};

}  // namespace Ostrel::Utility
