// The part of the wizard's window that holds the pages and the map. Where the
// screen has room, it is as large as they need, so they never scroll and the
// window cannot be made smaller than they are; on a screen too small for them
// (200 % on a 1366 x 768 laptop) it keeps to the room the screen leaves, and
// they scroll, while the window's row of buttons stays in sight.
#pragma once

#include <QScrollArea>
#include <QSize>

namespace mirvex {

class PagesScrollArea : public QScrollArea {
  public:
    explicit PagesScrollArea(QWidget* parent);

    // The most the screen leaves for it; an empty size sets no bound.
    void SetRoom(const QSize& room);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  private:
    QSize Fitted(QSize need) const;

    QSize mRoom;
};

}  // namespace mirvex
