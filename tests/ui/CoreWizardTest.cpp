// The wizard over the real core: the database the build makes, the per-user
// settings store (in a folder of the test's own) and real profile files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "ScriptedPrompts.h"
#include "app/gui/CoreWizard.h"
#include "support/TestFiles.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

class CoreWizardTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    template <typename T>
    T* Find(frmMirvex& window, const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }

  private slots:
    void initTestCase() {
        // Remembered paths go to the test's folder, never to the user's own settings.
        ::setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
    }

    void generatesFromTheShippedDatabaseAndRemembersPaths() {
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        QVERIFY(window.Form_Load());
        // Shown, as the program shows it: a window's layout places its
        // controls when it is shown, and a person clicks what is on screen.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* terrains = Find<QComboBox>(window, "lstTerrain");
        QVERIFY(terrains->findText("Any") >= 0);
        QCOMPARE(terrains->currentText(), QStringLiteral("Any"));

        while (window.CurrentPage() < 3)
            QTest::mouseClick(Find<QPushButton>(window, "cmdNext"), Qt::LeftButton);
        auto* candidates = Find<QListWidget>(window, "List1");
        QVERIFY(candidates->count() > 0);
        QTest::mouseClick(Find<QPushButton>(window, "cmdRight1"), Qt::LeftButton);
        auto* chosen = Find<QListWidget>(window, "List2");
        QVERIFY(chosen->count() > 0);
        Find<QCheckBox>(window, "chkEveryEncounter")->setChecked(true);

        const QString document = dir.filePath("dungeon.rtf");
        prompts.SaveAnswers.push_back(document);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        const std::string rtf = ReadFile(document.toStdString());
        QVERIFY(rtf.find("Room # {\\*\\bkmkstart x1_1}1") != std::string::npos);
        QVERIFY(rtf.find(chosen->item(0)->text().toStdString()) != std::string::npos);
        QVERIFY(BracesBalanced(rtf));

        // The next save dialog proposes the document just written.
        prompts.SaveAnswers.push_back(std::nullopt);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.SaveRequests.back().ProposedPath, document);

        // A profile saved and opened again through the menu, over real files.
        const int saved = chosen->count();
        const QString profile = dir.filePath("crypt.mvx");
        Find<QLineEdit>(window, "txtDM")->setText("Morgan");
        prompts.OpenAnswers.push_back(profile);
        window.mnuFile_Save_Click();
        QVERIFY(ReadFile(profile.toStdString()).find("DMName=Morgan\r\n") != std::string::npos);
        QTest::mouseClick(Find<QPushButton>(window, "Command5"), Qt::LeftButton);
        QCOMPARE(chosen->count(), 0);
        Find<QLineEdit>(window, "txtDM")->setText("");
        prompts.OpenAnswers.push_back(profile);
        window.mnuFile_Open_Click();
        QCOMPARE(Find<QLineEdit>(window, "txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(chosen->count(), saved);
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::CoreWizardTest)
#include "CoreWizardTest.moc"
