// The ranges of the numbers that feed a duel: the configuration's weights and counts, the action
// points a unit can have and a weapon's cost (which bound the number of battles), and the strengths
// and critical ratios the skills add. Outside them a duel misbehaves: a negative divisor of the
// agility lead empties the battle queue, a negative strength or critical ratio turns damage into
// healing, action points near 2^31 make as many battles.
#include <string>

#include "DataBase/ContentValidator.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"

namespace Marovane::Runtime {

namespace {

using R = ContentValidator::Ranges;

void ConfigRanges(const SO_Config& config, std::vector<ContentIssue>& issues) {
    const std::pair<const char*, float> weights[] = {
        {"敏捷闪避权重", config.敏捷闪避权重}, {"敏捷必闪权重", config.敏捷必闪权重},
        {"重量敏捷权重", config.重量敏捷权重}, {"技巧命中权重", config.技巧命中权重},
        {"技巧必杀权重", config.技巧必杀权重}, {"技巧技能权重", config.技巧技能权重},
        {"幸运闪避权重", config.幸运闪避权重}, {"幸运必闪权重", config.幸运必闪权重},
        {"幸运命中权重", config.幸运命中权重}, {"幸运必杀权重", config.幸运必杀权重},
        {"幸运技能权重", config.幸运技能权重}};
    for (const auto& [field, value] : weights)
        if (!(value >= 0)) issues.push_back({config.file, field, "a weight below 0"});
    const std::pair<const char*, int> counts[] = {{"CONTINUOUS_BATTLE_COUNT_DEX", config.CONTINUOUS_BATTLE_COUNT_DEX},
                                                  {"EXP_HEAL_MAX", config.EXP_HEAL_MAX},
                                                  {"EXP_MODIFIER_KILL", config.EXP_MODIFIER_KILL},
                                                  {"EXP_BASIC_KILL", config.EXP_BASIC_KILL},
                                                  {"EXP_MODIFIER_DAMAGE", config.EXP_MODIFIER_DAMAGE},
                                                  {"EXP_BASIC_DAMAGE", config.EXP_BASIC_DAMAGE},
                                                  {"EXP_MODIFIER_NONE", config.EXP_MODIFIER_NONE},
                                                  {"EXP_BASIC_NONE", config.EXP_BASIC_NONE}};
    for (const auto& [field, value] : counts)
        if (value < 0) issues.push_back({config.file, field, "below 0"});
    if (config.MAX_LEVEL > R::LEVEL_MAX)
        issues.push_back({config.file, "MAX_LEVEL", "above " + std::to_string(R::LEVEL_MAX)});
}

void Within(std::vector<ContentIssue>& issues, const std::string& file, const char* field, double value,
            double low, double high) {
    if (!(value >= low && value <= high))
        issues.push_back({file, field, "outside " + std::to_string(int(low)) + " to " + std::to_string(int(high))});
}

// The skills whose numbers are a strength in percent of an attack, or a share added to the critical
// ratio; the pair's x is the value, its y the factor for an awakened unit.
struct SkillNumber {
    EM_Skill skill;
    int modifier;  // 1..5
    const char* what;
};
constexpr SkillNumber SKILL_NUMBERS[] = {
    {EM_Skill::二连击, 1, "an attack's strength"},
    {EM_Skill::连舞, 3, "an attack's strength"},
    {EM_Skill::必杀, 2, "a critical ratio"},
    {EM_Skill::暴走, 3, "a critical ratio"},
};

}  // namespace

std::vector<ContentIssue> ContentValidator::DuelRanges() {
    std::vector<ContentIssue> issues;
    if (SO_Config::CONFIG) ConfigRanges(*SO_Config::CONFIG, issues);
    for (const auto& [id, role] : SO_Role::DB()) {
        Within(issues, role->file, "originAttributes.行动点", role->originAttributes.行动点, 0, R::ACTION_POINTS_MAX);
        Within(issues, role->file, "growType.行动点成长率", role->growType.行动点成长率, 0, R::ACTION_POINT_GROWTH_MAX);
    }
    for (const auto& [id, job] : SO_Job::DB())
        Within(issues, job->file, "roleAttributeModifier.行动点", job->roleAttributeModifier.行动点,
               -R::JOB_ACTION_POINTS_MAX, R::JOB_ACTION_POINTS_MAX);
    for (const auto& [id, item] : SO_Item::DB()) {
        Within(issues, item->file, "行动力消耗", item->行动力消耗, 0, R::ACTION_COST_MAX);
        // A seed adds its 攻击力 to the attribute at every use.
        if (item->类型ID == EM_ItemType::种子) Within(issues, item->file, "攻击力", item->攻击力, 0, R::SEED_POWER_MAX);
    }
    for (const SkillNumber& n : SKILL_NUMBERS) {
        auto* found = SO_Skill::DB().Find(n.skill);
        if (!found) continue;
        const SO_Skill& skill = **found;
        const Vector2Int* modifiers[] = {&skill.modifier1, &skill.modifier2, &skill.modifier3, &skill.modifier4,
                                         &skill.modifier5};
        const Vector2Int& m = *modifiers[n.modifier - 1];
        const std::string field = "modifier" + std::to_string(n.modifier);
        if (m.x < 0 || m.y < 0)
            issues.push_back({skill.file, field + (m.x < 0 ? ".x" : ".y"),
                              std::string(n.what) + " below 0 turns damage into healing"});
    }
    return issues;
}

}  // namespace Marovane::Runtime
