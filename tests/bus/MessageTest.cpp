// Pins the message bus: listener order and duplicates, removal of the last listener, the three report
// texts (not registered, type mismatch, list changed during a send with its counts), the listeners a
// send calls when the list changes under it, and the signature test that follows the sender's static
// argument types through declared base classes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Message.h"
#include "engine/core/LogSink.h"

namespace bus_test {

// Send's reports show the names that ToString below returns, as in "该消息 回合 未注册!". Plain, near the
// end, has no such function and is shown by its value instead.
enum class EM_Test { 菜单, 信息, 回合 };
inline const char* ToString(EM_Test v) {
    switch (v) {
        case EM_Test::菜单:
            return "菜单";
        case EM_Test::信息:
            return "信息";
        case EM_Test::回合:
            return "回合";
    }
    return "";
}
// A scoped enum converts to neither bool nor int by itself, so swapping it with a bool is a real
// type mismatch. Right has the value 1, which OnFour writes into its record.
enum class Side { Left, Right };

// Kind is virtual, so a listener that receives a Role can still record the real type of the
// object, which shows that the object itself arrived.
struct Role {
    virtual ~Role() = default;
    virtual std::string Kind() const = 0;
    int id = 0;
};
struct Player : Role {
    std::string Kind() const override { return "Player"; }
};
struct Robot : Role {
    std::string Kind() const override { return "Robot"; }
};
// Boss derives from Robot and only through it from Role, which makes it the case that needs two
// base steps.
struct Boss : Robot {
    std::string Kind() const override { return "Boss"; }
};

}  // namespace bus_test

// Each line declares one step from a type to its direct base. Boss to Role is not declared, so a
// Boss reaches a Role listener only if the bus chains Boss to Robot to Role.
OSTREL_MESSAGE_BASE(bus_test::Player, bus_test::Role);
OSTREL_MESSAGE_BASE(bus_test::Robot, bus_test::Role);
OSTREL_MESSAGE_BASE(bus_test::Boss, bus_test::Robot);

namespace {

using namespace bus_test;
using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::Message;
using Ostrel::Utility::MessageAction;

// One log shared by all listeners, lambdas and helper types, so its order is the order of the
// calls. It outlives each test, hence the clearing in SetUp; tests with several phases clear it
// again between sends.
std::vector<std::string> calls;

struct Listener {
    std::string name;
    void OnMenu() { calls.push_back(name); }
    void OnFlag(bool b) { calls.push_back(name + (b ? ":true" : ":false")); }
    void OnFlagSide(bool, Side) { calls.push_back(name); }
    void OnRole(std::shared_ptr<Role> r) { calls.push_back(name + ":" + r->Kind()); }
    void OnPlayer(std::shared_ptr<Player> p) { calls.push_back(name + ":" + p->Kind()); }
    void OnRoleRef(const Role& r) { calls.push_back(name + ":ref:" + r.Kind()); }
    void OnRolePtr(Role* r) { calls.push_back(name + ":ptr:" + r->Kind()); }
    void OnText(const std::string& t) { calls.push_back(name + ":" + t); }
    void OnFour(int a, float b, std::string c, Side d) {
        // std::to_string writes a float with six decimals, so 2.5f becomes "2.500000". The cast is
        // needed because a scoped enum has no std::to_string overload.
        calls.push_back(name + ":" + std::to_string(a) + "," + std::to_string(b) + "," + c + "," +
                        std::to_string(static_cast<int>(d)));
    }
};

// Expected texts go through AddSign as well, so the tests compare whole log lines without
// repeating the sign.
std::string Signed(const std::string& text) {
    return DebugUtil::AddSign(text);
}

// "before" is the listener count when the send starts and "after" the count when it ends: 3 and 2
// give "3 => 2". The tab and the "\r\n" belong to the compared text.
std::string ChangedText(const std::string& id, size_t before, size_t after) {
    return Signed("消息 " + id + " 的监听列表被动态修改了!\t" + std::to_string(before) + " => " +
                  std::to_string(after) + "\r\n请检查消息 " + id + " 是否被含有注册或注销逻辑的事件监听了!");
}

// gtest builds a new fixture for each test, so every test starts with an empty bus. The capture is
// declared before the bus, so it is already recording when the bus is built and outlives it.
class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    std::vector<std::string> Texts() { return cap.Texts(); }
    engine::LogCapture cap;
    Message<EM_Test> bus;
};

