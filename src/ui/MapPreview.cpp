#include "ui/MapPreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "model/MapGeometry.h"

namespace mirvex {

namespace {

// The document's measures, in twips: a map unit is DrawScale twips, its lines
// are three quarters of a point wide, and a text box keeps a tenth of an inch
// to the left and a twentieth above its text.
constexpr double kTwipsPerUnit = MapGeometry::DrawScale;
constexpr double kLineWidth = 15 / kTwipsPerUnit;
constexpr double kTextLeft = 144 / kTwipsPerUnit;
constexpr double kTextTop = 72 / kTwipsPerUnit;
// A box without a font size takes the document's default, 10 points.
constexpr int kDefaultHalfPoints = 20;
// Zoom limits relative to the fitted map: from a quarter of it to one cell
// filling the window.
constexpr double kZoomOutLimit = 0.25;
constexpr double kZoomInLimit = 40;

QColor ColourOf(std::int32_t documentColour) {
    return QColor(documentColour & 0xFF, (documentColour >> 8) & 0xFF,
                  (documentColour >> 16) & 0xFF);
}

QRectF ShapeRect(const MapShape& shape) {
    return QRectF(QPointF(shape.From.X, shape.From.Y), QPointF(shape.To.X, shape.To.Y))
        .normalized();
}

}  // namespace

MapPreview::MapPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
}

QSize MapPreview::sizeHint() const {
    return {320, 320};
}

QSize MapPreview::minimumSizeHint() const {
    return {160, 160};
}

void MapPreview::ShowDrawing(const MapDrawing& drawing) {
    mDrawing = drawing;
    mBounds = QRectF();
    for (const MapShape& shape : mDrawing.Shapes()) mBounds = mBounds.united(ShapeRect(shape));
    ZoomToFit();
}

void MapPreview::ZoomToFit() {
    mFitted = true;
    if (mBounds.isEmpty()) {
        mZoom = 1;
        mCentre = QPointF();
    } else {
        // A little paper around the map.
        const double margin = 8;
        mZoom = std::min((width() - 2 * margin) / mBounds.width(),
                         (height() - 2 * margin) / mBounds.height());
        mZoom = std::max(mZoom, 0.01);
        mCentre = mBounds.center();
    }
    update();
}

QPointF MapPreview::ToScreen(const QPointF& map) const {
    return (map - mCentre) * mZoom + QPointF(width() / 2.0, height() / 2.0);
}

QPointF MapPreview::ToMap(const QPointF& screen) const {
    return (screen - QPointF(width() / 2.0, height() / 2.0)) / mZoom + mCentre;
}

void MapPreview::paintEvent(QPaintEvent*) {
    mPainted.fill(0);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (mDrawing.Shapes().empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Never thinner than a pixel, or the grey grid fades away when fitted.
    const double lineWidth = std::max(kLineWidth * mZoom, 1.0);
    QFont face(QStringLiteral("Times New Roman"));
    face.setStyleHint(QFont::Serif);
    const QRectF visible = QRectF(rect()).adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth);

    for (const MapShape& shape : mDrawing.Shapes()) {
        const QRectF bounds = ShapeRect(shape);
        const QRectF place(ToScreen(bounds.topLeft()), ToScreen(bounds.bottomRight()));
        // Zoomed in, most of the map lies outside; a line has no area of its own.
        if (!visible.intersects(place.adjusted(-1, -1, 1, 1))) continue;
        if (shape.Kind == MapShapeKind::Line) {
            painter.setPen(QPen(ColourOf(shape.Color), lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(ToScreen(QPointF(shape.From.X, shape.From.Y)),
                             ToScreen(QPointF(shape.To.X, shape.To.Y)));
        } else {
            if (!shape.Blank) {
                painter.setPen(QPen(Qt::black, lineWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(place);
            }
            if (!shape.Text.empty()) {
                const int halfPoints = shape.FontSize == 0 ? kDefaultHalfPoints : shape.FontSize;
                const double size = halfPoints * 10 / kTwipsPerUnit * mZoom;
                face.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
                painter.setFont(face);
                painter.setPen(Qt::black);
                const QPointF corner = place.topLeft() + QPointF(kTextLeft, kTextTop) * mZoom;
                painter.drawText(QRectF(corner, QSizeF(place.width() * 4, size * 2)),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                 QString::fromStdString(shape.Text));
            }
        }
        ++mPainted.at(static_cast<std::size_t>(shape.Part));
    }
}

void MapPreview::resizeEvent(QResizeEvent*) {
    if (mFitted) ZoomToFit();
}

void MapPreview::wheelEvent(QWheelEvent* event) {
    if (mBounds.isEmpty()) return;
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    // The map point under the pointer stays under it.
    const QPointF pointer = event->position();
    const QPointF anchor = ToMap(pointer);
    const double fitted = std::min(width() / mBounds.width(), height() / mBounds.height());
    mZoom =
        std::clamp(mZoom * std::pow(1.25, steps), fitted * kZoomOutLimit, fitted * kZoomInLimit);
    mCentre = anchor - (pointer - QPointF(width() / 2.0, height() / 2.0)) / mZoom;
    mFitted = false;
    update();
    event->accept();
}

void MapPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    mDragging = true;
    mDragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void MapPreview::mouseMoveEvent(QMouseEvent* event) {
    if (!mDragging) return;
    mCentre -= (event->position() - mDragFrom) / mZoom;
    mDragFrom = event->position();
    mFitted = false;
    update();
}

void MapPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    mDragging = false;
    setCursor(Qt::OpenHandCursor);
}

void MapPreview::mouseDoubleClickEvent(QMouseEvent*) {
    ZoomToFit();
}

}  // namespace mirvex
