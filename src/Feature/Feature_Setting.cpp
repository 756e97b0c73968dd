/*
 * Loads the settings record when the feature is added and writes it back on Apply, with defaults
 * standing in when nothing usable could be read. OnAdd, KeepDamaged and Apply share
 * damagedInPlace: while it is set, a file that failed to load still occupies the path, and Apply
 * has to move it aside before saving.
 */
#include "Feature/Feature_Setting.h"

#include <exception>

#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"

namespace Marovane::Runtime {

using Ostrel::Utility::BinaryHelper;
using Ostrel::Utility::DebugUtil;

void Feature_Setting::OnAdd() {
    auto& bin = BinaryHelper::Instance();
    damagedInPlace = false;
    setData = Setting{};
    if (bin.Exists(FILE)) {
        std::string reason;
        try {
            if (auto s = bin.Load<Setting>(FILE)) {
                setData = *s;
                return;
            }
            // Reached when Load returned null without throwing; it joins the exception path below
            // so both are logged and kept alike.
            reason = "设置为空";
        } catch (const std::exception& e) {
            reason = e.what();
        }
        DebugUtil::LogError("GameSetting : 读取游戏设置失败!", DebugUtil::红);
        // Keep the bad file for a bug report before the defaults are written in its place.
        if (!KeepDamaged(reason)) return;
    }
    Apply();
}

bool Feature_Setting::KeepDamaged(const std::string& reason) {
    std::string kept, error;
    if (BinaryHelper::KeepAside(FILE, BAD_SUFFIX, kept, error)) {
        damagedInPlace = false;
        DebugUtil::LogWarning("GameSetting : " + reason + " ; 已保留为 " + kept + " 并恢复默认设置",
                              DebugUtil::黄);
        return true;
    }
    damagedInPlace = true;
    DebugUtil::LogError("GameSetting : " + reason + " ; 无法保留损坏的设置文件 (" + error +
                            ") ; 文件保持原样, " + "默认设置只在内存中, 未写入任何文件",
                        DebugUtil::红);
    return false;
}

bool Feature_Setting::Apply() {
    // Each Apply retries the move, so once it succeeds the flag is cleared and the in-memory
    // settings reach the disk.
    if (damagedInPlace && !KeepDamaged("损坏的设置文件仍在原处")) return false;
    try {
        BinaryHelper::Instance().Save(FILE, setData);
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("GameSetting : 保存游戏设置失败! ") + e.what(), DebugUtil::红);
        return false;
    }
    return true;
}

}  // namespace Marovane::Runtime
