/*
 * Checks that a fixed-capacity list refuses an entry when full and that copies and cleared lists
 * show only the entries in use.
 */
#include "board/FixedList.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace glimmerix;

namespace {

using Small = FixedList<int, 3>;

std::vector<int> Items(const Small& list)
{
    return {list.begin(), list.end()};
}

TEST(FixedList, APushPastTheCapacityIsRefusedAndTheFirstEntriesStay)
{
    Small list;
    EXPECT_TRUE(list.Add(1));
    EXPECT_TRUE(list.Add(2));
    EXPECT_TRUE(list.Add(3));
    EXPECT_TRUE(list.Full());
    // Refused by the return value, with no exception and nothing overwritten.
    EXPECT_FALSE(list.Add(4));
    EXPECT_EQ(list.Count(), Small::CAPACITY);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
}

TEST(FixedList, CopiesCarryTheUsedEntriesAndAClearedListTakesNewOnes)
{
    Small list;
    list.Add(7);
    list.Add(8);
    Small copy = list;
    EXPECT_EQ(Items(copy), (std::vector<int>{7, 8}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    list.Add(9);
    // The target held two entries and must now show one, so assignment has to replace the count
    // too.
    copy = list;
    EXPECT_EQ(Items(copy), (std::vector<int>{9}));
    EXPECT_EQ(copy[0], 9);
}

} // namespace
