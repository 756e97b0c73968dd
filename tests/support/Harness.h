#pragma once
// The in-process test harness: a headless engine runtime stepped frame by frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace testing_support {

struct StepResult {
    bool satisfied;
    int frames;
};

class HeadlessEngine {
public:
    explicit HeadlessEngine(double frameTime = 1.0 / 60.0);
    engine::Runtime& rt() { return *runtime_; }
    engine::HeadlessPlatform& platform() { return *platform_; }
    void Step(int frames = 1);
    // Steps until pred holds (tested before each frame) or the budget is used up.
    StepResult StepUntil(const std::function<bool()>& pred, int frameBudget);

private:
    engine::HeadlessPlatform* platform_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// The source tree's content folder.
std::string ContentDir();
// A fresh temporary folder, removed when the process ends.
std::string TempDir(const std::string& tag);

}  // namespace testing_support
