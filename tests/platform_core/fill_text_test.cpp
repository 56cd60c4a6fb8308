#include "platform/core/fill_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FillText, PutsEachValueInPlaceOfItsMarker)
{
    EXPECT_EQ(FillText("Error opening file %1.", { "a.ico" }), "Error opening file a.ico.");
    EXPECT_EQ(FillText("%1 pixels, icon %2 at x = %3, y = %4", { "7", "2", "12", "4" }), "7 pixels, icon 2 at x = 12, y = 4");
    // Markers are taken by number, not by order.
    EXPECT_EQ(FillText("%2 then %1", { "first", "second" }), "second then first");
    // A value is not read for markers.
    EXPECT_EQ(FillText("<%1> and %2", { "%2%1", "b" }), "<%2%1> and b");
    // A marker without a value, and a percent sign that is no marker, stay.
    EXPECT_EQ(FillText("%1 of %2, 100%, %0", { "one" }), "one of %2, 100%, %0");
    EXPECT_EQ(FillText("ends with %", { "x" }), "ends with %");
}

TEST(FillText, GrowsToHoldALongValue)
{
    const CString name(100000, 'n');
    EXPECT_EQ(FillText("<%1>", { name }), "<" + name + ">");
}

} // namespace
