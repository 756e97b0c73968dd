// Pins the scene behaviour the game builds on: template instantiation running the enable hooks
// inside the call, find by root name and relative path, destruction at the end of the frame,
// hook order (Awake, OnEnable, Start before the first Update), the inherited canvas group, the
// asset store's addresses and label order; the components an object answers for by type stay right
// (remembered answers included) as components are added, removed and destroyed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>

#include "engine/scene/CanvasGroup.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
std::vector<std::string>* gTrace = nullptr;

struct Probe : Component {
    std::string tag;
    void Deserialize(const nlohmann::json& j) override { tag = j.value("tag", std::string()); }
    void Awake() override { gTrace->push_back(tag + ":Awake"); }
    void OnEnable() override { gTrace->push_back(tag + ":OnEnable"); }
    void Start() override { gTrace->push_back(tag + ":Start"); }
    void Update() override { gTrace->push_back(tag + ":Update"); }
    void OnDisable() override { gTrace->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { gTrace->push_back(tag + ":OnDestroy"); }
};
}  // namespace

TEST(Scene, InstantiateRunsEnableHooksInsideTheCall) {
    HeadlessEngine e;
    std::vector<std::string> trace;
    gTrace = &trace;
    auto& scene = e.rt().scene();
    scene.RegisterComponent<Probe>("Probe");
    auto tmpl = nlohmann::json::parse(R"({"name":"Game","components":[{"type":"Probe","tag":"root"}],
        "children":[{"name":"UI System","children":[{"name":"UI Camera","components":[{"type":"Probe","tag":"cam"}]}]},
                    {"name":"Hidden","active":false,"components":[{"type":"Probe","tag":"hidden"}]}]})");
    GameObject* g = scene.Instantiate(tmpl);
    EXPECT_EQ(trace, (std::vector<std::string>{"root:Awake", "root:OnEnable", "cam:Awake", "cam:OnEnable"}));
    EXPECT_EQ(scene.Find("Game"), g);
    EXPECT_EQ(g->Find("UI System/UI Camera")->name(), "UI Camera");
    EXPECT_EQ(scene.Find("Game/UI System/UI Camera"), g->Find("UI System/UI Camera"));
    EXPECT_EQ(g->Find("UI System/Nope"), nullptr);
    trace.clear();
    e.Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"root:Start", "cam:Start", "root:Update", "cam:Update"}));

    trace.clear();
    Ref<GameObject> ref(g);
    scene.Destroy(g);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    e.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("Game"), nullptr);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "root:OnDestroy"), trace.end());
    gTrace = nullptr;
}

TEST(Scene, UnknownComponentTypeNamesTheObject) {
    HeadlessEngine e;
    auto tmpl =
        nlohmann::json::parse(R"({"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]})");
    try {
        e.rt().scene().Instantiate(tmpl);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "template object \"A/B\": unknown component type \"Nope\"");
    }
    EXPECT_TRUE(e.rt().scene().roots().empty());
}

TEST(Scene, CanvasGroupIsInheritedDownTheTree) {
    HeadlessEngine e;
    auto& s = e.rt().scene();
    auto* a = s.CreateObject("a");
    auto* b = s.CreateObject("b", a);
    auto* c = s.CreateObject("c", b);
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gb = b->AddComponent<CanvasGroup>();
    ga->alpha = 0.5f;
    gb->alpha = 0.5f;
    ga->interactable = false;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(c));
    gb->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(c));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(c));
}

struct Marker : Component {};
struct OtherMarker : Marker {};

// A hook run by a destruction that destroys the object's parent at once frees the parent before the
// first destruction is over: the object, still held by it, must not be left pointing at the parent.
TEST(Scene, AHookThatDestroysTheParentOfAnObjectBeingDestroyed) {
    struct Destroyer : Component {
        std::function<void()> onDisable;
        void OnDisable() override {
            if (auto f = std::exchange(onDisable, nullptr)) f();
        }
    };
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    GameObject* sibling = scene.CreateObject("sibling", parent);
    auto* probe = sibling->AddComponent<Destroyer>();
    child->AddComponent<Destroyer>()->onDisable = [&] { scene.DestroyImmediate(parent); };
    Ref<GameObject> p(parent), c(child), s(sibling);
    Ref<Component> left(probe);
    scene.Update();
    scene.DestroyImmediate(child);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(s);
    EXPECT_FALSE(left);
    EXPECT_TRUE(scene.roots().empty());
    scene.Update();
}

