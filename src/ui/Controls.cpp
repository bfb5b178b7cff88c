/*
 * Builds the wizard's small controls, each parented to the widget it is given so that widget owns
 * it, and each named from the caller's Latin-1 name where it takes one. DesignFont scales a design
 * point size by the window face's real size, and AddPageTitle builds on it. AddNumberBox and
 * AddArrowButton fix their own sizes from the style's measure of their content. Every push button
 * comes through AddButton, which hooks Enter to it.
 */
#include "ui/Controls.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/EnterPresses.h"

namespace mirvex {

QFont DesignFont(const QFont& windowFont, double designPoints, bool bold) {
    QFont font = windowFont;
    // QFontInfo gives the size the face actually resolved to. For example, a 10-point window face
    // with a 12-point design title gives 10 * 12 / 8 = 15 points.
    font.setPointSizeF(QFontInfo(windowFont).pointSizeF() * designPoints / kDesignFacePoints);
    font.setBold(bold);
    return font;
}

QLabel* AddLabel(QWidget* parent, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

QLabel* AddPageTitle(QWidget* page, const QString& text) {
    QLabel* title = AddLabel(page, text, Qt::AlignLeft | Qt::AlignBottom);
    title->setObjectName(QStringLiteral("PageTitle"));
    title->setFont(DesignFont(page->font(), 12, true));
    return title;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* AddNumberBox(QWidget* parent, const char* name, const QString& text, int digits) {
    QLineEdit* box = AddTextBox(parent, name, text);
    QStyleOptionFrame option;
    option.initFrom(box);
    // The style needs the frame width in the option for sizeFromContents to add the box's frame
    // around the text.
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QFontMetrics metrics = box->fontMetrics();
    // The line edit's own text margins (2 a side) and a caret's width.
    const QSize digitsSize(metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) + 6,
                           metrics.height());
    // The style adds its frame and padding around the digits' size. The result is fixed as both
    // least and greatest width, so a layout never stretches the box.
    box->setFixedWidth(
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, digitsSize, box).width());
    return box;
}

QCheckBox* AddRightCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    return box;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so the button never draws itself as the window's default button.
    // PressOnEnter gives it Enter instead.
    button->setAutoDefault(false);
    PressOnEnter(*button);
    return button;
}

QPushButton* AddArrowButton(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = AddButton(parent, name, caption);
    QStyleOptionButton option;
    option.initFrom(button);
    // Measured without the text in the option: some styles widen any button
    // with a caption to a dialog button's width.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral(">>"));
    const QSize needed =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    // The width is at least the button's hinted height, so the button is square. It is taller only
    // when the style needs more height than that width.
    const int side = std::max(needed.width(), button->sizeHint().height());
    button->setFixedSize(side, std::max(side, needed.height()));
    return button;
}

}  // namespace mirvex
