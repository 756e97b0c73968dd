#pragma once
// The windows fixture (content, headless engine with level 1's map, the UI root, the message bus)
// with the operation feature on Global and a record of the sounds asked for: the audio feature is
// not added, so every sound names itself in the log, and the screens' sound keys are set to names
// of their own. Helpers open the map screens and find their windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Setting.h"
#include "UI/Panel/UIPanelManager.h"
#include "UI/Window/UIWindowManager.h"
#include "engine/core/LogSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "windows/WindowsFixture.h"

namespace mapscreens_tests {

using namespace Marovane::Runtime;

class MapScreensTest : public windows_tests::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Global::OPERATE = &operate;
        Global::AUDIO = &audio;
        Configure([](SO_Config& c) {
            c.soundMessageWindow = "S_Window";
            c.soundHeal = "S_Heal";
            c.soundUse = "S_Use";
        });
    }
    void TearDown() override {
        if (ui.UI) {
            ui.UI->Window().CloseAll();
            ui.UI->Panel().CloseAll();
        }
        Global::OPERATE = nullptr;
        Global::AUDIO = nullptr;
        WindowsTest::TearDown();
    }

    Ostrel::UI::UIPanelManager& pages() { return ui.UI->Panel(); }
    template <class T>
    T* Open() {
        return pages().Open<T>();
    }
    template <class T>
    T* Window() {
        const auto* state = windows().uiPool().Find(typeid(T));
        return state && state->isOpen ? dynamic_cast<T*>(state->window.get()) : nullptr;
    }
    template <class T>
    bool Current() {
        return pages().CurrentIsType<T>();
    }
    // The sounds asked for since the last call, in order.
    std::vector<std::string> Sounds() {
        static const std::string head = "找不到 ID 为 ", tail = " 的音频资源";
        std::vector<std::string> out;
        for (const std::string& line : log.Texts()) {
            const size_t a = line.find(head);
            if (a == std::string::npos) continue;
            const size_t b = line.find(tail, a);
            out.push_back(line.substr(a + head.size(), b - a - head.size()));
        }
        log.Clear();
        return out;
    }
    static std::string TextOf(const engine::Text* t) { return t ? t->text : std::string("<none>"); }

    Feature_Operate operate;
    Feature_Audio audio;
    engine::LogCapture log;
};

}  // namespace mapscreens_tests
