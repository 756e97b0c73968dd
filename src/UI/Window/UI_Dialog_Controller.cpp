/*
 * Runs the dialogue window from one parameter struct. OnInit wires the close button and the
 * typewriter once, OnOpen locks the button and shows the line, and the typewriter's callback
 * unlocks it when the line is out. Closing lowers isWordTyping_, which releases whoever awaits
 * AsyncWaitClick.
 */
#include "UI/Window/UI_Dialog_Controller.h"

#include "DataBase/SO_Role.h"
#include "Feature/Feature_Message.h"
#include "UI/UIExtender.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Dialog_Controller);

UI_Dialog_Controller::UI_Dialog_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), dialogView(dynamic_cast<UI_Dialog_View*>(v)) {}

// The content is ignored, so a preload can run this as well as a real opening.
void UI_Dialog_Controller::OnInit(const std::any&) {
    if (!dialogView) return;
    UIExtender::InitWaitClick(dialogView->等待点击);
    if (dialogView->关闭) {
        dialogView->关闭->onClick.RemoveAllListeners();
        dialogView->关闭->onClick.AddListener([this] { Close<UI_Dialog_Controller>(); });
    }
    if (auto* player = dialogView->对话文本动画播放器) {
        UI_Dialog_View* v = dialogView;
        player->onTextShowed.clear();
        // This callback is what makes the close button usable, so without a typewriter nothing in
        // this class enables it after OnOpen.
        player->onTextShowed.push_back([v] { UIExtender::SetWaitClick(true, v->等待点击, v->关闭); });
    }
}

void UI_Dialog_Controller::OnOpen(const std::any& content) {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    // The flag stays up from opening to closing, not just while letters appear, which is why
    // AsyncWaitClick can use it to wait for the close.
    isWordTyping_.Open();
    // Must come before ShowText: if the typewriter reported a line as shown at once, locking
    // afterwards would leave the button disabled.
    if (dialogView) UIExtender::SetWaitClick(false, dialogView->等待点击, dialogView->关闭);
    if (const auto* param = std::any_cast<UI_Dialog_ControllerParam>(&content)) ShowText(*param);
}

void UI_Dialog_Controller::OnUpdate() {
    if (Ostrel::Utility::InputUtil::IsClick() && dialogView && dialogView->对话文本动画播放器)
        dialogView->对话文本动画播放器->SkipTypewriter();
}

void UI_Dialog_Controller::OnClose() {
    if (dialogView) UIExtender::PlaySound(dialogView->soundClick);
    isWordTyping_.Close();
    // Empties the line so that the old text is not still there at the next opening.
    if (dialogView && dialogView->对话文本动画播放器) dialogView->对话文本动画播放器->ShowText("");
}

engine::Task<void> UI_Dialog_Controller::AsyncWaitClick() {
    return isWordTyping_.WaitCleared();
}

void UI_Dialog_Controller::OnClickOK() {
    // Goes through the button's own click, so closing takes the same path as a tap.
    if (dialogView && dialogView->关闭) dialogView->关闭->Click();
}

void UI_Dialog_Controller::ShowText(const UI_Dialog_ControllerParam& p) {
    UI_Dialog_View* v = dialogView;
    if (!v) return;
    if (v->对话文本动画播放器) v->对话文本动画播放器->ShowText(p.text);
    auto show = [](engine::UiImage* image, bool on) {
        if (image && image->gameObject()) image->gameObject()->SetActive(on);
    };
    auto box = [](engine::GameObject* g, engine::Text* name, bool on, const std::string& text) {
        if (g) g->SetActive(on);
        if (name) name->setText(text);
    };
    // With isDouble true and isRole1Speak false, role1 stands left at shade 0.4 and role2 right at
    // 1.0, and only the right box is active. Both names are set either way; the inactive box just
    // hides its own.
    if (p.isDouble) {
        show(v->左侧人物, true);
        show(v->右侧人物, true);
        show(v->中间人物, false);
        SetSprite(v->左侧人物, GetPortrait(p.role1.get(), p.role1Gender), p.role1Black, p.isRole1Speak);
        SetSprite(v->右侧人物, GetPortrait(p.role2.get(), p.role2Gender), p.role2Black, !p.isRole1Speak);
        box(v->左对话框, v->左对话框人物名称, p.isRole1Speak, p.role1Name);
        box(v->右对话框, v->右对话框人物名称, !p.isRole1Speak, p.role2Name);
    } else {
        // A single speaker stands in the middle but uses the left box, and role2 is not read.
        show(v->左侧人物, false);
        show(v->右侧人物, false);
        show(v->中间人物, true);
        SetSprite(v->中间人物, GetPortrait(p.role1.get(), p.role1Gender), p.role1Black, true);
        box(v->左对话框, v->左对话框人物名称, true, p.role1Name);
        box(v->右对话框, v->右对话框人物名称, false, std::string());
    }
}

std::string UI_Dialog_Controller::GetPortrait(const SO_Role* soRole, EM_Gender gender) {
    if (!soRole) return std::string();
    // A given gender wins over the record: 男性 picks the male portrait even for a female record.
    // Only 无 falls back to the record's own gender.
    const bool male =
        gender == EM_Gender::男性 || (gender == EM_Gender::无 && soRole->gender == EM_Gender::男性);
    return male ? soRole->malePortrait : soRole->femalePortrait;
}

void UI_Dialog_Controller::SetSprite(engine::UiImage* image, const std::string& sprite, bool isBlack,
                                     bool isEnable) {
    if (!image) return;
    UIExtender::SetSprite(image, sprite);
    // The size comes from the current sprite, so this has to follow SetSprite.
    image->SetNativeSize();
    // Half the texture height: a picture 600 high gets y = 300. With a centred pivot that rests
    // its lower edge on the anchor, whatever the portrait's size.
    if (auto* rect = image->rectTransform(); rect && image->sprite && image->sprite->texture)
        rect->SetAnchoredPositionY(float(image->sprite->texture->height()) / 2);
    // Black wins over speaking, so a silhouette stays at 0 even while it talks; alpha is 1 in all
    // cases.
    const float c = PortraitShade(isBlack, isEnable);
    image->color = engine::Color{c, c, c, 1};
}

}  // namespace Marovane::Runtime
