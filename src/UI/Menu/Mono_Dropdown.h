#pragma once
// The drop-down list of the settings page: the current entry (text and optional picture) on a
// button; a click opens a list of every entry whose height grows and shrinks over a few frames
// (entries 50 high in a 16-unit frame); choosing an entry with another text makes it current and
// raises OnDropdownChange with its index, and every choice folds the list. The fold ends at any
// frame time: a step that cannot move the list any more sets it to its end height.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class RectTransform;
class Renderer;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

struct Dropdown_ItemData {
    std::string text;
    std::string sprite;  // a sprite address; empty: no picture

    explicit Dropdown_ItemData(std::string t) : text(std::move(t)) {}
    Dropdown_ItemData(std::string t, std::string s) : text(std::move(t)), sprite(std::move(s)) {}
};

// One entry of the open list.
class Mono_Dropdown_Item : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    engine::UiImage* image = nullptr;
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<Mono_Dropdown_Item>();
    }
};

class Mono_Dropdown : public Ostrel::UI::UIBaseView {
public:
    static constexpr int kEntryHeight = 50;
    static constexpr int kFrame = 16;

    engine::UiImage* image = nullptr;
    engine::Text* text = nullptr;
    engine::Button* dropButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Renderer* toggleON = nullptr;
    engine::Renderer* toggleOFF = nullptr;
    engine::RectTransform* listRect = nullptr;
    engine::GameObject* poolParent = nullptr;
    engine::GameObject* listParent = nullptr;
    engine::GameObject* itemTemplate = nullptr;

    bool needUpdate = false;
    float stepPosY = 0;
    float listRectX = 0;
    int targetHeight = 0;
    std::unique_ptr<Ostrel::Utility::SceneObjectPool<Mono_Dropdown_Item>> pool;
    std::vector<Mono_Dropdown_Item*> itemList;
    std::vector<Dropdown_ItemData> itemDataList;
    Dropdown_ItemData currentData{""};

    // Subscribing and unsubscribing may come from any thread; raising happens on the main thread.
    int AddChangeListener(std::function<void(int)> listener);
    void RemoveChangeListener(int id);

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Mono_Dropdown>(); }
    void Update() override;

    void OnInit();
    // Folded at once (height 0), the data kept, the entry current (none for an empty list), the list
    // rebuilt.
    void OnOpen(std::vector<Dropdown_ItemData> dataList, int currentIndex);
    // Throws std::out_of_range for an index outside the list.
    void SetCurrent(int index);
    void SetItem(Mono_Dropdown_Item& view, int index);
    void OnClose();
    // Starts the height animation toward folded (true) or open, stepping by this frame's time.
    void ChangeDropdown(bool isCollapse);
    void OnChoose(int index);

    bool IsOpen() const;
    float Height() const;

private:
    void SetHeight(float h);
    void ShowEntriesThatFit();

    std::mutex listenersLock_;
    engine::UiEvent<int> OnDropdownChange;
};

}  // namespace Marovane::Runtime
