/*
 * Checks that ListExtension uses the front of a vector as the top of a stack, pops by distance
 * from that top and throws when the index is out of range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/ListExtension.h"

namespace ostrivo {
namespace {

TEST(ListExtensionTest, PushAndPopUseTheFrontAsTheTop) {
    std::vector<std::string> stack;
    ListExtension::Push(stack, "home");
    ListExtension::Push(stack, "shop");
    ListExtension::Push(stack, "settings");
    // The list reads settings, shop, home here, so index 1 takes shop.
    EXPECT_EQ(ListExtension::Pop(stack, 1), "shop");
    EXPECT_EQ(ListExtension::Pop(stack), "settings");
    EXPECT_EQ(ListExtension::Pop(stack), "home");  // the last one leaves the list empty
    EXPECT_TRUE(stack.empty());
    EXPECT_THROW(ListExtension::Pop(stack), std::out_of_range);
    std::vector<int> one{4};
    EXPECT_THROW(ListExtension::Pop(one, 1), std::out_of_range);
    EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
}  // namespace ostrivo
