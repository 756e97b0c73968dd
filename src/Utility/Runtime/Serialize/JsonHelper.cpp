/*
 * Fetches the raw file text that the Load template decodes, keeping absence apart from failure.
 */
#include "Utility/Runtime/Serialize/JsonHelper.h"

namespace Ostrel::Utility {

JsonHelper& JsonHelper::Instance() {
    static JsonHelper instance;
    return instance;
}

bool JsonHelper::ReadText(const std::string& file, std::string& text) {
    if (!SavePathHelper::Instance().SetSaveFilePath(file)) return false;
    // A missing file has to end here, because ReadBytes reports failure by throwing.
    if (!BinaryHelper::FileExists(file)) return false;
    text = BinaryHelper::ReadBytes(SavePathHelper::Instance().SaveFilePath());
    return true;
}

}  // namespace Ostrel::Utility
