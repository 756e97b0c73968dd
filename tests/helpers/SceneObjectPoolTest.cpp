// Pins the pools of list entries: reuse of free entries in creation order without new copies, the
// hook and parent of an entry on the way out and back, an entry given back twice, a creator that is
// not called while a free entry exists, the template's local placement, and a template without
// the entry's component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Utility/Runtime/Pool/ObjectPool.h"
#include "Utility/Runtime/Pool/SceneObjectPool.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

namespace {

using Ostrel::Utility::IPoolSceneObject;
using Ostrel::Utility::ObjectPool;
using Ostrel::Utility::SceneObjectPool;

// Collects the hook calls of all entries in one list, so their order across different entries can
// be checked.
std::vector<std::string> hooks;

struct Entry : engine::Component, IPoolSceneObject {
    int serial = 0;
    void OnGetFromPool() override { hooks.push_back("get " + std::to_string(serial)); }
    void OnBackToPool() override { hooks.push_back("back " + std::to_string(serial)); }
    void OnRelease() override { hooks.push_back("release " + std::to_string(serial)); }
    // The copy constructor also copies the template's serial, so it is overwritten with the next
    // number. The template keeps 0 and the copies count from 1, which makes serials show creation
    // order and made show how many copies exist.
    std::shared_ptr<engine::Component> Clone() const override {
        auto c = std::make_shared<Entry>(*this);
        c->serial = ++made;
        return c;
    }
    static inline int made = 0;
};

class SceneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        hooks.clear();
        // The counter is static and outlives a test; without this reset the serials expected in
        // the hook texts would depend on which tests ran earlier.
        Entry::made = 0;
        auto& scene = eng.rt().scene();
        prefab = scene.CreateObject("Item");
        prefab->AddComponent<Entry>();
        // Differs from the offset of Content at 100, so a copy that kept its world position under
        // the new parent would not read (3, 4, 0) locally.
        prefab->localPosition = {3, 4, 0};
        // The template is inactive, so an entry found active after GetFromPool was switched on by
        // the pool.
        prefab->SetActive(false);
        active = scene.CreateObject("Content");
        active->localPosition = {100, 0, 0};
        inactive = scene.CreateObject("Pool");
    }
    testing_support::HeadlessEngine eng;
    // Plain pointers to objects created in the engine's scene; the fixture does not delete them.
    engine::GameObject* prefab = nullptr;
    engine::GameObject* active = nullptr;
    engine::GameObject* inactive = nullptr;
};

TEST_F(SceneObjectPoolTest, EntriesComeBackInCreationOrderWithoutNewCopies) {
    SceneObjectPool<Entry> pool(prefab, active, inactive);
    std::vector<Entry*> first;
    for (int i = 0; i < 3; ++i) first.push_back(pool.GetFromPool());
    EXPECT_EQ(Entry::made, 3);
    for (auto* e : first) {
        EXPECT_TRUE(e->IsUsed);
        EXPECT_EQ(e->gameObject()->parent(), active);
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_EQ(e->gameObject()->localPosition, (engine::Vector3{3, 4, 0}));
    }
    // Given back in another order, still handed out in creation order.
    pool.BackToPool(first[2]);
    // Together with the return of first[2] just before, the order back is 3, 1, 2. The next three
    // requests must still give 1, 2, 3, so the pool looks for the first free entry and does not
    // work as a stack or queue.
    pool.BackToPool(first[0]);
    pool.BackToPool(first[1]);
    EXPECT_FALSE(first[0]->gameObject()->activeSelf());
    EXPECT_EQ(first[0]->gameObject()->parent(), inactive);
    std::vector<Entry*> again;
    for (int i = 0; i < 3; ++i) again.push_back(pool.GetFromPool());
    EXPECT_EQ(again, first);
    EXPECT_EQ(Entry::made, 3);
    EXPECT_EQ(pool.Count(), 3u);
    // The screen's children show the entries in the order they were handed out.
    ASSERT_EQ(active->childCount(), 3u);
    // Holds because an entry moves to the end of the parent's children each time it is handed out;
    // a list on screen relies on this to show its rows in request order.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(active->GetChild(i), first[i]->gameObject());
    EXPECT_EQ(hooks, (std::vector<std::string>{"get 1", "get 2", "get 3", "back 3", "back 1", "back 2",
                                               "get 1", "get 2", "get 3"}));
}

