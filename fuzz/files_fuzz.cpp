// libFuzzer target: the file layer. Each input is put into a fresh save folder through the atomic
// writer as the settings file, both save slots and the stored preferences, and each is loaded the
// way the game does. Checked: the settings feature ends with the file's record or, for a damaged
// file, with the defaults written and the damaged bytes kept whole in "setting.ostrel.bad"; a slot
// loads as the codec decodes it or fails with SerializeError, and a loaded slot written back loads
// equal; damaged preferences are kept aside before the next write; no temporary file is left.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Data/Save/SaveCodec.h"
#include "Feature/Feature_Setting.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Prefs.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;
namespace fs = std::filesystem;

namespace {

#define CHECK(cond)       \
    do {                  \
        if (!(cond)) {    \
            std::abort(); \
        }                 \
    } while (0)

// The data folder: under $OSTREL_FUZZ_DIR (fuzz/run.sh gives a memory-backed one and removes it),
// else under the system's temporary folder.
const fs::path& Root() {
    static const fs::path root = [] {
        const char* base = std::getenv("OSTREL_FUZZ_DIR");
        std::string tmpl =
            (base && *base ? std::string(base) : fs::temp_directory_path().string()) + "/ostrel-fuzz-XXXXXX";
        CHECK(::mkdtemp(tmpl.data()) != nullptr);
        SavePathHelper::SetDataRoot(tmpl);
        SavePathHelper::Instance();  // makes the save folder
        return fs::path(tmpl);
    }();
    return root;
}

std::string Read(const fs::path& p) {
    std::string bytes;
    CHECK(engine::ReadFileBytes(p, bytes));
    return bytes;
}

void Put(const fs::path& p, std::string_view bytes) {
    CHECK(engine::WriteFileAtomic(p, bytes));
}

void CheckSettings(const fs::path& folder, const std::string& bytes) {
    Put(folder / Feature_Setting::FILE, bytes);
    std::optional<Setting> decoded;
    try {
        decoded = DecodeNrbf<Setting>(bytes);
    } catch (const SerializeError&) {
    }
    Feature_Setting f;
    f.OnAdd();
    CHECK(!f.DamagedFileInPlace());
    if (decoded) {
        CHECK(f.SetData() == *decoded);
        CHECK(!fs::exists(folder / Feature_Setting::BAD_FILE));
        CHECK(Read(folder / Feature_Setting::FILE) == bytes);
    } else {
        CHECK(f.SetData() == Setting{});
        CHECK(Read(folder / Feature_Setting::BAD_FILE) == bytes);
        CHECK(Read(folder / Feature_Setting::FILE) == EncodeNrbf(Setting{}));
    }
}

template <class Helper>
void CheckSlot(Helper& helper, const std::string& file, const std::string& bytes,
               std::optional<Save> (*decode)(std::string_view)) {
    Put(fs::path(SavePathHelper::Instance().SaveFolderPath()) / file, bytes);
    std::optional<Save> want;
    bool damaged = false;
    try {
        want = decode(bytes);
    } catch (const SerializeError&) {
        damaged = true;
    }
    try {
        auto got = helper.template Load<Save>(file);
        CHECK(!damaged && got == want);
        if (got) {
            helper.Save(file, *got);
            CHECK(helper.template Load<Save>(file) == got);
        }
    } catch (const SerializeError&) {
        CHECK(damaged);
    }
}

void CheckPrefs(const fs::path& folder, const std::string& bytes) {
    const fs::path file = folder / "preferences.json";
    Put(file, bytes);
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    const bool damaged = j.is_discarded() || !j.is_object();
    engine::Prefs p;
    p.Open(file);
    p.SetInt("CURRENT_PAGE", 2);
    CHECK(fs::exists(fs::path(file) += ".bad") == damaged);
    if (damaged) CHECK(Read(fs::path(file) += ".bad") == bytes);
    engine::Prefs next;
    next.Open(file);
    CHECK(next.GetInt("CURRENT_PAGE") == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path saves = Root() / SavePathHelper::SAVE_FOLDER;
    for (const auto& e : fs::directory_iterator(saves)) fs::remove_all(e.path());

    CheckSettings(saves, bytes);
    CheckSlot(
        BinaryHelper::Instance(), "save_1.ostrel", bytes,
        +[](std::string_view b) { return DecodeNrbf<Save>(b); });
    CheckSlot(
        JsonHelper::Instance(), "save_1.json", bytes,
        +[](std::string_view b) { return JsonHelper::FromText<Save>(b); });
    CheckPrefs(saves, bytes);
    for (const auto& e : fs::directory_iterator(saves))
        CHECK(!engine::IsTemporaryName(e.path().filename().string()));
    return 0;
}
