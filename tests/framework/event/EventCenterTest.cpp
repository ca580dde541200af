/*
 * Checks EventCenter, a static registry that maps each event type to one CallBack and sends
 * arguments to it. The cases add, remove and send, then read a log shared by the listeners or the
 * text of the error raised. The rule under test is that the first callback added fixes an event's
 * signature: other signatures are refused with an error until the entry is gone. An event without
 * an entry accepts any send and ignores it. As the registry outlives a case, the fixture clears it
 * on both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Valtrane/Framework/Event/EventCenter.h"

using UIEvent::EventType;

namespace {

using CallLog = std::vector<std::string>;

// A listener writing "<name>:<what it got>" into a log shared by all listeners of a case.
class Listener {
public:
    // Keeps a reference to the log, so the log must outlive the listener.
    Listener(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

    void OnInt(int value) { Write(std::to_string(value)); }
    // Has the same signature as OnInt, so a case can tell matching by method from matching by
    // signature.
    void OnOtherInt(int value) { Write("other " + std::to_string(value)); }
    // std::to_string writes six decimals, so 0.5 is logged as "0.500000".
    void OnFloat(float value) { Write(std::to_string(value)); }
    void OnNothing() { Write("-"); }
    // A null object is logged as "none", so sending a null pointer can be checked without touching
    // it.
    void OnObjectAt(engine::SceneObject* object, const engine::Vec3& position) {
        Write(std::string(object ? "object" : "none") + " at " + std::to_string(position.x) + "," +
              std::to_string(position.y));
    }

private:
    void Write(const std::string& what) { log_.push_back(name_ + ":" + what); }

    std::string name_;
    CallLog& log_;
};

// The message of the EventCenterError the action raises; fails the case when none is raised.
std::string ErrorOf(const std::function<void()>& action) {
    // Catches this error type only; any other exception passes through and fails the case by
    // itself.
    try {
        action();
    } catch (const EventCenterError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no EventCenterError raised";
    // The failure above does not end the case, so something must be returned; the empty text then
    // also differs from the expected message.
    return {};
}

class EventCenterTest : public testing::Test {
protected:
    // The registry is static. Callbacks left over from another case would point to listeners that
    // no longer exist and would fix signatures for this one.
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override { EventCenter::Clear(); }

    // Declared before the listeners so that it is built before them and destroyed after them, as
    // they refer to it.
    CallLog log;
    Listener first{"first", log};
    Listener second{"second", log};
};

TEST_F(EventCenterTest, ListenersReceiveEveryArityInTheOrderAdded) {
    // One listener is added through MakeCallBack and the next with the signature spelled out; both
    // forms fit the same event.
    EventCenter::AddEvent(EventType::GameOver, MakeCallBack(&first, &Listener::OnNothing));
    EventCenter::AddEvent(EventType::GameOver, CallBack<>(&second, &Listener::OnNothing));
    // Second goes in before first here, so the log shows that order follows the adding.
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&second, &Listener::OnInt));
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&first, &Listener::OnInt));
    EventCenter::AddEvent(EventType::BirthNewItemObjectPosition,
                          MakeCallBack(&first, &Listener::OnObjectAt));

    EventCenter::SendEvent(EventType::GameOver);
    EventCenter::SendEvent(EventType::GoalScore, 64);
    // A typed null pointer: a bare nullptr has a type of its own and would not match the
    // SceneObject* parameter.
    engine::SceneObject* none = nullptr;
    EventCenter::SendEvent(EventType::BirthNewItemObjectPosition, none, engine::Vec3(1, 2, 0));

    EXPECT_EQ(log, (CallLog{"first:-", "second:-", "second:64", "first:64",
                            "first:none at 1.000000,2.000000"}));
}

TEST_F(EventCenterTest, AnotherSignatureCannotRegisterAndTheFirstListenerStays) {
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&first, &Listener::OnInt));

    // The message names the refused signature first and the one already registered after it.
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::AddEvent(EventType::GoalScore,
                                        CallBack<float>(&second, &Listener::OnFloat));
              }),
              "尝试为事件GoalScore添加不同类型的委托，要添加的类型CallBack<float>和类型CallBack<"
              "int>不一致，添加失败");

    EventCenter::SendEvent(EventType::GoalScore, 7);
    EXPECT_EQ(log, (CallLog{"first:7"}));
    // The event still accepts int only. Had the float listener been stored, this send would have
    // found a match.
    EXPECT_EQ(ErrorOf([] { EventCenter::SendEvent(EventType::GoalScore, 1.5f); }),
              "广播失败，尝试为事件GoalScore进行广播")
        << "the refused float listener must not have been registered";
}

TEST_F(EventCenterTest, SendingAnEventWithoutListenersDoesNothing) {
    // Without an entry there is no signature to compare with, so a float and an empty argument
    // list are equally fine.
    EXPECT_NO_THROW(EventCenter::SendEvent(EventType::MoneyValue, 2.5f));
    EXPECT_NO_THROW(EventCenter::SendEvent(EventType::MoneyValue));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventCenterTest, SendsWhoseArgumentsDoNotMatchExactlyAreRefused) {
    EventCenter::AddEvent(EventType::CurrentGoalChip, CallBack<int>(&first, &Listener::OnInt));
    // C++ would convert several of these to int by itself, such as bool, unsigned and long. The
    // event centre compares types exactly, so each is refused.
    const struct {
        const char* what;
        std::function<void()> send;
    } cases[] = {
        {"float", [] { EventCenter::SendEvent(EventType::CurrentGoalChip, 1.5f); }},
        {"nothing", [] { EventCenter::SendEvent(EventType::CurrentGoalChip); }},
        {"bool", [] { EventCenter::SendEvent(EventType::CurrentGoalChip, true); }},
        {"unsigned", [] { EventCenter::SendEvent(EventType::CurrentGoalChip, 2u); }},
        {"long", [] { EventCenter::SendEvent(EventType::CurrentGoalChip, 2L); }},
        {"two ints", [] { EventCenter::SendEvent(EventType::CurrentGoalChip, 2, 4); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.send), "广播失败，尝试为事件CurrentGoalChip进行广播") << c.what;
    }
    // None of the refused sends may have reached the listener, not even with a converted value.
    EXPECT_TRUE(log.empty());

    // Const on the variable does not count as part of the argument type.
    const int chip = 8;
    EventCenter::SendEvent(EventType::CurrentGoalChip, chip);
    EXPECT_EQ(log, (CallLog{"first:8"})) << "a const int variable sends as int";
}

TEST_F(EventCenterTest, RemovingTheOnlyListenerForgetsTheEvent) {
    EventCenter::AddEvent(EventType::NatureScore, CallBack<int>(&first, &Listener::OnInt));
    EventCenter::RemoveEvent(EventType::NatureScore, CallBack<int>(&first, &Listener::OnInt));

    EXPECT_NO_THROW(EventCenter::SendEvent(EventType::NatureScore, 3)) << "no entry is left";
    // With the int entry gone the event has no signature, so a float listener may take it over.
    EventCenter::AddEvent(EventType::NatureScore, CallBack<float>(&second, &Listener::OnFloat));
    EventCenter::SendEvent(EventType::NatureScore, 0.5f);
    EXPECT_EQ(log, (CallLog{"second:0.500000"}));
}

TEST_F(EventCenterTest, RemovalMatchesReceiverAndMethodOfAFreshCallBack) {
    EventCenter::AddEvent(EventType::GoldValue, CallBack<int>(&first, &Listener::OnInt));

    // This and the next removal have the right signature, so they are not refused; they merely
    // find no target. One differs in receiver, the other in method.
    EventCenter::RemoveEvent(EventType::GoldValue, CallBack<int>(&second, &Listener::OnInt));
    EventCenter::RemoveEvent(EventType::GoldValue, CallBack<int>(&first, &Listener::OnOtherInt));
    EventCenter::SendEvent(EventType::GoldValue, 1);
    EXPECT_EQ(log, (CallLog{"first:1"})) << "another receiver or method must not match";

    EventCenter::RemoveEvent(EventType::GoldValue, MakeCallBack(&first, &Listener::OnInt));
    // A float would raise an error if the int entry still existed, so silence proves that the
    // entry went with its last listener.
    EXPECT_NO_THROW(EventCenter::SendEvent(EventType::GoldValue, 1.5f)) << "entry removed";
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventCenterTest, ListenerAddedTwiceIsCalledTwiceUntilRemovedOnce) {
    const CallBack<int> listener(&first, &Listener::OnInt);
    EventCenter::AddEvent(EventType::GoalScore, listener);
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&second, &Listener::OnInt));
    EventCenter::AddEvent(EventType::GoalScore, listener);
    EventCenter::SendEvent(EventType::GoalScore, 1);
    EXPECT_EQ(log, (CallLog{"first:1", "second:1", "first:1"}));

    log.clear();
    // The list is first, second, first. Cutting the last match leaves first, second, so the order
    // of the remaining calls tells which copy was removed.
    EventCenter::RemoveEvent(EventType::GoalScore, listener);
    EventCenter::SendEvent(EventType::GoalScore, 2);
    EXPECT_EQ(log, (CallLog{"first:2", "second:2"})) << "the last occurrence goes";
}

TEST_F(EventCenterTest, RemovingFromAnEventNeverAddedDoesNothing) {
    // Neither an error nor a new entry may result from this.
    EXPECT_NO_THROW(EventCenter::RemoveEvent(EventType::RecycleObject,
                                             CallBack<int>(&first, &Listener::OnInt)));
    // If the removal had left an entry for int, adding a float listener would be refused here.
    EventCenter::AddEvent(EventType::RecycleObject, CallBack<float>(&first, &Listener::OnFloat));
    EventCenter::SendEvent(EventType::RecycleObject, 1.0f);
    EXPECT_EQ(log, (CallLog{"first:1.000000"})) << "the removal must not have made an entry";
}

TEST_F(EventCenterTest, RemovalOfAnotherSignatureIsRefusedAndChangesNothing) {
    EventCenter::AddEvent(EventType::SprayFinish, CallBack<int>(&first, &Listener::OnInt));

    // Unlike the error for adding, this message names the registered signature first and the
    // offered one second.
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::RemoveEvent(EventType::SprayFinish,
                                           CallBack<float>(&first, &Listener::OnFloat));
              }),
              "移除监听错误，尝试为事件SprayFinish移除不同类型的委托，当前委托为：CallBack<int>,"
              "移除的类型为CallBack<float>");

    // The int listener must still be in place after the refused removal.
    EventCenter::SendEvent(EventType::SprayFinish, 5);
    EXPECT_EQ(log, (CallLog{"first:5"}));
}

TEST_F(EventCenterTest, AnEmptyCallBackLeavesAnEntryWithoutCallBack) {
    // This state differs from having no entry: the event is known but holds nothing to call.
    // Sending then raises an error, where an unknown event would be ignored.
    EventCenter::AddEvent(EventType::NatureBestScore, CallBack<int>());

    EXPECT_EQ(ErrorOf([] { EventCenter::SendEvent(EventType::NatureBestScore, 1); }),
              "广播失败，尝试为事件NatureBestScore进行广播");
    // Removal has a message of its own for this state, distinct from the one for differing
    // signatures.
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::RemoveEvent(EventType::NatureBestScore,
                                           CallBack<int>(&first, &Listener::OnInt));
              }),
              "移除监听错误，事件NatureBestScore没有对应的委托");

    // There is no registered signature to clash with, so the float callback replaces the empty int
    // one.
    EventCenter::AddEvent(EventType::NatureBestScore, CallBack<float>(&first, &Listener::OnFloat));
    EventCenter::SendEvent(EventType::NatureBestScore, 2.0f);
    EXPECT_EQ(log, (CallLog{"first:2.000000"})) << "an entry without callback takes any signature";
}

TEST_F(EventCenterTest, ErrorMessagesNameTheEventAndBothSignatures) {
    // In each row setUp brings the event into a state and fail makes the one call expected to
    // raise the message. The rows cover adding, both kinds of refused removal, and sending.
    const struct {
        std::function<void()> setUp;
        std::function<void()> fail;
        const char* message;
    } cases[] = {
        {[] {
             EventCenter::AddEvent(EventType::BirthNewItemObjectPosition,
                                   CallBack<engine::SceneObject*>([](engine::SceneObject*) {}));
         },
         [] {
             EventCenter::AddEvent(EventType::BirthNewItemObjectPosition,
                                   CallBack<int, engine::Vec3>([](int, engine::Vec3) {}));
         },
         "尝试为事件BirthNewItemObjectPosition添加不同类型的委托，要添加的类型CallBack<int, "
         "Vec3>和类型CallBack<SceneObject>不一致，添加失败"},
        {[] { EventCenter::AddEvent(EventType::isMouseOver, CallBack<bool>([](bool) {})); },
         [] { EventCenter::AddEvent(EventType::isMouseOver, CallBack<>([] {})); },
         "尝试为事件isMouseOver添加不同类型的委托，要添加的类型CallBack和类型CallBack<bool>"
         "不一致，添加失败"},
        {[] { EventCenter::AddEvent(EventType::GameOver, CallBack<>([] {})); },
         [] {
             EventCenter::RemoveEvent(EventType::GameOver,
                                      CallBack<std::string>([](const std::string&) {}));
         },
         "移除监听错误，尝试为事件GameOver移除不同类型的委托，当前委托为：CallBack,"
         "移除的类型为CallBack<string>"},
        {[] { EventCenter::AddEvent(EventType::MoneyValue, CallBack<float>()); },
         [] { EventCenter::RemoveEvent(EventType::MoneyValue, CallBack<float>()); },
         "移除监听错误，事件MoneyValue没有对应的委托"},
        {[] { EventCenter::AddEvent(EventType::GoldValue, CallBack<int>([](int) {})); },
         [] { EventCenter::SendEvent(EventType::GoldValue, std::string("gold")); },
         "广播失败，尝试为事件GoldValue进行广播"},
    };
    for (const auto& c : cases) {
        // Removes the registrations of the previous row, so each row starts with an empty
        // registry.
        EventCenter::Clear();
        c.setUp();
        EXPECT_EQ(ErrorOf(c.fail), c.message);
    }
}

// Changes the listeners of its own event while a broadcast runs.
class Rewirer {
public:
    Rewirer(Listener& added, Listener& removed) : added_(added), removed_(removed) {}

    // With rewirer and first registered, the two removals empty the event and drop its entry, and
    // the last line makes a new one holding second. All this happens while SendEvent is still
    // calling the old list. The int parameter is unused but needed to match the event's signature.
    void OnInt(int) {
        // A callback made anew from this object and method equals the registered one, so none has
        // to be stored.
        EventCenter::RemoveEvent(EventType::GoalScore, CallBack<int>(this, &Rewirer::OnInt));
        EventCenter::RemoveEvent(EventType::GoalScore, CallBack<int>(&removed_, &Listener::OnInt));
        EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&added_, &Listener::OnInt));
    }

private:
    // Held by reference, so both listeners must outlive the broadcast.
    Listener& added_;
    Listener& removed_;
};

TEST_F(EventCenterTest, ABroadcastCallsTheListenersAsTheyStoodWhenItBegan) {
    Rewirer rewirer(second, first);
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&rewirer, &Rewirer::OnInt));
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&first, &Listener::OnInt));

    // The broadcast runs on the list as it stood at the start: first is still called although it
    // was just removed, and second is not, although it was just added.
    EventCenter::SendEvent(EventType::GoalScore, 1);
    EXPECT_EQ(log, (CallLog{"first:1"})) << "first was removed and second added meanwhile";

    log.clear();
    // Now the changed list is used. Rewirer has removed itself, so nothing is rewired again.
    EventCenter::SendEvent(EventType::GoalScore, 2);
    EXPECT_EQ(log, (CallLog{"second:2"}));
}

TEST_F(EventCenterTest, AListenerThatThrowsEndsTheBroadcast) {
    EventCenter::AddEvent(EventType::GameOver, CallBack<>(&first, &Listener::OnNothing));
    // Stands between two logging listeners, so the log shows what ran before and after the
    // exception.
    EventCenter::AddEvent(EventType::GameOver,
                          CallBack<>([] { throw std::runtime_error("listener failed"); }));
    EventCenter::AddEvent(EventType::GameOver, CallBack<>(&second, &Listener::OnNothing));

    // The exception leaves SendEvent with its own type, not as an EventCenterError, and the
    // listener behind it is never reached.
    EXPECT_THROW(EventCenter::SendEvent(EventType::GameOver), std::runtime_error);
    EXPECT_EQ(log, (CallLog{"first:-"}));
}

TEST_F(EventCenterTest, ClearDropsEveryListener) {
    EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(&first, &Listener::OnInt));
    EventCenter::AddEvent(EventType::MoneyValue, CallBack<float>(&first, &Listener::OnFloat));
    EventCenter::Clear();

    // Both sends find no entry, so they neither reach a listener nor raise an error.
    EventCenter::SendEvent(EventType::GoalScore, 1);
    EventCenter::SendEvent(EventType::MoneyValue, 1.0f);
    // GoalScore took an int before. Accepting a callback without arguments shows that Clear
    // dropped the signature along with the listeners.
    EventCenter::AddEvent(EventType::GoalScore, CallBack<>(&second, &Listener::OnNothing));
    EventCenter::SendEvent(EventType::GoalScore);
    EXPECT_EQ(log, (CallLog{"second:-"}));
}

}  // namespace
