#pragma once
#include <QWidget>

namespace ui {
class TForm;
}

namespace ui::qt {

class FormWindow;

// Paints the form's control tree and turns native input into the layer's.
class ClientWidget : public QWidget {
    // Its class name lets the accessibility factory find it before Qt's own for plain widgets.
    Q_OBJECT
  public:
    ClientWidget(FormWindow* window, TForm* form);
    TForm* Form() const { return FForm; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void Mouse(QMouseEvent* e, int kind);
    FormWindow* FWindow;
    TForm* FForm;
};

} // namespace ui::qt
