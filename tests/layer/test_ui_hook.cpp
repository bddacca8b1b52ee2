// A hook that many hold: each handler goes with its holder, whatever order the holders go in.
#include "ui/Hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ui;

TEST(Hook, EachHandlerGoesWithItsHolderInAnyOrder) {
    THook<int> hook;
    std::string heard;
    auto a = std::make_unique<TComponent>(nullptr);
    auto b = std::make_unique<THookToken>();
    auto c = std::make_unique<TComponent>(nullptr);
    hook.Add(*a, [&](int x) { heard += "a" + std::to_string(x); });
    hook.Add(*b, [&](int x) { heard += "b" + std::to_string(x); });
    hook.Add(*c, [&](int x) { heard += "c" + std::to_string(x); });
    hook(1);
    EXPECT_EQ(heard, "a1b1c1"); // in the order added
    // The first holder goes first: the others still hear, which a saved-and-restored handler would lose.
    a.reset();
    hook(2);
    EXPECT_EQ(heard, "a1b1c1b2c2");
    c.reset();
    b.reset();
    heard.clear();
    hook(3);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(hook);
}

TEST(Hook, AHandlerMayAddOrDestroyHoldersWhileItRuns) {
    THook<> hook;
    std::string heard;
    THookToken first;
    auto second = std::make_unique<TComponent>(nullptr);
    THookToken late;
    hook.Add(first, [&] {
        heard += "1";
        second.reset();                        // its handler must not run this time
        hook.Add(late, [&] { heard += "L"; }); // nor one added now
    });
    hook.Add(*second, [&] { heard += "2"; });
    hook();
    EXPECT_EQ(heard, "1");
    heard.clear();
    hook();
    EXPECT_EQ(heard, "1L");
}
