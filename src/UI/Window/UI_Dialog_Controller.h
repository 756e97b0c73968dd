#pragma once
// One line of story dialogue over the map: one portrait in the middle or two facing portraits, the
// speaker's name in its speech box and the line typed out. A tap shows the rest of the line at once;
// the close button takes taps once the whole line is shown. Callers await AsyncWaitClick().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Gender.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Dialog_View.h"
#include "UI/Window/WindowFlag.h"
#include "engine/async/Task.h"

namespace engine {
class UiImage;
}

namespace Marovane::Runtime {

class SO_Role;

struct UI_Dialog_ControllerParam {
    bool isDouble = false;
    bool isRole1Speak = true;
    std::string text;
    std::shared_ptr<SO_Role> role1;
    bool role1Black = false;
    EM_Gender role1Gender = EM_Gender::无;
    std::string role1Name;
    std::shared_ptr<SO_Role> role2;
    bool role2Black = false;
    EM_Gender role2Gender = EM_Gender::无;
    std::string role2Name;
};

class UI_Dialog_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Dialog_View;
    UI_Dialog_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    void OnInit(const std::any& displayContent) override;
    // Content: UI_Dialog_ControllerParam; anything else shows nothing new.
    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClose() override;

    // Completes once the window has closed (at once when it is not open).
    engine::Task<void> AsyncWaitClick();
    // The player's press of the close button (taken once the line is shown).
    void OnClickOK();

    void ShowText(const UI_Dialog_ControllerParam& param);
    // The male portrait for a male speaker (or, without a gender given, a male record), else the
    // female one.
    static std::string GetPortrait(const SO_Role* soRole, EM_Gender gender);
    // The tint of a portrait: black for a silhouette, full for the speaker, 0.4 for the listener.
    static float PortraitShade(bool isBlack, bool isEnable) {
        return isBlack ? 0.0f : isEnable ? 1.0f : 0.4f;
    }

    bool isWordTyping() const { return isWordTyping_.Get(); }

    UI_Dialog_View* const dialogView;

private:
    static void SetSprite(engine::UiImage* image, const std::string& sprite, bool isBlack, bool isEnable);

    Ostrel::UI::WindowFlag isWordTyping_;
};

}  // namespace Marovane::Runtime
