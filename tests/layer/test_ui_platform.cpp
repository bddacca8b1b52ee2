// Texts and screens through the platform: the core's front functions, and arguments put into a text.
#include "ui/Forms.h"
#include "ui/Screen.h"
#include "ui/Translate.h"
#include "ui/testing/FakePlatform.h"

#include <gtest/gtest.h>

#include <string>

using namespace ui;

TEST(Substitute, PutsEachArgumentWhereTheTextNamesItInOnePass) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> args;
        const char* want;
    } cases[] = {
        {"%1 of %2", {"ace", "spades"}, "ace of spades"},
        {"%2, %1", {"a", "b"}, "b, a"},              // a translation may reorder them
        {"%1 and %1 again", {"x"}, "x and x again"}, // or repeat one
        {"%1 of %2", {"ace"}, "ace of %2"},          // a %N with no argument stays
        {"%1-%2", {"%2", "b"}, "%2-b"},              // an argument's own %2 is not substituted
        {"%2", {"a", "%1"}, "%1"},                   // nor its own %1
        {"%0 100%% %", {"a"}, "%0 100%% %"},         // only %1 .. %9 stand for arguments
        {"%10", {"a"}, "a0"},                        // a single digit each
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Substitute(c.pattern, c.args), c.want) << c.pattern;
}

namespace {
// A platform that answers differently from the fake, to see the front functions ask it.
struct Answering : test::FakePlatform {
    std::string Translate(const char*, const char* text, const char*) override {
        return std::string("fi:") + text;
    }
    bool LoadTranslations(std::span<const Translation>, const std::string& language) override {
        return language == "fi";
    }
    TRect WindowBounds(const TForm&) override { return Rect(1, 2, 3, 4); }
    TRect WorkArea(const TForm&) override { return Rect(5, 6, 7, 8); }
};

// Puts a platform in place for one test and the application's back afterwards.
struct PlatformFor {
    Platform* saved = CurrentPlatform();
    explicit PlatformFor(Platform* p) { SetCurrentPlatform(p); }
    ~PlatformFor() { SetCurrentPlatform(saved); }
};
} // namespace

TEST(PlatformFront, TextsAndScreensComeFromThePlatformAndStandWithoutOne) {
    TForm form(Application);
    form.SetBounds(10, 20, 300, 200);
    {
        Answering answering;
        PlatformFor use(&answering);
        EXPECT_EQ(Translate("Coach", "Hint"), "fi:Hint");
        EXPECT_TRUE(LoadTranslations({}, "fi"));
        EXPECT_EQ(WindowBounds(form), Rect(1, 2, 3, 4));
        EXPECT_EQ(WorkArea(form), Rect(5, 6, 7, 8));
    }
    PlatformFor none(nullptr);
    EXPECT_EQ(Translate("Coach", "Hint"), "Hint");
    EXPECT_FALSE(LoadTranslations({}, "fi"));
    EXPECT_EQ(WindowBounds(form), Bounds(10, 20, 300, 200));
    EXPECT_TRUE(WorkArea(form).IsEmpty());
}
