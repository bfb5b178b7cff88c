// The table of answers (tests/data/answer-cases.json) given to the wizard,
// through its real widgets over the shipped database, and to mirvex-cli as a
// process: both give each case the table's verdict in the table's words. The
// web page is held to the same table by tests/web/answer-table.test.mjs.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ScriptedPrompts.h"
#include "app/gui/CoreWizard.h"
#include "settings/DungeonProfile.h"
#include "support/TestFiles.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

namespace {

// What a front end made of a case: the answers it took, or the words it
// refused them with, or the question it asked.
struct Verdict {
    // Which of the three outcomes the case reached; the test compares it with the case's
    // "verdict".
    QString Kind;  // "taken", "refused" or "asks"
    // The refusal or question text, with any frame taken off; empty when the answers were taken.
    QString Words;
    // The answers shown or saved, keyed as in the table; empty for a refusal.
    QJsonObject Answers;
};

// Read once when the test object is built; a file that cannot be opened stops the whole program
// through qFatal, and text that is not a JSON object yields an empty object, which initTestCase
// then rejects.
QJsonObject Table() {
    QFile file(QStringLiteral(MIRVEX_SOURCE_DIR "/tests/data/answer-cases.json"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no answer table");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Names keep their order, so two answer sets compare equal only with the same monsters in the same
// order.
QJsonArray Names(const std::vector<std::string>& names) {
    QJsonArray array;
    for (const std::string& name : names) array.append(QString::fromStdString(name));
    return array;
}

// The case's answers over the defaults, as a front end shows them.
QJsonObject Expected(const QJsonObject& table, const QJsonObject& testCase) {
    // Each key the case gives replaces that key's default; e.g. defaults {levels: "1", dungeon:
    // ""} and answers {levels: "3"} give {levels: "3", dungeon: ""}.
    QJsonObject answers = table.value("defaults").toObject();
    const QJsonObject given = testCase.value("answers").toObject();
    for (auto it = given.begin(); it != given.end(); ++it) answers.insert(it.key(), it.value());
    return answers;
}

QByteArray ProfileBytes(const QJsonObject& testCase) {
    // A case gives its profile either as base64 bytes, used unchanged, or as text lines, each
    // written with a CR LF after it, the last one included.
    if (testCase.contains("profileBase64"))
        return QByteArray::fromBase64(testCase.value("profileBase64").toString().toLatin1());
    QByteArray bytes;
    for (const QJsonValue& line : testCase.value("profile").toArray()) bytes += line.toString().toUtf8() + "\r\n";
    return bytes;
}

// A front end's own frame around the rules' words, taken off.
QString WithoutFrame(QString text) {
    // Each frame is removed only where it stands at the very start or end, so words without it
    // pass unchanged.
    for (const QString& frame : {QStringLiteral("The dungeon could not be generated.\n\n")})
        if (text.startsWith(frame)) text.remove(0, frame.size());
    for (const QString& frame : {QStringLiteral("\n\nThe answers are as they were.")})
        if (text.endsWith(frame)) text.chop(frame.size());
    return text;
}

}  // namespace

class AnswerTableTest : public QObject {
    Q_OBJECT

  private:
    // Every case's files (profiles, documents, saved profiles, the config folder) live here and go
    // when the test object is destroyed.
    QTemporaryDir dir;
    QJsonObject table = Table();

    // Writes bytes to a file in dir, replacing what an earlier case wrote under the same name; the
    // file is closed when QFile goes out of scope, before the path is used.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

    // mirvex-cli, with its --database; standard error and the exit status.
    std::pair<int, QString> Cli(const QStringList& arguments) {
        // Only standard error is read, since the exit status and refusal words are all a verdict
        // needs; a run not ended after 240 seconds stops the whole program.
        QProcess cli;
        cli.start(QStringLiteral(MIRVEX_CLI_PATH),
                  QStringList{"--database", QStringLiteral(MIRVEX_DATABASE_PATH)} + arguments);
        if (!cli.waitForFinished(240000)) qFatal("mirvex-cli did not end");
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
    }

    Verdict ByCli(const QJsonObject& testCase) {
        QStringList arguments;
        // The profile goes in as case.mvx, the same path the table's messages name through
        // {profile}.
        if (testCase.contains("profile") || testCase.contains("profileBase64")) {
            arguments << "--profile" << Write("case.mvx", ProfileBytes(testCase));
        }
        for (const QJsonValue& flag : testCase.value("flags").toArray()) arguments << flag.toString();
        if (testCase.contains("typed")) {
            // Maps a table field to the flag that carries it; the typed text is passed as the
            // flag's value unchanged.
            static const QMap<QString, QString> flags = {{"levels", "--levels"},
                                                         {"monFromLevel", "--from-level"},
                                                         {"monToLevel", "--to-level"},
                                                         {"seed", "--seed"},
                                                         {"maxRooms", "--max-rooms"}};
            const QJsonObject typed = testCase.value("typed").toObject();
            arguments << flags.value(typed.value("field").toString()) << typed.value("text").toString();
        }
        const QJsonObject expected = Expected(table, testCase);
        // With no monster named, the command line takes every candidate; a
        // case that chooses none says so.
        if (testCase.value("verdict").toString() != "refused" && expected.value("monsters").toArray().isEmpty())
            arguments << "--no-monsters";
        // The answers taken are read back from the profile the CLI saves; an earlier case's file
        // is removed first so its answers are never read as this case's.
        const QString saved = dir.filePath("saved.mvx");
        QFile::remove(saved);
        arguments << "-o" << dir.filePath("cli.rtf") << "--save-profile" << saved;
        const auto [status, errors] = Cli(arguments);
        // A non-zero status is a refusal; its words are standard error without the program's
        // "mirvex-cli: " prefix.
        if (status != 0) {
            const QString prefix = QStringLiteral("mirvex-cli: ");
            QString words = errors.trimmed();
            if (words.startsWith(prefix)) words.remove(0, prefix.size());
            // A value a flag's own check refuses comes in the flag parser's frame:
            // "--seed: ...", then the pointer to --help.
            static const QRegularExpression flagFrame(
                QStringLiteral("^--[a-z-]+: (.*)\nRun with --help for more information\\.$"),
                QRegularExpression::DotMatchesEverythingOption);
            // Example: "--seed: X\nRun with --help for more information." leaves "X"; words
            // outside that frame are kept whole.
            if (const auto match = flagFrame.match(words); match.hasMatch()) words = match.captured(1);
            return {"refused", words, {}};
        }
        // Entries missing from the saved profile read as "", and a boolean answer is true only for
        // the stored "1".
        const ProfileEntries entries = ReadProfileEntries(saved.toStdString());
        const auto text = [](const std::optional<std::string>& entry) { return QString::fromStdString(entry.value_or("")); };
        return {"taken",
                {},
                QJsonObject{{"dmName", text(entries.DMName)},
                            {"adventure", text(entries.Adventure)},
                            {"dungeon", text(entries.Dungeon)},
                            {"levels", text(entries.Levels)},
                            {"monFromLevel", text(entries.MonFromLevel)},
                            {"monToLevel", text(entries.MonToLevel)},
                            {"terrain", text(entries.Terrain)},
                            {"climate", text(entries.Climate)},
                            {"subterranean", entries.ChkSub == "1"},
                            {"joinEveryRoom", entries.JoinEveryRoom == "1"},
                            {"monsters", Names(entries.Monsters)}}};
    }

    template <typename T>
    static T* Find(frmMirvex& window, const char* name) {
        // findChild searches all descendants by object name; a missing control stops the program,
        // since every later step depends on it.
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    static void Click(frmMirvex& window, const char* button) {
        QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
    }
    static void Type(QLineEdit* box, const QString& text) {
        // Select all and Delete clear any old text, so the box ends up holding exactly text;
        // Return then commits it as a user would.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Clicks Back or Next one page at a time until CurrentPage equals page, coming from either
    // side.
    static void ToPage(frmMirvex& window, int page) {
        while (window.CurrentPage() > page) Click(window, "cmdBack");
        while (window.CurrentPage() < page) Click(window, "cmdNext");
    }

    static QJsonObject Shown(frmMirvex& window) {
        // Read through OptionsFromControls, so these are the answers the window would generate
        // with, under the same keys ByCli reads from the saved profile.
        const GenerationOptions options = window.OptionsFromControls();
        return QJsonObject{{"dmName", QString::fromStdString(options.DMName)},
                           {"adventure", QString::fromStdString(options.Adventure)},
                           {"dungeon", QString::fromStdString(options.Dungeon)},
                           {"levels", QString::fromStdString(options.Levels)},
                           {"monFromLevel", QString::fromStdString(options.MonFromLevel)},
                           {"monToLevel", QString::fromStdString(options.MonToLevel)},
                           {"terrain", QString::fromStdString(options.Terrain)},
                           {"climate", QString::fromStdString(options.Climate)},
                           {"subterranean", options.Subterranean},
                           {"joinEveryRoom", options.JoinEveryRoom},
                           {"monsters", Names(options.Monsters)}};
    }

    // The wizard given the case; a profile is opened through the File menu,
    // a typed value typed and Generate (or Next, for the monster levels)
    // pressed. A refusal is the message shown; taken answers are the controls'.
    Verdict ByWizard(const QJsonObject& testCase, frmMirvex& window, ScriptedPrompts& prompts) {
        // chooseFirst puts one monster on the chosen list before the case proper: levels typed on
        // page 2 decide what page 3 lists, then the named candidate is clicked and moved over with
        // cmdRight0.
        if (testCase.contains("chooseFirst")) {
            const QJsonObject choose = testCase.value("chooseFirst").toObject();
            ToPage(window, 2);
            Type(Find<QLineEdit>(window, "txtFromLevel"), choose.value("from").toString());
            Type(Find<QLineEdit>(window, "txtToLevel"), choose.value("to").toString());
            ToPage(window, 3);
            auto* candidates = Find<QListWidget>(window, "List1");
            const auto found = candidates->findItems(choose.value("monster").toString(), Qt::MatchExactly);
            if (found.isEmpty()) qFatal("no candidate to choose");
            // Scrolled into view first, since the click is sent at the item's place on the
            // viewport.
            candidates->scrollToItem(found.front());
            QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {},
                              candidates->visualItemRect(found.front()).center());
            Click(window, "cmdRight0");
        }
        // The count of messages before the case, so only a message the case itself causes is taken
        // as its refusal.
        const std::size_t told = prompts.Messages.size();
        if (testCase.contains("profile") || testCase.contains("profileBase64")) {
            // The path is queued as the open dialog's answer before the File menu's Open handler
            // is called directly.
            prompts.OpenAnswers.push_back(Write("case.mvx", ProfileBytes(testCase)));
            window.mnuFile_Open_Click();
        } else if (testCase.contains("typed")) {
            const QJsonObject typed = testCase.value("typed").toObject();
            const QString field = typed.value("field").toString();
            static const QMap<QString, QPair<int, const char*>> boxes = {
                {"levels", {1, "txtLevels"}},       {"maxRooms", {1, "txtNumRooms"}},
                {"monFromLevel", {2, "txtFromLevel"}}, {"monToLevel", {2, "txtToLevel"}},
                {"seed", {1, "txtSeed"}}};
            ToPage(window, boxes.value(field).first);
            Type(Find<QLineEdit>(window, boxes.value(field).second), typed.value("text").toString());
            if (field.startsWith("mon")) {
                Click(window, "cmdNext");  // page 3 shows what the levels choose
            } else {
                // One monster chosen, so that only the question of the answer typed is asked.
                ToPage(window, 3);
                // The first candidate on page 3 is selected and moved to the chosen list; answer 1
                // is queued for the question pressing Command4 may raise.
                Find<QListWidget>(window, "List1")->item(0)->setSelected(true);
                Click(window, "cmdRight0");
                prompts.QuestionAnswers.push_back(1);
                Click(window, "Command4");
            }
        }
        // A new message wins over a question; the question list holds only this case's questions,
        // since each case gets fresh prompts.
        if (prompts.Messages.size() > told) return {"refused", WithoutFrame(prompts.Messages.back().Text), {}};
        if (!prompts.Questions.empty()) return {"asks", prompts.Questions.back().Text, Shown(window)};
        return {"taken", {}, Shown(window)};
    }

  private slots:
    void initTestCase() {
        ::setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
        // More than 20 cases guards against a table that did not load or lost its cases.
        QVERIFY(table.value("cases").toArray().size() > 20);
    }

    void eachCaseGetsTheTablesVerdict_data() {
        QTest::addColumn<int>("index");
        const QJsonArray cases = table.value("cases").toArray();
        // One data row per case, named by the case's name so a failure reports which case it was;
        // the row carries only the index.
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases.at(i).toObject().value("name").toString())) << i;
    }
    void eachCaseGetsTheTablesVerdict() {
        QFETCH(int, index);
        const QJsonObject testCase = table.value("cases").toArray().at(index).toObject();
        const QString verdict = testCase.value("verdict").toString();
        const QJsonObject expected = Expected(table, testCase);
        const QString profile = dir.filePath("case.mvx");
        // The table writes the profile's path as {profile}; it is replaced with case.mvx in dir,
        // where both front ends write the case's profile.
        const QString message = testCase.value("message").toString().replace("{profile}", profile);

        // A typed value is held to the answer it was typed into; a profile
        // or a link to every answer, those it leaves to their defaults too.
        const auto sameAnswers = [&](const QJsonObject& taken) {
            if (!testCase.contains("typed")) return taken == expected;
            const QString field = testCase.value("typed").toObject().value("field").toString();
            return taken.value(field) == expected.value(field);
        };

        const Verdict cli = ByCli(testCase);
        // The CLI never asks a question, so a case whose verdict is "asks" must be taken by it
        // with the same answers; only the wizard is held to the question.
        QCOMPARE(cli.Kind, verdict == "asks" ? QStringLiteral("taken") : verdict);
        if (verdict == "refused") QCOMPARE(cli.Words, message);
        if (verdict != "refused") QVERIFY2(sameAnswers(cli.Answers), QJsonDocument(cli.Answers).toJson().constData());

        if (testCase.contains("link")) return;  // the wizard has no address
        // Each case gets a fresh core, prompts and window, so no answer or message carries over
        // from an earlier case.
        CoreWizard core(MIRVEX_DATABASE_PATH);
        ScriptedPrompts prompts;
        frmMirvex window(core, prompts, 1ms);
        // Form_Load without the splash must succeed before any control is used; the window is then
        // shown and waited on for up to 60 seconds so the clicks land on real widgets.
        QVERIFY(window.Form_Load(frmMirvex::Splash::Skip));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
        const Verdict wizard = ByWizard(testCase, window, prompts);
        QCOMPARE(wizard.Kind, verdict);
        if (verdict == "refused") QCOMPARE(wizard.Words, message);
        if (verdict == "asks") QCOMPARE(wizard.Words, testCase.value("question").toString());
        if (verdict != "refused") QVERIFY2(sameAnswers(wizard.Answers), QJsonDocument(wizard.Answers).toJson().constData());
        // After a refusal the shown DM name must still be empty, i.e. not taken from the refused
        // input.
        if (verdict == "refused") QCOMPARE(Shown(window).value("dmName"), QJsonValue(""));

        // The document of the answers taken is the command line's, byte for byte.
        if (testCase.contains("document")) {
            // The seed is typed into txtSeed and the document saved to the queued path; the CLI
            // then makes one from the same profile and seed.
            const QString seed = testCase.value("document").toObject().value("seed").toString();
            auto* seedBox = Find<QLineEdit>(window, "txtSeed");
            seedBox->setFocus();
            QTest::keyClicks(seedBox, seed);
            const QString document = dir.filePath("wizard.rtf");
            prompts.SaveAnswers.push_back(document);
            Click(window, "Command4");
            // The completion message must be the last one shown, which shows the wizard finished
            // writing before the file is read.
            QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
            const auto [status, errors] =
                Cli({"--profile", profile, "--seed", seed, "-o", dir.filePath("cli-document.rtf")});
            QCOMPARE(status, 0);
            const std::string written = ReadFile(document.toStdString());
            // A size above 10000 bytes shows a whole document was written before the two files are
            // compared.
            QVERIFY(written.size() > 10000);
            QVERIFY(written == ReadFile(dir.filePath("cli-document.rtf").toStdString()));
        }
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::AnswerTableTest)
#include "AnswerTableTest.moc"
