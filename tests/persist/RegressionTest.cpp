// Replays every input kept in tests/persist/regress/ (inputs the fuzzers once found, and the fuzzers'
// seed files) through the binary and JSON record readers: each must decode or fail with a
// SerializeError.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

TEST(Regression, KeptInputsDecodeOrFailCleanly) {
    int files = 0;
    for (const char* dir : {"/tests/persist/regress", "/fuzz/seeds/nrbf", "/fuzz/seeds/json"}) {
        std::filesystem::path d = std::string(OSTREL_SOURCE_DIR) + dir;
        if (!std::filesystem::is_directory(d)) continue;
        for (const auto& e : std::filesystem::directory_iterator(d)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            ++files;
            try {
                DecodeNrbf<Save>(bytes);
            } catch (const SerializeError&) {
            }
            try {
                DecodeNrbf<Setting>(bytes);
            } catch (const SerializeError&) {
            }
            try {
                JsonHelper::FromText<Save>(bytes);
            } catch (const SerializeError&) {
            }
        }
    }
    EXPECT_GT(files, 0);
}
