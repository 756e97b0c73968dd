/*
 * Implements a drop-down whose list opens and folds by changing a rectangle's height over several
 * frames. OnOpen takes the data, sets the current entry and fills the list with pooled views.
 * Clicks on the button, the close area or an entry lead to ChangeDropdown, which picks a target
 * and a step; Update then applies that same step frame by frame until the target is reached. The
 * enabled state of toggleON doubles as the open flag, read through IsOpen.
 */
#include "UI/Menu/Mono_Dropdown.h"

#include <algorithm>
#include <stdexcept>

#include "UI/UIExtender.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void Mono_Dropdown_Item::BindWidgets() {
    Bind(image, "image");
    Bind(button, "button");
    Bind(text, "text");
}

void Mono_Dropdown::BindWidgets() {
    Bind(image, "dropButton/image");
    Bind(text, "dropButton/text");
    Bind(dropButton, "dropButton");
    Bind(closeButton, "closeButton");
    Bind(toggleON, "toggleON");
    Bind(toggleOFF, "toggleOFF");
    Bind(listRect, "listRect");
    BindObject(poolParent, "poolParent");
    BindObject(listParent, "listParent");
    BindObject(itemTemplate, "itemTemplate");
}

// The returned id is what RemoveChangeListener needs to take the listener off again.
int Mono_Dropdown::AddChangeListener(std::function<void(int)> listener) {
    std::lock_guard lock(listenersLock_);
    return OnDropdownChange.AddListener(std::move(listener));
}

void Mono_Dropdown::RemoveChangeListener(int id) {
    std::lock_guard lock(listenersLock_);
    OnDropdownChange.RemoveListener(id);
}

void Mono_Dropdown::OnInit() {
    itemList.clear();
    // The template only serves as the pool's pattern and must not show up as an entry itself.
    if (itemTemplate) itemTemplate->SetActive(false);
    if (toggleON) toggleON->setEnabled(false);
    if (toggleOFF) toggleOFF->setEnabled(true);
    pool = std::make_unique<Ostrel::Utility::SceneObjectPool<Mono_Dropdown_Item>>(itemTemplate, listParent,
                                                                                  poolParent);
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([this] { ChangeDropdown(true); });
        closeButton->gameObject()->SetActive(false);
    }
    if (dropButton) {
        dropButton->onClick.RemoveAllListeners();
        // The present open state is passed as isCollapse, so one handler folds an open list and
        // opens a folded one.
        dropButton->onClick.AddListener([this] { ChangeDropdown(IsOpen()); });
    }
}

void Mono_Dropdown::OnOpen(std::vector<Dropdown_ItemData> dataList, int currentIndex) {
    // Read before the first SetHeight, which writes width and height together; with listRectX
    // still 0 the list would lose its width.
    if (listRect) listRectX = listRect->sizeDelta().x;
    SetHeight(0);
    itemDataList = std::move(dataList);
    if (itemDataList.empty()) {
        // Nothing to choose from (a display without a mode the game offers): no current entry.
        currentData = Dropdown_ItemData("");
        if (text) text->setText("");
        UIExtender::SetSprite(image, "");
    } else {
        SetCurrent(currentIndex);
    }
    // Covers an OnOpen that comes before OnInit; the pool must exist before views are returned or
    // taken.
    if (!pool) OnInit();
    // The old views go back first, so the loop below can reuse them and itemList holds only views
    // of the new data.
    for (Mono_Dropdown_Item* view : itemList) pool->BackToPool(view);
    itemList.clear();
    for (int i = 0; i < static_cast<int>(itemDataList.size()); ++i) {
        Mono_Dropdown_Item* view = pool->GetFromPool();
        if (!view) break;
        itemList.push_back(view);
        SetItem(*view, i);
        if (view->button) {
            // A pooled view may still carry the handler of its earlier use; without this a click
            // would also choose that old index.
            view->button->onClick.RemoveAllListeners();
            view->button->onClick.AddListener([this, i] { OnChoose(i); });
        }
    }
    ShowEntriesThatFit();
}

