#pragma once
// The check of the screens' text-fit tests: every text fits its box, no wider and no higher (the box
// is the text's rectangle, given by the canvas to shown texts and taken here for hidden ones).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

inline void ExpectFits(engine::Text* box, const std::vector<std::string>& texts) {
    ASSERT_NE(box, nullptr);
    if (box->boxSize.x <= 0) {
        const engine::Rect r = engine::RectTransform::Of(box->gameObject())->rect();
        box->boxSize = {r.width, r.height};
    }
    ASSERT_GT(box->boxSize.x, 0) << box->gameObject()->name();
    const std::string before = box->text;
    for (const std::string& t : texts) {
        box->setText(t);
        const auto& lay = box->layout();
        EXPECT_LE(lay.width, box->boxSize.x + 0.5f) << box->gameObject()->name() << ": " << t;
        EXPECT_LE(lay.height, box->boxSize.y + 0.5f) << box->gameObject()->name() << ": " << t;
    }
    box->setText(before);
}

}  // namespace testing_support
