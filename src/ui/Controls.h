// The small makers of the wizard's controls, shared by its pages' builders: a
// label, a page title, text and number boxes, a check box with its box to the
// right, and buttons that Enter presses.
#pragma once

#include <QFont>
#include <string>
#include <QString>
#include <Qt>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mirvex {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// The design gave its fonts for an 8-point window face; they keep that
// proportion to whatever face the desktop gives the window, so a person who
// chose a larger system font gets larger titles too.
constexpr double kDesignFacePoints = 8.0;
QFont DesignFont(const QFont& windowFont, double designPoints, bool bold);

QLabel* AddLabel(QWidget* parent, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The bold 12-point title at the foot of a page.
QLabel* AddPageTitle(QWidget* page, const QString& text);
QLineEdit* AddTextBox(QWidget* parent, const char* name, const QString& text);
// A box for a short number: as wide as the digits it is meant for, and no wider.
QLineEdit* AddNumberBox(QWidget* parent, const char* name, const QString& text, int digits);
// A check box whose box sits to the right of its caption.
QCheckBox* AddRightCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked);
QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& tip);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption);
// The arrow buttons between the pick lists: square, just wide enough for ">>".
QPushButton* AddArrowButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace mirvex