TEST_F(MessageTest, ListenersRunInRegistrationOrderAndDuplicatesAreIgnored) {
    Listener a{"a"}, b{"b"}, c{"c"};
    // The order b, a, c differs from the order of the names, so a bus that sorted its listeners
    // would fail here.
    bus.Register(EM_Test::菜单, &b, &Listener::OnMenu);
    bus.Register(EM_Test::菜单, &a, &Listener::OnMenu);
    bus.Register(EM_Test::菜单, &b, &Listener::OnMenu);  // same object, same operation: ignored
    bus.Register(EM_Test::菜单, &c, &Listener::OnMenu);
    bus.Send(EM_Test::菜单);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MessageTest, LambdaListenersAreKnownByOwnerAndKey) {
    int owner = 0;
    // Lambdas cannot be compared with each other, so the owner's address and the key form the
    // identity. "again" shares both with "first", so its registration is dropped and the body of
    // "first" stays in place.
    auto first = MessageAction<bool>::Bind(&owner, "flag", [](bool) { calls.push_back("first"); });
    auto again = MessageAction<bool>::Bind(&owner, "flag", [](bool) { calls.push_back("again"); });
    auto other = MessageAction<bool>::Bind(&owner, "other", [](bool) { calls.push_back("other"); });
    bus.Register(EM_Test::信息, first);
    bus.Register(EM_Test::信息, again);
    bus.Register(EM_Test::信息, other);
    bus.Send(EM_Test::信息, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
    bus.UnRegister(EM_Test::信息, again);  // the same identity removes the first one
    calls.clear();
    bus.Send(EM_Test::信息, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST_F(MessageTest, RemovingTheLastListenerRemovesTheId) {
    Listener a{"a"};
    bus.Register(EM_Test::回合, &a, &Listener::OnMenu);
    // OnFlag takes a bool while the entry's listeners take nothing. Removing it must neither touch
    // the entry nor log, which the checks below confirm.
    bus.UnRegister(EM_Test::回合, &a, &Listener::OnFlag);  // never registered: nothing happens
    bus.UnRegister(EM_Test::信息, &a, &Listener::OnMenu);  // ID without entry: nothing happens
    EXPECT_TRUE(bus.Contains(EM_Test::回合));
    bus.UnRegister(EM_Test::回合, &a, &Listener::OnMenu);
    EXPECT_FALSE(bus.Contains(EM_Test::回合));
    EXPECT_EQ(bus.Events().size(), 0u);

    // SendSafe is silent for an ID without an entry, while Send logs it. The silent form has to
    // come first, because the capture keeps its texts until it is cleared.
    bus.SendSafe(EM_Test::回合);
    EXPECT_TRUE(Texts().empty());
    bus.Send(EM_Test::回合);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Signed("该消息 回合 未注册!")}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageTest, MismatchedSendIsRefusedWithItsText) {
    Listener a{"a"};
    bus.Register(EM_Test::信息, &a, &Listener::OnFlagSide);
    // The argument count, types and order must all fit: an int is refused for a bool although C++
    // would convert it. SendSafe forgives a missing ID but not a mismatch.
    struct Case {
        const char* what;
        std::function<void()> send;
    } cases[] = {
        {"too few", [&] { bus.Send(EM_Test::信息, true); }},
        {"none", [&] { bus.Send(EM_Test::信息); }},
        {"int for bool", [&] { bus.Send(EM_Test::信息, 1, Side::Left); }},
        {"swapped", [&] { bus.Send(EM_Test::信息, Side::Left, true); }},
        {"safe form too", [&] { bus.SendSafe(EM_Test::信息, true); }},
    };
    for (auto& c : cases) {
        // Without this the texts of earlier cases would add up, and the check for exactly one text
        // would fail from the second case on.
        cap.Clear();
        c.send();
        EXPECT_EQ(Texts(), (std::vector<std::string>{Signed("消息 信息 类型不匹配!")})) << c.what;
    }
    EXPECT_TRUE(calls.empty());
    // A correct send still arrives after five refusals, so a refusal leaves the entry usable.
    bus.Send(EM_Test::信息, true, Side::Right);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(MessageTest, RegisteringAnotherSignatureThrowsAndChangesNothing) {
    Listener a{"a"}, b{"b"};
    bus.Register(EM_Test::菜单, &a, &Listener::OnFlag);
    // The first listener fixes the signature of the ID. The throw must leave the list as it was:
    // the count stays 1 and "a" still receives its bool.
    EXPECT_THROW(bus.Register(EM_Test::菜单, &b, &Listener::OnMenu), std::invalid_argument);
    EXPECT_EQ(bus.Events().Find(EM_Test::菜单)->get()->Count(), 1u);
    bus.Send(EM_Test::菜单, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:true"}));
}

// The listener that changes the list during a send.
struct Mutator {
    Message<EM_Test>* bus;
    std::string name;
    Listener* toAdd = nullptr;
    Listener* toRemove = nullptr;
    bool removeSelf = false;
    // The name is recorded before any change. Removal runs before adding, so with both set a list
    // of three goes to two and back to three.
    void OnMenu() {
        calls.push_back(name);
        if (removeSelf) bus->UnRegister(EM_Test::菜单, this, &Mutator::OnMenu);
        if (toRemove) bus->UnRegister(EM_Test::菜单, toRemove, &Listener::OnMenu);
        if (toAdd) bus->Register(EM_Test::菜单, toAdd, &Listener::OnMenu);
    }
};

TEST_F(MessageTest, ListChangedDuringSendCallsThoseAtItsStartAndReportsTheCounts) {
    // firstSend holds the calls of the send during which the list changes, secondSend those of the
    // next one. A removed "b" is still called in the first, and an added "n" only in the second.
    // Only the counts are compared, so one removal plus one addition (3 and 3) logs nothing.
    struct Case {
        const char* what;
        bool removeSelf, removeOther, addNew;
        std::vector<std::string> firstSend, secondSend;
        std::vector<std::string> log;
    } cases[] = {
        {"removes itself", true, false, false, {"a", "m", "b"}, {"a", "b"}, {ChangedText("菜单", 3, 2)}},
        {"removes a later one", false, true, false, {"a", "m", "b"}, {"a", "m"}, {ChangedText("菜单", 3, 2)}},
        {"adds one", false, false, true, {"a", "m", "b"}, {"a", "m", "b", "n"}, {ChangedText("菜单", 3, 4)}},
        {"removes one, adds one", false, true, true, {"a", "m", "b"}, {"a", "m", "n"}, {}},
    };
    for (auto& c : cases) {
        // A new bus for each case, so that changes made by one case do not carry over to the next.
        Message<EM_Test> local;
        Listener a{"a"}, b{"b"}, n{"n"};
        Mutator m{&local, "m"};
        m.removeSelf = c.removeSelf;
        local.Register(EM_Test::菜单, &a, &Listener::OnMenu);
        local.Register(EM_Test::菜单, &m, &Mutator::OnMenu);
        local.Register(EM_Test::菜单, &b, &Listener::OnMenu);
        if (c.removeOther) m.toRemove = &b;
        if (c.addNew) m.toAdd = &n;
        calls.clear();
        cap.Clear();
        local.Send(EM_Test::菜单);
        EXPECT_EQ(calls, c.firstSend) << c.what;
        EXPECT_EQ(Texts(), c.log) << c.what;
        // Disarms the mutator, so the second send shows the list as the first one left it.
        m.toAdd = m.toRemove = nullptr;
        m.removeSelf = false;
        calls.clear();
        local.Send(EM_Test::菜单);
        EXPECT_EQ(calls, c.secondSend) << c.what;
    }
}

struct Clearer {
    Message<EM_Test>* bus;
    // Clear drops the very entry that is being sent. Registered ahead of "a", this listener shows
    // that the rest still run; the missing entry then counts as 0, giving "2 => 0".
    void OnMenu() {
        calls.push_back("clear");
        bus->Clear();
    }
};

TEST_F(MessageTest, ClearingTheBusDuringASendFinishesTheSendAndCountsZero) {
    Listener a{"a"};
    Clearer c{&bus};
    bus.Register(EM_Test::菜单, &c, &Clearer::OnMenu);
    bus.Register(EM_Test::菜单, &a, &Listener::OnMenu);
    bus.Send(EM_Test::菜单);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "a"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{ChangedText("菜单", 2, 0)}));
    EXPECT_FALSE(bus.Contains(EM_Test::菜单));
}

struct Thrower {
    void OnMenu() {
        calls.push_back("throw");
        throw std::runtime_error("坏了");
    }
};

TEST_F(MessageTest, ListenerErrorReachesTheSenderAndStopsTheSend) {
    Listener a{"a"};
    Thrower t;
    Mutator m{&bus, "m"};
    // The self-removal takes the count from 3 to 2, which would normally be reported. The
    // exception leaves Send before that comparison, so the log stays empty and "a" is not called.
    m.removeSelf = true;
    bus.Register(EM_Test::菜单, &m, &Mutator::OnMenu);
    bus.Register(EM_Test::菜单, &t, &Thrower::OnMenu);
    bus.Register(EM_Test::菜单, &a, &Listener::OnMenu);
    EXPECT_THROW(bus.Send(EM_Test::菜单), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"m", "throw"}));
    EXPECT_TRUE(Texts().empty());  // the counts are not compared
}

