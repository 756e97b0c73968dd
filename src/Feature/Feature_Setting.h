#pragma once
// The player's settings for the whole run: read from "setting.ostrel" when the feature is added,
// written back by Apply, always in the binary format. The settings never stop the start-up: a missing
// file is written with the defaults at once. A damaged or unreadable one is logged and kept as
// "setting.ostrel.bad" (".bad.1", ".bad.2", ... when earlier copies are there) before the defaults
// are written; when it cannot be moved it stays where it is, the defaults live in memory only and
// nothing is written over it, neither then nor by a later Apply.
#include <string>

#include "Data/Save/Setting.h"
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Setting : public Feature_Base {
public:
    static constexpr const char* FILE = "setting.ostrel";
    static constexpr const char* BAD_SUFFIX = ".bad";
    static constexpr const char* BAD_FILE = "setting.ostrel.bad";

    void OnAdd() override;

    // Screens and features read and change the fields directly.
    Setting& SetData() { return setData; }
    void SetData(const Setting& s) { setData = s; }

    // Called by the settings pages when they close: writes the whole record. False when nothing was
    // written (the write failed, or a damaged file that could not be moved aside is in the way).
    bool Apply();
    // Called by the duel screen: 0 stops game time, 1 is normal speed.
    void TimeScale(float scale);

    // Whether a damaged settings file is still in the way (it could not be moved aside).
    bool DamagedFileInPlace() const { return damagedInPlace; }

private:
    // Moves the damaged file aside; false (logged) when it has to stay.
    bool KeepDamaged(const std::string& reason);

    Setting setData;
    bool damagedInPlace = false;
};

}  // namespace Marovane::Runtime
