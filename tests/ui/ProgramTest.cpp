// The mirvex program itself: it starts, runs its start-up sequence, and in its
// picture mode saves every wizard page, then ends on its own.
#include <sys/stat.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace mirvex::test {

// Runs the program in its picture mode with the settings in `dir`/config, and
// checks it ended well.
void RunPictureMode(const QTemporaryDir& dir) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MIRVEX_SCREENSHOT_DIR"),
                       dir.filePath(QStringLiteral("shots")));
    // Settings of its own: neither the person's nor another test's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MIRVEX_GUI_PATH), QStringList());
    // A generous limit: the pictures wait for the preview, slow on a busy machine.
    QVERIFY(program.waitForFinished(240000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void savesAPictureOfEveryPage() {
        QTemporaryDir dir;
        RunPictureMode(dir);
        if (QTest::currentTestFailed()) return;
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

    // A settings file that is no file neither blocks the start (a named pipe
    // nobody writes) nor fills the memory (a link to /dev/zero); it is passed
    // over and left as it is.
    void startsWhateverStandsAtItsSettingsFile_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("link to /dev/zero") << false;
    }
    void startsWhateverStandsAtItsSettingsFile() {
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config/Mirvex")));
        const QString settings = dir.filePath(QStringLiteral("config/Mirvex/settings.txt"));
        if (pipe) {
            QCOMPARE(::mkfifo(settings.toLocal8Bit().constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), settings));
        }
        RunPictureMode(dir);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("shots/page1.png"))));
        struct stat after {};
        QCOMPARE(::lstat(settings.toLocal8Bit().constData(), &after), 0);
        QVERIFY(pipe ? S_ISFIFO(after.st_mode) : S_ISLNK(after.st_mode));
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::ProgramTest)
#include "ProgramTest.moc"
