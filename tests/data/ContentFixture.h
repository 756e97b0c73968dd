#pragma once
// Small content folders written by a test, for the loader and validator cases.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Harness.h"

namespace data_tests {

class ContentFolder {
public:
    explicit ContentFolder(const std::string& tag) : root_(testing_support::TempDir(tag)) {}
    const std::string& Root() const { return root_; }
    ContentFolder& File(const std::string& rel, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(root_) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return *this;
    }

private:
    std::string root_;
};

}  // namespace data_tests
