#pragma once
// A real window over the camp: the main menu reached, the opening window closed, four party units
// (齐格菲, 克蕾儿, 艾莉, 霍克 at level 3) holding the given items, and the preparation page opened
// after the given level. Levels up to a chosen one can be entered; the content's own limit comes
// back at tear-down.
#include <initializer_list>
#include <optional>

#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "support/WindowShotFixture.h"

namespace testing_support {

// The pixels of text on the camp's panels (#F4EEDC), stricter in blue than ShotPicture::Light.
inline int PanelText(const ShotPicture& p, Box b) {
    return p.Count(b, [](const engine::Color32& c) { return c.r > 200 && c.g > 190 && c.b > 150; });
}

class CampShotFixture : public WindowShotFixture {
protected:
    CampShotFixture() : WindowShotFixture({.name = "camp", .clearGlobals = true, .inputDriver = true}) {}

    void TearDown() override {
        using Marovane::Runtime::SO_Config;
        if (maxAccess && SO_Config::CONFIG) const_cast<SO_Config&>(*SO_Config::CONFIG).MAX_ACCESS_LEVEL = *maxAccess;
        WindowShotFixture::TearDown();
    }

    template <class T>
    T* Page() {
        return dynamic_cast<T*>(Marovane::Runtime::Global::UI->UI->Panel().current());
    }

    // Lets levels up to `level` be entered from the camp (once the content is loaded).
    void AllowLevels(int level) {
        using Marovane::Runtime::SO_Config;
        if (!maxAccess) maxAccess = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
        const_cast<SO_Config&>(*SO_Config::CONFIG).MAX_ACCESS_LEVEL = level;
    }

    // The camp after level `finished`, its preparation page open; null if the main menu never came.
    Marovane::Runtime::UI_Prepare_Controller* OpenCamp(int finished,
                                                        std::initializer_list<Marovane::Runtime::EM_Item> items) {
        using namespace Marovane::Runtime;
        if (!driver->StepUntil([] { return Global::MAIN != nullptr; }, 900).satisfied) return nullptr;
        Global::UI->UI->Window().Close<UI_OpenAnime_Controller>();
        for (EM_Role id : {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉, EM_Role::霍克}) {
            SO_OriginRole o;
            o.id = id;
            o.faction = EM_Faction::玩家;
            o.level = 3;
            o.age = 20;
            for (EM_Item item : items) o.items.push_back(SO_Item::DB().At(item));
            Global::ROLE->NewRole(o, {0, 0}, false);
        }
        Global::DATA->CurrentLevelID = finished;
        return Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
    }

private:
    std::optional<int> maxAccess;
};

}  // namespace testing_support
