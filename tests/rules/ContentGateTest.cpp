// Pins the skill gates of our content and the validator's warnings about them: the base content
// gives no warning; each gate turned the wrong way gives exactly one warning naming the skill's file,
// the flag and why, and the content still validates without an issue.
#include <gtest/gtest.h>

#include "DataBase/ContentDatabase.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Skill.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

// Loads the content directory once for the suite, keeps the number of issues that load reported,
// and asks ContentValidator for its warnings, first on the content as loaded and then with one
// skill flag inverted at a time. The flags are changed in the shared SO_Skill assets themselves,
// so each change has to be undone before the next, or the warnings of two rows would appear
// together. Both tests rely on finding the database as it was loaded.
class ContentGates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Clearing first keeps content loaded earlier in the process out of this load and its
        // issue count.
        ContentDatabase::ClearAll();
        DirectoryContentSource source(testing_support::ContentDir());
        issues_ = ContentDatabase::Load(source, true).issues.size();
    }
    static void TearDownTestSuite() { ContentDatabase::ClearAll(); }
    static size_t issues_;
};
size_t ContentGates::issues_ = 0;

TEST_F(ContentGates, BaseContentHasNoWarning) {
    EXPECT_EQ(issues_, 0u);
    // Joined into one string so that a failure prints the texts of the warnings and not just their
    // number.
    std::string all;
    for (const auto& w : ContentValidator::Warnings()) all += w.Text() + "\n";
    EXPECT_EQ(all, "");
}

TEST_F(ContentGates, EachWrongGateWarnsOnce) {
    struct Case {
        EM_Skill skill;
        bool SO_Skill::*flag;
        const char* text;
    };
    // The word after the flag is its wrong state: counter and attacker are wrong when on,
    // critical, hit and miss when off. The loaded content therefore holds the opposite value in
    // each row.
    const Case cases[] = {
        {EM_Skill::二连击, &SO_Skill::counter,
         "data/skills/Skill_01.json: counter: on: a defender's call adds attacks to the opponent's battle"},
        {EM_Skill::二连击, &SO_Skill::critical,
         "data/skills/Skill_01.json: critical: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::二连击, &SO_Skill::hit,
         "data/skills/Skill_01.json: hit: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::二连击, &SO_Skill::miss,
         "data/skills/Skill_01.json: miss: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::连舞, &SO_Skill::counter,
         "data/skills/Skill_02.json: counter: on: a defender's call adds attacks to the opponent's battle"},
        {EM_Skill::连舞, &SO_Skill::critical,
         "data/skills/Skill_02.json: critical: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::连舞, &SO_Skill::hit,
         "data/skills/Skill_02.json: hit: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::连舞, &SO_Skill::miss,
         "data/skills/Skill_02.json: miss: off: the attack count reads the previous attack's hit state"},
        {EM_Skill::破甲, &SO_Skill::counter,
         "data/skills/Skill_04.json: counter: on: a defender's call lowers the holder's own defence"},
        {EM_Skill::眩晕攻击, &SO_Skill::counter,
         "data/skills/Skill_07.json: counter: on: a defender's call stuns the holder itself"},
        {EM_Skill::铁壁, &SO_Skill::attacker,
         "data/skills/Skill_05.json: attacker: on: an attacker's call cuts the holder's own damage"},
        {EM_Skill::格挡, &SO_Skill::attacker,
         "data/skills/Skill_06.json: attacker: on: an attacker's call blocks the holder's own damage"},
        {EM_Skill::加倍奉还, &SO_Skill::attacker,
         "data/skills/Skill_17.json: attacker: on: an attacker's call gives the rage to the opponent"},
    };
    for (const Case& c : cases) {
        SO_Skill& skill = *SO_Skill::DB().At(c.skill);
        skill.*c.flag = !(skill.*c.flag);
        const auto warnings = ContentValidator::Warnings();
        // Inverting twice gives back the loaded value whichever it was. This comes before the
        // assertions because a failed ASSERT_EQ leaves the test at once and would leave the flag
        // inverted.
        skill.*c.flag = !(skill.*c.flag);
        // Fatal, since the next line indexes the first warning.
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_EQ(warnings[0].Text(), c.text);
    }
    EXPECT_TRUE(ContentValidator::Warnings().empty());
}

}  // namespace