TEST_F(MessageTest, SignatureFollowsTheSendersStaticTypesThroughDeclaredBases) {
    Listener l{"l"};
    auto player = std::make_shared<Player>();
    auto boss = std::make_shared<Boss>();
    // Points to the same Player, but its static type is a pointer to Role, and that is what the
    // bus matches against.
    std::shared_ptr<Role> asRole = player;

    bus.Register(EM_Test::菜单, &l, &Listener::OnRole);
    bus.Send(EM_Test::菜单, player);
    bus.Send(EM_Test::菜单, boss);  // two declared steps: Boss -> Robot -> Role
    bus.Send(EM_Test::菜单, asRole);
    EXPECT_EQ(calls, (std::vector<std::string>{"l:Player", "l:Boss", "l:Player"}));
    EXPECT_TRUE(Texts().empty());

    calls.clear();
    bus.Register(EM_Test::信息, &l, &Listener::OnPlayer);
    bus.Send(EM_Test::信息, asRole);  // a Role, even one that is a Player, is no Player
    // Both sends are refused, hence two equal texts below. The accepted send that follows shows
    // that the type of the pointer decides, not the object.
    bus.Send(EM_Test::信息, std::static_pointer_cast<Role>(boss));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>(2, Signed("消息 信息 类型不匹配!"))));
    bus.Send(EM_Test::信息, player);
    EXPECT_EQ(calls, (std::vector<std::string>{"l:Player"}));
}

