/*
 * Does the byte-level file work beneath the typed Save and Load templates and JsonHelper.
 * WriteBytes and ReadBytes take a finished path. DeleteFile sets its path in the shared
 * SavePathHelper and then reads it back, so nothing may set another name in between. FileExists
 * and KeepAside join folder and name themselves and do not set that shared path.
 */
#include "Utility/Runtime/Serialize/BinaryHelper.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/AtomicFile.h"

namespace Ostrel::Utility {

BinaryHelper& BinaryHelper::Instance() {
    static BinaryHelper instance;
    return instance;
}

void BinaryHelper::WriteBytes(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::WriteFileAtomic(path, bytes, &error)) throw std::runtime_error(error);
}

std::string BinaryHelper::ReadBytes(const std::string& path) {
    std::string bytes, error;
    // Throws the same type as a decoding fault, so one handler in the caller covers unreadable and
    // damaged files.
    if (!engine::ReadFileBytes(path, bytes, &error, kMaxFileBytes)) throw SerializeError(error);
    return bytes;
}

bool BinaryHelper::FileExists(const std::string& file) {
    // An empty name would otherwise test the save folder itself.
    if (file.empty()) return false;
    // Anything at the name counts, so that a folder, FIFO or device there is refused by the read
    // (with its reason) instead of passing for a missing file that a write may replace.
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // present.
    return std::filesystem::exists(
        std::filesystem::symlink_status(SavePathHelper::Instance().SaveFolderPath() + file, ec));
}

void BinaryHelper::DeleteFile(const std::string& file) {
    if (!SavePathHelper::Instance().SetSaveFilePath(file)) return;
    std::error_code ec;
    // Removing a name that is not there leaves ec clear, so deleting a missing file is no error.
    std::filesystem::remove(SavePathHelper::Instance().SaveFilePath(), ec);
    if (ec)
        throw std::runtime_error("delete " + SavePathHelper::Instance().SaveFilePath() + ": " + ec.message());
}

bool BinaryHelper::KeepAside(const std::string& file, const std::string& suffix, std::string& keptName,
                             std::string& error) {
    std::filesystem::path kept;
    if (file.empty() || !engine::KeepFileAside(SavePathHelper::Instance().SaveFolderPath() + file, suffix,
                                               &kept, &error, kMaxKeptCopies))
        return false;
    // Set only after a successful move; on failure the caller's keptName is unchanged.
    keptName = kept.filename().string();
    return true;
}

bool BinaryHelper::Exists(const std::string& file) const {
    return FileExists(file);
}
void BinaryHelper::Delete(const std::string& file) {
    DeleteFile(file);
}

}  // namespace Ostrel::Utility
