#pragma once
// The player's settings for the whole run: read from "setting.ostrel" when the feature is added,
// written back by Apply, always in the binary format. The settings never stop the start-up: a missing
// file is written with the defaults at once; a damaged one is logged, kept as "setting.ostrel.bad",
// and replaced by the defaults.
#include "Data/Save/Setting.h"
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Setting : public Feature_Base {
public:
    static constexpr const char* FILE = "setting.ostrel";
    static constexpr const char* BAD_FILE = "setting.ostrel.bad";

    void OnAdd() override;

    // Screens and features read and change the fields directly.
    Setting& SetData() { return setData; }
    void SetData(const Setting& s) { setData = s; }

    // Called by the settings pages when they close: writes the whole record.
    void Apply();
    // Called by the duel screen: 0 stops game time, 1 is normal speed.
    void TimeScale(float scale);

private:
    Setting setData;
};

}  // namespace Marovane::Runtime
