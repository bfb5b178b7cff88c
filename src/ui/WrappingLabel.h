// A word-wrapped label that keeps room for all its lines. A window's layout
// sizes a wrapped label for a width of its own choosing; narrower, the text
// takes more lines than it was given and the controls below cover them. This
// label is never narrower than a set number of average characters and claims
// the height its text needs at its present width, which is never more than it
// needs at that narrowest width: a wider window gives the space back, and a
// label laid out for the first time cannot ask for a runaway height.
#pragma once

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace mirvex {

class WrappingLabel : public QLabel {
  public:
    WrappingLabel(const QString& text, int minimumCharacters, QWidget* parent = nullptr)
        : QLabel(text, parent), mMinimumCharacters(minimumCharacters) {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FitMinimum();
    }

    // A text set after the label is laid out: the height follows it.
    void SetText(const QString& text) {
        setText(text);
        FitHeight();
    }
    // Never fewer lines than this, so a shorter text does not move what lies below.
    void SetMinimumLines(int lines) {
        mMinimumLines = lines;
        FitHeight();
    }

    // No taller than its text needs at its present width, so the layout gives
    // spare height to the controls that can use it.
    QSize sizeHint() const override { return {QLabel::sizeHint().width(), minimumHeight()}; }

  protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) FitMinimum();
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        FitHeight();
    }

  private:
    void FitMinimum() {
        setMinimumWidth(mMinimumCharacters * fontMetrics().averageCharWidth());
        FitHeight();
    }
    void FitHeight() {
        const int needed = std::max(TextHeight(std::max(width(), minimumWidth())),
                                    mMinimumLines * fontMetrics().lineSpacing());
        if (needed != minimumHeight()) setMinimumHeight(needed);
    }
    // QLabel's own heightForWidth never answers less than the minimum height,
    // so the text is measured here as the label lays it out.
    int TextHeight(int width) const {
        const QMargins frame = contentsMargins();
        const int textWidth = width - frame.left() - frame.right() - 2 * margin();
        const QRect lines =
            fontMetrics().boundingRect(QRect(0, 0, std::max(textWidth, 1), 1 << 20),
                                       static_cast<int>(alignment()) | Qt::TextWordWrap, text());
        return lines.height() + frame.top() + frame.bottom() + 2 * margin();
    }

    int mMinimumCharacters;
    int mMinimumLines = 1;
};

}  // namespace mirvex
