// Diagnostic lines reach the host's debug slot, cut to the buffer, and vanish without one.
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> lines;

// Stands in for the host's callback. push_back copies the text, so the caller may reuse its
// buffer.
void record(char* text, int flag)
{
    lines.push_back(text);
    EXPECT_EQ(flag, 0);
}

class DebugMessage : public ::testing::Test {
protected:
    // panoInterface is shared by the whole program, so the slot is saved here and put back in
    // TearDown.
    void SetUp() override
    {
        saved = panoInterface.debugOut;
        lines.clear();
    }
    void TearDown() override { panoInterface.debugOut = saved; }
    void (*saved)(char*, int) = nullptr;
};

} // namespace

TEST_F(DebugMessage, FormatsIntoTheSlotAndCutsLongText)
{
    panoInterface.debugOut = record;
    cbl::debug_message("load images: %d ms", 42);
    const std::string longText(12000, 'x');
    cbl::debug_message("%s", longText.c_str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "load images: 42 ms");
    // Of the 12000 characters 9999 remain, which with the terminating zero make 10000 bytes.
    EXPECT_EQ(lines[1], std::string(9999, 'x'));
}

TEST_F(DebugMessage, NothingWithoutASlot)
{
    panoInterface.debugOut = nullptr;
    cbl::debug_message("dropped %d", 1);
    EXPECT_TRUE(lines.empty());
}
