/*
 * Builds screens from templates and shows or hides them. CreateScreen goes from class ID to asset
 * key, template, instance, view and finally controller, and each step needs the result of the one
 * before. Any step that fails ends in Fail, which logs and throws, so a returned controller is
 * never null and is of the requested kind.
 */
#include "UI/Base/UIBaseManager.h"

#include "UI/Base/UIBaseController.h"
#include "UI/Base/UIControllerRegistry.h"
#include "UI/Base/UIException.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/CanvasGroup.h"

namespace Ostrel::UI {

using Ostrel::Utility::DebugUtil;

namespace {
// Searches from the start after each erase, so a match formed by the erase is removed too. The
// text to remove must not be empty: it would match at 0 for ever.
std::string RemoveAll(std::string s, const std::string& what) {
    for (size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
    return s;
}

// Being noreturn, it lets callers use the checked pointer straight after the call.
[[noreturn]] void Fail(const std::string& text) {
    DebugUtil::LogError(text, DebugUtil::红);
    throw UIException(text);
}
}  // namespace

UIBaseManager::UIBaseManager(UISystem* u, engine::GameObject* parent, std::string prefix)
    : ui(u), uiParent(parent), assetPrefix(std::move(prefix)) {}

// The object itself is not switched off or on, here or in Hide; a controller without a canvas
// group is ignored.
void UIBaseManager::Show(UIBaseController* c) {
    if (!c || !c->viewCanvasGroup) return;
    c->viewCanvasGroup->alpha = 1;
    c->viewCanvasGroup->interactable = true;
    c->viewCanvasGroup->blocksRaycasts = true;
}

void UIBaseManager::Hide(UIBaseController* c) {
    if (!c || !c->viewCanvasGroup) return;
    c->viewCanvasGroup->alpha = 0;
    c->viewCanvasGroup->interactable = false;
    c->viewCanvasGroup->blocksRaycasts = false;
}

// Prefix "Panel_" and class "Shop_Controller" give "Panel_Shop".
std::string UIBaseManager::AssetKey(const std::string& prefix, const Utility::ClassId& id) {
    return prefix + RemoveAll(id.shortName, "_Controller");
}

std::shared_ptr<UIBaseController> UIBaseManager::CreateScreen(const Utility::ClassId& id, ScreenKind kind) {
    std::string key = AssetKey(assetPrefix, id);
    engine::Runtime& rt = engine::Runtime::Current();
    // The parent's scene is preferred, so the screen is made in the same scene as its parent.
    engine::Scene& scene = uiParent ? *uiParent->scene() : rt.scene();
    const UIControllerRegistry::Entry* entry = UIControllerRegistry::Find(id.type);
    // Has to come before Instantiate, so that the scene knows the view component when the template
    // is made.
    if (entry && entry->registerView) entry->registerView(scene);

    engine::GameObject* instance = nullptr;
    // An exception is logged and turned into a null instance, so it ends in the same Fail as a
    // null result does.
    try {
        auto tmpl = rt.assets().LoadJson(key);
        instance = scene.Instantiate(*tmpl, uiParent);
    } catch (const std::exception& e) {
        // The loader's own reason (missing file, parse position, unknown component) helps authors.
        DebugUtil::LogError(e.what(), DebugUtil::红);
        instance = nullptr;
    }
    if (!instance) Fail("未获取到资源 " + key);
    instance->setName(RemoveAll(instance->name(), "(Clone)"));
    // Each screen is drawn as one unit in the order of its parent's screens: the figures of a page
    // (sprites above its widgets) never rise over a window or a page opened after it.
    if (!instance->GetComponent<engine::SortingGroup>()) instance->AddComponent<engine::SortingGroup>();

    // Both branches are cast to the common base because the conditional needs one type; a
    // component that isn't found stays null through the cast.
    UIBaseView* view = kind == ScreenKind::Panel ? static_cast<UIBaseView*>(instance->GetComponent<UIPanelView>())
                                                 : static_cast<UIBaseView*>(instance->GetComponent<UIWindowView>());
    if (!view) Fail("UI " + instance->name() + " 没有挂载 UIView 组件");

    std::shared_ptr<UIBaseController> made;
    if (entry && entry->make) made = entry->make(this, view, id);
    // A class without an entry or a maker leaves made null; dynamic_cast then gives null as well,
    // so this one test covers both a missing and a wrong controller.
    bool right = kind == ScreenKind::Panel ? dynamic_cast<UIPanelController*>(made.get()) != nullptr
                                           : dynamic_cast<UIWindowController*>(made.get()) != nullptr;
    if (!right) Fail("实例化 " + id.fullName + " 失败");
    return made;
}

}  // namespace Ostrel::UI
