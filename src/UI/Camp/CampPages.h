#pragma once
// What the camp's pages share: binding a button to one action (its earlier listeners removed), the
// unit status page of a unit, and the terrain text of the pages laid over the map.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace Ostrel::UI {
class UIPanelController;
}

namespace Marovane::Runtime {

class Role;
class SO_Tile_Info;

namespace CampPages {

void BindButton(engine::Button* button, std::function<void()> action);
// Makes the unit current and opens the unit status page over the page, when the game has one.
void OpenStatus(Ostrel::UI::UIPanelController& page, const std::shared_ptr<Role>& role);
// The terrain panel's text: the tile's name and its modifiers.
std::string TerrainText(const SO_Tile_Info& tile);

}  // namespace CampPages
}  // namespace Marovane::Runtime
