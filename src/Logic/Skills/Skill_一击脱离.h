#pragma once
// The rule of the skill 一击脱离: a player unit that challenged a duel and survived it may move again
// with the steps it has left, before its action ends. The move again runs on the skill's own state
// machine (wait for a cell, walk, wait for confirm or cancel in the move-after-duel window, and on
// cancel back to the cell the duel left it on), stepped each frame by the skill registry while it
// lasts; the after-duel sequence waits for it. One move again at a time, so its state is static.
// An awakened holder also has modifier1.x more 行动点 in every duel.
#include <memory>

#include "Data/Vector2Int.h"
#include "Logic/Skill.h"
#include "Utility/Runtime/FSM/FSM.h"

namespace Logic {

class Skill_一击脱离 : public Skill {
public:
    Skill_一击脱离();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::一击脱离; }

    engine::Task<void> 决斗结束后(std::shared_ptr<Role> me) override;
    void 常驻增益(std::shared_ptr<Role> role);

    // Completes once moveOver is set (checked every 24 ms).
    static engine::Task<void> AsyncWaitMoveOver();
    // The steps the unit has left this turn: its job's moveStep less what it has used.
    static int RemainingSteps(const Role& role);
    // The move range of the steps left, the cursor on the unit and its walk in place; false when no
    // step is left.
    static bool ShowMoveRange();

    Ostrel::Utility::FSM FSM;

    static inline std::shared_ptr<Role> self;
    static inline bool moveOver = false;
    static inline bool confirmFlag = false;
    static inline bool cancelFlag = false;
    static inline Marovane::Runtime::Vector2Int beforePosition;
    static inline int hadMoveCellCount = 0;
    static inline int hadUseMoveCost = 0;
    // The cell of the tap that chose the target, taken with the tap.
    static inline Marovane::Runtime::Vector2Int clickedCell;

private:
    void 初始化有限状态机();
};

}  // namespace Logic
