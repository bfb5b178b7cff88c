#include "ui/EnterPresses.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace mirvex {

namespace {

// Lives as the button's child, so it goes with the button.
class EnterPressFilter : public QObject {
  public:
    explicit EnterPressFilter(QPushButton& button) : QObject(&button), mButton(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &mButton || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries the keypad modifier; any other modifier
        // makes it another key.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
        if (mButton.isEnabled()) mButton.click();
        return true;
    }

  private:
    QPushButton& mButton;
};

}  // namespace

void PressOnEnter(QPushButton& button) {
    button.installEventFilter(new EnterPressFilter(button));
}

}  // namespace mirvex
