#pragma once
// The duel page's widgets, bound by their object names from the template "Panel_UI_Duel" (any of
// them may be missing; the page then leaves that part out), its sound and its grounds. A side's
// widgets ending in 左 belong to the left panel, those ending in 右 to the right one.
#include <string>
#include <vector>

#include "Data/Enum/EM_Tile.h"
#include "UI/Battle/Mono_BattleEffect.h"
#include "UI/Panel/UIPanelView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Graphic;
class RectTransform;
class Slider;
class SpriteRenderer;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Mono_BattleAudio;
class Mono_ParticleEffect;
class UI_CalibrationGraphic;

// One ground of the duel page: the terrain types it stands for and its two pictures.
struct DuelGround {
    std::vector<EM_Tile> tiles;
    engine::GameObject* melee = nullptr;
    engine::GameObject* remote = nullptr;
};

// The widgets of one side panel.
struct DuelSideWidgets {
    engine::Vector2 角色立绘位置{0, 0};
    engine::UiImage* 角色立绘 = nullptr;
    engine::UiImage* 角色头像 = nullptr;
    engine::Text* 角色等级 = nullptr;
    engine::Text* 角色名字 = nullptr;
    engine::Text* 角色行动点 = nullptr;
    engine::Text* 角色最大血量 = nullptr;
    engine::Text* 角色当前血量 = nullptr;
    engine::GameObject* 角色技能列表 = nullptr;
    engine::UiImage* 武器图标 = nullptr;
    engine::Text* 武器名称 = nullptr;
    engine::Text* 武器耐久 = nullptr;
    engine::Text* 攻击力 = nullptr;
    engine::Text* 防御力 = nullptr;
    engine::Text* 命中率 = nullptr;
    engine::Text* 必杀发动率 = nullptr;
    engine::Slider* 血条前景 = nullptr;
    engine::Slider* 血条中间 = nullptr;
    engine::UiImage* 血条前景图 = nullptr;
    engine::UiImage* 血条中间图 = nullptr;
    UI_CalibrationGraphic* 血条刻度 = nullptr;
};

class UI_Duel_View : public Ostrel::UI::UIPanelView {
public:
    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;

    engine::Graphic* rawImageMask = nullptr;
    Mono_BattleAudio* monoBattleAudio = nullptr;
    std::string soundClick;
    std::vector<DuelGround> groundList;
    engine::RectTransform* battleAnime = nullptr;
    Mono_ParticleEffect* skillActiveEffectLeft = nullptr;
    Mono_ParticleEffect* skillActiveEffectRight = nullptr;
    Mono_ParticleEffect* beHitEffectLeft = nullptr;
    Mono_ParticleEffect* beHitEffectRight = nullptr;
    engine::Animator* mainAnime = nullptr;
    engine::Animator* leftRoleAnime = nullptr;
    engine::Animator* rightRoleAnime = nullptr;
    std::vector<engine::SpriteRenderer*> leftGhostingSpriteList, rightGhostingSpriteList;
    engine::SpriteRenderer* roleBattleRendererLeft = nullptr;
    engine::SpriteRenderer* roleBattleRendererRight = nullptr;
    engine::SpriteRenderer* roleIdleRendererLeft = nullptr;
    engine::SpriteRenderer* roleIdleRendererRight = nullptr;
    engine::Animator* leftSkillAnime = nullptr;
    engine::Text* leftSkillText = nullptr;
    engine::Animator* rightSkillAnime = nullptr;
    engine::Text* rightSkillText = nullptr;
    engine::Animator* leftHpAnime = nullptr;
    engine::Text* leftHpText = nullptr;
    engine::Animator* rightHpAnime = nullptr;
    engine::Text* rightHpText = nullptr;
    float 角色立绘比例 = 1;
    engine::GameObject* pool = nullptr;
    engine::GameObject* leftBonusList = nullptr;
    engine::GameObject* rightBonusList = nullptr;
    engine::GameObject* 攻击顺序列表 = nullptr;
    engine::GameObject* skillTemplate = nullptr;
    engine::GameObject* bonusTemplate = nullptr;
    engine::GameObject* 攻击标识预制体 = nullptr;
    engine::GameObject* 被攻击标识预制体 = nullptr;
    engine::GameObject* 攻击时物品特效预制体 = nullptr;
    engine::GameObject* 攻击时人物技能预制体 = nullptr;
    float mountainMoveSpeed = 0;
    engine::GameObject* mountainAnime = nullptr;
    DuelSideWidgets left, right;
    // The objects of a side's figure the page switches on and off.
    struct Figure {
        engine::GameObject* idle = nullptr;
        engine::GameObject* battle = nullptr;
        engine::GameObject* missile = nullptr;
        engine::GameObject* spark = nullptr;
    };
    Figure leftFigure, rightFigure;
    // The skill effects each side can show (the template's "effectLeft" and "effectRight": the skill,
    // the path of the object whose animator plays it below the page, its state and its sound); an
    // entry whose object or animator is missing keeps no animator and plays its sound only.
    std::vector<Mono_BattleEffect::BattleEffectData> effectLeft, effectRight;

    const DuelSideWidgets& Side(bool isLeft) const { return isLeft ? left : right; }

private:
    void BindSide(DuelSideWidgets& side, const std::string& suffix);
    struct GroundNames {
        std::vector<EM_Tile> tiles;
        std::string melee, remote;
    };
    std::vector<GroundNames> groundNames_;
    struct EffectNames {
        EM_Skill skill{};
        std::string animator, state, audio;
    };
    std::vector<EffectNames> effectNamesLeft_, effectNamesRight_;
};

}  // namespace Marovane::Runtime
