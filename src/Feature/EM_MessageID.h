#pragma once
// EM_MessageID: the messages between game logic and screens on the game's bus (20 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_MESSAGEID_MEMBERS(X)                                                                  \
    X(OnOvertureAnimeEnd, 0)                                                                            \
    X(OnLevelTitleAnimeEnd, 1) X(OnFactionTurnAnimeEnd, 2) X(OnFactionTurnEnd, 3)                       \
        X(SwitchMenuDisplayInMap, 4) X(SwitchTerrainDisplayInMap, 5) X(SwitchSelectTipsDisplayInMap, 6) \
            X(SwitchRoleInfoDisplayInMap, 7) X(ResetActionMenuButtonFlag, 8) X(UpdateTerrainInfo, 9)    \
                X(UpdateBattleInfo, 10) X(UpdateBattleHpBar, 11) X(ShowSkillTriggerEffect, 12)          \
                    X(HideSkillTriggerEffect, 13) X(BattleChangeGray, 14) X(SelectPositionOver, 15)     \
                        X(RefreshBattleList, 16) X(RefreshBonusList, 17) X(RefreshMenuName, 18)         \
                            X(InitSkillAtDuelUI, 19)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_MessageID, OSTREL_EM_MESSAGEID_MEMBERS)
// The bus names messages in its reports ("该消息 RefreshBonusList 未注册!") by their member names.
inline std::string ToString(EM_MessageID id) {
    return EnumName(id);
}
}  // namespace Marovane::Runtime
