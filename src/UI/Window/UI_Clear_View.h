#pragma once
// The victory and defeat banner's texts and jingles, set on its template.
#include <string>

#include "UI/Window/UIWindowView.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

class UI_Clear_View : public Ostrel::UI::UIWindowView {
public:
    std::string musicVictory;
    engine::Text* victoryText = nullptr;
    std::string musicGameOver;
    engine::Text* gameOverText = nullptr;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

}  // namespace Marovane::Runtime
