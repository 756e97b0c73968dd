#pragma once
// The player's settings, written whole to "setting.ostrel". The fields, their order and the defaults
// of a new record are the settings file's format.
#include <cstdint>

namespace Marovane::Runtime {

struct Setting {
    int32_t 音乐音量 = 30;  // percent
    int32_t 音效音量 = 50;  // percent
    bool 游戏帧率 = true;
    bool 角色血条 = true;
    bool 高速移动 = false;
    bool 快捷结束 = false;
    bool 等级排序 = false;
    bool 出击分组 = true;
    bool 结束确认 = true;
    bool 自动结束 = true;
    bool 自动聚焦 = true;
    bool 关卡剧情 = true;
    bool 新手教程 = true;

    bool operator==(const Setting&) const = default;
};

}  // namespace Marovane::Runtime
