/*
 * Checks that clipboard text survives with the platform not started, while it runs, and after it
 * stops.
 */
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

namespace {

using engine::Clipboard;

TEST(ClipboardTest, TextIsKeptWithoutASystemClipboard) {
    Clipboard::SetText("code 2048");
    EXPECT_EQ(Clipboard::GetText(), "code 2048");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(ClipboardTest, TextRoundTripsThroughTheSystemClipboard) {
    ASSERT_TRUE(engine::Platform::Start(true));
    // The two escaped bytes are one accented letter in UTF-8, so the text must come back byte for
    // byte.
    Clipboard::SetText("h\xC3\xA9llo");
    EXPECT_EQ(Clipboard::GetText(), "h\xC3\xA9llo");
    engine::Platform::Stop();
    EXPECT_EQ(Clipboard::GetText(), "h\xC3\xA9llo") << "still readable once SDL is down";
}

}  // namespace
