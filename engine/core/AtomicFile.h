#pragma once
// Whole-file writes that never leave a half-written file: a temporary file in the same folder is
// written, flushed and synced, renamed over the target, and the folder is synced.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Returns false (and sets error) when any step fails; the previous file is then left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                     bool sync = true);
// Reads a whole file; false when it cannot be read. Refuses files larger than maxBytes.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                   size_t maxBytes = 64u << 20);

}  // namespace engine