TEST_F(SceneObjectPoolTest, AnEntryGivenBackTwiceIsHandedOutOnce) {
    SceneObjectPool<Entry> pool(prefab, active, inactive);
    Entry* a = pool.GetFromPool();
    pool.BackToPool(a);
    // The second return must change nothing. If it made the entry available twice, the two
    // requests below would both get a, and two users would share one object.
    pool.BackToPool(a);
    EXPECT_EQ(pool.GetFromPool(), a);
    Entry* b = pool.GetFromPool();
    EXPECT_NE(b, a);
    EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(SceneObjectPoolTest, CreatorRunsOnlyWhenNoEntryIsFree) {
    SceneObjectPool<Entry> pool(prefab, active, inactive);
    int created = 0;
    // Counts the calls and passes the work on to the pool's own createFunc, so the entry is made
    // in the usual way.
    auto creator = [&] {
        ++created;
        return pool.createFunc();
    };
    Entry* a = pool.GetFromPool(creator);
    pool.BackToPool(a);
    EXPECT_EQ(pool.GetFromPool(creator), a);
    EXPECT_EQ(created, 1);
}

TEST_F(SceneObjectPoolTest, PreloadAndRelease) {
    SceneObjectPool<Entry> pool(prefab, active, inactive);
    pool.Preload(2);
    EXPECT_EQ(pool.Count(), 2u);
    // Preloaded entries are marked as used, yet no "get" hook runs for them: the list at the end
    // of this test holds the two releases alone.
    EXPECT_TRUE(pool.At(0)->IsUsed);
    // The argument is the total wanted, not a number to add, so asking for 1 with 2 present
    // creates nothing.
    pool.Preload(1);  // already enough
    EXPECT_EQ(pool.Count(), 2u);
    // A Ref turns false once its object is destroyed. It is taken before Release because At(0) is
    // no longer available afterwards, and a plain pointer could not be tested after the
    // destruction.
    engine::Ref<engine::GameObject> first(pool.At(0)->gameObject());
    pool.Release();
    EXPECT_EQ(pool.Count(), 0u);
    eng.Step(1);  // destruction happens at the end of the frame
    EXPECT_FALSE(first);
    EXPECT_EQ(hooks, (std::vector<std::string>{"release 1", "release 2"}));
}

TEST_F(SceneObjectPoolTest, TemplateWithoutTheEntryComponentGivesNoEntry) {
    engine::LogCapture cap;
    auto* bare = eng.rt().scene().CreateObject("Bare");
    SceneObjectPool<Entry> pool(bare, active, inactive);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    EXPECT_EQ(pool.Count(), 0u);
    // The failed attempt must not leave a stray copy under the content object, where it would show
    // as an extra row.
    EXPECT_EQ(active->childCount(), 0u);
    EXPECT_TRUE(cap.Contains("Bare"));
}

TEST_F(SceneObjectPoolTest, EntriesDestroyedWithTheirScreenAreNotHandedOut) {
    SceneObjectPool<Entry> pool(prefab, active, inactive);
    Entry* a = pool.GetFromPool();
    pool.BackToPool(a);
    // The returned entry is a child of this object and is destroyed with it, outside the pool's
    // control. The next request has to notice that and make a new copy, which serial 2 confirms.
    eng.rt().scene().DestroyImmediate(inactive);
    inactive = eng.rt().scene().CreateObject("Pool2");
    Entry* b = pool.GetFromPool();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->serial, 2);
}

// Not a component and overrides no hook, which shows that ObjectPool works without a scene and
// that the hooks have default bodies.
struct Plain : IPoolSceneObject {
    int id;
    explicit Plain(int i) : id(i) {}
};

TEST(ObjectPool, ReusesTheFirstFreeEntry) {
    int next = 0;
    ObjectPool<Plain> pool([&] { return std::make_shared<Plain>(++next); });
    auto a = pool.GetFromPool();
    auto b = pool.GetFromPool();
    pool.BackToPool(b);
    pool.BackToPool(a);
    // b was returned first, but a was created first and so comes out first. The third request
    // finds nothing free and creates entry 3.
    EXPECT_EQ(pool.GetFromPool()->id, 1);
    EXPECT_EQ(pool.GetFromPool()->id, 2);
    EXPECT_EQ(pool.GetFromPool()->id, 3);
    // Tops the pool up from 3 entries to 5, again counting the total.
    pool.Preload(5);
    EXPECT_EQ(pool.Count(), 5u);
}

}  // namespace
