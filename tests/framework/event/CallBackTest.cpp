/*
 * Checks CallBack, a list of call targets that can be joined with +=, cut with -= and called as
 * one. Most targets append a letter to a shared string, so the order of calls can be compared as a
 * word. The cases fix what counts as the same target for removal, how copies behave, what happens
 * when a target changes the list during a call, and how a signature is written as text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "Valtrane/Framework/Event/CallBack.h"

namespace {

// Shared by all targets here, including free functions, which have no object to write into.
std::string calls;

// Appends its letter to `calls`, so a callback's target order reads as a word.
struct Letter {
    char letter;
    void Call() { calls += letter; }
    // A separate method, because noexcept is part of a method pointer's type and needs its own
    // check.
    void CallNoexcept() noexcept { calls += letter; }
};

void FreeA() {
    calls += 'A';
}
void FreeB() {
    calls += 'B';
}

class CallBackTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    // The callback calling the letters of the word in order.
    CallBack<> Word(const std::string& word) {
        // An empty word yields a callback without targets, which the removal table relies on.
        CallBack<> callBack;
        // The address of the map's entry is the same on each call, so equal letters in two words
        // are equal targets. A letter outside x, y, z makes at() throw.
        for (char letter : word) callBack += CallBack<>(&letters.at(letter), &Letter::Call);
        return callBack;
    }

    std::string CallsOf(const CallBack<>& callBack) {
        // Emptied first so the result holds this call alone; calling an empty callback gives "".
        calls.clear();
        callBack();
        return calls;
    }

    std::map<char, Letter> letters{{'x', {'x'}}, {'y', {'y'}}, {'z', {'z'}}};
};

TEST_F(CallBackTest, RemovalTakesTheLastOccurrenceOfTheWholeSequence) {
    // Removal looks for the removed targets as one unbroken run and cuts the last such run. In
    // "xyxy" the run "yx" sits in the middle, leaving "xy"; "xyz" has x and z but not side by
    // side, so "xz" removes nothing.
    const struct {
        const char* from;
        const char* removed;
        const char* left;
    } cases[] = {
        {"xyx", "x", "xy"}, {"xyxy", "yx", "xy"}, {"xyzxy", "xy", "xyz"}, {"xy", "yx", "xy"},
        {"xy", "xy", ""},   {"x", "", "x"},       {"", "x", ""},          {"xyz", "xz", "xyz"},
    };
    for (const auto& c : cases) {
        CallBack<> callBack = Word(c.from);
        callBack -= Word(c.removed);
        EXPECT_EQ(CallsOf(callBack), c.left) << c.from << " - " << c.removed;
        EXPECT_EQ(callBack.TargetCount(), std::string(c.left).size());
        EXPECT_EQ(callBack.Empty(), *c.left == '\0');
    }
}

TEST_F(CallBackTest, CopiesKeepTheirTargetsWhenTheOriginalChanges) {
    CallBack<> callBack = Word("xy");
    // Taken before both changes, so it must still call x and y afterwards.
    const CallBack<> copy = callBack;
    callBack += Word("z");
    callBack -= Word("x");
    EXPECT_EQ(CallsOf(copy), "xy");
    EXPECT_EQ(CallsOf(callBack), "yz");
}

TEST_F(CallBackTest, FreeFunctionsMatchByFunctionAndCallablesOnlyTheirOwnCopies) {
    CallBack<> callBack(&FreeA);
    callBack += CallBack<>(FreeB);
    const auto lambda = [] { calls += 'L'; };
    // A callable has no identity to compare, so it belongs to this wrapping: copies of `owned`
    // match each other, a second wrapping of the same lambda does not.
    const CallBack<> owned(lambda);
    callBack += owned;
    EXPECT_EQ(CallsOf(callBack), "ABL");

    callBack -= CallBack<>(lambda);
    EXPECT_EQ(CallsOf(callBack), "ABL") << "a callable wrapped again is another target";
    callBack -= owned;
    // A free function is matched by its address, so a freshly made callback removes it.
    callBack -= MakeCallBack(&FreeA);
    EXPECT_EQ(CallsOf(callBack), "B");
}

TEST_F(CallBackTest, MakeCallBackMatchesTheConstructorAndDecaysParameters) {
    struct Receiver {
        void ByReference(const std::string&, const int&) {}
        void Constant(bool) const {}
    } receiver;
    // References and const are dropped from the parameter types, so methods taking a value or a
    // const reference share one signature.
    static_assert(std::is_same_v<decltype(MakeCallBack(&receiver, &Receiver::ByReference)),
                                 CallBack<std::string, int>>);
    static_assert(
        std::is_same_v<decltype(MakeCallBack(&receiver, &Receiver::Constant)), CallBack<bool>>);

    Letter& x = letters.at('x');
    CallBack<> callBack(&x, &Letter::CallNoexcept);
    callBack -= MakeCallBack(&x, &Letter::CallNoexcept);
    EXPECT_TRUE(callBack.Empty()) << "a noexcept method made both ways is one target";
}

// Methods reached through several and virtual bases. Left::Hit and Right::Kick are the first
// virtual methods of their classes, so their member pointers have the same bytes.
struct Left {
    virtual ~Left() = default;
    virtual void Hit() { calls += 'l'; }
};
struct Right {
    virtual ~Right() = default;
    virtual void Kick() { calls += 'r'; }
};
struct Shared {
    virtual ~Shared() = default;
    void Touch() { calls += 's'; }
};
// Puts Right at an offset from the start of the object and reaches Shared through a virtual base,
// so a member pointer's meaning depends on the class it came from.
struct Joined : Left, Right, virtual Shared {
    void Hit() override { calls += 'j'; }
    void Own() { calls += 'o'; }
};

TEST_F(CallBackTest, MemberPointersThroughSeveralBasesStayApart) {
    Joined joined;
    // Hit is overridden in Joined and logs 'j', while Kick is inherited and logs 'r'.
    CallBack<> callBack(&joined, &Left::Hit);
    callBack += CallBack<>(&joined, &Right::Kick);
    callBack += CallBack<>(&joined, &Shared::Touch);
    callBack += CallBack<>(&joined, &Joined::Own);
    EXPECT_EQ(CallsOf(callBack), "jrso") << "a virtual method dispatches to the override";

    // Removal takes the last match, so if Kick were mistaken for Hit it would be the one to go,
    // leaving "jso" instead of "rso".
    callBack -= CallBack<>(&joined, &Left::Hit);
    EXPECT_EQ(CallsOf(callBack), "rso") << "the later Right::Kick must not match Left::Hit";
    callBack -= CallBack<>(&joined, &Shared::Touch);
    EXPECT_EQ(CallsOf(callBack), "ro");
}

// Removes itself from the callback that is calling it.
struct Quitter {
    CallBack<>* from;
    // Builds a new callback from the same object and method, which equals the registered one and
    // so removes it.
    void Call() {
        *from -= CallBack<>(this, &Quitter::Call);
        calls += 'q';
    }
};

TEST_F(CallBackTest, ACallRunsTheTargetsAsTheyStoodWhenItBegan) {
    CallBack<> callBack;
    Quitter quitter{&callBack};
    callBack += CallBack<>(&quitter, &Quitter::Call);
    callBack += Word("xy");
    // The call in progress still reaches x and y after the first target has gone; the second call
    // shows that the removal did take effect.
    EXPECT_EQ(CallsOf(callBack), "qxy");
    EXPECT_EQ(CallsOf(callBack), "xy");
}

TEST_F(CallBackTest, SignaturesHaveReadableNames) {
    // Namespaces and the pointer star are left out of the names, std::string becomes "string", and
    // unsigned is spelled in full.
    const struct {
        std::string_view name;
        const char* expected;
    } cases[] = {
        {CallBack<>::Signature().name, "CallBack"},
        {CallBack<int>::Signature().name, "CallBack<int>"},
        {CallBack<float>::Signature().name, "CallBack<float>"},
        {CallBack<bool>::Signature().name, "CallBack<bool>"},
        {CallBack<std::string>::Signature().name, "CallBack<string>"},
        {CallBack<engine::SceneObject*>::Signature().name, "CallBack<SceneObject>"},
        {CallBack<int, engine::Vec3>::Signature().name, "CallBack<int, Vec3>"},
        {CallBack<unsigned, double>::Signature().name, "CallBack<unsigned int, double>"},
    };
    // Compares text, since one side is a string_view.
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
