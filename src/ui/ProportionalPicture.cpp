/*
 * Implements the proportional picture. The constructor turns on height-for-width in the size
 * policy, and SetPicture stores the pixmap, then asks the layout to measure again and the widget
 * to repaint. The size answers come from the pixmap's device-independent size. paintEvent scales
 * that size into the widget, keeping its proportions, and centres it.
 */
#include "ui/ProportionalPicture.h"

#include <QPainter>

namespace mirvex {

ProportionalPicture::ProportionalPicture(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProportionalPicture::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    updateGeometry();
    update();
}

bool ProportionalPicture::hasHeightForWidth() const {
    return !mPicture.isNull();
}

int ProportionalPicture::heightForWidth(int width) const {
    const QSizeF natural = mPicture.deviceIndependentSize();
    if (natural.width() <= 0) return 0;
    // A 400×100 picture offered a width of 300 asks for a height of 75.
    return qRound(width * natural.height() / natural.width());
}

QSize ProportionalPicture::sizeHint() const {
    return mPicture.deviceIndependentSize().toSize();
}

QSize ProportionalPicture::minimumSizeHint() const {
    // Half its natural size still reads; below that the window would squeeze
    // the picture into a stripe.
    return sizeHint() / 2;
}

void ProportionalPicture::paintEvent(QPaintEvent*) {
    if (mPicture.isNull()) return;
    QSizeF shown = mPicture.deviceIndependentSize();
    // A 400×100 picture in a 300×300 widget is drawn 300×75, its top 112.5 pixels down.
    shown.scale(QSizeF(size()), Qt::KeepAspectRatio);
    QRectF place(QPointF(), shown);
    place.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, mPicture, QRectF(mPicture.rect()));
}

}  // namespace mirvex
