#pragma once
// The duel page. The UI feature preloads it once at start-up (made hidden and initialised, not
// opened); its listeners, scenery and the battle presentation's effects join it with the duel
// screens. The view holds the widgets the battle presentation animates (any of them may be missing
// from a template; the presentation then leaves that part out).
#include <memory>

#include "UI/Battle/Mono_BattleEffect.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class Mono_BattleAudio;
class Mono_ParticleEffect;
struct SO_BattleAnime;

class UI_Duel_View : public Ostrel::UI::UIPanelView {
public:
    engine::Animator* mainAnime = nullptr;
    engine::RectTransform* battleAnime = nullptr;
    engine::Animator* leftSkillAnime = nullptr;
    engine::Text* leftSkillText = nullptr;
    engine::Animator* leftHpAnime = nullptr;
    engine::Text* leftHpText = nullptr;
    Mono_ParticleEffect* skillActiveEffectLeft = nullptr;
    Mono_ParticleEffect* beHitEffectLeft = nullptr;
    engine::Animator* rightSkillAnime = nullptr;
    engine::Text* rightSkillText = nullptr;
    engine::Animator* rightHpAnime = nullptr;
    engine::Text* rightHpText = nullptr;
    Mono_ParticleEffect* skillActiveEffectRight = nullptr;
    Mono_ParticleEffect* beHitEffectRight = nullptr;
    Mono_BattleAudio* monoBattleAudio = nullptr;
};

class UI_Duel_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Duel_View;
    using UIPanelController::UIPanelController;

    // The page's effect player, made when the page is initialised; the presentation and the rules
    // reach it here (empty before the page exists).
    static inline std::shared_ptr<Mono_BattleEffect> DuelEffect;
    void OnInit() override { DuelEffect = std::make_shared<Mono_BattleEffect>(); }
    // Puts the duel's sides on the page and starts the battle presentation.
    void OnOpen() override;
    // Stops the battle presentation.
    void OnClose() override;

    // Which unit stands on which side, by the two factions (Feature_Duel.leftRole and rightRole).
    static void InitRole();
    // The battle animation of a side: the first of its unit's job that fits the side, the range and
    // the duel weapon (its item or its item type); else the first of the job 无 for the side and the
    // range, after an error log.
    static std::shared_ptr<SO_BattleAnime> GetBattleAnime(bool isLeft);

private:
    UI_Duel_View* duelView() const;
    void StartFSM();
};

}  // namespace Marovane::Runtime
