// The wizard's seed, its map preview and a Generate run off the window's
// thread, over the starter data: the preview shows the level model of the
// dungeon the answers and seed make, and follows them; previews never change
// what Generate writes; an empty seed box draws a new seed each Generate; a
// long run shows its progress and Cancel leaves no file.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <memory>
#include <thread>

#include "FakeWizardCore.h"
#include "ScriptedPrompts.h"
#include "base/RandomSource.h"
#include "generator/Generator.h"
#include "support/TestFiles.h"
#include "ui/MapPreview.h"
#include "ui/PreviewPanel.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

namespace {

// How long the preview may take to follow the answers: generous, as the
// machine may be busy; the wait ends as soon as the preview shows them.
constexpr int kPreviewLimitMs = 120000;

// Keeps one level of a whole run, made the way a document is made.
class KeepLevel : public DungeonListener {
  public:
    explicit KeepLevel(std::int32_t wanted) : mWanted(wanted) {}
    void AddLevel(const Level& level) override {
        if (level.Number == mWanted) Kept = level;
    }
    Level Kept;

  private:
    std::int32_t mWanted;
};

// Level `number` of the whole dungeon the options make, from a generator of
// its own over the starter data.
Level LevelOfRun(const GenerationOptions& options, std::int32_t number) {
    SeededRandomSource random(*options.Seed);
    Generator generator(random, Starter().Data, Starter().Queries);
    KeepLevel keep(number);
    generator.Generate(options, keep);
    return keep.Kept;
}

}  // namespace

class GenerateRunTest : public QObject {
    Q_OBJECT

  private:
    FakeWizardCore core;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMirvex> window;
    std::unique_ptr<QTemporaryDir> dir;

    template <typename T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    PreviewPanel& Preview() { return *window->findChild<PreviewPanel*>(); }
    QString File(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }

    // Types into a box as a person does, and waits for the preview to show
    // the answers that result.
    void TypeAndWait(const char* box, const QString& text) {
        auto* edit = Find<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        WaitForPreviewOf(window->OptionsFromControls());
    }
    void WaitForPreviewOf(const GenerationOptions& options) {
        QTRY_VERIFY_WITH_TIMEOUT(Preview().ShownOptions() == options, kPreviewLimitMs);
    }
    // The preview shows this level of the whole run, and paints its rooms.
    void CheckPreviewShows(const Level& level) {
        const Level& shown = Preview().ShownLevel();
        QCOMPARE(shown.Number, level.Number);
        QCOMPARE(shown.Rooms.size(), level.Rooms.size());
        QVERIFY(shown.Drawing.Shapes() == level.Drawing.Shapes());
        MapPreview& map = Preview().Map();
        QVERIFY(map.Fitted());
        map.grab();  // paints it as the screen would
        QCOMPARE(map.PaintedCount(MapPart::Room), static_cast<int>(level.Rooms.size()));
        QVERIFY(map.PaintedCount(MapPart::GridLine) > 0);
    }

