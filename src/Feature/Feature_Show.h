#pragma once
// The battle presentation feature: plays a composed duel on the duel page one battle and one attack
// at a time through its state machine, with the display bundle of each side and the operations the
// presentation states share. The machine is made with the feature and advanced once per frame; it
// does nothing until the duel page starts it, and the page stops it when it closes.
#include <map>

#include "Feature/Feature_Base.h"
#include "Feature/Show/BattleShowData.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "Utility/Runtime/FSM/FSM.h"
#include "engine/ui/RectTransform.h"

namespace Marovane::Runtime {

class Feature_Show : public Feature_Base {
public:
    // Builds the machine's table; the machine stays without a state until Start.
    void OnAdd() override;
    void OnUpdate() override { FSM.Update(); }

    // Empties the duel page's four effect queues and enters state T (the duel opening), without the
    // caller waiting.
    template <class T>
    void Start() {
        if (const auto& effect = UI_Duel_Controller::DuelEffect) effect->ClearQueues();
        FSM.EnterState<T>().Forget();
    }
    void Stop() { FSM.Stop(); }

    // The bundles of the current battle's attacker and defender (an empty bundle, after an error
    // log, for a unit without one).
    BattleShowData AttackerData() const;
    BattleShowData CounterData() const;
    bool IsLastAttack() const;
    bool IsLastBattle() const;
    // Whether the main animator's current state on layer 0 is that one, at least that far played.
    bool IsPlayOver_MainAnimator(int shortNameHash, float percent) const;
    // The current attack's damage on the defender: HP, damage totals, the floating number and the
    // duel page's HP bar.
    void PlayHpAnime();
    void TotalDamage();

    engine::Animator* Main() const { return mainAnimator.get(); }

    bool isGameEventOver = false;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::RectTransform> battleRoot;
    std::map<int, BattleShowData> showDataDic;
    Ostrel::Utility::FSM FSM;

private:
    BattleShowData DataOf(int roleID) const;
};

}  // namespace Marovane::Runtime
