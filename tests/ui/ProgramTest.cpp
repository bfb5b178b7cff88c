// The mirvex program itself: it starts, runs its start-up sequence, and in its
// picture mode saves every wizard page, then ends on its own.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace mirvex::test {

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void savesAPictureOfEveryPage() {
        QTemporaryDir dir;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("MIRVEX_SCREENSHOT_DIR"),
                           dir.filePath(QStringLiteral("shots")));
        // Settings of its own: neither the person's nor another test's.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MIRVEX_GUI_PATH), QStringList());
        // A generous limit: the pictures wait for the preview, slow on a busy machine.
        QVERIFY(program.waitForFinished(240000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The window keeps its size from page to page.
        QSize size;
        for (const char* name : {"page1.png", "page2.png", "page3.png"}) {
            const QImage page(dir.filePath(QStringLiteral("shots/%1").arg(QLatin1String(name))));
            QVERIFY2(!page.isNull(), name);
            if (size.isEmpty()) size = page.size();
            QCOMPARE(page.size(), size);
        }
        QVERIFY(size.width() > size.height());
        for (const char* name : {"preview.png", "help.png", "splash.png", "about.png"}) {
            QVERIFY2(QFileInfo::exists(
                         dir.filePath(QStringLiteral("shots/%1").arg(QLatin1String(name)))),
                     name);
        }
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::ProgramTest)
#include "ProgramTest.moc"