  private slots:
    void init() {
        core = FakeWizardCore();
        prompts = ScriptedPrompts();
        dir = std::make_unique<QTemporaryDir>();
        core.MonsterTable = {{"Hollow Hound", "Hills"}, {"Warden's Hound", "Hills"}};
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load(frmMirvex::Splash::Skip));
        window->show();
    }
    void cleanup() { window.reset(); }

    void previewShowsTheLevelModelAndFollowsTheAnswers() {
        // At start the box is empty: the preview shows the seed Generate will draw.
        QVERIFY(Find<QLineEdit>("txtSeed")->text().isEmpty());
        WaitForPreviewOf(window->OptionsFromControls());
        CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), 1));

        TypeAndWait("txtSeed", QStringLiteral("1234"));
        const Level seed1234 = LevelOfRun(window->OptionsFromControls(), 1);
        CheckPreviewShows(seed1234);
        QVERIFY(Find<QLabel>("lblPreview")->text().contains(QStringLiteral("Seed 1234")));

        // Another seed, another map.
        TypeAndWait("txtSeed", QStringLiteral("4321"));
        const Level seed4321 = LevelOfRun(window->OptionsFromControls(), 1);
        QVERIFY(!(seed4321.Drawing.Shapes() == seed1234.Drawing.Shapes()));
        CheckPreviewShows(seed4321);

        // The rooms per level, on the finer grid.
        TypeAndWait("txtNumRooms", QStringLiteral("60"));
        CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), 1));

        // A later level: the levels before it are made first, as in the document.
        TypeAndWait("txtLevels", QStringLiteral("3"));
        auto* level = Find<QSpinBox>("spnPreviewLevel");
        level->setValue(3);
        QTRY_COMPARE_WITH_TIMEOUT(Preview().ShownLevel().Number, 3, kPreviewLimitMs);
        CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), 3));
        QCOMPARE(level->maximum(), 3);

        // Fewer levels: the selector follows.
        TypeAndWait("txtLevels", QStringLiteral("2"));
        QCOMPARE(level->value(), 2);
        CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), 2));

        // Answers the generator cannot use are told, not drawn.
        TypeAndWait("txtNumRooms", QStringLiteral("3"));
        QCOMPARE(Preview().ShownLevel().Number, 0);
        QVERIFY(Find<QLabel>("lblPreview")->text().contains(QStringLiteral("Max # Rooms/Level")));
        Preview().Map().grab();
        QCOMPARE(Preview().Map().PaintedCount(MapPart::Room), 0);
    }

    void levelChangesAreDrawnFromKeptLevels() {
        TypeAndWait("txtSeed", QStringLiteral("2024"));
        TypeAndWait("txtLevels", QStringLiteral("4"));
        // Every level of the answers is made once and kept.
        QTRY_COMPARE_WITH_TIMEOUT(Preview().KeptLevels().size(), std::size_t(4), 20000);
        const std::size_t asked = core.Previewed().size();
        auto* selector = Find<QSpinBox>("spnPreviewLevel");
        QCOMPARE(selector->maximum(), 4);
        for (const int level : {4, 2, 3}) {
            selector->setValue(level);
            // Shown at once, with no event loop turn and nothing asked of the core.
            QCOMPARE(Preview().ShownLevel().Number, level);
            CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), level));
        }
        QCOMPARE(core.Previewed().size(), asked);
        // Another answer: the levels are made again, once.
        TypeAndWait("txtSeed", QStringLiteral("2025"));
        QCOMPARE(Preview().ShownLevel().Number, 3);
        CheckPreviewShows(LevelOfRun(window->OptionsFromControls(), 3));
        QTRY_COMPARE_WITH_TIMEOUT(Preview().KeptLevels().size(), std::size_t(4), 20000);
        QCOMPARE(core.Previewed().size(), asked + 1);
    }

    void noLevelOfferedForLevelsThatMakeNone() {
        auto* selector = Find<QSpinBox>("spnPreviewLevel");
        // No level, or levels the rules refuse: the preview says which.
        for (const auto& [levels, said] : {std::pair{QStringLiteral("0"), QStringLiteral("makes no level")},
                                           std::pair{QStringLiteral("abc"), QStringLiteral("is not a number of levels")}}) {
            TypeAndWait("txtLevels", levels);
            QVERIFY(!selector->isEnabled());
            QCOMPARE(selector->text(), QStringLiteral("No level"));
            QCOMPARE(Preview().ShownLevel().Number, 0);
            QVERIFY2(Find<QLabel>("lblPreview")->text().contains(said), qPrintable(Find<QLabel>("lblPreview")->text()));
        }
        TypeAndWait("txtLevels", QStringLiteral("2"));
        QVERIFY(selector->isEnabled());
        QCOMPARE(selector->maximum(), 2);
        QCOMPARE(selector->text(), QStringLiteral("Level 1"));
        QCOMPARE(Preview().ShownLevel().Number, 1);
    }

    void zoomAndFit() {
        TypeAndWait("txtSeed", QStringLiteral("77"));
        MapPreview& map = Preview().Map();
        const double fitted = map.Zoom();
        QWheelEvent in(QPointF(40, 40), map.mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, 240),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map, &in);
        QVERIFY(map.Zoom() > fitted * 1.5);
        QVERIFY(!map.Fitted());
        Click("cmdZoomFit");
        QCOMPARE(map.Zoom(), fitted);
        QVERIFY(map.Fitted());
    }

    void previewsNeverChangeWhatGenerateWrites() {
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("3"));
        Click("cmdNext");
        Click("cmdNext");
        Click("cmdRight1");
        TypeAndWait("txtSeed", QStringLiteral("99"));
        for (int level = 1; level <= 3; ++level) {
            Find<QSpinBox>("spnPreviewLevel")->setValue(level);
            QTRY_COMPARE_WITH_TIMEOUT(Preview().ShownLevel().Number, level, kPreviewLimitMs);
        }
        TypeAndWait("txtSeed", QStringLiteral("5"));
        TypeAndWait("txtSeed", QStringLiteral("99"));

        const GenerationOptions options = window->OptionsFromControls();
        prompts.SaveAnswers = {File("wizard.rtf")};
        Click("Command4");
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        // What a generator that never saw a preview writes from the seed.
        SeededRandomSource random(0);
        Generator alone(random, Starter().Data, Starter().Queries);
        alone.Generate(options, File("alone.rtf").toStdString());
        QCOMPARE(ReadFile(File("wizard.rtf").toStdString()),
                 ReadFile(File("alone.rtf").toStdString()));
        // Generated off the window's thread.
        QCOMPARE(core.GenerateThreads.size(), std::size_t(1));
        QVERIFY(core.GenerateThreads.front() != std::this_thread::get_id());
    }

    void aSeedNotKeptIsDrawnAnewAtEachGenerate() {
        auto* seed = Find<QLineEdit>("txtSeed");
        auto* keep = Find<QCheckBox>("chkKeepSeed");
        WaitForPreviewOf(window->OptionsFromControls());
        const std::uint64_t previewed = *Preview().ShownOptions().Seed;
        prompts.SaveAnswers = {File("one.rtf"), File("two.rtf"), File("three.rtf"), File("four.rtf")};
        Click("Command4");
        // The seed drawn is the one the preview showed, and it is now in the box.
        QCOMPARE(core.Generated.back().Seed, std::optional<std::uint64_t>(previewed));
        QCOMPARE(seed->text(), QString::number(previewed));
        QVERIFY(!keep->isChecked());

        // Not kept: the next Generate makes another dungeon, and the preview
        // shows it before.
        WaitForPreviewOf(window->OptionsFromControls());
        const std::uint64_t next = *Preview().ShownOptions().Seed;
        QVERIFY(next != previewed);
        Click("Command4");
        QCOMPARE(core.Generated.back().Seed, std::optional<std::uint64_t>(next));
        QVERIFY(ReadFile(File("one.rtf").toStdString()) != ReadFile(File("two.rtf").toStdString()));
        QCOMPARE(seed->text(), QString::number(next));

        // Kept: the same dungeon again.
        keep->setChecked(true);
        Click("Command4");
        QCOMPARE(core.Generated.back().Seed, std::optional<std::uint64_t>(next));
        QCOMPARE(ReadFile(File("two.rtf").toStdString()), ReadFile(File("three.rtf").toStdString()));

        // Emptied: no seed to keep.
        seed->setFocus();
        seed->selectAll();
        QTest::keyClick(seed, Qt::Key_Delete);
        QVERIFY(!keep->isChecked());
        Click("Command4");
        QVERIFY(core.Generated.back().Seed != std::optional<std::uint64_t>(next));

        // "New" puts a fresh seed in the box and keeps it.
        Click("cmdNewSeed");
        QVERIFY(!seed->text().isEmpty());
        QVERIFY(keep->isChecked());
        QCOMPARE(window->OptionsFromControls().Seed, std::optional<std::uint64_t>(seed->text().toULongLong()));
    }

    void seedBoxTakesDigitsAndRefusesTooLargeASeed() {
        auto* seed = Find<QLineEdit>("txtSeed");
        seed->setFocus();
        QTest::keyClicks(seed, QStringLiteral("12a -3"));
        QCOMPARE(seed->text(), QStringLiteral("123"));
        seed->setText(QStringLiteral("18446744073709551615"));
        Find<QCheckBox>("chkKeepSeed")->setChecked(true);
        QCOMPARE(window->OptionsFromControls().Seed,
                 std::optional<std::uint64_t>(18446744073709551615ULL));
        seed->setText(QStringLiteral("18446744073709551616"));
        prompts.SaveAnswers = {File("never.rtf")};
        Click("Command4");
        QVERIFY(prompts.SaveRequests.empty());
        QVERIFY(core.Generated.empty());
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("18446744073709551616")));
        QTRY_VERIFY_WITH_TIMEOUT(
            Find<QLabel>("lblPreview")->text().contains(QStringLiteral("seed")), kPreviewLimitMs);
    }

    void jsonBesideTheDocumentAndRemembered() {
        auto* json = Find<QCheckBox>("chkJson");
        QVERIFY(!json->isChecked());
        json->click();
        QCOMPARE(core.Choices["WriteJson"], std::string("1"));

        prompts.SaveAnswers = {File("crypt.rtf"), File("bare"), File("crypt.json")};
        Click("Command4");
        QCOMPARE(core.Outputs.back().JsonPath,
                 std::optional<std::string>(File("crypt.json").toStdString()));
        const std::string written = ReadFile(File("crypt.json").toStdString());
        QVERIFY(written.rfind("{", 0) == 0);
        QVERIFY(written.find("\"seed\":" + std::to_string(*core.Generated.back().Seed)) !=
                std::string::npos);
        // A document without an extension gets its JSON beside it all the same.
        Click("Command4");
        QVERIFY(QFileInfo::exists(File("bare.json")));
        QCOMPARE(prompts.Messages.size(), std::size_t(2));
        // A document named .json would be its own JSON: refused, nothing written,
        // though the person agreed to replace the file.
        prompts.QuestionAnswers = {0};
        Click("Command4");
        QCOMPARE(core.Generated.size(), std::size_t(2));
        QCOMPARE(prompts.Messages.back().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.back().Text.contains(QStringLiteral(".rtf")));

        // The next start remembers the choice; unticking is remembered too.
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load(frmMirvex::Splash::Skip));
        QVERIFY(Find<QCheckBox>("chkJson")->isChecked());
        Find<QCheckBox>("chkJson")->click();
        QCOMPARE(core.Choices["WriteJson"], std::string("0"));
    }

    void mapsInAFolderBesideTheDocumentAndPictureMaps() {
        // Map pictures alone, then with the scenes; each tick is remembered.
        Find<QCheckBox>("chkMapPictures")->click();
        QCOMPARE(core.Choices["WriteMapPictures"], std::string("1"));
        prompts.SaveAnswers = {File("crypt.rtf"), File("vault.rtf")};
        Click("Command4");
        QVERIFY(core.Outputs.back().Maps.has_value());
        QCOMPARE(core.Outputs.back().Maps->Folder, File("crypt-maps").toStdString());
        QVERIFY((core.Outputs.back().Maps->Formats ==
                 std::vector<MapFormat>{MapFormat::Svg, MapFormat::Png}));
        QVERIFY(!core.Outputs.back().MapsAsPictures);
        // A dungeon without a name: its files carry the seed.
        const auto levelFile = [&](const QString& folder, const QString& rest) {
            return dir->filePath(folder + "/dungeon-" +
                                 QString::number(*core.Generated.back().Seed) + "-level-01" + rest);
        };
        QVERIFY(QFileInfo::exists(levelFile("crypt-maps", ".png")));
        QVERIFY(QFileInfo::exists(levelFile("crypt-maps", ".svg")));
        QVERIFY(!QFileInfo::exists(levelFile("crypt-maps", ".dd2vtt")));

        Find<QCheckBox>("chkVttScenes")->click();
        Find<QCheckBox>("chkPictureMaps")->click();
        QCOMPARE(core.Choices["WriteVttScenes"], std::string("1"));
        QCOMPARE(core.Choices["MapsAsPictures"], std::string("1"));
        Click("Command4");
        QVERIFY((core.Outputs.back().Maps->Formats ==
                 std::vector<MapFormat>{MapFormat::Svg, MapFormat::Png, MapFormat::Vtt}));
        QVERIFY(core.Outputs.back().MapsAsPictures);
        QVERIFY(QFileInfo::exists(levelFile("vault-maps", ".dd2vtt")));
        const std::string document = ReadFile(File("vault.rtf").toStdString());
        QVERIFY(document.find("\\pngblip") != std::string::npos);

        // The next start remembers all three.
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load(frmMirvex::Splash::Skip));
        QVERIFY(Find<QCheckBox>("chkMapPictures")->isChecked());
        QVERIFY(Find<QCheckBox>("chkVttScenes")->isChecked());
        QVERIFY(Find<QCheckBox>("chkPictureMaps")->isChecked());
        QVERIFY(!Find<QCheckBox>("chkJson")->isChecked());
    }

    void htmlPageAndMarkdownNotesBesideTheDocument() {
        Find<QCheckBox>("chkHtml")->click();
        Find<QCheckBox>("chkMarkdown")->click();
        QCOMPARE(core.Choices["WriteHtml"], std::string("1"));
        QCOMPARE(core.Choices["WriteMarkdown"], std::string("1"));
        prompts.SaveAnswers = {File("crypt.rtf")};
        Click("Command4");
        QCOMPARE(core.Outputs.back().HtmlPath, std::optional<std::string>(File("crypt.html").toStdString()));
        QCOMPARE(core.Outputs.back().MarkdownFolder,
                 std::optional<std::string>(File("crypt-markdown").toStdString()));
        const std::string page = ReadFile(File("crypt.html").toStdString());
        QVERIFY(page.rfind("<!DOCTYPE html>", 0) == 0);
        QVERIFY(page.find("<h2 id=\"level-1-heading\">Level 1</h2>") != std::string::npos);
        // A dungeon without a name: its notes carry the seed, as its maps do.
        const QString slug = QStringLiteral("dungeon-") + QString::number(*core.Generated.back().Seed);
        QCOMPARE(QDir(File("crypt-markdown")).entryList(QDir::Files),
                 (QStringList{slug + "-appendices.md", slug + "-level-01.md", slug + "-level-01.svg",
                              slug + ".md"}));

        // A document named .html would be its own page: refused, nothing written.
        prompts.SaveAnswers = {File("page.html")};
        prompts.QuestionAnswers = {0};
        Click("Command4");
        QCOMPARE(core.Generated.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.back().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.back().Text.contains(QStringLiteral("web page")));

        // The next start remembers both ticks.
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load(frmMirvex::Splash::Skip));
        QVERIFY(Find<QCheckBox>("chkHtml")->isChecked());
        QVERIFY(Find<QCheckBox>("chkMarkdown")->isChecked());
    }

    void cancelLeavesNoFileAndTheEarlierOne() {
        const QString path = File("crypt.rtf");
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier document");
        }
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("40"));
        Find<QCheckBox>("chkJson")->setChecked(true);  // neither output may appear
        // Once its third level is made (the window has heard of two), the run
        // holds until Cancel is pressed: it lasts past the progress dialog's
        // half second however busy the machine is, and the cancel lands in
        // the middle of it. (The limit only keeps a failing test from hanging.)
        std::promise<void> cancelPressed;
        const std::shared_future<void> pressed = cancelPressed.get_future().share();
        core.AfterLevel = [pressed](std::int32_t level) {
            if (level == 3) pressed.wait_for(120s);
        };
        bool sawProgress = false;
        bool windowTookInput = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = window->findChild<QProgressDialog*>(QStringLiteral("dlgProgress"));
            if (!dialog || !dialog->isVisible() || dialog->value() < 2) return;
            sawProgress = true;
            // The window takes no input meanwhile.
            auto* name = Find<QLineEdit>("txtDM");
            QTest::keyClicks(name, QStringLiteral("x"));
            windowTookInput = !name->text().isEmpty();
            watch.stop();
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            cancelPressed.set_value();
        });
        watch.start(20);
        prompts.SaveAnswers = {path};
        // Every monster the answers select; the earlier document is to be replaced.
        prompts.QuestionAnswers = {0, 0};
        Click("Command4");

        QVERIFY(sawProgress);
        QVERIFY(!windowTookInput);
        QVERIFY(prompts.Messages.empty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier document"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"crypt.rtf"});
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // A cancelled run keeps an empty seed box empty: nothing was written with it.
        QVERIFY(Find<QLineEdit>("txtSeed")->text().isEmpty());
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::GenerateRunTest)
#include "GenerateRunTest.moc"
