#include "ui/PagesScrollArea.h"

#include <QStyle>
#include <algorithm>

namespace mirvex {

namespace {

// On a screen too small for the pages, the part that scrolls keeps at least
// this many lines of text in sight.
constexpr int kSmallestScrollingLines = 6;

}  // namespace

PagesScrollArea::PagesScrollArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("PagesScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void PagesScrollArea::SetRoom(const QSize& room) {
    mRoom = room;
    updateGeometry();
}

QSize PagesScrollArea::minimumSizeHint() const {
    // The pages' height at their narrowest: a banner and wrapped lines are
    // taller the narrower they are.
    QSize need = widget()->minimumSizeHint();
    if (widget()->hasHeightForWidth())
        need.setHeight(std::max(need.height(), widget()->heightForWidth(need.width())));
    return Fitted(need);
}

QSize PagesScrollArea::sizeHint() const {
    return Fitted(widget()->sizeHint()).expandedTo(minimumSizeHint());
}

QSize PagesScrollArea::Fitted(QSize need) const {
    if (mRoom.isEmpty()) return need;
    // Scrolling one way takes a scroll bar's room the other way.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int lines = kSmallestScrollingLines * fontMetrics().height();
    const bool across = need.width() > mRoom.width();
    const bool down = need.height() > mRoom.height();
    if (down) need.rwidth() += bar;
    if (across) need.rheight() += bar;
    return need.boundedTo(mRoom).expandedTo(QSize(lines, lines));
}

}  // namespace mirvex
