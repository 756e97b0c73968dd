#pragma once
// The start-position page, laid over the next level's map once its units are placed. Two clicks on
// start cells rearrange the units: a unit, then another unit swaps the two; a unit, then an empty
// start cell moves it there. Its info panel and tip keep to the side away from the map cursor.
// Start clears the start marks, closes this page with the unit selection and preparation pages
// without return, opens the map page and sends SelectPositionOver. Cancel undoes the level entry:
// the party leaves the map, the units the entry created are removed by run-time ID, the level
// number goes back to the camp's and the unit selection page returns.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Vector2Int.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Role;
class SO_Tile_Info;

class UI_SetOriginPosition_View : public Ostrel::UI::UIPanelView {
public:
    engine::GameObject* info = nullptr;
    engine::GameObject* posLeft = nullptr;
    engine::GameObject* posRight = nullptr;
    engine::GameObject* tip = nullptr;
    engine::GameObject* posUp = nullptr;
    engine::GameObject* posDown = nullptr;
    engine::UiImage* 头像1 = nullptr;
    engine::UiImage* 头像2 = nullptr;
    engine::Text* 地形 = nullptr;
    engine::Button* 出击 = nullptr;
    engine::Button* 取消 = nullptr;
    std::string soundSwap, soundGo, soundCancel;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_SetOriginPosition_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_SetOriginPosition_View;
    UI_SetOriginPosition_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                                    Ostrel::Utility::ClassId id);

    // The viewport thresholds of the info panel (x) and the tip (y).
    static constexpr float MENU_X = 0.4f;
    static constexpr float TIP_Y = 0.3f;

    // Called by the unit selection page just before it enters the next level: the player units
    // present then are the party; any other player unit on cancel was made by the level entry.
    static void RememberPartyBeforeEntry();

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void UpdateTerrainInfo(std::shared_ptr<SO_Tile_Info> tileInfo);
    void SelectPositionA();
    void SelectPositionB();
    void SwapRole();
    void SwapPos();
    void UpdateMenuPosition();
    // Places the panels for a viewport point of the map cursor.
    void UpdateMenuPosition(float viewportX, float viewportY);
    void OnButtonClick_StartGame();
    void OnButtonClick_CancelGame();

    UI_SetOriginPosition_View* const view;
    bool menuIsLeft = false;
    bool tipIsUp = false;
    bool isHadSwapLeft = false;
    std::shared_ptr<Role> roleA;
    std::shared_ptr<Role> roleB;
    Vector2Int cellPosB;

private:
    static std::optional<std::vector<int>>& PartyBeforeEntry();
    void MoveUnder(engine::GameObject* panel, engine::GameObject* anchor);
};

}  // namespace Marovane::Runtime
