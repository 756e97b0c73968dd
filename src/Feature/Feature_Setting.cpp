#include "Feature/Feature_Setting.h"

#include <exception>
#include <filesystem>

#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::BinaryHelper;
using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::SavePathHelper;

void Feature_Setting::OnAdd() {
    auto& bin = BinaryHelper::Instance();
    if (bin.Exists(FILE)) {
        std::string reason;
        try {
            if (auto s = bin.Load<Setting>(FILE)) {
                setData = *s;
                return;
            }
            reason = "设置为空";
        } catch (const std::exception& e) {
            reason = e.what();
        }
        DebugUtil::LogError("GameSetting : 读取游戏设置失败!", DebugUtil::红);
        // Keep the bad file for a bug report; the defaults replace it below.
        std::string folder = SavePathHelper::Instance().SaveFolderPath();
        std::error_code ec;
        std::filesystem::rename(folder + FILE, folder + BAD_FILE, ec);
        DebugUtil::LogWarning("GameSetting : " + reason + " ; 已保留为 " + BAD_FILE + " 并恢复默认设置",
                              DebugUtil::黄);
    }
    setData = Setting{};
    Apply();
}

void Feature_Setting::Apply() {
    try {
        BinaryHelper::Instance().Save(FILE, setData);
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("GameSetting : 保存游戏设置失败! ") + e.what(), DebugUtil::红);
    }
}

void Feature_Setting::TimeScale(float scale) {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().time().setTimeScale(scale);
}

}  // namespace Marovane::Runtime
