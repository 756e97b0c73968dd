#pragma once
// The duel page: the full-screen page on which a composed duel is played. The UI feature preloads it
// once at start-up (made hidden and initialised, so its message listeners are in place before the
// first duel); the duel preparation page's start button and the computer's duel open it; the
// presentation's last state closes it. Opening puts the two units on their sides, shows their ground,
// figures in their faction's colours, side panels, skills, bonuses and attack order, chooses both
// battle animations and the battle music, and starts the presentation; during the duel it answers
// the messages of the presentation and the rules. Closing stops the presentation and plays the map
// music of the faction whose turn it is.
#include <memory>
#include <string>
#include <vector>

#include "ColorChart/ColorChartTransformer.h"
#include "ColorChart/SwapSpriteRenderer.h"
#include "Data/Enum/EM_Bonus.h"
#include "Data/Enum/EM_Skill.h"
#include "UI/Battle/DuelAttackOrder.h"
#include "UI/Battle/Mono_BattleEffect.h"
#include "UI/Battle/UI_Bonus_Icon_View.h"
#include "UI/Battle/UI_Duel_Skill_View.h"
#include "UI/Battle/UI_Duel_View.h"
#include "UI/Panel/UIPanelController.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"

namespace engine {
class UiImage;
}

namespace Marovane::Runtime {

class Battle;
class Role;
class SO_Bonus;
class SO_Level;
class SO_Skill;
struct SO_BattleAnime;

class UI_Duel_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Duel_View;
    UI_Duel_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                       Ostrel::Utility::ClassId id);
    ~UI_Duel_Controller() override;

    // The page's effect player, made when the page is initialised; the presentation and the rules
    // reach it here (empty before the page exists).
    static inline std::shared_ptr<Mono_BattleEffect> DuelEffect;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Which unit stands on which side (Feature_Duel.leftRole and rightRole), by the two factions.
    static void InitRole();
    // The battle animation of a side: the first of its unit's job that fits the side, the range and
    // the duel weapon (its item or its item type); else the first of the job 无 for the side and the
    // range, after an error log when the unit has a weapon.
    static std::shared_ptr<SO_BattleAnime> GetBattleAnime(bool isLeft);
    // The level's battle music list for the duel and its name ("Boss", "Player", "Enemy"); null when
    // the challenger has no faction.
    static const std::vector<std::string>* BattleMusicList(const SO_Level& level, std::string& name);
    // How long the side's HP bar takes to follow a change: 0.6 s in a battle of one attack, 0.2 s
    // in a battle of several.
    static float HpBarSeconds();

    // ---- the side panels
    void UI_LeftRole() { UI_Role(true); }
    void UI_RightRole() { UI_Role(false); }
    void RefreshUI();
    void InitHpBarValue();
    void HpAnime(bool isLeft);
    void InitBattle();
    void BattleColorChangeGray();
    void RecoverBattleColor();
    void InitSkillAtDuelUI();
    void TriggerSkillEffect();
    void ShowSkillTriggerEffect(bool isLeft, EM_Skill skill, bool isDisplayOnce);
    void HideSkillTriggerEffect(bool isLeft, EM_Skill skill);
    void HideLoopEffect();
    void RefreshBonusList();
    void SetBonusInfo(UI_Bonus_Icon_View& icon, const SO_Bonus& data, int count);

    // What the page shows now, for the tests and the screenshots.
    const std::vector<UI_Duel_Skill_View*>& SkillViews(bool isLeft) const {
        return isLeft ? skillViewListLeft : skillViewListRight;
    }
    const std::vector<UI_Bonus_Icon_View*>& BonusViews(bool isLeft) const {
        return isLeft ? bonusViewListLeft : bonusViewListRight;
    }
    // The attack-order entries in battle order, with whether each belongs to the left unit.
    const DuelAttackOrder& AttackOrder() const { return order; }
    UI_Duel_View* duelView() const;

private:
    void UI_Role(bool isLeft);
    void SetCalibration(bool isLeft, int maxHp);
    void TriggerSkillEffect(const SO_Skill& data, EM_Skill skill, bool isLeft);
    void InitGround();
    void InitMountain();
    void MountainAnime();
    void InitPool();
    void SerRoleRenderer();
    void SetRoleAnimator();
    void SetColorChart();
    void HideMask();
    void ShowMask();
    void StartFSM();
    void ApplyBattleAnime();
    void ApplyBattleAnimeSound();
    void InitBattleMusic();
    void RegisterMessages(bool add);
    void ShowFigures(bool shown);

    template <class T>
    using Pool = Ostrel::Utility::SceneObjectPool<T>;

    bool mountainAnimeFlag = false;
    engine::GameObject* mountain1 = nullptr;
    engine::GameObject* mountain2 = nullptr;
    engine::Vector3 position1{}, position2{};
    // A swapper and its stand-in renderer for each figure sprite of a side.
    struct Swap {
        ColorChartTransformer chart;
        std::shared_ptr<SwapSpriteRenderer> renderer = std::make_shared<SwapSpriteRenderer>();
        engine::SpriteRenderer* drawing = nullptr;
    };
    std::vector<std::unique_ptr<Swap>> colorChartLeft, colorChartRight;  // battle, idle, then ghosts

    std::vector<UI_Duel_Skill_View*> skillViewListLeft, skillViewListRight;
    std::unique_ptr<Pool<UI_Duel_Skill_View>> skillViewPoolLeft, skillViewPoolRight;
    // The attack-order entries with their marks and images.
    DuelAttackOrder order;
    std::vector<UI_Bonus_Icon_View*> bonusViewListLeft, bonusViewListRight;
    std::unique_ptr<Pool<UI_Bonus_Icon_View>> bonusViewPoolLeft, bonusViewPoolRight;
};

}  // namespace Marovane::Runtime
