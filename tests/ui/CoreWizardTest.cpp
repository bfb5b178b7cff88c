// The wizard over the real core: the database the build makes, the per-user
// settings store (in a folder of the test's own), real profile files, and
// mirvex-cli as the judge of what a seed makes.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ScriptedPrompts.h"
#include "app/gui/CoreWizard.h"
#include "generator/RunControl.h"
#include "refdata/DatabaseFixture.h"
#include "support/TestFiles.h"
#include "ui/MapPreview.h"
#include "ui/PreviewPanel.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

// All test functions share one folder, and the file names they write into it differ from one
// another, so no test reads another's output.
class CoreWizardTest : public QObject {
    Q_OBJECT

  private:
    // Also holds the config folder set up in initTestCase.
    QTemporaryDir dir;
    template <typename T>
    T* Find(frmMirvex& window, const char* name) {
        // qFatal stops the whole test program rather than failing one test, so a renamed control
        // ends the run at once.
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }

    // The document mirvex-cli writes from the shipped database with these
    // flags; empty when it fails.
    std::string CliDocument(const QString& name, const QStringList& flags) {
        // The output path and database come first; callers pass only the flags that matter to
        // them.
        const QString path = dir.filePath(name);
        QProcess process;
        process.start(QStringLiteral(MIRVEX_CLI_PATH),
                      QStringList{"-o", path, "--database", MIRVEX_DATABASE_PATH} + flags);
        // Allows up to 60 seconds for the run to finish.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::string();
        return ReadFile(path.toStdString());
    }

  private slots:
    // QtTest runs this before any test function, so the variable is set before any CoreWizard is
    // built.
    void initTestCase() {
        // Remembered paths go to the test's folder, never to the user's own settings.
        ::setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
    }

    // Checks the whole wizard over the shipped database: page navigation, generation, the
    // remembered save path, profile round trips and refusal of a non-text file.
    void generatesFromTheShippedDatabaseAndRemembersPaths() {
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        // Unlike the later tests, this one does not skip the splash; loading must succeed before
        // any control is read.
        QVERIFY(window.Form_Load());
        // Shown, as the program shows it: a window's layout places its
        // controls when it is shown, and a person clicks what is on screen.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
        auto* terrains = Find<QComboBox>(window, "lstTerrain");
        // The terrain list filled from the database includes "Any", and it is selected by default.
        QVERIFY(terrains->findText("Any") >= 0);
        QCOMPARE(terrains->currentText(), QStringLiteral("Any"));

        // Clicks Next until page 3, so the number of pages passed on the way doesn't matter.
        while (window.CurrentPage() < 3)
            QTest::mouseClick(Find<QPushButton>(window, "cmdNext"), Qt::LeftButton);
        auto* candidates = Find<QListWidget>(window, "List1");
        QVERIFY(candidates->count() > 0);
        // No candidate is selected here, yet List2 is expected to fill; the later tests use
        // cmdRight0 after selecting rows.
        QTest::mouseClick(Find<QPushButton>(window, "cmdRight1"), Qt::LeftButton);
        auto* chosen = Find<QListWidget>(window, "List2");
        QVERIFY(chosen->count() > 0);
        Find<QCheckBox>(window, "chkEveryEncounter")->setChecked(true);

        const QString document = dir.filePath("dungeon.rtf");
        // The next save dialog is answered with this path.
        prompts.SaveAnswers.push_back(document);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        const std::string rtf = ReadFile(document.toStdString());
        // The first room heading carries an RTF bookmark; the backslashes are doubled for C++.
        QVERIFY(rtf.find("Room # {\\*\\bkmkstart x1_1}1") != std::string::npos);
        QVERIFY(rtf.find(chosen->item(0)->text().toStdString()) != std::string::npos);
        // An RTF file with unmatched braces would be malformed.
        QVERIFY(BracesBalanced(rtf));

        // The next save dialog proposes the document just written.
        prompts.SaveAnswers.push_back(std::nullopt);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.SaveRequests.back().ProposedPath, document);

