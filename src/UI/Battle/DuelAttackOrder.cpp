/*
 * Lays out a duel's queue of battles as a row of pooled entries and greys entries out from the
 * front. Init creates the pools and has to run first, since Build makes no entry without them.
 * Build returns the previous row, then takes an entry per battle and fills it through AddMarks. It
 * also records the images inside each entry, and Gray and Recover work on that record alone.
 */
#include "UI/Battle/DuelAttackOrder.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "UI/UIExtender.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void DuelAttackOrder::Init(engine::GameObject* leftTemplate, engine::GameObject* rightTemplate,
                           engine::GameObject* affixTemplate, engine::GameObject* skillTemplate,
                           engine::GameObject* row, engine::GameObject* idle) {
    if (leftTemplate) leftPool_ = std::make_unique<Pool<UI_DuelPrepare_Battle_View>>(leftTemplate, row, idle);
    if (rightTemplate)
        rightPool_ = std::make_unique<Pool<UI_DuelPrepare_Battle_View>>(rightTemplate, row, idle);
    // A mark's final parent differs from entry to entry, so its pool gets the idle object for both
    // parents and AddMarks moves the mark afterwards.
    if (affixTemplate)
        affixPool_ = std::make_unique<Pool<UI_DuelPrepare_ItemAffix_View>>(affixTemplate, idle, idle);
    if (skillTemplate)
        skillPool_ = std::make_unique<Pool<UI_DuelPrepare_RoleSkill_View>>(skillTemplate, idle, idle);
}

void DuelAttackOrder::Reset() {
    // Runs first because it needs images_, which is emptied below; otherwise greyed images would
    // go back to the pool and turn up grey in a later row.
    Recover();
    // The flag stored with an entry tells which pool it was taken from.
    for (auto [entry, left] : entries_) (left ? leftPool_ : rightPool_)->BackToPool(entry);
    for (auto* mark : affixes_) affixPool_->BackToPool(mark);
    for (auto* mark : skills_) skillPool_->BackToPool(mark);
    entries_.clear();
    affixes_.clear();
    skills_.clear();
    images_.clear();
}

void DuelAttackOrder::Build(const std::vector<std::shared_ptr<Battle>>& battles,
                            const std::shared_ptr<Role>& leftRole) {
    Reset();
    for (const auto& battle : battles) {
        // Compared by ID, not by pointer. With no left unit or no attacker the battle counts as
        // the right side's.
        const bool left = leftRole && battle->attacker && battle->attacker->ID == leftRole->ID;
        auto& pool = left ? leftPool_ : rightPool_;
        UI_DuelPrepare_Battle_View* entry = pool ? pool->GetFromPool() : nullptr;
        // A battle without an entry is left out of both entries_ and images_, so an index means
        // the same entry in both lists.
        if (!entry) continue;
        // The blade waits aside while the marks are laid out, then comes back after them.
        if (entry->剑 && entry->剑临时位置) entry->剑->SetParent(entry->剑临时位置, false);
        AddMarks(*battle, left, *entry);
        if (entry->剑 && entry->特效列表) entry->剑->SetParent(entry->特效列表, false);
        entries_.emplace_back(entry, left);
        std::vector<engine::UiImage*> images;
        // Collected after AddMarks, so the marks just placed under the entry are greyed along with
        // it.
        entry->gameObject()->GetComponentsInChildren<engine::UiImage>(images, true);
        images_.push_back(std::move(images));
        entry->gameObject()->localScale = {1, 1, 1};
        entry->gameObject()->MarkLayoutDirty();
    }
}

void DuelAttackOrder::AddMarks(const Battle& battle, bool leftAttacker, UI_DuelPrepare_Battle_View& entry) {
    // A negative x scale mirrors the right unit's marks.
    const engine::Vector3 scale{leftAttacker ? 1.0f : -1.0f, 1, 1};
    for (const Battle::Icon& icon : battle.iconList) {
        engine::GameObject* placed = nullptr;
        if (const EM_Affix* affix = std::get_if<EM_Affix>(&icon)) {
            const auto* data = SO_Affix::DB().Find(*affix);
            // Checked before the pool is asked, so an affix with no data never takes a mark that
            // nobody would give back.
            if (!data || !affixPool_) continue;
            UI_DuelPrepare_ItemAffix_View* mark = affixPool_->GetFromPool();
            if (!mark) continue;
            UIExtender::SetSprite(mark->特效图标, (*data)->icon);
            affixes_.push_back(mark);
            placed = mark->gameObject();
        } else if (const EM_Skill* skill = std::get_if<EM_Skill>(&icon)) {
            const auto* data = SO_Skill::DB().Find(*skill);
            if (!data || !skillPool_) continue;
            UI_DuelPrepare_RoleSkill_View* mark = skillPool_->GetFromPool();
            if (!mark) continue;
            UIExtender::SetSprite(mark->技能图标, (*data)->iconSmall);
            UIExtender::SetSprite(mark->边框, (*data)->border);
            // Set on each use, because a pooled mark still carries the state from its previous
            // battle.
            if (mark->觉醒) mark->觉醒->setEnabled(battle.attacker && battle.attacker->IsAwakened);
            skills_.push_back(mark);
            placed = mark->gameObject();
        }
        if (!placed) continue;
        if (entry.特效列表) placed->SetParent(entry.特效列表, false);
        placed->localScale = scale;
        placed->MarkLayoutDirty();
    }
}

void DuelAttackOrder::Gray(int count) {
    // Bounded by the number of entries: a count of 5 with 3 entries greys all 3.
    for (int i = 0; i < count && i < static_cast<int>(images_.size()); ++i)
        for (engine::UiImage* image : images_[static_cast<size_t>(i)]) image->grayscale = true;
}

void DuelAttackOrder::Recover() {
    for (auto& images : images_)
        for (engine::UiImage* image : images) image->grayscale = false;
}

}  // namespace Marovane::Runtime
