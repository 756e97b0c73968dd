#include "UI/View/SharedViews.h"

#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/View/UI_SkillIcon_View.h"
#include "engine/scene/Scene.h"

namespace Marovane::Runtime {

void RegisterSharedViews(engine::Scene& scene) {
    scene.RegisterComponent<UI_SkillIcon_View>("UI_SkillIcon_View");
    scene.RegisterComponent<UI_RoleStatus_Item_View>("UI_RoleStatus_Item_View");
    scene.RegisterComponent<UI_Details_Item_View>("UI_Details_Item_View");
    scene.RegisterComponent<UI_Details_Skill_View>("UI_Details_Skill_View");
}

}  // namespace Marovane::Runtime
