// A level's map on screen: the drawing of the level model, shape by shape in
// its order, as the document draws it (lines in their colours, boxes outlined
// or not and never filled, their text at the top left in the document's face
// and size). It opens fitted to its place; the wheel zooms about the pointer,
// dragging moves the map, and a double-click or ZoomToFit fits it again.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>

#include "model/MapDrawing.h"

namespace mirvex {

class MapPreview : public QWidget {
    Q_OBJECT

  public:
    explicit MapPreview(QWidget* parent = nullptr);

    // Shows the drawing, fitted; an empty drawing leaves the paper blank.
    void ShowDrawing(const MapDrawing& drawing);
    const MapDrawing& Drawing() const { return mDrawing; }

    void ZoomToFit();
    // Screen pixels per map unit.
    double Zoom() const { return mZoom; }
    bool Fitted() const { return mFitted; }

    // How many shapes of a part the last paint drew: what the person saw.
    int PaintedCount(MapPart part) const { return mPainted.at(static_cast<std::size_t>(part)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QPointF ToScreen(const QPointF& map) const;
    QPointF ToMap(const QPointF& screen) const;

    MapDrawing mDrawing;
    QRectF mBounds;  // of every shape, in map units
    double mZoom = 1;
    QPointF mCentre;  // the map point at the middle of the widget
    bool mFitted = true;
    bool mDragging = false;
    QPointF mDragFrom;
    std::array<int, kMapPartCount> mPainted{};
};

}  // namespace mirvex
