#pragma once
// The attack order of a duel, the same on the preparation page and on the duel page: one entry per
// battle of the merged queue, in queue order, from the left unit's template when the battle's
// attacker is the left unit and from the other template otherwise. Each entry holds the battle's
// affix and skill marks (mirrored for the right unit) followed by the blade marker.
#include <memory>
#include <utility>
#include <vector>

#include "UI/Battle/UI_DuelPrepare_Battle_View.h"
#include "UI/Battle/UI_DuelPrepare_ItemAffix_View.h"
#include "UI/Battle/UI_DuelPrepare_RoleSkill_View.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace engine {
class UiImage;
}

namespace Marovane::Runtime {

class Battle;
class Role;

class DuelAttackOrder {
public:
    // The four templates, the row the entries stand in and the parent of idle objects (and of the
    // marks between uses). A missing template leaves its part out.
    void Init(engine::GameObject* leftTemplate, engine::GameObject* rightTemplate,
              engine::GameObject* affixTemplate, engine::GameObject* skillTemplate, engine::GameObject* row,
              engine::GameObject* idle);
    // Every entry and mark back to its pool; the lists and the image arrays emptied.
    void Reset();
    // Reset, then one entry per battle.
    void Build(const std::vector<std::shared_ptr<Battle>>& battles, const std::shared_ptr<Role>& leftRole);
    // The images of the first count entries drawn grey (none for a count of 0 or less).
    void Gray(int count);
    // Every image of every entry in its own colours again.
    void Recover();

    // The entries in battle order, with whether each belongs to the left unit.
    const std::vector<std::pair<UI_DuelPrepare_Battle_View*, bool>>& entries() const { return entries_; }
    // Per entry, in battle order, every image inside it (marks included).
    const std::vector<std::vector<engine::UiImage*>>& images() const { return images_; }
    const std::vector<UI_DuelPrepare_ItemAffix_View*>& affixMarks() const { return affixes_; }
    const std::vector<UI_DuelPrepare_RoleSkill_View*>& skillMarks() const { return skills_; }

private:
    void AddMarks(const Battle& battle, bool leftAttacker, UI_DuelPrepare_Battle_View& entry);

    template <class T>
    using Pool = Ostrel::Utility::SceneObjectPool<T>;
    std::unique_ptr<Pool<UI_DuelPrepare_Battle_View>> leftPool_, rightPool_;
    std::unique_ptr<Pool<UI_DuelPrepare_ItemAffix_View>> affixPool_;
    std::unique_ptr<Pool<UI_DuelPrepare_RoleSkill_View>> skillPool_;
    std::vector<std::pair<UI_DuelPrepare_Battle_View*, bool>> entries_;
    std::vector<std::vector<engine::UiImage*>> images_;
    std::vector<UI_DuelPrepare_ItemAffix_View*> affixes_;
    std::vector<UI_DuelPrepare_RoleSkill_View*> skills_;
};

}  // namespace Marovane::Runtime
