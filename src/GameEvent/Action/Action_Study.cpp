/*
 * Reads tutorial pages from a record and shows them in one window. Handler opens it with the whole
 * list and waits for the click before completing.
 */
#include "GameEvent/Action/Action_Study.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/UISystem.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Study::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Study>();
    a->studyDataList = r.ObjectList("studyDataList", [](AssetReader& p) {
        StudyData page;
        page.changeColor = p.Flag("changeColor");
        // A page without this key keeps the default backColor of StudyData.
        if (p.Has("backColor")) page.backColor = p.RealColor("backColor");
        page.sprite = p.Text("sprite");
        page.description = p.Text("description");
        return page;
    });
    return a;
}
void SO_Action_Study::Check(GameEventCheck& check) const {
    for (size_t i = 0; i < studyDataList.size(); ++i)
        check.Sprite(studyDataList[i].sprite, "studyDataList[" + std::to_string(i) + "].sprite");
}

engine::Task<void> Logic_Action_Study::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Study>(soAction);
    // An empty list must leave here, since otherwise a window with no pages would open and the
    // action would wait on it.
    if (!data || data->studyDataList.empty() || !Global::UI || !Global::UI->UI) co_return;
    auto* study = Global::UI->UI->Window().Open<UI_Study_Controller>(data->studyDataList);
    co_await study->AsyncWaitClick();
}

}  // namespace Marovane::Runtime::GameEvent
