/*
 * Turns one list of level-event actions into an enum and its name table, which the EnumInfo
 * helpers search by value or by name.
 */
#pragma once
// EM_GameEvent_ActionType: what a level-event action does (25 members).
#include "Data/Enum/EnumInfo.h"

// The values run from 0 to 24 without a gap, so EnumIsDefined accepts 24 and rejects 25.
#define OSTREL_EM_GAMEEVENT_ACTIONTYPE_MEMBERS(X)                                                           \
    X(剧情弹窗, 0)                                                                                          \
    X(援兵, 1) X(提示弹窗, 2) X(奖励道具, 3) X(变换逻辑类型, 4) X(胜利, 5) X(失败, 6) X(整备, 7) X(撤退, 8) \
        X(新增玩家角色, 9) X(变更背景音乐, 10) X(切换背景黑幕显示, 11) X(战场中转换阵营, 12)                \
            X(角色移动到指定位置, 13) X(摄像机聚焦指定位置, 14) X(摄像机跟随指定角色, 15) X(属性变更, 16)   \
                X(杀死指定角色, 17) X(瞬移, 18) X(待机, 19) X(修改关卡事件, 20) X(修改关卡条件描述文本, 21) \
                    X(决斗, 22) X(游戏教学, 23) X(回收, 24)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_GameEvent_ActionType, OSTREL_EM_GAMEEVENT_ACTIONTYPE_MEMBERS)
}  // namespace Marovane::Runtime
