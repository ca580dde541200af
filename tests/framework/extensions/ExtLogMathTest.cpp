/*
 * Checks the small value helpers for logging, arithmetic, random numbers and optional callbacks.
 * Logged text is collected by a LogCapture and compared per level, while the arithmetic cases
 * concentrate on the ends of the 32-bit range and on what a float can hold. Random draws are
 * judged by the set of values they produce, and callbacks by counters that they change. The tests
 * share no objects, apart from the counter that a plain function pointer needs.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "Valtrane/Framework/Event/CallBack.h"
#include "Valtrane/Framework/Extensions/ExtFunction.h"
#include "Valtrane/Framework/Extensions/ExtLog.h"
#include "Valtrane/Framework/Extensions/ExtMath.h"
#include "Valtrane/Framework/Extensions/ExtRandom.h"
#include "engine/platform/Log.h"

namespace {

using engine::LogLevel;
using Int = std::numeric_limits<std::int32_t>;

TEST(ExtLogTest, ValuesAreLoggedAtTheirLevelAndHandedBack) {
    engine::LogCapture log;
    EXPECT_EQ(ExtLog::ToLog("merged"), "merged");
    EXPECT_EQ(ExtLog::ToLogWarning(-7), -7);
    EXPECT_EQ(ExtLog::ToLog(0.25f), 0.25f);
    EXPECT_EQ(ExtLog::ToLogError("go is null"), "go is null");
    // The second argument goes in front of the logged text and leaves the returned value alone.
    EXPECT_EQ(ExtLog::ToLogError(5, "score="), 5);
    EXPECT_EQ(ExtLog::ToLogError(1.5f, "scale "), 1.5f);
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"merged", "0.25"}));
    EXPECT_EQ(log.Messages(LogLevel::Warning), (std::vector<std::string>{"-7"}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"go is null", "score=5", "scale 1.5"}));
}

TEST(ExtLogTest, ExceptionCarriesTheValueText) {
    struct Case {
        std::function<void()> raise;
        const char* message;
    };
    // Numbers become text the same way as strings do: the lowest integer keeps its sign and all
    // its digits, and 0.1f gives the short form instead of 0.100000001.
    const Case cases[] = {{[] { ExtLog::ToLogException("bad state"); }, "bad state"},
                          {[] { ExtLog::ToLogException(Int::min()); }, "-2147483648"},
                          {[] { ExtLog::ToLogException(0.1f); }, "0.1"}};
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ExtLogTest, ErrorLinesFollowTheLocaleButExceptionsDoNot) {
    // The second locale is tried if the first is not installed; either one writes 1.5 as 1,5.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    engine::LogCapture log;
    ExtLog::ToLogError(1.5f);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"1,5"});
    try {
        ExtLog::ToLogException(1.5f);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "1.5");
    }
}

TEST(ExtMathTest, IntegerAndFloatConversions) {
    EXPECT_EQ(ExtMath::ToAbs(-3), 3);
    // The lowest 32-bit integer has no positive counterpart in the type, so it comes back
    // unchanged.
    EXPECT_EQ(ExtMath::ToAbs(Int::min()), Int::min());
    EXPECT_EQ(ExtMath::ToAbs(-2.5f), 2.5f);
    struct Case {
        std::int32_t value, throughFloat;
    };
    // Integers pass through a float, which holds 24 significant bits. 16777217 is 2^24 + 1 and
    // falls to 16777216, and near 123456789 floats lie 8 apart, which gives 123456792. The largest
    // integer becomes 2^31 as a float, one too many, and is held at the limit.
    for (const Case& c :
         {Case{16777216, 16777216}, Case{16777217, 16777216}, Case{-16777217, -16777216},
          Case{123456789, 123456792}, Case{Int::max(), Int::max()}, Case{Int::min(), Int::min()}}) {
        EXPECT_EQ(ExtMath::ToCeilToInt(c.value), c.throughFloat) << c.value;
        EXPECT_EQ(ExtMath::ToFloorToInt(c.value), c.throughFloat) << c.value;
    }
    EXPECT_EQ(ExtMath::ToCeilToInt(1.2f), 2.0f);
    // Ceiling goes towards positive infinity, so -1.2 gives -1, whereas the floor further down
    // gives -2.
    EXPECT_EQ(ExtMath::ToCeilToInt(-1.2f), -1.0f);
    EXPECT_EQ(ExtMath::ToFloorToInt(1.8f), 1);
    EXPECT_EQ(ExtMath::ToFloorToInt(-1.2f), -2);
    // Values beyond the range stop at its end, and a NaN counts as 0.
    EXPECT_EQ(ExtMath::ToFloorToInt(3e9f), Int::max());
    EXPECT_EQ(ExtMath::ToFloorToInt(std::nanf("")), 0);
}

TEST(ExtMathTest, TrigonometryTakesRadiansExceptTanByAngle) {
    EXPECT_NEAR(ExtMath::ToSin(90), 0.8939967f, 1e-6f) << "90 radians, not degrees";
    EXPECT_NEAR(ExtMath::ToCos(0), 1.0f, 1e-6f);
    EXPECT_NEAR(ExtMath::ToCos(3.14159265f), -1.0f, 1e-6f);
    EXPECT_NEAR(ExtMath::ToTanByRadians(1), 1.5574077f, 1e-6f);
    EXPECT_NEAR(ExtMath::ToTanByAngle(45), 1.0f, 1e-6f);
    EXPECT_NEAR(ExtMath::ToTanByAngle(-30.0f), -0.5773503f, 1e-6f);
}

TEST(ExtRandomTest, BoundsInEitherOrderWithTheLargerOneIncludedOrNot) {
    struct Case {
        std::int32_t a, b;
        bool inclusive;
        std::set<std::int32_t> values;
    };
    // The larger bound is the one that may be left out, whichever argument holds it: 3, 1 and 1, 3
    // both draw from {1, 2}. Equal bounds give that value even when the upper one is excluded.
    for (const Case& c :
         {Case{3, 1, true, {1, 2, 3}}, Case{3, 1, false, {1, 2}}, Case{1, 3, false, {1, 2}},
          Case{5, 5, true, {5}}, Case{5, 5, false, {5}}, Case{-1, -2, true, {-2, -1}}}) {
        std::set<std::int32_t> drawn;
        // With three equally likely values the chance that 300 draws miss a given one is
        // (2/3)^300, under 1e-52, so comparing whole sets is stable.
        for (int i = 0; i < 300; ++i) drawn.insert(ExtRandom::ToRandom(c.a, c.b, c.inclusive));
        EXPECT_EQ(drawn, c.values) << c.a << ", " << c.b << (c.inclusive ? " inclusive" : "");
    }
    for (int i = 0; i < 300; ++i) {
        const float value = ExtRandom::ToRandom(2.0f, 1.0f);
        EXPECT_TRUE(value >= 1.0f && value <= 2.0f) << value;
    }
}

// A plain function pointer cannot capture a local variable, so its calls are counted here.
int pointerCalls = 0;
int Twice(int value) {
    ++pointerCalls;
    return value * 2;
}

TEST(ExtFunctionTest, CallbacksAreCalledOnlyWhenPresent) {
    int calls = 0, sum = 0;
    ExtFunction::ToInvoke(std::function<void()>());
    ExtFunction::ToInvoke(std::function<void()>([&] { ++calls; }));
    ExtFunction::ToInvoke(std::function<void(int)>(), 1);
    ExtFunction::ToInvoke(std::function<void(int)>([&](int v) { sum += v; }), 4);
    ExtFunction::ToInvoke(std::function<void(int, int)>([&](int a, int b) { sum += a * b; }), 2, 3);
    ExtFunction::ToInvoke(std::function<int()>([&] { return ++calls; }));
    ExtFunction::ToInvoke(CallBack<>());
    ExtFunction::ToInvoke(CallBack<int>([&](const int& v) { sum += v; }), 100);
    // A null function pointer has to be skipped just like an empty std::function or CallBack.
    int (*none)(int) = nullptr;
    ExtFunction::ToInvoke(none, 1);
    ExtFunction::ToInvoke(&Twice, 1);
    // One call comes from the void callback and one from the callback that returns an int.
    EXPECT_EQ(calls, 2);
    // 4 from the single argument, 2 * 3 = 6 from the pair and 100 from the CallBack.
    EXPECT_EQ(sum, 110);
    EXPECT_EQ(pointerCalls, 1);
}

}  // namespace
