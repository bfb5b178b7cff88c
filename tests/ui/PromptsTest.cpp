// The real file dialog as the program sets it up (never shown), and the
// translation of the program's filters into Qt's.
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/Prompts.h"

namespace mirvex::test {

class PromptsTest : public QObject {
    Q_OBJECT

  private slots:
    void filtersInQtForm_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        QTest::newRow("documents") << "Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*"
                                   << "Mirvex (*.rtf);;All Files (*.*)";
        QTest::newRow("profiles") << "Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*"
                                  << "Mirvex (*.mvx);;All Files (*.*)";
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
        ConfigureFileDialog(dialog,
                            {QStringLiteral("Save Mirvex File"),
                             QStringLiteral("Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*"),
                             QStringLiteral(".rtf"), remembered},
                            true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Mirvex File"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.nameFilters(), (QStringList{QStringLiteral("Mirvex (*.rtf)"),
                                                    QStringLiteral("All Files (*.*)")}));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("rtf"));
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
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
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("mvx"));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString start = QDir(documents).exists() ? documents : QDir::homePath();
        QCOMPARE(QDir(dialog.directory()).absolutePath(), QDir(start).absolutePath());
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::PromptsTest)
#include "PromptsTest.moc"
