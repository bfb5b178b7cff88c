// The real file dialog as the program sets it up (never shown), the
// translation of the program's filters into Qt's, the message box that offers
// an action, and the desktop seam over Qt's own URL handlers.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/Prompts.h"

namespace mirvex::test {

// Stands in for the desktop's program for files.
class FileHandler : public QObject {
    Q_OBJECT

  public:
    // Every URL handed to Open, in order; the test counts these to learn whether the desktop seam
    // reached Qt's handler for file URLs.
    QList<QUrl> Opened;

  public slots:
    // QDesktopServices finds this slot by the name "Open" given at setUrlHandler, so it must stay
    // a slot with that name and a single const QUrl& parameter.
    void Open(const QUrl& url) { Opened << url; }
};

class PromptsTest : public QObject {
    Q_OBJECT

  private:
    // Presses the named button of the message box once it is up.
    static void PressWhenShown(const QString& name) {
        // A zero-delay timer fires only once an event loop runs, which here is the loop of the
        // modal box that the next OfferAction call puts up, so the press must be scheduled before
        // that call.
        QTimer::singleShot(0, [name] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // An empty name stands for the box's own OK button; any other name is looked up as the
            // objectName of a push button, such as "OfferedAction" for the extra button.
            if (name.isEmpty()) {
                box->button(QMessageBox::Ok)->click();
            } else {
                box->findChild<QPushButton*>(name)->click();
            }
        });
    }

