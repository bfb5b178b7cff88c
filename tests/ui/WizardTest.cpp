// The wizard window driven through its real widgets: start-up, the pages and
// the banner, the pick lists, the level boxes, Generate and the profile menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "FakeWizardCore.h"
#include "ScriptedPrompts.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

class WizardTest : public QObject {
    Q_OBJECT

  private:
    FakeWizardCore core;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMirvex> window;
    std::unique_ptr<QTemporaryDir> dir;

    void Start() {
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load());
        window->show();
    }
    template <typename T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QAction* Menu(const char* name) { return Find<QAction>(name); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    static QStringList Entries(const QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    void ClickEntry(QListWidget* list, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(found.front()).center());
    }
    void GoToPage3() {
        while (window->CurrentPage() < 3) Click("cmdNext");
    }
    QString File(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }
    // Which control shows at the banner's centre: the banner, or the page over it.
    QWidget* TopmostAtBanner() {
        auto* banner = Find<QLabel>("Picture1");
        QWidget* client = window->centralWidget();
        return client->childAt(banner->geometry().center());
    }

  private slots:
    void init() {
        core = FakeWizardCore();
        prompts = ScriptedPrompts();
        dir = std::make_unique<QTemporaryDir>();
        core.MonsterTable = {{"Orc", "Hills"},
                             {"Bear", "Forest"},
                             {"Wolf", "Forest"},
                             {"Mole", "Subterranean"},
                             {"ant lion", "Hills"}};
    }
    void cleanup() { window.reset(); }

    void startUpRunsInItsOrderAndOpensOnPageOne() {
        bool splashShownDuringReads = true;
        core.DuringReads = [&] {
            bool visible = false;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible())
                    visible = true;
            }
            splashShownDuringReads = splashShownDuringReads && visible;
        };
        // A tick of an hour keeps the splash up through the reads however slow
        // they are; once they are over (the settings are open) a click ends it.
        QTimer endSplash;
        connect(&endSplash, &QTimer::timeout, this, [this] {
            if (std::find(core.Calls.begin(), core.Calls.end(), "settings") == core.Calls.end())
                return;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible())
                    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            }
        });
        endSplash.start(10);
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        QVERIFY(window->Form_Load());
        endSplash.stop();
        window->show();
        QVERIFY(splashShownDuringReads);
        QCOMPARE(core.BetweenReadsCalls, 7);
        QVERIFY(core.ReceivedRandom != nullptr);
        QCOMPARE(core.ReceivedRandom, window->Random());
        QCOMPARE(core.Calls, (std::vector<std::string>{"reads", "settings"}));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY(top->objectName() != QLatin1String("frmSplash"));
        }

        QCOMPARE(window->windowTitle(), QStringLiteral("Mirvex - Dungeon Generator"));
        // A window that can grow, opened at least at its smallest size.
        QVERIFY(window->maximumSize().width() > window->minimumSize().width());
        QVERIFY(window->width() >= window->minimumWidth());
        QVERIFY(window->height() >= window->minimumHeight());
        QCOMPARE(window->CurrentPage(), 1);
        auto* terrain = Find<QComboBox>("lstTerrain");
        QCOMPARE(terrain->count(), 4);
        QCOMPARE(terrain->itemText(1), QStringLiteral("Forest"));
        QCOMPARE(terrain->currentText(), QStringLiteral("Any"));
        QCOMPARE(Find<QComboBox>("lstClimate")->currentText(), QStringLiteral("Any"));
        QCOMPARE(window->focusWidget(), Find<QLineEdit>("txtDM"));

        // Defaults of the answers.
        const GenerationOptions options = window->OptionsFromControls();
        QCOMPARE(options.Levels, std::string("1"));
        QCOMPARE(options.MaxRooms, std::string("30"));
        QVERIFY(options.AdventurersGrid);
        QVERIFY(options.Subterranean);
        QVERIFY(!options.EveryRoomEncounter);
        QCOMPARE(options.MonFromLevel, std::string("1"));
        QCOMPARE(options.MonToLevel, std::string("1"));
        QVERIFY(options.Monsters.empty());
        QCOMPARE(
            Find<QLineEdit>("txtNumRooms")->toolTip(),
            QStringLiteral("Mirvex will generate between 5 and the number you enter in the box."));
    }

    void startUpWithoutTheSplashOrEndedByAClick() {
        // --no-splash: no splash window at any time.
        bool splashSeen = false;
        core.DuringReads = [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible())
                    splashSeen = true;
            }
        };
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        QVERIFY(window->Form_Load(frmMirvex::Splash::Skip));
        QVERIFY(!splashSeen);
        QCOMPARE(window->CurrentPage(), 1);

        // With the splash and a tick of an hour, a click on it ends the wait.
        core.DuringReads = [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible()) {
                    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
                }
            }
        };
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        QElapsedTimer started;
        started.start();
        QVERIFY(window->Form_Load());
        QVERIFY(started.elapsed() < 60000);
        QCOMPARE(window->CurrentPage(), 1);
        QVERIFY(prompts.Messages.empty());
    }

    void listsWithoutAnyStillStartOnAny() {
        core.Lists = {{"Forest", "Hills"}, {"Cold"}};
        Start();
        auto* terrain = Find<QComboBox>("lstTerrain");
        QCOMPARE(terrain->itemText(0), QStringLiteral("Any"));
        QCOMPARE(terrain->currentText(), QStringLiteral("Any"));
        QCOMPARE(Find<QComboBox>("lstClimate")->currentText(), QStringLiteral("Any"));
    }

    void startUpFailureTellsWhyOnceAndEnds() {
        core.StartupFailure = MirvexError("The table Traps is empty.", ErrorNumber::Database);
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(!window->Form_Load());
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        const auto& message = prompts.Messages.front();
        QCOMPARE(message.Kind, MessageKind::Critical);
        QVERIFY(message.Text.contains(QStringLiteral("The table Traps is empty.")));
        QVERIFY(message.Text.contains(QStringLiteral("/opt/mirvex/Mirvex.mdb")));
        QVERIFY(std::find(core.Calls.begin(), core.Calls.end(), "settings") == core.Calls.end());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY(!(top->objectName() == QLatin1String("frmSplash") && top->isVisible()));
        }
    }

    void nextAndBackSetPagesButtonsAndBanner() {
        Start();
        auto* back = Find<QPushButton>("cmdBack");
        auto* next = Find<QPushButton>("cmdNext");
        auto* banner = Find<QLabel>("Picture1");
        struct State {
            const char* step;
            int page;
            bool backEnabled;
            bool nextEnabled;
            bool bannerOnTop;
        };
        const State states[] = {
            {nullptr, 1, false, true, true},    {"cmdNext", 2, true, true, false},
            {"cmdNext", 3, true, false, false}, {"cmdNext", 3, true, false, false},
            {"cmdBack", 2, true, true, false},  {"cmdBack", 1, false, true, true},
            {"cmdBack", 1, false, true, true},
        };
        for (const State& state : states) {
            if (state.step) Click(state.step);
            QCOMPARE(window->CurrentPage(), state.page);
            QCOMPARE(back->isEnabled(), state.backEnabled);
            QCOMPARE(next->isEnabled(), state.nextEnabled);
            QVERIFY(Find<QPushButton>("Command4")->isEnabled());
            for (int page = 1; page <= 3; ++page) {
                QCOMPARE(
                    Find<QWidget>(QStringLiteral("PicTab%1").arg(page).toLatin1())->isVisible(),
                    page == state.page);
            }
            QCOMPARE(TopmostAtBanner() == banner, state.bannerOnTop);
        }
    }

    void enteringPageThreeRefillsCandidatesAndKeepsChosen() {
        Start();
        GoToPage3();
        auto* list1 = Find<QListWidget>("List1");
        auto* list2 = Find<QListWidget>("List2");
        QCOMPARE(Entries(list1), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));
        ClickEntry(list1, "Bear");
        Click("cmdRight0");
        QCOMPARE(Entries(list2), QStringList{"Bear"});

        Click("cmdBack");
        Find<QComboBox>("lstTerrain")->setCurrentText(QStringLiteral("Forest"));
        Find<QCheckBox>("chkSub")->setChecked(false);
        Click("cmdNext");
        QCOMPARE(core.Queries.back().Terrain, std::string("Forest"));
        QVERIFY(!core.Queries.back().Subterranean);
        QCOMPARE(core.Queries.back().FromLevelText, std::string("1"));
        QCOMPARE(Entries(list1), (QStringList{"Bear", "Wolf"}));
        QCOMPARE(Entries(list2), QStringList{"Bear"});

        // A candidate already chosen leaves the candidates and is not chosen twice.
        ClickEntry(list1, "Bear");
        Click("cmdRight0");
        QCOMPARE(Entries(list1), QStringList{"Wolf"});
        QCOMPARE(Entries(list2), QStringList{"Bear"});
    }

    void selectionFailureLeavesAnEmptyListAndSaysWhy() {
        Start();
        core.SelectionFailure =
            MirvexError("The Monster table cannot be read.", ErrorNumber::Database);
        GoToPage3();
        QCOMPARE(Find<QListWidget>("List1")->count(), 0);
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("cannot be read")));
    }

    void pickListOperations() {
        core.MonsterTable.push_back({"Orc", "Hills"});  // the same name twice in the table
        Start();
        GoToPage3();
        auto* list1 = Find<QListWidget>("List1");
        auto* list2 = Find<QListWidget>("List2");
        QCOMPARE(Entries(list1), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Orc", "Wolf"}));

        // ">" moves the extended selection.
        ClickEntry(list1, "Bear");
        ClickEntry(list1, "Wolf", Qt::ControlModifier);
        Click("cmdRight0");
        QCOMPARE(Entries(list1), (QStringList{"ant lion", "Mole", "Orc", "Orc"}));
        QCOMPARE(Entries(list2), (QStringList{"Bear", "Wolf"}));

        // "<" with nothing selected changes nothing.
        Click("cmdLeft0");
        QCOMPARE(Entries(list2), (QStringList{"Bear", "Wolf"}));

        // Each click on the chosen list toggles its entry.
        ClickEntry(list2, "Bear");
        ClickEntry(list2, "Wolf");
        ClickEntry(list2, "Wolf");
        Click("cmdLeft0");
        QCOMPARE(Entries(list2), QStringList{"Wolf"});
        QCOMPARE(Entries(list1), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Orc"}));

        // A double-click moves the selection, the clicked entry included.
        ClickEntry(list1, "Mole");
        const auto ant = list1->findItems(QStringLiteral("ant lion"), Qt::MatchExactly).front();
        ClickEntry(list1, "ant lion", Qt::ControlModifier);
        QTest::mouseDClick(list1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                           list1->visualItemRect(ant).center());
        QVERIFY(Entries(list2).contains(QStringLiteral("ant lion")));
        QVERIFY(Entries(list2).contains(QStringLiteral("Mole")));
        QVERIFY(!Entries(list1).contains(QStringLiteral("ant lion")));

        // ">>" moves everything; the name found twice is chosen once.
        Click("cmdRight1");
        QCOMPARE(list1->count(), 0);
        QCOMPARE(Entries(list2), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));
        // ">>" on an empty candidate list changes nothing.
        Click("cmdRight1");
        QCOMPARE(Entries(list2), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));

        // "Clear" empties the chosen list; the names do not return.
        Click("Command5");
        QCOMPARE(list2->count(), 0);
        QCOMPARE(list1->count(), 0);
        QVERIFY(window->OptionsFromControls().Monsters.empty());
    }

    void filterNarrowsTheCandidatesAsOneTypes() {
        Start();
        GoToPage3();
        auto* list1 = Find<QListWidget>("List1");
        auto* list2 = Find<QListWidget>("List2");
        auto* filter = Find<QLineEdit>("txtFilter");
        auto* shownCount = Find<QLabel>("lblCount1");
        auto* chosenCount = Find<QLabel>("lblCount2");
        const auto shown = [list1] {
            QStringList names;
            for (int i = 0; i < list1->count(); ++i) {
                if (!list1->item(i)->isHidden()) names << list1->item(i)->text();
            }
            return names;
        };
        QCOMPARE(shownCount->text(), QStringLiteral("5 of 5"));
        QCOMPARE(chosenCount->text(), QStringLiteral("0 of 5"));

        // A selection the filter hides is dropped, so ">" cannot move it unseen.
        ClickEntry(list1, "Bear");
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_O);  // letter case aside, anywhere in the name
        QCOMPARE(shown(), (QStringList{"ant lion", "Mole", "Orc", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("4 of 5"));
        QTest::keyClick(filter, Qt::Key_L);
        QCOMPARE(shown(), (QStringList{"Mole", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("2 of 5"));
        Click("cmdRight0");
        QCOMPARE(list2->count(), 0);

        // ">>" moves what the filter shows, and nothing else.
        Click("cmdRight1");
        QCOMPARE(Entries(list2), (QStringList{"Mole", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("0 of 3"));
        QCOMPARE(chosenCount->text(), QStringLiteral("2 of 5"));

        // A name sent back obeys the filter; so does a refilled list, where a
        // chosen name may stand among the candidates again and counts once.
        ClickEntry(list2, "Wolf");
        Click("cmdLeft0");
        QCOMPARE(shown(), QStringList{"Wolf"});
        QCOMPARE(chosenCount->text(), QStringLiteral("1 of 5"));
        Click("cmdBack");
        Click("cmdNext");
        QCOMPARE(shown(), (QStringList{"Mole", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("2 of 5"));
        QCOMPARE(chosenCount->text(), QStringLiteral("1 of 5"));

        filter->clear();
        QCOMPARE(shown(), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("5 of 5"));
        Click("Command5");
        QCOMPARE(chosenCount->text(), QStringLiteral("0 of 5"));
    }

    void levelBoxesShowTheirNumber_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        for (const char* box : {"txtFromLevel", "txtToLevel"}) {
            const QByteArray name(box);
            QTest::newRow(name + " typed 5") << box << true << "5"
                                             << "5";
            QTest::newRow(name + " typed a letter") << box << true << "x"
                                                    << "0";
            QTest::newRow(name + " typed 12abc") << box << true << "12abc"
                                                 << "12";
            QTest::newRow(name + " typed 07") << box << true << "07"
                                              << "7";
            QTest::newRow(name + " pasted 1.50") << box << false << "1.50"
                                                 << "1.5";
            QTest::newRow(name + " pasted &H10") << box << false << "&H10"
                                                 << "16";
            QTest::newRow(name + " pasted -2.5e1") << box << false << "-2.5e1"
                                                   << "-25";
            QTest::newRow(name + " emptied") << box << false << ""
                                             << "0";
        }
    }
    void levelBoxesShowTheirNumber() {
        QFETCH(QString, box);
        QFETCH(bool, typed);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        Start();
        Click("cmdNext");
        auto* edit = Find<QLineEdit>(box.toLatin1());
        edit->setFocus();
        edit->selectAll();
        if (typed) {
            QTest::keyClicks(edit, input);
        } else if (input.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            edit->insert(input);
        }
        QCOMPARE(edit->text(), shown);
    }

    void generateWritesTheDocumentAndSaysSo() {
        Start();
        Find<QLineEdit>("txtDM")->setText(QStringLiteral("Morgan"));
        Find<QLineEdit>("txtDungeon")->setText(QStringLiteral("The Sunken Crypt"));
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("2"));
        Find<QCheckBox>("chkAdvGrid")->setChecked(false);
        GoToPage3();
        Click("cmdRight1");
        Find<QCheckBox>("chkEveryEncounter")->setChecked(true);

        const QString path = File("crypt.rtf");
        prompts.SaveAnswers = {path};
        Click("Command4");

        QFile document(path);
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QByteArray bytes = document.readAll();
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.contains("The Sunken Crypt"));
        QVERIFY(bytes.contains("Level 2"));
        QVERIFY(!bytes.contains("Level 3"));

        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Title, QStringLiteral("Mirvex"));
        QCOMPARE(prompts.Messages.front().Text, QStringLiteral("Dungeon Complete"));
        QVERIFY(!prompts.Messages.front().BusyPointer);
        QCOMPARE(core.PointerDuringLevels, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        QCOMPARE(core.PointerAfterLevels, std::optional<Qt::CursorShape>());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        const GenerationOptions& options = core.Generated.back();
        QCOMPARE(options.DMName, std::string("Morgan"));
        QCOMPARE(options.Levels, std::string("2"));
        QVERIFY(!options.AdventurersGrid);
        QVERIFY(options.EveryRoomEncounter);
        QCOMPARE(options.Monsters,
                 (std::vector<std::string>{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));

        // The save dialog as it was asked, and the path remembered for next time.
        const FileDialogRequest& first = prompts.SaveRequests.front();
        QCOMPARE(first.Title, QStringLiteral("Save Mirvex File"));
        QCOMPARE(first.Filter, QStringLiteral("Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*"));
        QCOMPARE(first.DefaultExtension, QStringLiteral(".rtf"));
        QCOMPARE(first.ProposedPath, QString());
        QCOMPARE(core.Paths[kLastOutputKey], path.toStdString());
        prompts.SaveAnswers = {std::nullopt};
        Click("Command4");
        QCOMPARE(prompts.SaveRequests.back().ProposedPath, path);
    }

    void openButtonOpensTheDocumentThroughTheDesktop() {
        Start();
        const QString path = File("crypt.rtf");
        // Declined: nothing is opened.
        prompts.SaveAnswers = {path, path, path};
        Click("Command4");
        QCOMPARE(prompts.Messages.back().Text, QStringLiteral("Dungeon Complete"));
        QCOMPARE(prompts.Messages.back().Action, QStringLiteral("Open"));
        QVERIFY(prompts.OpenedWithDesktop.empty());

        prompts.ActionAnswers = {true};
        Click("Command4");
        QCOMPARE(prompts.OpenedWithDesktop, std::vector<QString>{path});
        QCOMPARE(prompts.Messages.size(), std::size_t(2));

        // A desktop without a program for it: the person learns so, the file stays.
        prompts.ActionAnswers = {true};
        prompts.DesktopOpens = false;
        Click("Command4");
        QCOMPARE(prompts.Messages.size(), std::size_t(4));
        QCOMPARE(prompts.Messages.back().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.back().Text.contains(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void cancellingGenerateWritesNothing() {
        Start();
        core.Paths[kLastOutputKey] = File("earlier.rtf").toStdString();
        prompts.SaveAnswers = {std::nullopt, QStringLiteral("   ")};
        Click("Command4");
        QCOMPARE(core.Paths[kLastOutputKey], File("earlier.rtf").toStdString());
        // A path of blanks ends Generate as a cancel does.
        Click("Command4");
        QVERIFY(core.Generated.empty());
        QVERIFY(prompts.Messages.empty());
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void failedGenerationSaysWhyAndKeepsTheEarlierFile() {
        Start();
        const QString path = File("crypt.rtf");
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier document");
        }
        Find<QLineEdit>("txtNumRooms")->setText(QStringLiteral("abc"));
        prompts.SaveAnswers = {path};
        Click("Command4");
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("Max # Rooms/Level")));
        QVERIFY(!prompts.Messages.front().BusyPointer);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier document"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 1);
    }

    void saveProfileWritesTheAnswers() {
        Start();
        Find<QLineEdit>("txtDM")->setText(QStringLiteral("Morgan"));
        Find<QLineEdit>("txtAdventureName")->setText(QStringLiteral("Bones of Saint Avel"));
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("3"));
        Click("cmdNext");
        Find<QLineEdit>("txtToLevel")->setText(QStringLiteral("4"));
        Find<QComboBox>("lstTerrain")->setCurrentText(QStringLiteral("Hills"));
        Find<QCheckBox>("chkSub")->setChecked(false);
        Click("cmdNext");
        Click("cmdRight1");

        const QString path = File("crypt.mvx");
        prompts.OpenAnswers = {path};
        Menu("mnuFile_Save")->trigger();
        const WizardProfile& saved = core.Profiles.at(path.toStdString());
        QCOMPARE(saved.DMName, std::string("Morgan"));
        QCOMPARE(saved.Adventure, std::string("Bones of Saint Avel"));
        QCOMPARE(saved.Levels, std::string("3"));
        QCOMPARE(saved.MonFromLevel, std::string("1"));
        QCOMPARE(saved.MonToLevel, std::string("4"));
        QCOMPARE(saved.Terrain, std::string("Hills"));
        QCOMPARE(saved.Climate, std::string("Any"));
        QCOMPARE(saved.ChkSub, std::optional<int>(0));
        QCOMPARE(saved.Monsters, (std::vector<std::string>{"ant lion", "Orc"}));

        const FileDialogRequest& request = prompts.OpenRequests.front();
        QCOMPARE(request.Title, QStringLiteral("Open Mirvex Profile"));
        QCOMPARE(request.Filter, QStringLiteral("Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*"));
        QCOMPARE(request.DefaultExtension, QStringLiteral("mvx"));
        QCOMPARE(core.Paths[kLastProfileKey], path.toStdString());
        QVERIFY(prompts.SaveRequests.empty());
        QVERIFY(prompts.Messages.empty());
    }

    void openProfileFillsTheAnswers() {
        Start();
        GoToPage3();
        ClickEntry(Find<QListWidget>("List1"), "Bear");
        Click("cmdRight0");
        const QStringList candidates = Entries(Find<QListWidget>("List1"));
        Find<QComboBox>("lstTerrain")->setCurrentText(QStringLiteral("Forest"));

        WizardProfile profile;
        profile.DMName = "Morgan";
        profile.Dungeon = "The Sunken Crypt";
        profile.Levels = "2";
        profile.MonToLevel = "07";  // normalised by the box
        profile.Terrain = "Hills";  // the terrain list is left alone
        profile.ChkSub = 0;
        profile.Monsters = {"Wolf", "Bear", "Wolf"};
        const std::string path = File("crypt.mvx").toStdString();
        core.Profiles[path] = profile;
        core.Paths[kLastProfileKey] = "/home/gm/earlier.mvx";

        prompts.OpenAnswers = {QString::fromStdString(path), QString::fromStdString(path)};
        Menu("mnuFile_Open")->trigger();
        Menu("mnuFile_Open")->trigger();  // opening twice adds nothing more

        QCOMPARE(prompts.OpenRequests.front().ProposedPath, QStringLiteral("/home/gm/earlier.mvx"));
        QCOMPARE(Find<QLineEdit>("txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(Find<QLineEdit>("txtAdventureName")->text(), QString());
        QCOMPARE(Find<QLineEdit>("txtDungeon")->text(), QStringLiteral("The Sunken Crypt"));
        QCOMPARE(Find<QLineEdit>("txtLevels")->text(), QStringLiteral("2"));
        QCOMPARE(Find<QLineEdit>("txtFromLevel")->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>("txtToLevel")->text(), QStringLiteral("7"));
        QVERIFY(!Find<QCheckBox>("chkSub")->isChecked());
        QCOMPARE(Entries(Find<QListWidget>("List2")), (QStringList{"Bear", "Wolf"}));
        QCOMPARE(Entries(Find<QListWidget>("List1")), candidates);
        QCOMPARE(Find<QComboBox>("lstTerrain")->currentText(), QStringLiteral("Forest"));
        QCOMPARE(window->CurrentPage(), 3);
        QCOMPARE(core.Paths[kLastProfileKey], path);
        QVERIFY(prompts.Messages.empty());
    }

    void openProfileStopsWhereItsCheckStateIsUnusable() {
        Start();
        WizardProfile profile;
        profile.DMName = "Morgan";
        profile.ChkSub = std::nullopt;
        profile.Monsters = {"Wolf"};
        core.Profiles["/p/missing-chksub.mvx"] = profile;
        profile.ChkSub = 7;
        core.Profiles["/p/odd-chksub.mvx"] = profile;
        for (const char* path : {"/p/missing-chksub.mvx", "/p/odd-chksub.mvx"}) {
            prompts.OpenAnswers = {QString::fromLatin1(path)};
            Menu("mnuFile_Open")->trigger();
            QCOMPARE(Find<QLineEdit>("txtDM")->text(), QStringLiteral("Morgan"));
            QVERIFY(Find<QCheckBox>("chkSub")->isChecked());
            QCOMPARE(Find<QListWidget>("List2")->count(), 0);
        }
        QVERIFY(prompts.Messages.empty());
    }

    void profileCommandsEndSilently() {
        Start();
        Find<QLineEdit>("txtDM")->setText(QStringLiteral("Morgan"));
        core.Paths[kLastProfileKey] = "/home/gm/earlier.mvx";
        // Cancelling either dialog changes nothing, the remembered path included.
        Menu("mnuFile_Open")->trigger();
        Menu("mnuFile_Save")->trigger();
        QCOMPARE(prompts.OpenRequests.size(), std::size_t(2));
        QVERIFY(core.Profiles.empty());
        QCOMPARE(core.Paths[kLastProfileKey], std::string("/home/gm/earlier.mvx"));
        // A profile that cannot be read leaves the answers as they were.
        prompts.OpenAnswers = {QStringLiteral("/nowhere/none.mvx")};
        Menu("mnuFile_Open")->trigger();
        QCOMPARE(Find<QLineEdit>("txtDM")->text(), QStringLiteral("Morgan"));
        QVERIFY(prompts.Messages.empty());
    }

    void helpAndAboutMenus() {
        Start();
        Menu("mnuHelp_Help")->trigger();
        Menu("mnuHelp_About")->trigger();
        Menu("mnuHelp_About")->trigger();
        QCOMPARE(prompts.ModalWindows.size(), std::size_t(3));
        QCOMPARE(prompts.ModalWindows[0].Name, QStringLiteral("frmSimpleHelp"));
        for (std::size_t i = 1; i < 3; ++i) {
            const QString& notice = prompts.ModalWindows[i].CopyRight;
            QCOMPARE(prompts.ModalWindows[i].Name, QStringLiteral("frmSplash"));
            QVERIFY(notice.startsWith(QStringLiteral("Version 2.2  ")));
            QCOMPARE(notice.count(QStringLiteral("Version")), 1);
        }
        QMenu* file = Find<QMenu>("mnuFile");
        QStringList captions;
        for (QMenu* menu : {file, Find<QMenu>("mnuHelp")}) {
            captions << menu->title().remove(QLatin1Char('&'));
            for (QAction* action : menu->actions()) {
                captions << (action->isSeparator() ? QStringLiteral("-")
                                                   : action->text().remove(QLatin1Char('&')));
            }
        }
        QCOMPARE(captions, (QStringList{"File", "Open Profile", "Save Profile", "-", "Exit", "Help",
                                        "Mirvex Help", "About"}));
    }

    void tabOrderFollowsTheDesign() {
        Start();
        const QStringList designed = {
            "txtDM",        "txtAdventureName", "txtDungeon",  "txtLevels",
            "txtFromLevel", "lstTerrain",       "chkSub",      "lstClimate",
            "Command5",     "cmdRight1",        "List1",       "List2",
            "cmdRight0",    "cmdLeft0",         "txtNumRooms", "chkEveryEncounter",
            "txtToLevel",   "chkAdvGrid",       "chkJoinEveryRoom", "cmdBack",
            "cmdNext",      "Command4"};
        QStringList chain;
        QWidget* widget = Find<QLineEdit>("txtDM");
        do {
            if (designed.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != Find<QLineEdit>("txtDM"));
        QCOMPARE(chain, designed);
    }
};

}  // namespace mirvex::test

QTEST_MAIN(mirvex::test::WizardTest)
#include "WizardTest.moc"