        // A profile saved and opened again through the menu, over real files.
        const int saved = chosen->count();
        const QString profile = dir.filePath("crypt.mvx");
        Find<QLineEdit>(window, "txtDM")->setText("Morgan");
        prompts.SaveAnswers.push_back(profile);
        window.mnuFile_Save_Click();
        // Profile lines end in CRLF, which is why the match includes "\r\n".
        QVERIFY(ReadFile(profile.toStdString()).find("DMName=Morgan\r\n") != std::string::npos);
        QTest::mouseClick(Find<QPushButton>(window, "Command5"), Qt::LeftButton);
        QCOMPARE(chosen->count(), 0);
        // Cleared so that opening the profile has to put the name back.
        Find<QLineEdit>(window, "txtDM")->setText("");
        prompts.OpenAnswers.push_back(profile);
        window.mnuFile_Open_Click();
        QCOMPARE(Find<QLineEdit>(window, "txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(chosen->count(), saved);

        // A picture opened as a profile is refused, naming it; nothing changes.
        const QString picture = dir.filePath("banner.png");
        // The length is passed explicitly because the literal contains zero bytes, which would cut
        // a plain conversion short.
        WriteFile(picture.toStdString(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        // Recorded first so the test can require exactly one new message.
        const std::size_t told = prompts.Messages.size();
        prompts.OpenAnswers.push_back(picture);
        window.mnuFile_Open_Click();
        QCOMPARE(prompts.Messages.size(), told + 1);
        QVERIFY(prompts.Messages.back().Text.contains(picture));
        QVERIFY(prompts.Messages.back().Text.contains(QStringLiteral("not a text file")));
        // Refusing the file leaves the name and the chosen list as the profile set them.
        QCOMPARE(Find<QLineEdit>(window, "txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(chosen->count(), saved);
    }

    // Runs previews of several levels and of a second seed, then checks the wizard's document is
    // byte-identical to mirvex-cli's for the same seed and options.
    void typedSeedWritesWhatTheCliWritesAfterPreviews() {
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        QVERIFY(window.Form_Load(frmMirvex::Splash::Skip));
        window.show();
        auto* preview = window.findChild<PreviewPanel*>();
        // Waits up to 120 seconds until the preview reflects the options currently in the
        // controls.
        const auto previewShows = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(preview->ShownOptions() == window.OptionsFromControls(),
                                     120000);
        };
        Find<QLineEdit>(window, "txtDM")->setText("Morgan");
        Find<QLineEdit>(window, "txtDungeon")->setText("The Sunken Crypt");
        Find<QLineEdit>(window, "txtLevels")->setText("3");
        Find<QLineEdit>(window, "txtNumRooms")->setText("40");
        while (window.CurrentPage() < 3)
            QTest::mouseClick(Find<QPushButton>(window, "cmdNext"), Qt::LeftButton);
        auto* candidates = Find<QListWidget>(window, "List1");
        QStringList chosen;
        // Rows 0, 3 and 5 must exist, so at least six candidates are needed; their names are kept
        // in order for the CLI's --monster flags.
        for (int row : {0, 3, 5}) {
            candidates->item(row)->setSelected(true);
            chosen << candidates->item(row)->text();
        }
        QTest::mouseClick(Find<QPushButton>(window, "cmdRight0"), Qt::LeftButton);
        Find<QCheckBox>(window, "chkEveryEncounter")->setChecked(true);

        // Previews of every level and of another seed come first.
        auto* seed = Find<QLineEdit>(window, "txtSeed");
        seed->setText("8675309");
        Find<QCheckBox>(window, "chkKeepSeed")->setChecked(true);
        // Levels are previewed out of order, and each one waits for the options and then for that
        // level number to be shown.
        for (int level : {3, 1, 2}) {
            Find<QSpinBox>(window, "spnPreviewLevel")->setValue(level);
            previewShows();
            QTRY_COMPARE_WITH_TIMEOUT(preview->ShownLevel().Number, level, 120000);
        }
        // Switching to seed 42 and back must leave no trace in the final document.
        seed->setText("42");
        previewShows();
        seed->setText("8675309");
        previewShows();

        const QString document = dir.filePath("wizard-seed.rtf");
        prompts.SaveAnswers.push_back(document);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));

        const QString cliDocument = dir.filePath("cli-seed.rtf");
        // The flags mirror the controls: txtNumRooms is --max-rooms and chkEveryEncounter is
        // --every-room-encounter.
        QStringList arguments = {"-o",
                                 cliDocument,
                                 "--database",
                                 MIRVEX_DATABASE_PATH,
                                 "--seed",
                                 "8675309",
                                 "--dm",
                                 "Morgan",
                                 "--dungeon",
                                 "The Sunken Crypt",
                                 "--levels",
                                 "3",
                                 "--max-rooms",
                                 "40",
                                 "--every-room-encounter"};
        for (const QString& name : chosen) arguments << "--monster" << name;
        QProcess cli;
        cli.start(QStringLiteral(MIRVEX_CLI_PATH), arguments);
        // Allows up to 240 seconds for the CLI run.
        QVERIFY(cli.waitForFinished(240000));
        QCOMPARE(cli.exitCode(), 0);
        const std::string written = ReadFile(document.toStdString());
        // The size floor stops two empty or truncated files from passing as equal.
        QVERIFY(written.size() > 10000);
        QVERIFY(written == ReadFile(cliDocument.toStdString()));

        // The seed stays out of the profile.
        const QString profile = dir.filePath("seeded.mvx");
        prompts.SaveAnswers.push_back(profile);
        window.mnuFile_Save_Click();
        const std::string saved = ReadFile(profile.toStdString());
        QVERIFY(saved.find("DMName=Morgan") != std::string::npos);
        // Even with chkKeepSeed ticked, the profile does not record the seed number.
        QVERIFY(saved.find("8675309") == std::string::npos);
    }

    // A fault of the reference database met while the key is made ends the
    // run: the wizard says what mirvex-cli says and writes nothing, and the
    // preview, which makes the same levels, says it as well.
    void aDatabaseFaultEndsTheRunWithTheCliMessageAndNoFile() {
        // The copy lives in its own folder and has the table M2Treas dropped.
        const TempDir folder;
        const std::string database =
            AlteredCopy(folder, MIRVEX_DATABASE_PATH, "DROP TABLE M2Treas;", "faulty.mdb");
        CoreWizard core(database);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        QVERIFY(window.Form_Load(frmMirvex::Splash::Skip));
        window.show();
        while (window.CurrentPage() < 3)
            QTest::mouseClick(Find<QPushButton>(window, "cmdNext"), Qt::LeftButton);
        auto* candidates = Find<QListWidget>(window, "List1");
        // Candidates still load from the altered copy, so the fault appears only once generation
        // starts.
        QVERIFY(candidates->count() > 0);
        const QString monster = candidates->item(0)->text();
        candidates->item(0)->setSelected(true);
        QTest::mouseClick(Find<QPushButton>(window, "cmdRight0"), Qt::LeftButton);
        Find<QCheckBox>(window, "chkEveryEncounter")->setChecked(true);

        QProcess cli;
        cli.start(
            QStringLiteral(MIRVEX_CLI_PATH),
            {"-o", dir.filePath("cli-faulty.rtf"), "--database", QString::fromStdString(database),
             "--every-room-encounter", "--monster", monster});
        QVERIFY(cli.waitForFinished(240000));
        // The CLI must fail with exit code 1.
        QCOMPARE(cli.exitCode(), 1);
        const QString said = QString::fromUtf8(cli.readAllStandardError()).trimmed();
        // On failure QVERIFY2 prints what the CLI actually said.
        QVERIFY2(said.startsWith(QStringLiteral("mirvex-cli: Level 1, room 1: ")),
                 qPrintable(said));
        // Strips the program prefix, so "mirvex-cli: Level 1, room 1: …" becomes "Level 1, room 1:
        // …", the text both the preview and the wizard must show.
        const QString message = said.mid(QStringLiteral("mirvex-cli: ").size());
        QVERIFY(message.contains(QStringLiteral("no table M2Treas")));

        auto* preview = window.findChild<PreviewPanel*>();
        QTRY_VERIFY_WITH_TIMEOUT(preview->ShownOptions() == window.OptionsFromControls(), 120000);
        // The preview label shows the message word for word, with no prefix.
        QCOMPARE(Find<QLabel>(window, "lblPreview")->text(), message);

        const QString document = dir.filePath("wizard-faulty.rtf");
        prompts.SaveAnswers.push_back(document);
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        // The wizard adds its own lead-in and a blank line before the CLI's message.
        QCOMPARE(prompts.Messages.back().Text,
                 QStringLiteral("The dungeon could not be generated.\n\n") + message);
        // Neither the wizard nor the CLI leaves a file behind.
        QVERIFY(!QFileInfo::exists(document));
        QVERIFY(!QFileInfo::exists(dir.filePath("cli-faulty.rtf")));
    }

    // "Join every room" ticked in the wizard writes what mirvex-cli
    // --join-every-room writes, goes into a profile and comes back from it,
    // and mirvex-cli reads it from that profile.
    void joinEveryRoomThroughTheWizardTheCliAndAProfile() {
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        QVERIFY(window.Form_Load(frmMirvex::Splash::Skip));
        window.show();
        // Uses QtTest's default exposure timeout.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* join = Find<QCheckBox>(window, "chkJoinEveryRoom");
        // The ampersand marks the keyboard accelerator in the label.
        QCOMPARE(join->text(), QStringLiteral("&Join every room"));
        QVERIFY(!join->isChecked());
        Find<QLineEdit>(window, "txtLevels")->setText("2");
        Find<QLineEdit>(window, "txtNumRooms")->setText("60");
        Find<QLineEdit>(window, "txtSeed")->setText("4242");
        Find<QCheckBox>(window, "chkKeepSeed")->setChecked(true);
        // Clicks inside the height-by-height square at the box's left end rather than at the
        // widget's centre.
        QTest::mouseClick(join, Qt::LeftButton, {}, QPoint(join->height() / 2, join->height() / 2));
        QVERIFY(join->isChecked());

        const QString profile = dir.filePath("joined.mvx");
        prompts.SaveAnswers.push_back(profile);
        window.mnuFile_Save_Click();
        QVERIFY(ReadFile(profile.toStdString()).find("JoinEveryRoom=1\r\n") != std::string::npos);
        // Unticked so that opening the profile has to tick it again.
        join->setChecked(false);
        prompts.OpenAnswers.push_back(profile);
        window.mnuFile_Open_Click();
        QVERIFY(join->isChecked());

        const QString document = dir.filePath("wizard-joined.rtf");
        prompts.SaveAnswers.push_back(document);
        prompts.QuestionAnswers.push_back(1);  // no monster chosen: "No Monsters"
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        // This confirms that scripted answer 1 picked "&No Monsters".
        QCOMPARE(prompts.Questions.back().Answers.at(1), QStringLiteral("&No Monsters"));
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        const std::string written = ReadFile(document.toStdString());
        QVERIFY(written.size() > 10000);

        // The shared flags match the wizard's seed, room limit and lack of monsters; each call
        // adds only what differs.
        const auto cli = [&](const QString& name, const QStringList& extra) {
            return CliDocument(name, QStringList{"--seed", "4242", "--max-rooms", "60", "--no-monsters"} + extra);
        };
        QVERIFY(written == cli("cli-joined.rtf", {"--levels", "2", "--join-every-room"}));
        // No --levels or --join-every-room flag is passed, so the profile alone must supply both.
        QVERIFY(written == cli("cli-profile.rtf", {"--profile", profile}));
        // A successful run without joining must differ, which shows the option changes the output.
        const std::string apart = cli("cli-apart.rtf", {"--levels", "2"});
        QVERIFY(apart.size() > 10000);
        QVERIFY(written != apart);
    }

    // "Ready to run" on page 1 says what it does, shows both stairs in the
    // preview, writes what mirvex-cli --ready-to-run writes, and goes into a
    // profile and comes back from it.
    void readyToRunThroughTheWizardThePreviewTheCliAndAProfile() {
        // Checks "Ready to run" through its label and tooltip, the preview's stairs, a profile
        // round trip and byte equality with mirvex-cli.
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        QVERIFY(window.Form_Load(frmMirvex::Splash::Skip));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* ready = Find<QCheckBox>(window, "chkReadyToRun");
        QCOMPARE(ready->text(), QStringLiteral("Read&y to run"));
        QVERIFY(ready->toolTip().contains(QStringLiteral("overview of each level")));
        QVERIFY(!ready->isChecked());
        Find<QLineEdit>(window, "txtLevels")->setText("2");
        Find<QLineEdit>(window, "txtSeed")->setText("515");
        Find<QCheckBox>(window, "chkKeepSeed")->setChecked(true);
        QTest::mouseClick(ready, Qt::LeftButton, {}, QPoint(ready->height() / 2, ready->height() / 2));
        QVERIFY(ready->isChecked());

        auto* preview = window.findChild<PreviewPanel*>();
        QTRY_VERIFY_WITH_TIMEOUT(preview->ShownOptions() == window.OptionsFromControls(), 120000);
        // With the seed kept, the preview settles on level 1, which has stairs down.
        const Level& shown = preview->ShownLevel();
        QCOMPARE(shown.Number, 1);
        QVERIFY(shown.StairsDown.has_value());
        // True if any shape in the preview map's drawing belongs to the given part.
        const auto drawn = [&](MapPart part) {
            const auto& shapes = preview->Map().Drawing().Shapes();
            return std::any_of(shapes.begin(), shapes.end(), [&](const MapShape& shape) { return shape.Part == part; });
        };
        QVERIFY(drawn(MapPart::StairsRung));
        QVERIFY(drawn(MapPart::StairsDown));

        const QString profile = dir.filePath("ready.mvx");
        prompts.SaveAnswers.push_back(profile);
        window.mnuFile_Save_Click();
        QVERIFY(ReadFile(profile.toStdString()).find("ReadyToRun=1\r\n") != std::string::npos);
        // Unticked so that opening the profile has to restore it.
        ready->setChecked(false);
        prompts.OpenAnswers.push_back(profile);
        window.mnuFile_Open_Click();
        QVERIFY(ready->isChecked());

        const QString document = dir.filePath("wizard-ready.rtf");
        prompts.SaveAnswers.push_back(document);
        prompts.QuestionAnswers.push_back(1);  // no monster chosen: "No Monsters"
        QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        const std::string written = ReadFile(document.toStdString());
        // The ready-to-run document includes an overview section containing "at a glance".
        QVERIFY(written.find("at a glance") != std::string::npos);

        const auto cli = [&](const QString& name, const QStringList& extra) {
            return CliDocument(name, QStringList{"--seed", "515", "--no-monsters"} + extra);
        };
        QVERIFY(written == cli("cli-ready.rtf", {"--levels", "2", "--ready-to-run"}));
        // The profile alone supplies the level count and the ready-to-run option.
        QVERIFY(written == cli("cli-ready-profile.rtf", {"--profile", profile}));
    }

    // A run cancelled with map files asked for leaves neither a file nor the
    // folder it made for them; an earlier document at the path stays.
    void aCancelledRunLeavesNoMapFolder() {
        // Drives the core directly, without a window.
        CoreWizard core(MIRVEX_DATABASE_PATH);
        SeededRandomSource random(1);
        // Reference data is loaded before generating; the empty callback gives nothing to do
        // between reads.
        core.LoadReferenceData(random, [] {});
        const QString document = dir.filePath("cancelled.rtf");
        // A document already at the path must survive the cancelled run unchanged.
        WriteFile(document.toStdString(), "earlier");
        WizardOutputs outputs;
        outputs.JsonPath = dir.filePath("cancelled.json").toStdString();
        // The maps folder does not exist yet, so any folder found afterwards was made by the run.
        outputs.Maps = MapExportOptions{dir.filePath("cancelled-maps").toStdString(),
                                        {MapFormat::Svg, MapFormat::Png, MapFormat::Vtt}};
        GenerationOptions options;
        options.Levels = "4";
        options.Seed = 5;
        int made = 0;
        GenerationProgress progress;
        // The check after level 1 sees made = 1 and carries on; after level 2, made = 2 cancels
        // the four-level run.
        progress.LevelDone = [&](std::int32_t, std::int32_t) { ++made; };
        progress.Cancelled = [&] { return made >= 2; };
        QVERIFY_THROWS_EXCEPTION(RunCancelled, core.Generate(options, document.toStdString(), outputs, progress));
        QVERIFY(!QFileInfo::exists(dir.filePath("cancelled-maps")));
        QVERIFY(!QFileInfo::exists(dir.filePath("cancelled.json")));
        // The earlier content is still there, byte for byte.
        QCOMPARE(ReadFile(document.toStdString()), std::string("earlier"));
    }
};

}  // namespace mirvex::test

// Creates the application and runs each private slot as a test.
QTEST_MAIN(mirvex::test::CoreWizardTest)
#include "CoreWizardTest.moc"