// Role is abstract, so no listener could hold a copy of one. "Boss" in both records shows that the
// original object arrived.
TEST_F(MessageTest, ReferencesAndPointersReachBaseListenersWithoutCopies) {
    Listener l{"l"};
    Boss boss;
    bus.Register(EM_Test::菜单, &l, &Listener::OnRoleRef);
    bus.Register(EM_Test::信息, &l, &Listener::OnRolePtr);
    bus.Send(EM_Test::菜单, boss);
    Boss* p = &boss;
    bus.Send(EM_Test::信息, p);
    EXPECT_EQ(calls, (std::vector<std::string>{"l:ref:Boss", "l:ptr:Boss"}));
}

TEST_F(MessageTest, TextAndFourArgumentsArriveIntact) {
    Listener l{"l"};
    bus.Register(EM_Test::菜单, &l, &Listener::OnText);
    // A string literal also reaches a listener that takes const std::string&, just like a
    // std::string.
    bus.Send(EM_Test::菜单, "文本");
    bus.Send(EM_Test::菜单, std::string("字符串"));
    bus.Register(EM_Test::回合, &l, &Listener::OnFour);
    bus.Send(EM_Test::回合, 7, 2.5f, std::string("四"), Side::Right);
    bus.Send(EM_Test::回合, 7, 2.5, std::string("四"), Side::Right);  // a double is not a float
    EXPECT_EQ(calls, (std::vector<std::string>{"l:文本", "l:字符串", "l:7,2.500000,四,1"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{Signed("消息 回合 类型不匹配!")}));
}

// A has the value 3 although it is the first member, so the expected text tells the value from the
// position.
enum class Plain { A = 3 };

TEST_F(MessageTest, IdWithoutMemberNamesIsShownByItsNumber) {
    Message<Plain> plain;
    plain.Send(Plain::A);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Signed("该消息 3 未注册!")}));
}

}  // namespace
