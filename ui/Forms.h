#pragma once
// Forms and the application object.
#include "ui/Clock.h"
#include "ui/Hook.h"
#include "ui/Input.h"
#include "ui/Menus.h"
#include "ui/MessageQueue.h"
#include "ui/Platform.h"
#include "ui/WinControl.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class TMainMenu;
class FormBackend;
class TBitmap;

// A top-level window. Its Width and Height are those of its client area, below the menu bar;
// Left and Top place the window on the screen.
class TForm : public TWinControl, public MenuHost {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void SetClientSize(int w, int h) { SetBounds(Left(), Top(), w, h); }
    void SetBounds(int l, int t, int w, int h) override;
    TPoint ClientOrigin() const override;

    void SetPosition(TPosition p);
    // Shown without taking the keyboard focus, and never given it: a notice beside another window.
    void SetPassive(bool passive);

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* m);
    void MenuChanged();
    void MenuItemsChanged() override;

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* c);

    TNotifyEvent OnCreate;
    // The window was shown or hidden (closed); a menu item that shows it can follow.
    TNotifyEvent OnShow, OnHide;
    // The user pressed a mouse button or a key in the window, before the press goes anywhere; calls made
    // by code (a handler called directly, Click()) are not input. Many features watch it.
    THook<TObject*> OnInput;
    // A mouse event from the native window, at a point of the client area: OnInput first, then the layer's
    // routing.
    void MouseInput(input::MouseKind kind, TMouseButton button, TShiftState shift, int x, int y);

    // Runs OnCreate once the layout is built.
    void DoCreate();
    void Close();
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult r);
    bool Modal() const { return FModal; }

    // Keyboard input that no control took: default button, accelerators, focus moves.
    bool HandleKey(int key, TShiftState shift);
    // The focus is shown only once the keyboard has moved it, so a mouse player's window stays as it was.
    bool KeyboardCues() const { return FKeyboardCues; }

    // Layer internals used by the backend and by tests.
    void InvalidateClient(const TRect& r);
    void VisibleChanged();
    void PaintClient(Painter& painter, const TRect& clip);
    std::unique_ptr<TBitmap> Render();
    FormBackend* Backend() const { return FBackend.get(); }
    // The extent of the children that do not follow the form's size; the window scrolls to it.
    virtual TSize ContentExtent() const;
    void ContentExtentChanged(); // a window smaller than the new extent scrolls to it, a larger one stops
    void Moved(int screenLeft, int screenTop); // the window was moved by the user
    void Resized(int w, int h);                // the client grew or shrank with its window or its extent

    void WndProc(TMessage& msg) override;
    void PaintTo(TCanvas& canvas) override;
    bool Opaque() const override { return true; }

  protected:
    void CaptionChanged() override;

  private:
    std::unique_ptr<FormBackend> FBackend;
    TPosition FPosition = poDesigned;
    TMainMenu* FMenu = nullptr;
    TWinControl* FActiveControl = nullptr;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FKeyboardCues = false;
};

class TApplication : public TComponent {
  public:
    // The platform is the native side (ui/qt for the program); without a clock the application runs on
    // the platform's real one.
    explicit TApplication(std::unique_ptr<Platform> platform, std::unique_ptr<Clock> clock = nullptr);
    ~TApplication() override;

    template <class T> void CreateForm(T*& ref) {
        auto* form = new T(this);
        ref = form;
        RegisterForm(form);
        form->DoCreate();
    }
    TForm* MainForm() const { return FMainForm; }

    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    MessageQueue& Queue() { return *FQueue; }
    Clock& GetClock() { return *FClock; }
    bool RealTime() const { return FRealTime; }

    // Runs f, reporting an exception that escapes it the way a desktop program does.
    void Guard(const std::function<void()>& f);
    void HandleException(const std::exception& e);
    std::function<void(const std::exception&)> OnException;

  private:
    void RegisterForm(TForm* f);
    std::unique_ptr<Platform> FPlatform;
    std::unique_ptr<Clock> FClock;
    std::unique_ptr<MessageQueue> FQueue;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FRealTime = false;
};

extern TApplication* Application;

} // namespace ui
