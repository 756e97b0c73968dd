#pragma once
// The skill 财宝猎手: after a duel it challenged, a living player unit steals from the acceptor by the
// acceptor's steal table: an item of the table by a roll against the thief's luck, else a potion or
// some money; at most the table's count of times per acceptor. Each outcome is told in the tip window.
#include <memory>

#include "Data/Enum/EM_Item.h"
#include "Logic/Skill.h"

namespace Logic {

class Skill_财宝猎手 : public Skill {
public:
    Skill_财宝猎手();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::财宝猎手; }
    engine::Task<void> 决斗结束后(std::shared_ptr<Role> me) override;

    static constexpr const char* NOTHING_TEXT = "好像什么也没有偷到。";
    static constexpr const char* ITEM_TEXT = "从敌人那里偷到了一件物品！";
    static constexpr const char* MONEY_TEXT = "从敌人那里偷到了一点金币 {0}！";

private:
    static engine::Task<void> Steal(std::shared_ptr<Role> me, Marovane::Runtime::EM_Item itemID);
    static engine::Task<void> Tip(std::string text);
};

}  // namespace Logic
