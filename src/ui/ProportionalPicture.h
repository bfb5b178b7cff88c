// A picture that keeps its proportions while the window around it is resized:
// it asks its layout for the height that goes with its width, and paints the
// picture as large as its place allows, centred. The banner of page 1 is one.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace mirvex {

class ProportionalPicture : public QLabel {
    Q_OBJECT

  public:
    explicit ProportionalPicture(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap mPicture;
};

}  // namespace mirvex
