#pragma once
#include <QWidget>

namespace ui {
class TForm;
}

namespace ui::qt {

class FormWindow;

// Paints the form's control tree and turns native input into the layer's.
class ClientWidget : public QWidget {
public:
    ClientWidget(FormWindow* window, TForm* form);

protected:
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
