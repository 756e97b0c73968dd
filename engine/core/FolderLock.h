#pragma once
// An advisory lock on a folder for the life of the object, so that one folder never has two writers:
// a lock file in the folder, named by the caller, is held with flock, which the system drops when the
// process ends however it ends, so a crash never leaves the folder locked.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result { Held, InUse, Refused, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the folder when it is missing and takes the lock on "<folder>/<lockName>" without
    // waiting. InUse: another holder has it (this process included, through another FolderLock).
    // Refused: something other than a plain file is at the name (a folder, a link, a pipe), or the
    // system refuses the lock on it: the folder cannot be held. Failed: the lock file cannot be made
    // (a read-only or full folder); error says why for both.
    Result Acquire(const std::filesystem::path& folder, const std::string& lockName,
                   std::string* error = nullptr);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