  private slots:
    // Three rounds against the real box: the offered button gives true, OK gives false, and Return
    // gives false, so the action is chosen by its own button alone.
    void offeredActionIsChosenOnlyByItsButton() {
        Prompts prompts;
        PressWhenShown(QStringLiteral("OfferedAction"));
        QVERIFY(prompts.OfferAction(nullptr, QStringLiteral("Mirvex"),
                                    QStringLiteral("Dungeon Complete"), MessageKind::Information,
                                    QStringLiteral("Open")));
        // The empty QString takes the OK branch in PressWhenShown.
        PressWhenShown(QString());
        QVERIFY(!prompts.OfferAction(nullptr, QStringLiteral("Mirvex"),
                                     QStringLiteral("Dungeon Complete"), MessageKind::Information,
                                     QStringLiteral("Open")));
        // Enter keeps its meaning: OK.
        QTimer::singleShot(0, [] {
            // Before Return is pressed, the extra button is checked to carry the caption passed as
            // the last argument, "Open", and the key goes to the box itself.
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("OfferedAction"))->text(),
                     QStringLiteral("Open"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!prompts.OfferAction(nullptr, QStringLiteral("Mirvex"),
                                     QStringLiteral("Dungeon Complete"), MessageKind::Information,
                                     QStringLiteral("Open")));
    }

    // The desktop's program is started for the file when the desktop has one
    // set up for RTF documents, and the window is told when it has none.
    void desktopOpensTheFileItWasGiven() {
        QTemporaryDir dir;
        // The four XDG variables are kept here and put back at the end, so later tests in the
        // process see the real settings again.
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        const QByteArray configDirs = qgetenv("XDG_CONFIG_DIRS");
        // With both homes inside the temporary directory and both system lists pointing at the
        // "none" directory, every installed desktop entry is out of sight, so whether a program
        // exists for RTF depends only on what the test writes.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("none")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("none")).toLocal8Bit());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/applications"))));
        // The kinds of files stay the system's; its programs are not in sight.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("none"))));
        // The system MIME database is linked in so the ".rtf" name still resolves to
        // application/rtf; without it no entry could match the file.
        QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), dir.filePath(QStringLiteral("none/mime"))));
        FileHandler handler;
        // File URLs that reach QDesktopServices::openUrl now go to handler.Open rather than to a
        // real program, so the call can be seen without anything being started.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, "Open");
        const QString path = dir.filePath(QStringLiteral("crypt and more.rtf"));
        Prompts prompts;
        // No entry for RTF exists yet, so OpenWithDesktop reports false and never reaches the
        // handler.
        QVERIFY(!prompts.OpenWithDesktop(path));
        QCOMPARE(handler.Opened.size(), 0);

        QFile program(dir.filePath(QStringLiteral("data/applications/writer.desktop")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // A minimal entry: Exec runs the plain "true" command with the file, and MimeType lists
        // application/rtf, which is what makes it match.
        program.write("[Desktop Entry]\nType=Application\nName=Writer\nExec=true %f\nMimeType=application/rtf;\n");
        program.close();
        QVERIFY(prompts.OpenWithDesktop(path));
        // The handler is removed right after the call, so later code opens file URLs the normal
        // way.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(handler.Opened.size(), 1);
        // The spaces in "crypt and more.rtf" check that the path comes back whole through the URL.
        QCOMPARE(handler.Opened.front().toLocalFile(), path);
        qputenv("XDG_CONFIG_HOME", configHome);
        qputenv("XDG_DATA_HOME", dataHome);
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("XDG_CONFIG_DIRS", configDirs);
    }

    void filtersInQtForm_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        // Each row pairs the program's alternating "description|pattern" list with Qt's
        // ";;"-joined form; these descriptions already contain their pattern, so they pass through
        // unchanged.
        QTest::newRow("documents") << "Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*"
                                   << "Mirvex (*.rtf);;All Files (*.*)";
        QTest::newRow("profiles") << "Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*"
                                  << "Mirvex (*.mvx);;All Files (*.*)";
        // A description lacking its pattern gets it appended in parentheses, with ';' turned into
        // a space: "Text|*.txt;*.md" becomes "Text (*.txt *.md)".
        QTest::newRow("pattern not in the description") << "Text|*.txt;*.md"
                                                        << "Text (*.txt *.md)";
    }
    void filtersInQtForm() {
        QFETCH(QString, pairs);
        QFETCH(QString, qt);
        QCOMPARE(QtFileFilter(pairs), qt);
    }

    void saveDialogProposesTheRememberedPath() {
        QTemporaryDir dir;
        const QString remembered = dir.filePath(QStringLiteral("crypt.rtf"));
        QFileDialog dialog;
        // As the checks below show, the request's four parts are the title, the filter pairs, the
        // default suffix and the remembered path; true selects save mode.
        ConfigureFileDialog(dialog,
                            {QStringLiteral("Save Mirvex File"),
                             QStringLiteral("Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*"),
                             QStringLiteral(".rtf"), remembered},
                            true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Mirvex File"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        // Overwrite confirmation is switched off on the dialog, so choosing an existing file asks
        // nothing there.
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.nameFilters(), (QStringList{QStringLiteral("Mirvex (*.rtf)"),
                                                    QStringLiteral("All Files (*.*)")}));
        // The leading dot of ".rtf" is dropped: the dialog's suffix is "rtf".
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("rtf"));
        // Both sides are canonicalized, so a temporary directory reached through a symlink still
        // compares equal.
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // The remembered path is split into the starting directory and the preselected file name.
        QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(),
                 QStringLiteral("crypt.rtf"));
    }

    void profileDialogOpensWithoutRequiringTheFile() {
        QFileDialog dialog;
        ConfigureFileDialog(dialog,
                            {QStringLiteral("Open Mirvex Profile"),
                             QStringLiteral("Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*"),
                             QStringLiteral("mvx"), QString()},
                            false);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile even in open mode: a name that does not exist yet may be typed.
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        // A suffix given without a dot, "mvx", arrives unchanged, so both spellings work.
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("mvx"));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // With no remembered path the dialog starts in Documents when that directory exists,
        // otherwise in the home directory; the expectation is computed the same way.
        const QString start = QDir(documents).exists() ? documents : QDir::homePath();
        QCOMPARE(QDir(dialog.directory()).absolutePath(), QDir(start).absolutePath());
    }
};

}  // namespace mirvex::test

// QTEST_MAIN creates the QApplication that the dialogs and message boxes need.
QTEST_MAIN(mirvex::test::PromptsTest)
#include "PromptsTest.moc"
