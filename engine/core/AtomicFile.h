#pragma once
// Whole-file writes that never leave a half-written file and never write through a link: a fresh
// temporary file with a name of its own is created exclusively in the target's folder, written,
// synced, renamed over the target, and the folder is synced. A link at the target's name is replaced
// by the new file; a file or link already at a temporary name is never opened.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Returns false (and sets error) when any step fails; the previous file is then left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                     bool sync = true);
// Reads a whole file; false when it cannot be read. Anything but a regular file (a folder, a FIFO,
// a device; a link is followed) is refused without being opened, as is a file larger than maxBytes.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                   size_t maxBytes = 64u << 20);

// Moves a damaged file (or whatever is at its name) aside to "<file><suffix>", or the first free of
// "<file><suffix>.1" ... "<file><suffix>.{maxCopies - 1}"; an earlier kept copy is never replaced.
// Returns false (and sets error) when nothing was moved; keptAs names the copy otherwise.
bool KeepFileAside(const std::filesystem::path& file, std::string_view suffix,
                   std::filesystem::path* keptAs = nullptr, std::string* error = nullptr,
                   int maxCopies = 100);

// Whether a folder entry's name is one of the temporary names WriteFileAtomic makes.
bool IsTemporaryName(std::string_view name);
// Removes the temporary files that writes killed midway left in the folder; returns how many. Only
// for the one process that holds the folder (see FolderLock): another writer's file would go too.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace engine
