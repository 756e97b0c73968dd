#pragma once
// One record per file in the save folder, in the binary format MS-NRBF. Writes replace the file
// atomically (the previous file stays whole if the game dies mid-write); reading and deleting never
// create a file. After the empty-name error nothing is read, written or deleted. Exists answers for
// anything at the name; reading refuses, unopened, anything but a regular file.
// Errors: a damaged or unreadable file throws SerializeError; a failed write throws std::runtime_error.
#include <optional>
#include <string>

#include "Utility/Runtime/Serialize/NrbfCodec.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"

namespace Ostrel::Utility {

class BinaryHelper {
public:
    // Files above this size are refused unread.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    static BinaryHelper& Instance();

    template <class T>
    void Save(const std::string& file, const T& obj) {
        if (!SavePathHelper::Instance().SetSaveFilePath(file)) return;
        WriteBytes(SavePathHelper::Instance().SaveFilePath(), EncodeNrbf(obj));
    }

    // The file's root record; nullopt for a null root or after the empty-name error.
    template <class T>
    std::optional<T> Load(const std::string& file) {
        if (!SavePathHelper::Instance().SetSaveFilePath(file)) return std::nullopt;
        return DecodeNrbf<T>(ReadBytes(SavePathHelper::Instance().SaveFilePath()));
    }

    bool Exists(const std::string& file) const;
    void Delete(const std::string& file);

    // Moves a damaged file of the save folder aside to "<file><suffix>", or the first free of
    // "<file><suffix>.1", ".2", ... so that an earlier kept copy stays. keptName is the copy's name in
    // the folder; false (with error) when nothing could be moved and the file is where it was.
    static constexpr int kMaxKeptCopies = 100;
    static bool KeepAside(const std::string& file, const std::string& suffix, std::string& keptName,
                          std::string& error);

    // Shared with JsonHelper.
    static void WriteBytes(const std::string& path, const std::string& bytes);
    static std::string ReadBytes(const std::string& path);
    static bool FileExists(const std::string& file);
    static void DeleteFile(const std::string& file);
};

}  // namespace Ostrel::Utility