TEST(Scene, ComponentLookupsFollowAddedRemovedAndDestroyedComponents) {
    HeadlessEngine eng;
    GameObject* g = eng.rt().scene().CreateObject("G");
    auto all = [g] {
        std::vector<Marker*> out;
        g->GetComponents(out);
        return out;
    };
    EXPECT_EQ(g->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(all().empty());
    auto* a = g->AddComponent<Marker>();
    auto* b = g->AddComponent<OtherMarker>();
    EXPECT_EQ(g->GetComponent<Marker>(), a);
    EXPECT_EQ(g->GetComponent<OtherMarker>(), b);
    EXPECT_EQ(all(), (std::vector<Marker*>{a, b}));
    g->RemoveComponent(a);
    EXPECT_EQ(g->GetComponent<Marker>(), b);
    EXPECT_EQ(all(), (std::vector<Marker*>{b}));
    auto keep = g->shared_from_this();
    eng.rt().scene().DestroyImmediate(g);  // its components are destroyed, the object kept here
    EXPECT_EQ(g->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(all().empty());
}

// A file of a content folder, its folders made.
static void WriteUnder(const std::filesystem::path& dir, const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
}

TEST(AssetStore, AddressesLabelsAndOrder) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::TempDir("assets");
    auto write = [&](const std::string& rel, const std::string& text) { WriteUnder(dir, rel, text); };
    write("data/_labels.json", R"(["SO_Item"])");
    write("data/b/Sword.json", R"({"id":2})");
    write("data/a/Axe.json", "\xEF\xBB\xBF{\"id\":1}");
    write("other/Extra.json", R"({"$labels":["SO_Item"],"id":3})");
    write("templates/Panel_Main.prefab.json", R"({"name":"Panel_Main"})");
    HeadlessEngine e;
    auto& store = e.rt().assets();
    store.Open(dir);
    EXPECT_EQ(store.AddressesWithLabel("SO_Item"), (std::vector<std::string>{"Axe", "Sword", "Extra"}));
    EXPECT_TRUE(store.AddressesWithLabel("SO_None").empty());
    EXPECT_EQ(store.Entry("Panel_Main")->kind, AssetKind::Template);
    EXPECT_EQ((*store.LoadJson("Axe"))["id"], 1);
    EXPECT_THROW(store.LoadJson("Missing"), AssetError);

    write("more/Axe.json", "{}");
    try {
        store.Open(dir);
        FAIL();
    } catch (const AssetError& ex) {
        EXPECT_NE(std::string(ex.what()).find("duplicate asset address \"Axe\""), std::string::npos);
    }
}

// The listing takes a link to a file as the file and does not follow a link to a folder (a loop
// here), as a recursive directory iterator lists.
TEST(AssetStore, LinksToFilesCountLinksToFoldersAreNotFollowed) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::TempDir("assets");
    WriteUnder(dir, "data/_labels.json", R"(["SO_Item"])");
    WriteUnder(dir, "data/a/Axe.json", R"({"id":1})");
    fs::create_symlink("a/Axe.json", dir / "data/Link.json");
    fs::create_directory_symlink("..", dir / "data/a/up");
    fs::create_symlink("missing.json", dir / "data/Broken.json");
    HeadlessEngine e;
    auto& store = e.rt().assets();
    store.Open(dir);
    EXPECT_EQ(store.AddressesWithLabel("SO_Item"), (std::vector<std::string>{"Link", "Axe"}));
    EXPECT_EQ(store.size(), 2u);
    EXPECT_FALSE(store.Has("Broken"));
    EXPECT_EQ(store.Entry("Link")->relativePath, "data/Link.json");
}

