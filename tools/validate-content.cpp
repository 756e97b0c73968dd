// validate-content [CONTENT_DIR]: loads the whole content folder (default: content/ of the source
// tree) as the game does at start-up, then prints every problem found, one line each, naming the file
// and the field, then every warning (content that loads but would make a rule misfire in play).
// Exit code 0 when the content is sound, 1 otherwise; warnings do not change it.
#include <cstdio>
#include <string>

#include "DataBase/ContentDatabase.h"
#include "DataBase/ContentError.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"

#ifndef OSTREL_SOURCE_DIR
#define OSTREL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
    using namespace Marovane::Runtime;
    std::string root = argc > 1 ? argv[1] : std::string(OSTREL_SOURCE_DIR) + "/content";
    try {
        DirectoryContentSource source(root);
        auto result = ContentDatabase::Load(source, true);
        for (const auto& issue : result.issues) std::printf("%s\n", issue.Text().c_str());
        for (const auto& warning : ContentValidator::Warnings())
            std::printf("warning: %s\n", warning.Text().c_str());
        if (!result.issues.empty()) {
            std::printf("validate-content: %zu problem(s) in %s\n", result.issues.size(), root.c_str());
            return 1;
        }
        std::printf("validate-content: %s is sound (%zu files; %zu roles, %zu jobs, %zu items, %zu skills, %zu maps%s)\n",
                    root.c_str(), source.FileCount(), SO_Role::DB().size(), SO_Job::DB().size(), SO_Item::DB().size(),
                    SO_Skill::DB().size(), SO_Map::DB().size(), source.HasArt() ? "" : "; no art yet, sprites not checked");
        return 0;
    } catch (const ContentError& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
