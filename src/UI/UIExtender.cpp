#include "UI/UIExtender.h"

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UIExtender::InitWaitClick(engine::GameObject* marker) {
    if (!marker || !engine::Runtime::HasCurrent()) return;
    auto* rect = marker->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> ref(rect);
    const float y = rect->anchoredPosition.y;
    engine::Runtime::Current()
        .tweens()
        .To([ref, y] { return ref ? ref->anchoredPosition.y : y; },
            [ref](float v) {
                if (ref) ref->anchoredPosition.y = v;
            },
            y - 20, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

void UIExtender::SetWaitClick(bool canClose, engine::GameObject* waitClick, engine::Button* close) {
    if (waitClick) waitClick->SetActive(canClose);
    if (close) close->interactable = canClose;
}

void UIExtender::SetSprite(engine::UiImage* image, const std::string& address) {
    if (!image) return;
    image->sprite = nullptr;
    if (address.empty() || !engine::Runtime::HasCurrent()) return;
    auto& rt = engine::Runtime::Current();
    if (rt.assets().Has(address)) image->sprite = rt.graphics().LoadSprite(address);
}

void UIExtender::PlaySound(const std::string& audioID) {
    if (Global::AUDIO && !audioID.empty()) Global::AUDIO->PlaySound(audioID);
}

}  // namespace Marovane::Runtime
