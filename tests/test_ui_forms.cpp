// Modal forms, closing, errors from handlers, and forms larger than their window.
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Panel.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

using namespace ui;

namespace {
struct Dialog : ::testing::Test {
    TForm* dlg = nullptr;
    TButton* ok = nullptr;
    int clicks = 0;
    void SetUp() override {
        dlg = new TForm(Application);
        dlg->SetClientSize(200, 100);
        ok = new TButton(dlg);
        ok->SetParent(dlg);
        ok->SetCaption("OK");
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        ok->OnClick = [this](TObject*) { ++clicks; };
        dlg->SetActiveControl(ok);
    }
    void TearDown() override { delete dlg; }
};
} // namespace

TEST_F(Dialog, ShowModalRunsItsOwnLoopUntilAModalResult) {
    test::Soon([&] {
        EXPECT_TRUE(dlg->Visible());
        EXPECT_TRUE(dlg->Modal());
        test::Key(dlg, VK_RETURN);
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dlg->Visible());
    // Shown again: closing it (the close box, or Close from code) answers Cancel.
    test::Soon([&] { dlg->Close(); });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    test::Soon([&] { test::Click(dlg, ok->Left() + 5, ok->Top() + 5); });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 2);
}

TEST(Errors, AnExceptionFromAHandlerIsReportedAndInputGoesOn) {
    TForm form(Application);
    form.SetClientSize(100, 100);
    auto* b = new TButton(&form);
    b->SetParent(&form);
    int calls = 0;
    b->OnClick = [&](TObject*) {
        if (++calls == 1) throw std::runtime_error("kaboom");
    };
    auto saved = Application->OnException;
    std::string reported;
    Application->OnException = [&](const std::exception& e) { reported = e.what(); };
    test::Click(&form, 5, 5);
    test::Click(&form, 5, 5);
    Application->OnException = saved;
    EXPECT_EQ(reported, "kaboom");
    EXPECT_EQ(calls, 2);
}

TEST(Scrolling, ContentLargerThanTheWindowKeepsItsSize) {
    TForm form(Application);
    auto* p = new TPanel(&form);
    p->SetBounds(8, 8, 281, 161);
    p->SetParent(&form);
    auto* b = new TButton(&form);
    b->SetBounds(111, 180, 75, 25);
    b->SetParent(&form);
    EXPECT_EQ(form.ContentExtent(), (TSize{289, 205}));
    form.SetClientSize(322, 223);
    EXPECT_EQ(form.Width(), 322);
    form.SetClientSize(150, 100); // the window shrinks, the client area scrolls
    EXPECT_EQ(form.Width(), 289);
    EXPECT_EQ(form.Height(), 205);
}

// The first form built through the application is its main form; closing it ends Run. Run in a
// process of its own, since the test application has to outlive the loop it ends.
TEST(MainForm, ClosingTheMainFormTerminatesTheApplication) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(10); // a loop that never ends fails instead of hanging
            TForm* main = nullptr;
            TForm* other = nullptr;
            Application->CreateForm(main);
            Application->CreateForm(other);
            other->Show();
            test::Soon([&] {
                other->Close();
                if (Application->Terminated()) std::_Exit(2);
                PostMessage(main->Handle(), WM_CLOSE, 0, 0);
                test::Flush();
            });
            Application->Run();
            bool ended = Application->MainForm() == main && Application->Terminated() && !main->Visible();
            std::_Exit(ended ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
