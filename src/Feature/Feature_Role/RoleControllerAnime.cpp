/*
 * Turns a request for idle, end or walking into a drawing order and a single animator state.
 * SetRoleAnime remembers the unit, sets its sorting order and picks the state; ChangeAnimatorState
 * then applies that state to the remembered unit, so a direct call acts on whichever unit was
 * passed last. The parameter hashes are computed once at construction and reused for each change.
 */
#include "Feature/Feature_Role/RoleControllerAnime.h"

#include <stdexcept>

#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {
// Compares by squared distance, so a direction within about 0.00001 of the unit vector counts as
// equal. A diagonal or a zero vector matches none of the four walks.
bool Matches(engine::Vector2 direction, engine::Vector2 unit) {
    return (direction - unit).SqrMagnitude() < 1e-10f;
}
}  // namespace

RoleControllerAnime::RoleControllerAnime()
    : hashIDIdle(engine::Animator::StringToHash("Idle")),
      hashIDUp(engine::Animator::StringToHash("Walk_Up")),
      hashIDDown(engine::Animator::StringToHash("Walk_Down")),
      hashIDHorizontal(engine::Animator::StringToHash("Walk_Horizontal")),
      hashIDEnd(engine::Animator::StringToHash("End")) {}

void RoleControllerAnime::SetRoleAnime(const std::shared_ptr<Role>& unit, bool isIdle, bool isEnd,
                                       engine::Vector2 direction) {
    // Stored before the view check, so a unit without a view still becomes the one
    // ChangeAnimatorState works on.
    role = unit;
    UI_Role_View* view = unit ? unit->ViewRoot.get() : nullptr;
    if (!view || !view->spriteRenderer) {
        DebugUtil::Log("角色在地图上的渲染器已被清除, 但是却还在更新角色动画, 请检查逻辑!", DebugUtil::红);
        return;
    }
    // The order is set before the direction is judged: a walk in an unmatched direction raises the
    // sprite but keeps its earlier animation.
    if (SO_Config::CONFIG)
        view->spriteRenderer->sortingOrder =
            isIdle || isEnd ? SO_Config::CONFIG->NO_SELECTED_ORDER : SO_Config::CONFIG->SELECTED_ORDER;
    EM_RoleAnimatorState state;
    if (isIdle)
        state = EM_RoleAnimatorState::Idle;
    else if (isEnd)
        state = EM_RoleAnimatorState::End;
    else if (Matches(direction, {0, 1}))
        state = EM_RoleAnimatorState::WalkUp;
    else if (Matches(direction, {0, -1}))
        state = EM_RoleAnimatorState::WalkDown;
    else if (Matches(direction, {-1, 0}))
        state = EM_RoleAnimatorState::WalkLeft;
    else if (Matches(direction, {1, 0}))
        state = EM_RoleAnimatorState::WalkRight;
    else
        return;
    ChangeAnimatorState(state);
}

void RoleControllerAnime::ChangeAnimatorState(EM_RoleAnimatorState newState) {
    UI_Role_View* view = role ? role->ViewRoot.get() : nullptr;
    engine::SpriteRenderer* sprite = view ? view->spriteRenderer : nullptr;
    // Cleared on each change, otherwise a unit that last walked right would stay mirrored in its
    // idle or end look.
    if (sprite) sprite->flipX = false;
    int chosen;
    switch (newState) {
        case EM_RoleAnimatorState::Idle:
            chosen = hashIDIdle;
            break;
        case EM_RoleAnimatorState::WalkUp:
            chosen = hashIDUp;
            break;
        case EM_RoleAnimatorState::WalkDown:
            chosen = hashIDDown;
            break;
        case EM_RoleAnimatorState::WalkLeft:
            chosen = hashIDHorizontal;
            break;
        case EM_RoleAnimatorState::WalkRight:
            if (sprite) sprite->flipX = true;
            chosen = hashIDHorizontal;
            break;
        case EM_RoleAnimatorState::End:
            chosen = hashIDEnd;
            break;
        default:
            throw std::out_of_range("newState");
    }
    engine::Animator* animator = view ? view->animator : nullptr;
    if (!animator) return;
    // Clearing all five first means the previous state need not be known. An unknown state has
    // thrown before this point, leaving the parameters as they were.
    for (int hash : {hashIDIdle, hashIDUp, hashIDDown, hashIDHorizontal, hashIDEnd})
        animator->SetBool(hash, false);
    animator->SetBool(chosen, true);
}

}  // namespace Marovane::Runtime
