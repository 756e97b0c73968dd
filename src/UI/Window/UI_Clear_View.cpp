/*
 * Reads the two jingles and finds the two texts; a missing key leaves its jingle empty, and the
 * controller then plays none.
 */
#include "UI/Window/UI_Clear_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_Clear_View::Deserialize(const nlohmann::json& j) {
    musicVictory = j.value("musicVictory", std::string());
    musicGameOver = j.value("musicGameOver", std::string());
}

void UI_Clear_View::BindWidgets() {
    Bind(victoryText, "victoryText");
    Bind(gameOverText, "gameOverText");
}

}  // namespace Marovane::Runtime