// The assets' own labels are read at the first question about labels: an asset loaded before that
// keeps its place and labels; a damaged asset that mentions "$labels" fails every such question,
// naming its file, and none of the opening or the plain loads.
TEST(AssetStore, OwnLabelsReadAtTheFirstQuestion) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::TempDir("assets");
    auto write = [&](const std::string& rel, const std::string& text) { WriteUnder(dir, rel, text); };
    write("data/_labels.json", R"(["SO_Item"])");
    write("data/a/Axe.json", R"({"$labels":["Weapon","SO_Item"],"id":1})");
    write("data/b/Bow.json", R"({"id":2, "note":"no $labels here"})");
    // A file larger than one read: the mention lies beyond the first 64 KiB.
    write("data/c/Club.json", R"({"pad":")" + std::string(70000, 'x') + R"(","$labels":["Weapon"]})");
    HeadlessEngine e;
    auto& store = e.rt().assets();
    store.Open(dir);
    EXPECT_EQ((*store.LoadJson("Axe"))["id"], 1);
    EXPECT_EQ(store.AddressesWithLabel("Weapon"), (std::vector<std::string>{"Axe", "Club"}));
    EXPECT_EQ(store.AddressesWithLabel("SO_Item"), (std::vector<std::string>{"Axe", "Bow", "Club"}));
    EXPECT_EQ(store.Entry("Axe")->labels, (std::vector<std::string>{"SO_Item", "Weapon", "SO_Item"}));

    write("data/d/Dagger.json", R"({"$labels":["Weapon"], "id": )");
    store.Open(dir);
    EXPECT_EQ((*store.LoadJson("Bow"))["id"], 2);
    for (int ask = 0; ask < 2; ++ask) {
        try {
            store.AddressesWithLabel("SO_Item");
            FAIL() << "ask " << ask;
        } catch (const AssetError& ex) {
            EXPECT_NE(std::string(ex.what()).find("Dagger.json"), std::string::npos) << ex.what();
        }
    }
}

// The label loads read each of their files once (the look for own labels keeps the bytes of the files
// in labelled folders for their loads; an asset outside them is read again when loaded), and a
// damaged one fails its own load with the message of a plain load, each time it is asked, while the
// other assets and the label questions go on.
TEST(AssetStore, LabelLoadsReadEachFileOnceAndADamagedOneFailsItsOwnLoad) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::TempDir("assets");
    auto write = [&](const std::string& rel, const std::string& text) { WriteUnder(dir, rel, text); };
    write("data/_labels.json", R"(["SO_Item"])");
    write("data/Axe.json", R"({"id":1})");
    write("data/Bow.json", R"({"id": )");
    write("data/Club.json", "\xEF\xBB\xBF{\"id\":3}");
    write("anim/Swing.json", R"({"frames":[]})");
    // The message of a plain load of the damaged file, from a store that never asked about labels.
    std::string plain;
    {
        HeadlessEngine e;
        e.rt().assets().Open(dir);
        try {
            e.rt().assets().LoadJson("Bow");
        } catch (const AssetError& ex) {
            plain = ex.what();
        }
    }
    ASSERT_NE(plain.find("Bow.json"), std::string::npos) << plain;
    HeadlessEngine e;
    auto& store = e.rt().assets();
    store.Open(dir);
    EXPECT_EQ(store.AddressesWithLabel("SO_Item"), (std::vector<std::string>{"Axe", "Bow", "Club"}));
    EXPECT_EQ((*store.LoadJson("Axe"))["id"], 1);
    EXPECT_EQ((*store.LoadJson("Club"))["id"], 3);
    for (int ask = 0; ask < 2; ++ask) {
        try {
            store.LoadJson("Bow");
            ADD_FAILURE() << "ask " << ask;
        } catch (const AssetError& ex) {
            EXPECT_EQ(ex.what(), plain) << "ask " << ask;
        }
    }
    EXPECT_EQ(store.AddressesWithLabel("SO_Item").size(), 3u);
    EXPECT_EQ((*store.LoadJson("Swing"))["frames"].size(), 0u);
    std::map<std::string, int> reads;
    for (const auto& f : store.ReadFiles()) ++reads[fs::path(f).filename().string()];
    // Bow's second failed load reads it again, Swing's load again after the look for labels.
    EXPECT_EQ(reads, (std::map<std::string, int>{
                         {"_labels.json", 1}, {"Axe.json", 1}, {"Bow.json", 2}, {"Club.json", 1}, {"Swing.json", 2}}));
}
