/*
 * Chooses the data root, creates the save folder under it and builds full file paths by joining
 * names to that folder. The configured root and the single instance live in function-local
 * statics, so they are constructed on first use. Setting a root before the first Instance call
 * decides where that instance creates its folder.
 */
#include "Utility/Runtime/Serialize/SavePathHelper.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "Utility/Runtime/DebugUtil.h"

namespace Ostrel::Utility {

namespace {
std::filesystem::path& ConfiguredRoot() {
    static std::filesystem::path root;
    return root;
}
std::unique_ptr<SavePathHelper>& Slot() {
    static std::unique_ptr<SavePathHelper> instance;
    return instance;
}
}  // namespace

std::filesystem::path SavePathHelper::DataRoot() {
    return ConfiguredRoot().empty() ? DefaultDataRoot() : ConfiguredRoot();
}

std::filesystem::path SavePathHelper::DefaultDataRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, so the result does not depend on the working directory.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "ostrel";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // Without HOME the user database is asked; if that has no entry, the current directory is
        // used.
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / "ostrel";
}

SavePathHelper& SavePathHelper::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new SavePathHelper());
    return *slot;
}

void SavePathHelper::SetDataRoot(std::filesystem::path root) {
    ConfiguredRoot() = std::move(root);
    // Looks at the slot rather than calling Instance, which would create the helper and its folder
    // here.
    if (auto& slot = Slot()) {
        slot->savePathPool.clear();
        slot->saveFilePath.clear();
        slot->SetSaveFolderPathWindows();
    }
}

SavePathHelper::SavePathHelper() {
    SetSaveFolderPathWindows();
}

void SavePathHelper::SetSaveFolderPathWindows() {
    SaveFolderPath((DataRoot() / SAVE_FOLDER).string() + "/");
}

void SavePathHelper::SaveFolderPath(const std::string& path) {
    saveFolderPath = path;
    // With an error code a failure does not throw; it is logged and the path stays set.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        DebugUtil::LogError("SaveHelper : 无法创建存档文件夹 " + path + " : " + ec.message(), DebugUtil::红);
}

bool SavePathHelper::SetSaveFilePath(const std::string& file) {
    if (file.empty()) {
        DebugUtil::LogError("SaveHelper : 参数为空!", DebugUtil::红);
        return false;
    }
    auto it = savePathPool.find(file);
    if (it != savePathPool.end()) {
        SaveFilePath(it->second);
    } else {
        SaveFilePath(saveFolderPath + file);
        savePathPool.emplace(file, saveFilePath);
    }
    return true;
}

}  // namespace Ostrel::Utility
