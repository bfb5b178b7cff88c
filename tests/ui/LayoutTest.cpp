// The wizard's layout over the shipped database, run once per screen scale
// (QT_SCALE_FACTOR 1, 1.5 and 2) and once with a larger system font
// (MIRVEX_TEST_FONT_POINTS): on every page no two visible controls overlap (the
// map preview and the seed among them), every caption shows whole by its
// font's metrics, and the pick lists show the
// longest shipped monster name without a horizontal scroll bar; at the window's
// size on opening, at its smallest and when it grows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "ScriptedPrompts.h"
#include "app/gui/CoreWizard.h"
#include "ui/MapPreview.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

namespace {

// The controls a person reads or uses; the parts inside them (a list's scroll
// bars, a line edit's clear button) belong to their control.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QListWidget*>(widget) || qobject_cast<const QSpinBox*>(widget) ||
           qobject_cast<const MapPreview*>(widget);
}

bool InsideControl(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (IsControl(parent)) return true;
    }
    return false;
}

QString Name(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) return widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return QStringLiteral("label \"%1\"").arg(label->text());
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// Why the control does not show its whole text, or an empty text when it does.
QString TextCut(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QStringLiteral("wraps to %1 px in %2").arg(needed).arg(label->height());
            return {};
        }
        // A link is rich text: its markup takes no room.
        const QSize needed = label->textFormat() == Qt::RichText
                                 ? label->sizeHint().shrunkBy(label->contentsMargins())
                                 : metrics.size(Qt::TextShowMnemonic, label->text());
        const QSize room = label->contentsRect().size();
        if (needed.width() > room.width() || needed.height() > room.height()) {
            return QStringLiteral("needs %1x%2 in %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        }
        return {};
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const int needed = metrics.size(Qt::TextShowMnemonic, box->text()).width();
        if (needed > room.width() || metrics.height() > room.height()) {
            return QStringLiteral("needs %1 px in %2").arg(needed).arg(room.width());
        }
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            return QStringLiteral("needs %1 px in %2").arg(needed.width()).arg(room.width());
        }
        return {};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const int needed = metrics.horizontalAdvance(edit->text());
        if (needed > room.width() || metrics.height() > room.height()) {
            return QStringLiteral("needs %1 px in %2").arg(needed).arg(room.width());
        }
        return {};
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            const int needed = metrics.horizontalAdvance(list->itemText(i));
            if (needed > room.width()) {
                return QStringLiteral("\"%1\" needs %2 px in %3")
                    .arg(list->itemText(i))
                    .arg(needed)
                    .arg(room.width());
            }
        }
        return {};
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxEditField;
        const QRect room =
            style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
        const int needed =
            metrics.horizontalAdvance(spin->prefix() + QString::number(spin->maximum()));
        if (needed > room.width())
            return QStringLiteral("needs %1 px in %2").arg(needed).arg(room.width());
        return {};
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (list->horizontalScrollBar()->isVisible()) return QStringLiteral("scrolls sideways");
        if (list->sizeHintForColumn(0) > list->viewport()->width()) {
            return QStringLiteral("entries need %1 px in %2")
                .arg(list->sizeHintForColumn(0))
                .arg(list->viewport()->width());
        }
        return {};
    }
    return {};
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    std::unique_ptr<CoreWizard> core;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMirvex> window;

    template <typename T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    // A click, and the layout requests it raised, as the event loop runs them.
    void Click(const char* button) {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void ResizeTo(const QSize& size) {
        window->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), size, 60000);
        QCoreApplication::processEvents();
    }

    // Every visible control of the page on show, with the window's own buttons.
    void CheckPage(const QString& when) {
        QWidget* client = window->centralWidget();
        QList<QWidget*> controls;
        for (QWidget* widget : client->findChildren<QWidget*>()) {
            if (widget->isVisible() && IsControl(widget) && !InsideControl(widget))
                controls << widget;
        }
        QVERIFY2(controls.size() > 5, qPrintable(when));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place(controls[i]->mapTo(client, QPoint()), controls[i]->size());
            QVERIFY2(
                client->rect().contains(place),
                qPrintable(when +
                           QStringLiteral(": %1 lies outside the window").arg(Name(controls[i]))));
            const QString cut = TextCut(controls[i]);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(when + QStringLiteral(": %1 %2").arg(Name(controls[i]), cut)));
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect other(controls[j]->mapTo(client, QPoint()), controls[j]->size());
                QVERIFY2(!place.intersects(other),
                         qPrintable(when + QStringLiteral(": %1 overlaps %2")
                                               .arg(Name(controls[i]), Name(controls[j]))));
            }
        }
    }

    void CheckEveryPage(const QString& when) {
        while (window->CurrentPage() > 1) Click("cmdBack");
        for (int page = 1; page <= 3; ++page) {
            CheckPage(QStringLiteral("%1, page %2").arg(when).arg(page));
            if (page < 3) Click("cmdNext");
        }
    }

  private slots:
    void initTestCase() {
        ::setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
        if (const QByteArray points = qgetenv("MIRVEX_TEST_FONT_POINTS"); !points.isEmpty()) {
            QFont larger = QApplication::font();
            larger.setPointSizeF(points.toDouble());
            QApplication::setFont(larger);
        }
        core = std::make_unique<CoreWizard>(MIRVEX_DATABASE_PATH);
        window = std::make_unique<frmMirvex>(*core, prompts, 1ms);
        QVERIFY(window->Form_Load());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 60000));
        const QSize opened = window->size();
        const QSize smallest = window->minimumSize();
        // Every shipped monster on page 3, the longest names among them; the
        // window had room for them from the start and does not jump.
        Click("cmdNext");
        Find<QLineEdit>("txtFromLevel")->setText(QStringLiteral("-3"));
        Find<QLineEdit>("txtToLevel")->setText(QStringLiteral("99"));
        Click("cmdNext");
        QVERIFY(Find<QListWidget>("List1")->count() > 200);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), opened);
        // The smallest size is the largest page's from the start: page 3 and
        // its long names change nothing, there or back on page 1.
        QCOMPARE(window->minimumSize(), smallest);
        Click("cmdBack");
        Click("cmdBack");
        QCOMPARE(window->minimumSize(), smallest);
    }

    void cleanupTestCase() {
        window.reset();
        core.reset();
    }

    void fitsAsItOpens() { CheckEveryPage(QStringLiteral("as opened")); }

    void fitsAtItsSmallest() {
        const QSize opened = window->size();
        QVERIFY(window->minimumSize().width() > 0);
        ResizeTo(window->minimumSize());
        CheckEveryPage(QStringLiteral("at the minimum size"));
        ResizeTo(opened);
    }

    void growsWithItsBanner() {
        QVERIFY(window->maximumWidth() > window->width());  // the window can grow
        while (window->CurrentPage() > 1) Click("cmdBack");
        auto* banner = Find<QLabel>("Picture1");
        const QSize before = banner->size();
        const QSize opened = window->size();
        ResizeTo(QSize(opened.width() * 3 / 2, opened.height() * 3 / 2));
        // Wider and taller, in the picture's proportions.
        QVERIFY(banner->width() > before.width());
        QVERIFY(banner->height() > before.height());
        QVERIFY(std::abs(banner->height() - banner->heightForWidth(banner->width())) <= 1);
        CheckEveryPage(QStringLiteral("grown"));
        ResizeTo(opened);
    }

    // The window keeps to the screen it is on, with the row of buttons in
    // sight; where the screen is too small for the pages, they scroll, and
    // every control of every page can be scrolled to and shows whole.
    void fitsTheScreen() {
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(window->frameGeometry().width() <= screen.width() &&
                     window->frameGeometry().height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        QVERIFY(window->minimumSize().height() <= screen.height());
        QWidget* client = window->centralWidget();
        for (const char* name : {"cmdBack", "cmdNext", "Command4", "txtSeed", "chkKeepSeed", "cmdNewSeed"}) {
            QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
            const QRect place(control->mapTo(client, QPoint()), control->size());
            QVERIFY2(client->rect().contains(place), name);
        }
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("PagesScroll"));
        QVERIFY(scroll);
        while (window->CurrentPage() > 1) Click("cmdBack");
        for (int page = 1; page <= 3; ++page) {
            for (QWidget* widget : scroll->widget()->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !IsControl(widget) || InsideControl(widget)) continue;
                scroll->ensureWidgetVisible(widget, 0, 0);
                QCoreApplication::processEvents();
                const QRect place(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
                // A control larger than the view (the map) shows what it can;
                // a frame may stand a few pixels over the pages' edge.
                const QRect view = scroll->viewport()->rect().adjusted(-4, -4, 4, 4);
                const bool larger = place.width() > view.width() || place.height() > view.height();
                QVERIFY2(view.contains(place) || (larger && view.intersects(place)),
                         qPrintable(QStringLiteral("page %1: %2 cannot be scrolled into sight: %3,%4 %5x%6 in %7x%8")
                                        .arg(page).arg(Name(widget)).arg(place.x()).arg(place.y()).arg(place.width())
                                        .arg(place.height()).arg(view.width()).arg(view.height())));
                QVERIFY2(TextCut(widget).isEmpty(), qPrintable(Name(widget) + TextCut(widget)));
            }
            if (page < 3) Click("cmdNext");
        }
    }

    void listsShowTheLongestName() {
        while (window->CurrentPage() < 3) Click("cmdNext");
        auto* candidates = Find<QListWidget>("List1");
        QString longest;
        for (int i = 0; i < candidates->count(); ++i) {
            const QString name = candidates->item(i)->text();
            if (candidates->fontMetrics().horizontalAdvance(name) >
                candidates->fontMetrics().horizontalAdvance(longest)) {
                longest = name;
            }
        }
        QVERIFY(TextCut(candidates).isEmpty());
        // The same name moved across fits the chosen list too.
        candidates->findItems(longest, Qt::MatchExactly).front()->setSelected(true);
        Click("cmdRight0");
        auto* chosen = Find<QListWidget>("List2");
        QCOMPARE(chosen->item(0)->text(), longest);
        QVERIFY(TextCut(chosen).isEmpty());
        Click("Command5");
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::LayoutTest)
#include "LayoutTest.moc"
