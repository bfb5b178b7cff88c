/*
 * Runs one action for a set of keys through an event filter that the list owns and calls.
 */
#include "ui/PickListKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

namespace mirvex {

PickListKeys::PickListKeys(QListWidget& list, std::vector<int> keys, std::function<void()> action)
    : QObject(&list), mKeys(std::move(keys)), mAction(std::move(action)) {
    list.installEventFilter(this);
}

bool PickListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys return false, so the list handles them itself; a listed key is consumed once the
    // action has run.
    if (std::find(mKeys.begin(), mKeys.end(), key) == mKeys.end()) return false;
    mAction();
    return true;
}

}  // namespace mirvex