void Mono_Dropdown::SetCurrent(int index) {
    // Checked before anything is assigned, so a refused index leaves the current entry, text and
    // picture as they were.
    if (index < 0 || static_cast<size_t>(index) >= itemDataList.size())
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection. (Parameter 'index')");
    currentData = itemDataList[static_cast<size_t>(index)];
    if (text) text->setText(currentData.text);
    UIExtender::SetSprite(image, currentData.sprite);
}

void Mono_Dropdown::SetItem(Mono_Dropdown_Item& view, int index) {
    const Dropdown_ItemData& data = itemDataList.at(static_cast<size_t>(index));
    if (view.text) view.text->setText(data.text);
    UIExtender::SetSprite(view.image, data.sprite);
}

void Mono_Dropdown::OnClose() {
    ChangeDropdown(true);
}

bool Mono_Dropdown::IsOpen() const {
    return toggleON && toggleON->enabled();
}

float Mono_Dropdown::Height() const {
    return listRect ? listRect->sizeDelta().y : 0.0f;
}

void Mono_Dropdown::SetHeight(float h) {
    if (!listRect) return;
    listRect->SetSizeDelta({listRectX, h});
    // A list without height (or below it, for the one frame a fold overshoots) draws no frame; the
    // object stays active, so that its entries are made and filled while it is folded.
    if (auto* frame = listRect->gameObject()->GetComponent<engine::UiImage>()) frame->setEnabled(h > 0);
}

void Mono_Dropdown::ShowEntriesThatFit() {
    const float h = Height();
    // An entry shows once its lower edge fits below half the frame: the first needs 8 + 50 = 58,
    // the second 108, the third 158. At height 0 none is shown.
    for (size_t i = 0; i < itemList.size(); ++i)
        itemList[i]->gameObject()->SetActive(kFrame / 2 + static_cast<float>(i + 1) * kEntryHeight <= h);
}

// The step is computed once per call and stays constant. With three entries the open height is 3 *
// 50 + 16 = 166; at a frame time of 0.016 s t is 0.16, so opening from 0 adds 26.56 a frame.
// Folding from 166 uses the height left after such a step, 139.44, as its negative step and so
// takes fewer frames.
void Mono_Dropdown::ChangeDropdown(bool isCollapse) {
    const float dt =
        engine::Runtime::HasCurrent() ? engine::Runtime::Current().time().unscaledDeltaTime() : 0;
    const float t = std::clamp(dt * 10.0f, 0.0f, 1.0f);
    const float h = Height();
    if (toggleON) toggleON->setEnabled(!isCollapse);
    if (toggleOFF) toggleOFF->setEnabled(isCollapse);
    if (closeButton) closeButton->gameObject()->SetActive(!isCollapse);
    if (isCollapse) {
        targetHeight = 0;
        stepPosY = -(h + (0 - h) * t);
    } else {
        targetHeight = static_cast<int>(itemDataList.size()) * kEntryHeight + kFrame;
        stepPosY = h + (static_cast<float>(targetHeight) - h) * t;
    }
    needUpdate = true;
}

void Mono_Dropdown::Update() {
    if (!needUpdate) return;
    const float h = Height();
    const bool folding = !IsOpen();
    // Compared with <= and >= because the constant step rarely lands on the target. In the opening
    // example seven steps reach 185.92, and the next frame sets exactly 166.
    const bool done = folding ? h <= static_cast<float>(targetHeight) : h >= static_cast<float>(targetHeight);
    // A step of 0 (a frame of 0.1 s or more while folding, or of no time at all) would never arrive:
    // the list takes its end height at once.
    if (done || stepPosY == 0) {
        SetHeight(static_cast<float>(targetHeight));
        needUpdate = false;
    } else {
        SetHeight(h + stepPosY);
    }
    ShowEntriesThatFit();
}

void Mono_Dropdown::OnChoose(int index) {
    // Entries are compared by text, not by index: choosing a second entry with the same text as
    // the current one changes nothing and raises no event.
    if (currentData.text != itemDataList.at(static_cast<size_t>(index)).text) {
        // Comes before the event, so a listener that reads currentData already finds the new
        // entry.
        SetCurrent(index);
        OnDropdownChange.Invoke(index);
    }
    ChangeDropdown(true);
}

}  // namespace Marovane::Runtime
