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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "FakeWizardCore.h"
#include "ScriptedPrompts.h"
#include "base/RandomSource.h"
#include "generator/AnswerRules.h"
#include "generator/Generator.h"
#include "support/BuiltDatabases.h"
#include "ui/frmMirvex.h"

using namespace std::chrono_literals;

namespace mirvex::test {

// Drives the real frmMirvex window through its widgets. QtTest runs each private slot as one test,
// with init before it and cleanup after it. The window is built over the core and prompts members.
// Tests set those members up before Start and afterwards read what they recorded (calls, queries,
// generated options, messages, questions, dialog requests). No assertion depends on a real
// database or a real file dialog.
class WizardTest : public QObject {
    Q_OBJECT

  private:
    // Tests fill MonsterTable, Lists, the failures, DuringReads, Paths and Profiles before the
    // window starts. They later read Calls, Queries, Generated and the pointer shapes to see what
    // the window asked of it.
    FakeWizardCore core;
    // Dialog answers are queued in SaveAnswers, OpenAnswers, QuestionAnswers and ActionAnswers.
    // Every message, question, dialog request and modal window is recorded for checking. The tests
    // that queue nothing end both dialogs as a cancel would, so an empty queue counts as a cancel.
    ScriptedPrompts prompts;
    // Each test builds its own window. cleanup destroys it, and so does the loop in
    // generateWithNoMonsterChosenAsksFirst before it calls init again.
    std::unique_ptr<frmMirvex> window;
    // init makes a new directory for each test, so files named through File start absent. A test
    // can then prove that nothing was written by finding the directory empty.
    std::unique_ptr<QTemporaryDir> dir;

    // Builds the window with a 1 ms splash tick so start-up barely waits. It runs Form_Load and
    // shows the window. Most tests begin here, after init has set up the core.
    void Start() {
        window = std::make_unique<frmMirvex>(core, prompts, 1ms);
        QVERIFY(window->Form_Load());
        window->show();
    }
    // findChild searches the whole widget tree under the window by objectName. A missing name
    // aborts the whole run with qFatal rather than returning null, so callers dereference the
    // result without checking. Renaming a control in the form therefore stops every test, not just
    // one.
    template <typename T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    // Menu actions are looked up by object name, like widgets. Tests call trigger() on them
    // instead of clicking through the menu bar.
    QAction* Menu(const char* name) { return Find<QAction>(name); }
    // The click goes through the button's mouse event handling instead of calling click(), so the
    // button's enabled state decides whether anything happens. nextAndBackSetPagesButtonsAndBanner
    // relies on this when it clicks Next on page 3.
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // Returns item texts in list order, including items the filter has hidden.
    // filterNarrowsTheCandidatesAsOneTypes uses its own lambda when only the visible names matter.
    static QStringList Entries(const QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    // Clicks the centre of the first item whose text matches exactly. With a duplicate name such
    // as the second "Orc", only the first copy is ever clicked. Modifiers such as Control let a
    // test build an extended selection, one click at a time.
    void ClickEntry(QListWidget* list, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(found.front()).center());
    }
    // Clicks Next until page 3 is reached. This relies on every click moving the window on. At
    // start-up that holds: the level boxes hold 1 to 1 and the default core answers the candidate
    // query.
    void GoToPage3() {
        while (window->CurrentPage() < 3) Click("cmdNext");
    }
    // Only builds a path inside the test's temporary directory. It creates no file, so a test that
    // never writes there can still expect an empty directory.
    QString File(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }
    // Which control shows at the banner's centre: the banner, or the page over it.
    QWidget* TopmostAtBanner() {
        // geometry() is in the banner's parent's coordinates. The point matches childAt on the
        // central widget only while the banner is that widget's direct child.
        auto* banner = Find<QLabel>("Picture1");
        QWidget* client = window->centralWidget();
        // childAt returns the deepest visible child under the point. Whenever a page's widget is
        // laid over the banner, it comes back instead of the banner, which is what bannerOnTop
        // tells apart.
        return client->childAt(banner->geometry().center());
    }

  private slots:
    // Runs before every test. It resets the core and prompts by assignment and opens a fresh
    // directory. It then sets a five-name table: two Forest names, two Hills names and one
    // Subterranean name. The lower-case "ant lion" shows the candidates are sorted without regard
    // to case: it comes before "Bear" in every expected list.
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
    // Destroying the window here means it never lives on while init replaces the core, prompts and
    // directory for the next test.
    void cleanup() { window.reset(); }

    // The flag starts true and is ANDed at every read, so a single read made while the splash was
    // not visible fails the test. If DuringReads were never called, the flag would stay true. The
    // exact Calls check further down guards against that, because it demands that the reads
    // happened.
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
        // The timer fires every 10 ms while Form_Load waits, so that wait must keep the event loop
        // running. Before "settings" appears in Calls, the lambda returns early, which leaves the
        // splash up through all the reads.
        connect(&endSplash, &QTimer::timeout, this, [this] {
            if (std::find(core.Calls.begin(), core.Calls.end(), "settings") == core.Calls.end())
                return;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible())
                    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            }
        });
        endSplash.start(10);
        // An hour's tick means the splash can only end early through the timer's click, never by
        // running out.
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        QVERIFY(window->Form_Load());
        endSplash.stop();
        window->show();
        QVERIFY(splashShownDuringReads);
        // The count is compared exactly, so a change in how many steps the core runs between reads
        // shows up here.
        QCOMPARE(core.BetweenReadsCalls, 7);
        QVERIFY(core.ReceivedRandom != nullptr);
        // The random source handed to the core must be the window's own object, compared by
        // pointer, not merely an equal one.
        QCOMPARE(core.ReceivedRandom, window->Random());
        QCOMPARE(core.Calls, (std::vector<std::string>{"reads", "settings"}));
        // topLevelWidgets lists hidden windows as well. This check therefore needs the splash to
        // be gone entirely, not just hidden, once Form_Load returns.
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
        // Item 0 is "Any", as listsWithoutAnyStillStartOnAny also checks, so the core's first
        // terrain comes at index 1.
        QCOMPARE(terrain->count(), 4);
        QCOMPARE(terrain->itemText(1), QStringLiteral("Forest"));
        QCOMPARE(terrain->currentText(), QStringLiteral("Any"));
        QCOMPARE(Find<QComboBox>("lstClimate")->currentText(), QStringLiteral("Any"));
        // Focus must start in the first box on page 1, without any click by the test.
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
        // Only records whether a visible splash ever existed. With Splash::Skip this must stay
        // false through all the reads.
        core.DuringReads = [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmSplash") && top->isVisible())
                    splashSeen = true;
            }
        };
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        // With Splash::Skip, Form_Load still runs the reads and still opens page 1.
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
        // The assignment destroys the first window only after the second one has been built.
        window = std::make_unique<frmMirvex>(core, prompts, 1h);
        QElapsedTimer started;
        started.start();
        QVERIFY(window->Form_Load());
        // Sixty seconds is far below the hour tick. Passing shows the click, not the timer, ended
        // the wait.
        QVERIFY(started.elapsed() < 60000);
        QCOMPARE(window->CurrentPage(), 1);
        QVERIFY(prompts.Messages.empty());
    }

    // None of these lists contains "Any". The window still puts "Any" at index 0 and selects it in
    // both boxes. The third list is left empty.
    void listsWithoutAnyStillStartOnAny() {
        core.Lists = {{"Forest", "Hills"}, {"Cold"}, {}};
        Start();
        auto* terrain = Find<QComboBox>("lstTerrain");
        QCOMPARE(terrain->itemText(0), QStringLiteral("Any"));
        QCOMPARE(terrain->currentText(), QStringLiteral("Any"));
        QCOMPARE(Find<QComboBox>("lstClimate")->currentText(), QStringLiteral("Any"));
    }

    // A failed start: Form_Load returns false and exactly one Critical message appears. The
    // message names both the core's error text and the database path. The settings are never read,
    // and no visible splash is left behind.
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
        // One row per step. step is the button to click, or null for the state right after
        // start-up. The other fields are the state expected after the step.
        struct State {
            const char* step;
            int page;
            bool backEnabled;
            bool nextEnabled;
            bool bannerOnTop;
        };
        // The repeated rows click Next on page 3 and Back on page 1, where the button is disabled.
        // The expected state stays the same. So a click on a disabled button must change nothing,
        // and the pages must not wrap around.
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
            // Generate stays enabled on every page.
            QVERIFY(Find<QPushButton>("Command4")->isEnabled());
            // Only the current page's frame may be visible. The banner is on top only on page 1.
            for (int page = 1; page <= 3; ++page) {
                QCOMPARE(
                    Find<QWidget>(QStringLiteral("PicTab%1").arg(page).toLatin1())->isVisible(),
                    page == state.page);
            }
            QCOMPARE(TopmostAtBanner() == banner, state.bannerOnTop);
        }
    }

    // Candidates are refilled from a new query on every entry to page 3, and chosen names survive
    // the refill.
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
        // These page-2 answers make the next query ask for Forest only, without underground
        // monsters.
        Find<QComboBox>("lstTerrain")->setCurrentText(QStringLiteral("Forest"));
        Find<QCheckBox>("chkSub")->setChecked(false);
        Click("cmdNext");
        QCOMPARE(core.Queries.back().Terrain, std::string("Forest"));
        QVERIFY(!core.Queries.back().Subterranean);
        QCOMPARE(core.Queries.back().FromLevel, std::string("1"));
        // A chosen name stands in the chosen list alone, whatever the range.
        QCOMPARE(Entries(list1), QStringList{"Wolf"});
        QCOMPARE(Entries(list2), QStringList{"Bear"});
        QCOMPARE(Find<QLabel>("lblCount2")->text(), QStringLiteral("1 of 2"));
    }

    // A From level above the To level keeps the window on page 2. Exactly one message appears,
    // with the text MonsterRangeProblem builds, and focus moves back to txtFromLevel. A From level
    // of 0.5 with a To level of 1 then lets the window reach page 3.
    void aLevelRangeRunningDownIsToldOnPageTwo() {
        Start();
        Click("cmdNext");
        Find<QLineEdit>("txtFromLevel")->setText(QStringLiteral("10"));
        Find<QLineEdit>("txtToLevel")->setText(QStringLiteral("1"));
        Click("cmdNext");
        QCOMPARE(window->CurrentPage(), 2);
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Text, QString::fromStdString(MonsterRangeProblem("10", "1")));
        QCOMPARE(window->focusWidget(), Find<QLineEdit>("txtFromLevel"));
        Find<QLineEdit>("txtFromLevel")->setText(QStringLiteral("0.5"));
        Click("cmdNext");
        QCOMPARE(window->CurrentPage(), 3);
    }

    void enterAndDeleteMoveNamesInThePickLists() {
        Start();
        GoToPage3();
        auto* list1 = Find<QListWidget>("List1");
        auto* list2 = Find<QListWidget>("List2");
        ClickEntry(list1, "Bear");
        // Return on the candidate list moves the selection. Keypad Enter arrives with
        // KeypadModifier and must do the same.
        QTest::keyClick(list1, Qt::Key_Return);
        ClickEntry(list1, "Wolf");
        QTest::keyClick(list1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Entries(list2), (QStringList{"Bear", "Wolf"}));
        ClickEntry(list2, "Bear");
        // On the chosen list, Delete and Return both send the selected name back. Once Wolf
        // returns, the candidates are the full five again.
        QTest::keyClick(list2, Qt::Key_Delete);
        QCOMPARE(Entries(list2), QStringList{"Wolf"});
        ClickEntry(list2, "Wolf");
        QTest::keyClick(list2, Qt::Key_Return);
        QCOMPARE(list2->count(), 0);
        QCOMPARE(list1->count(), 5);
    }

    void selectionFailureLeavesAnEmptyListAndSaysWhy() {
        Start();
        // The failure is set after Start, so only the page-3 query meets it. The window stays on
        // page 2 with an empty candidate list and shows one message carrying the core's text.
        core.SelectionFailure =
            MirvexError("The Monster table cannot be read.", ErrorNumber::Database);
        Click("cmdNext");
        Click("cmdNext");
        QCOMPARE(window->CurrentPage(), 2);
        QCOMPARE(Find<QListWidget>("List1")->count(), 0);
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("cannot be read")));
    }

    void pickListOperations() {
        // A second "Orc" row: the candidates show both copies, and choosing all keeps just one.
        core.MonsterTable.push_back({"Orc", "Hills"});  // the same name twice in the table
        Start();
        GoToPage3();
        auto* list1 = Find<QListWidget>("List1");
        auto* list2 = Find<QListWidget>("List2");
        QCOMPARE(Entries(list1), (QStringList{"ant lion", "Bear", "Mole", "Orc", "Orc", "Wolf"}));

        // ">" moves the extended selection.
        ClickEntry(list1, "Bear");
        // The Control-click adds Wolf to Bear instead of replacing the selection. The ">" button
        // then moves both names, and the other four keep their sorted order.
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
        // The item pointer is taken before the double-click, which needs its rectangle.
        const auto ant = list1->findItems(QStringLiteral("ant lion"), Qt::MatchExactly).front();
        ClickEntry(list1, "ant lion", Qt::ControlModifier);
        // Control is held on the double-click too, so the presses it sends keep the two-entry
        // selection made just before.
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
        // Collects only the visible candidates, in list order. Entries would also return the names
        // the filter hides.
        const auto shown = [list1] {
            QStringList names;
            for (int i = 0; i < list1->count(); ++i) {
                if (!list1->item(i)->isHidden()) names << list1->item(i)->text();
            }
            return names;
        };
        // The candidate label shows visible candidates against all candidates. The chosen label
        // shows chosen names against candidates plus chosen.
        QCOMPARE(shownCount->text(), QStringLiteral("5 of 5"));
        QCOMPARE(chosenCount->text(), QStringLiteral("0 of 5"));

        // A selection the filter hides is dropped, so ">" cannot move it unseen.
        ClickEntry(list1, "Bear");
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_O);  // letter case aside, anywhere in the name
        // The letter "o" occurs in every name except Bear, so only Bear is hidden. The selected
        // Bear is then deselected as well.
        QCOMPARE(shown(), (QStringList{"ant lion", "Mole", "Orc", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("4 of 5"));
        QTest::keyClick(filter, Qt::Key_L);
        // After "ol", only Mole and Wolf stay visible. Because Bear's selection was dropped, the
        // ">" click that follows moves nothing.
        QCOMPARE(shown(), (QStringList{"Mole", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("2 of 5"));
        Click("cmdRight0");
        QCOMPARE(list2->count(), 0);

        // ">>" moves what the filter shows, and nothing else.
        Click("cmdRight1");
        QCOMPARE(Entries(list2), (QStringList{"Mole", "Wolf"}));
        // Worked example. Mole and Wolf move, leaving three hidden candidates, so the labels read
        // "0 of 3" and "2 of (3 + 2)".
        QCOMPARE(shownCount->text(), QStringLiteral("0 of 3"));
        QCOMPARE(chosenCount->text(), QStringLiteral("2 of 5"));

        // A name sent back obeys the filter; so does a refilled list, where a
        // chosen name does not stand among the candidates again.
        ClickEntry(list2, "Wolf");
        Click("cmdLeft0");
        // Wolf comes back as a candidate, and the filter "ol" still applies, so it is the only one
        // shown.
        QCOMPARE(shown(), QStringList{"Wolf"});
        QCOMPARE(chosenCount->text(), QStringLiteral("1 of 5"));
        Click("cmdBack");
        Click("cmdNext");
        // After leaving the page and coming back, the refilled candidates are the five minus the
        // chosen Mole, with the filter applied again. That gives "1 of 4" shown.
        QCOMPARE(shown(), QStringList{"Wolf"});
        QCOMPARE(shownCount->text(), QStringLiteral("1 of 4"));
        QCOMPARE(chosenCount->text(), QStringLiteral("1 of 5"));

        filter->clear();
        // With no filter, all four candidates show. Clear then leaves "0 of (4 + 0)".
        QCOMPARE(shown(), (QStringList{"ant lion", "Bear", "Orc", "Wolf"}));
        QCOMPARE(shownCount->text(), QStringLiteral("4 of 4"));
        Click("Command5");
        QCOMPARE(chosenCount->text(), QStringLiteral("0 of 4"));
    }

    void levelBoxesShowTheirNumber_data() {
        // Each row names a box, whether the text is typed key by key, the raw input, and the text
        // the box must show once editing ends. Every row runs for both level boxes.
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        // The row names are built as QByteArray and passed to newRow through QByteArray's
        // conversion to const char*.
        for (const char* box : {"txtFromLevel", "txtToLevel"}) {
            const QByteArray name(box);
            QTest::newRow(name + " typed 5") << box << true << "5" << "5";
            QTest::newRow(name + " typed 0.5") << box << true << "0.5" << "0.5";
            QTest::newRow(name + " typed 2.50") << box << true << "2.50" << "2.5";
            // A box that reads no leading number shows 0. Trailing letters after a number are
            // dropped, and a leading zero disappears.
            QTest::newRow(name + " typed a letter") << box << true << "x" << "0";
            QTest::newRow(name + " typed 12abc") << box << true << "12abc" << "12";
            QTest::newRow(name + " typed 07") << box << true << "07" << "7";
            // Rows with typed false are put in by a single insert(), as a paste would be. The
            // emptied row deletes the selected text instead.
            QTest::newRow(name + " pasted 1.50") << box << false << "1.50" << "1.5";
            QTest::newRow(name + " pasted &H10") << box << false << "&H10" << "16";
            QTest::newRow(name + " pasted -2.5e1") << box << false << "-2.5e1" << "-25";
            QTest::newRow(name + " emptied") << box << false << "" << "0";
        }
    }
    // The box keeps what is typed while it is typed ("0." on the way to
    // "0.5"), and shows the number it reads once left.
    void levelBoxesShowTheirNumber() {
        QFETCH(QString, box);
        QFETCH(bool, typed);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        Start();
        Click("cmdNext");
        auto* edit = Find<QLineEdit>(box.toLatin1());
        // Focus and selectAll make the input replace the box's starting text rather than join it.
        edit->setFocus();
        edit->selectAll();
        if (typed) {
            QTest::keyClicks(edit, input);
        } else if (input.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            edit->insert(input);
        }
        // While the box still has focus, its text is exactly what was entered, even "x" or
        // "12abc".
        QCOMPARE(edit->text(), input);
        // Return ends the edit, and only then is the number rewritten.
        QTest::keyClick(edit, Qt::Key_Return);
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
        // One queued path answers the single save dialog this Generate opens.
        prompts.SaveAnswers = {path};
        Click("Command4");

        QFile document(path);
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QByteArray bytes = document.readAll();
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.contains("The Sunken Crypt"));
        // Two levels: the document holds a "Level 2" heading and no "Level 3".
        QVERIFY(bytes.contains("Level 2"));
        QVERIFY(!bytes.contains("Level 3"));

        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Title, QStringLiteral("Mirvex"));
        QCOMPARE(prompts.Messages.front().Text, QStringLiteral("Dungeon Complete"));
        // The completion message is shown with a normal pointer. The core saw the wait pointer
        // while levels were built and none afterwards, and no override cursor is left on the
        // application.
        QVERIFY(!prompts.Messages.front().BusyPointer);
        QCOMPARE(core.PointerDuringLevels, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        QCOMPARE(core.PointerAfterLevels, std::optional<Qt::CursorShape>());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        const GenerationOptions& options = core.Generated.back();
        QCOMPARE(options.DMName, std::string("Morgan"));
        QCOMPARE(options.Levels, std::string("2"));
        QVERIFY(!options.AdventurersGrid);
        QVERIFY(options.EveryRoomEncounter);
        // ">>" on page 3 chose all five names, in sorted order.
        QCOMPARE(options.Monsters,
                 (std::vector<std::string>{"ant lion", "Bear", "Mole", "Orc", "Wolf"}));

        // The save dialog as it was asked, and the path remembered for next time.
        const FileDialogRequest& first = prompts.SaveRequests.front();
        QCOMPARE(first.Title, QStringLiteral("Save Mirvex File"));
        QCOMPARE(first.Filter,
                 QStringLiteral("Rich Text Format documents (*.rtf)|*.rtf|All Files (*.*)|*.*"));
        QCOMPARE(first.DefaultExtension, QStringLiteral(".rtf"));
        // Nothing was remembered yet, so the first dialog proposes no path. Saving stores the path
        // under kLastOutputKey.
        QCOMPARE(first.ProposedPath, QString());
        QCOMPARE(core.Paths[kLastOutputKey], path.toStdString());
        // A nullopt answer cancels the second dialog. That dialog still proposes the path
        // remembered by the first run.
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

        // Each later Generate replaces the same document, as the person agrees.
        prompts.ActionAnswers = {true};
        prompts.QuestionAnswers = {0};
        Click("Command4");
        QCOMPARE(prompts.OpenedWithDesktop, std::vector<QString>{path});
        QCOMPARE(prompts.Messages.size(), std::size_t(2));

        // A desktop without a program for it: the person learns so, the file stays.
        prompts.ActionAnswers = {true};
        prompts.QuestionAnswers = {0};
        // When the desktop cannot open the file, a Warning naming the path follows the completion
        // message. That makes four messages in all, and the written document stays.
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
        // The first dialog is cancelled outright. The second returns only blanks, which must also
        // end Generate.
        prompts.SaveAnswers = {std::nullopt, QStringLiteral("   ")};
        Click("Command4");
        // A cancelled save keeps the earlier remembered path.
        QCOMPARE(core.Paths[kLastOutputKey], File("earlier.rtf").toStdString());
        // A path of blanks ends Generate as a cancel does.
        Click("Command4");
        QVERIFY(core.Generated.empty());
        QVERIFY(prompts.Messages.empty());
        // earlier.rtf was only a path and never created, so the directory must still be empty.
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
        // A rooms value that is not a number is refused before any save dialog opens. One Warning
        // names the box's label, and the earlier file's bytes and the directory's single file are
        // untouched.
        Find<QLineEdit>("txtNumRooms")->setText(QStringLiteral("abc"));
        prompts.SaveAnswers = {path};
        Click("Command4");
        QVERIFY(prompts.SaveRequests.empty());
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

    void generateWithNoMonsterChosenAsksFirst() {
        // Page 2's answers select Bear and Wolf (forest, not underground).
        const auto answerPage2 = [this] {
            Click("cmdNext");
            Find<QComboBox>("lstTerrain")->setCurrentText(QStringLiteral("Forest"));
            Find<QCheckBox>("chkSub")->setChecked(false);
            Click("cmdBack");
        };
        struct Case {
            int answer;
            std::vector<std::string> monsters;  // empty: no run
            bool generated;
        };
        // Worked cases for the three answers. Answer 0 generates with both Forest names. Answer 1
        // generates with none. Answer 2 generates nothing and opens page 3, showing Bear and Wolf
        // as candidates.
        for (const Case& with :
             {Case{0, {"Bear", "Wolf"}, true}, Case{1, {}, true}, Case{2, {}, false}}) {
            Start();
            answerPage2();
            prompts.QuestionAnswers = {with.answer};
            prompts.SaveAnswers = {File("crypt.rtf")};
            Click("Command4");
            QCOMPARE(prompts.Questions.size(), std::size_t(1));
            const ScriptedPrompts::Question& asked = prompts.Questions.front();
            // The question counts what the page-2 answers select. The default answer is the first,
            // and Escape picks "Choose on Page 3".
            QVERIFY(asked.Text.contains(QStringLiteral("select 2 monsters")));
            QCOMPARE(asked.Answers,
                     (QStringList{"&All 2 Monsters", "&No Monsters", "&Choose on Page 3"}));
            QCOMPARE(asked.Default, 0);
            QCOMPARE(asked.Escape, 2);
            QCOMPARE(core.Generated.size(), std::size_t(with.generated ? 1 : 0));
            QCOMPARE(prompts.SaveRequests.size(), std::size_t(with.generated ? 1 : 0));
            if (with.generated) {
                QCOMPARE(core.Generated.back().Monsters, with.monsters);
                // The dungeon's denizens are the chosen list's: no second question.
                QCOMPARE(Entries(Find<QListWidget>("List2")).size(),
                         static_cast<qsizetype>(with.monsters.size()));
            } else {
                QCOMPARE(window->CurrentPage(), 3);
                QCOMPARE(Entries(Find<QListWidget>("List1")), (QStringList{"Bear", "Wolf"}));
            }
            // The window goes first, as in cleanup. init then replaces the core, prompts and
            // directory, so crypt.rtf is new again and no replace question comes up.
            window.reset();
            init();
        }
        // Nothing selected at all: no, or back to page 3.
        Start();
        Click("cmdNext");
        // A level range of 50 to 50, with the table emptied, selects no monsters at all. The
        // question then offers just two answers, and answer 1 sends the window to page 3 without
        // generating.
        Find<QLineEdit>("txtFromLevel")->setText(QStringLiteral("50"));
        Find<QLineEdit>("txtToLevel")->setText(QStringLiteral("50"));
        core.MonsterTable.clear();
        prompts.QuestionAnswers = {1};
        Click("Command4");
        QCOMPARE(prompts.Questions.front().Answers,
                 (QStringList{"&No Monsters", "&Choose on Page 3"}));
        QCOMPARE(window->CurrentPage(), 3);
        QVERIFY(core.Generated.empty());
    }

    // The box shows the seed of the last document; the next Generate draws a
    // new one unless the seed is kept, by the tick or by typing it.
    void theSeedBoxShowsTheLastSeedAndKeepsItOnlyWhenAsked() {
        Start();
        GoToPage3();
        Click("cmdRight1");
        auto* seed = Find<QLineEdit>("txtSeed");
        auto* keep = Find<QCheckBox>("chkKeepSeed");
        const QString path = File("crypt.rtf");
        const auto generate = [&] {
            prompts.SaveAnswers = {path};
            prompts.QuestionAnswers = {0};  // replace the document of the run before
            Click("Command4");
            // value() throws if the core recorded no seed. A missing seed therefore fails the test
            // instead of comparing garbage.
            return core.Generated.back().Seed.value();
        };
        const std::uint64_t first = generate();
        QCOMPARE(seed->text(), QString::number(first));
        QVERIFY(!keep->isChecked());
        const std::uint64_t second = generate();
        QVERIFY(second != first);
        QCOMPARE(seed->text(), QString::number(second));
        // The preview shows what the next Generate makes: the seed it will draw.
        const std::uint64_t next = window->OptionsFromControls().Seed.value();
        QVERIFY(next != second);
        QCOMPARE(generate(), next);

        keep->setChecked(true);
        // Ticking the box keeps the seed shown, and two runs in a row both use it.
        const std::uint64_t kept = seed->text().toULongLong();
        QCOMPARE(generate(), kept);
        QCOMPARE(generate(), kept);
        // Typing a seed keeps it; emptying the box lets each Generate draw again.
        keep->setChecked(false);
        seed->clear();
        // Typing into the seed box ticks the keep box by itself. Deleting its text unticks it, and
        // the next run draws a new seed.
        QTest::keyClicks(seed, QStringLiteral("42"));
        QVERIFY(keep->isChecked());
        QCOMPARE(generate(), std::uint64_t(42));
        QCOMPARE(generate(), std::uint64_t(42));
        seed->selectAll();
        QTest::keyClick(seed, Qt::Key_Delete);
        QVERIFY(!keep->isChecked());
        QVERIFY(generate() != 42);
        // "New" puts a fresh seed in the box, kept for the next Generate.
        Click("cmdNewSeed");
        QVERIFY(keep->isChecked());
        QCOMPARE(generate(), seed->text().toULongLong());
    }

    void aDungeonWithoutLevelsIsAskedAbout() {
        Start();
        GoToPage3();
        Click("cmdRight1");
        // Zero levels is allowed only after a question. Cancel (answer 1) opens no save dialog. It
        // returns to page 1 with focus in txtLevels, even though the click came from page 3.
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("0"));
        prompts.QuestionAnswers = {1};
        Click("Command4");
        QCOMPARE(prompts.Questions.size(), std::size_t(1));
        QCOMPARE(prompts.Questions.back().Text, QString::fromStdString(NoLevelsQuestion().Text));
        QCOMPARE(prompts.Questions.back().Answers, (QStringList{"&Generate Without Levels", "Cancel"}));
        QCOMPARE(prompts.Questions.back().Escape, 1);
        QVERIFY(prompts.SaveRequests.empty());
        QCOMPARE(window->CurrentPage(), 1);
        QCOMPARE(window->focusWidget(), Find<QLineEdit>("txtLevels"));

        // Accepting goes on to the save dialog and passes the levels on as "0".
        prompts.QuestionAnswers = {0};
        prompts.SaveAnswers = {File("bare.rtf")};
        Click("Command4");
        QCOMPARE(core.Generated.size(), std::size_t(1));
        QCOMPARE(core.Generated.back().Levels, std::string("0"));
    }

    // The question before a document is replaced names every file the run
    // replaces beside it, the JSON and the map folder included.
    void theReplaceQuestionNamesEveryFileReplaced() {
        Start();
        GoToPage3();
        Click("cmdRight1");
        // With the JSON and map-picture options on, a run would write crypt.json and files under
        // crypt-maps beside crypt.rtf.
        Find<QCheckBox>("chkJson")->setChecked(true);
        Find<QCheckBox>("chkMapPictures")->setChecked(true);
        const QString document = File("crypt.rtf");
        for (const QString& name : {document, File("crypt.json"), File("crypt-maps/crypt-level-01.png")}) {
            // mkpath creates the crypt-maps folder so the map picture can be written inside it.
            QDir().mkpath(QFileInfo(name).path());
            QFile earlier(name);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("kept by hand");
        }
        prompts.SaveAnswers = {document};
        // Answer 1 declines the replace question. The save dialog that comes again has no queued
        // answer, so nothing is generated in either round.
        prompts.QuestionAnswers = {1};
        Click("Command4");
        const QString asked = prompts.Questions.back().Text;
        QVERIFY2(asked.contains(document) && asked.contains(File("crypt.json")) &&
                     asked.contains(File("crypt-maps")),
                 qPrintable(asked));
        // Only the JSON there: it alone is asked about.
        QFile::remove(document);
        QDir(File("crypt-maps")).removeRecursively();
        prompts.SaveAnswers = {document};
        prompts.QuestionAnswers = {1};
        Click("Command4");
        // With only the JSON left, the question is exactly this single-file text, naming that file
        // alone.
        QCOMPARE(prompts.Questions.back().Text,
                 QStringLiteral("\"%1\" already exists.\n\nReplace it? What it holds now will be lost.")
                     .arg(File("crypt.json")));
        QVERIFY(core.Generated.empty());
    }

    void saveDialogsAskBeforeReplacingAFile() {
        Start();
        GoToPage3();
        Click("cmdRight1");
        const QString document = File("crypt.rtf");
        const QString profile = File("crypt.mvx");
        for (const QString& path : {document, profile}) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("kept by hand");
        }
        // Declined: the dialog comes again, proposing the same file; cancelled there.
        prompts.SaveAnswers = {document};
        prompts.QuestionAnswers = {1};
        Click("Command4");
        QCOMPARE(prompts.Questions.size(), std::size_t(1));
        QCOMPARE(prompts.Questions.back().Title, QStringLiteral("Save Mirvex File"));
        QVERIFY(prompts.Questions.back().Text.contains(document));
        QCOMPARE(prompts.Questions.back().Answers, (QStringList{"&Replace", "Cancel"}));
        QCOMPARE(prompts.Questions.back().Default, 1);
        QCOMPARE(prompts.SaveRequests.size(), std::size_t(2));
        QCOMPARE(prompts.SaveRequests.back().ProposedPath, document);
        QVERIFY(core.Generated.empty());
        QFile kept(document);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept by hand"));
        kept.close();
        // Agreed: the document is replaced.
        prompts.SaveAnswers = {document};
        // Accepting replaces the hand-written file with a new RTF document.
        prompts.QuestionAnswers = {0};
        Click("Command4");
        QCOMPARE(core.Generated.size(), std::size_t(1));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("{\\rtf1"));

        // The profile's save dialog asks the same; declined, nothing is written.
        prompts.SaveAnswers = {profile};
        prompts.QuestionAnswers = {1};
        Menu("mnuFile_Save")->trigger();
        QCOMPARE(prompts.Questions.back().Title, QStringLiteral("Save Mirvex Profile"));
        QVERIFY(core.Profiles.empty());
        prompts.SaveAnswers = {profile};
        prompts.QuestionAnswers = {0};
        Menu("mnuFile_Save")->trigger();
        QCOMPARE(core.Profiles.count(profile.toStdString()), std::size_t(1));
    }

    void answersGenerateWouldRefuseAreRefusedBeforeTheSaveDialog_data() {
        // Each row names a box, the text put in it, and the label words the refusal message must
        // contain.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("rooms not a number") << "txtNumRooms"
                                            << "xyz"
                                            << "Max # Rooms/Level";
        QTest::newRow("too few rooms") << "txtNumRooms"
                                       << "4"
                                       << "Max # Rooms/Level";
        QTest::newRow("too many levels") << "txtLevels"
                                         << "101"
                                         << "Levels in Dungeon";
        QTest::newRow("levels not a number") << "txtLevels" << "abc" << "Levels in Dungeon";
        QTest::newRow("levels with a fraction") << "txtLevels" << "2.5" << "Levels in Dungeon";
        QTest::newRow("levels with letters") << "txtLevels" << "3abc" << "Levels in Dungeon";
        QTest::newRow("levels empty") << "txtLevels" << "" << "Levels in Dungeon";
        QTest::newRow("levels below 0") << "txtLevels" << "-3" << "Levels in Dungeon";
        QTest::newRow("seed too large") << "txtSeed"
                                        << "99999999999999999999"
                                        << "seed";
    }
    void answersGenerateWouldRefuseAreRefusedBeforeTheSaveDialog() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, named);
        Start();
        Find<QLineEdit>(box.toLatin1().constData())->setText(text);
        // A seed is kept (and so checked) once the person types it.
        if (box == QLatin1String("txtSeed")) Find<QCheckBox>("chkKeepSeed")->setChecked(true);
        prompts.SaveAnswers = {File("crypt.rtf")};
        Click("Command4");
        // Every one of these answers is refused before the save dialog or any question. Exactly
        // one message names the box.
        QVERIFY(prompts.SaveRequests.empty());
        QVERIFY(prompts.Questions.empty());
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QVERIFY(prompts.Messages.front().Text.contains(named));
        if (box != QLatin1String("txtSeed")) {
            // The words a run that failed on them would use.
            GenerationOptions options = window->OptionsFromControls();
            QString refused;
            try {
                SeededRandomSource random(1);
                Generator generator(random, Starter().Data, Starter().Queries);
                generator.Generate(options, File("never.rtf").toStdString());
            } catch (const MirvexError& error) {
                refused = QString::fromStdString(error.what());
            }
            QVERIFY(!refused.isEmpty());
            QCOMPARE(prompts.Messages.front().Text,
                     QStringLiteral("The dungeon could not be generated.\n\n") + refused);
        }
        // Neither the window nor the direct Generate may leave a file behind, never.rtf included.
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void enterPressesTheFocusedButton() {
        Start();
        // Key clicks reach the focused widget only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* next = Find<QPushButton>("cmdNext");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(window->CurrentPage(), 2);
        // Keypad Enter counts as Enter, just as the plain Return key before it did.
        QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->CurrentPage(), 3);
        auto* candidates = Find<QListWidget>("List1");
        // The first candidate is selected in code, and Return on the focused ">" button moves it.
        candidates->item(0)->setSelected(true);
        const QString first = candidates->item(0)->text();
        auto* right = Find<QPushButton>("cmdRight0");
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Return);
        QCOMPARE(Entries(Find<QListWidget>("List2")), QStringList{first});
        // A modified Enter is another key.
        auto* back = Find<QPushButton>("cmdBack");
        back->setFocus();
        // Control+Return is not taken as Enter, so Back does nothing and the page stays 3.
        QTest::keyClick(back, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window->CurrentPage(), 3);
        auto* generate = Find<QPushButton>("Command4");
        generate->setFocus();
        // Return on Generate opens the save dialog. No answer is queued, so the dialog ends as a
        // cancel.
        QTest::keyClick(generate, Qt::Key_Return);
        QCOMPARE(prompts.SaveRequests.size(), std::size_t(1));
    }

    void altLettersAreUniqueOnEveryPageAndWork() {
        Start();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (int page = 1; page <= 3; ++page) {
            // Maps each upper-cased Alt letter to the control that owns it, per page, so no two
            // controls on a page share a letter.
            QMap<QChar, QString> letters;
            const auto take = [&](const QString& caption, const QString& owner) {
                // mnemonic() turns "&Back" into Alt+B. The letter is the last character of that
                // sequence's text, upper-cased, so Alt+b and Alt+B clash.
                const QKeySequence key = QKeySequence::mnemonic(caption);
                QVERIFY2(!key.isEmpty(), qPrintable(owner + " has no Alt letter"));
                const QChar letter = key.toString().back().toUpper();
                QVERIFY2(!letters.contains(letter),
                         qPrintable(QStringLiteral("page %1: %2 and %3 share Alt+%4")
                                        .arg(page)
                                        .arg(letters.value(letter), owner, letter)));
                letters.insert(letter, owner);
            };
            // Menu titles claim their letters on every page.
            for (QAction* menu : window->menuBar()->actions()) take(menu->text(), menu->text());
            for (QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
                // Only visible widgets count, so each page is checked with its own controls plus
                // the menus.
                if (!widget->isVisible()) continue;
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    // The arrows between the lists have no letter to underline.
                    if (button->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                        take(button->text(), button->objectName());
                } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
                    take(label->text(), label->buddy()->objectName());
                }
            }
            // After page 3 the window stays there, so the Alt keys below start from page 3.
            if (page < 3) Click("cmdNext");
        }
        // The letters do what they say: Alt+B goes back, Alt+L reaches the levels.
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(window->CurrentPage(), 2);
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(window->CurrentPage(), 1);
        QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), Find<QLineEdit>("txtLevels"));
        // Alt+P toggles the adventurers-grid box, which starts checked, so it must end up
        // unchecked.
        QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!Find<QCheckBox>("chkAdvGrid")->isChecked());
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
        // On Hills, with underground monsters off, the candidates are ant lion and Orc. ">>"
        // chooses both, and the profile keeps them in list order.
        Click("cmdRight1");

        const QString path = File("crypt.mvx");
        prompts.SaveAnswers = {path};
        Menu("mnuFile_Save")->trigger();
        const ProfileAnswers& saved = core.Profiles.at(path.toStdString());
        QCOMPARE(saved.DMName, std::string("Morgan"));
        QCOMPARE(saved.Adventure, std::string("Bones of Saint Avel"));
        QCOMPARE(saved.Levels, std::string("3"));
        // Answers left alone are saved at their defaults: From level 1 and Climate "Any".
        QCOMPARE(saved.MonFromLevel, std::string("1"));
        QCOMPARE(saved.MonToLevel, std::string("4"));
        QCOMPARE(saved.Terrain, std::string("Hills"));
        QCOMPARE(saved.Climate, std::string("Any"));
        QVERIFY(!saved.Subterranean);
        QCOMPARE(saved.Monsters, (std::vector<std::string>{"ant lion", "Orc"}));

        // A save dialog of its own title; opening keeps the open dialog's.
        const FileDialogRequest& request = prompts.SaveRequests.front();
        QCOMPARE(request.Title, QStringLiteral("Save Mirvex Profile"));
        QCOMPARE(request.Filter, QStringLiteral("Mirvex profiles (*.mvx)|*.mvx|All Files (*.*)|*.*"));
        QCOMPARE(request.DefaultExtension, QStringLiteral("mvx"));
        QCOMPARE(core.Paths[kLastProfileKey], path.toStdString());
        // Saving opens no open dialog and needs no question, because the file did not exist yet.
        // The path is remembered under kLastProfileKey.
        QVERIFY(prompts.OpenRequests.empty());
        QVERIFY(prompts.Messages.empty());
        QVERIFY(prompts.Questions.empty());  // the file was new
        Menu("mnuFile_Open")->trigger();
        QCOMPARE(prompts.OpenRequests.front().Title, QStringLiteral("Open Mirvex Profile"));
    }

    // Every answer the profile keeps is shown, terrain and climate included,
    // and its monsters take the place of those chosen; the candidates follow.
    void openProfileShowsItsAnswersInPlaceOfTheChosen() {
        Start();
        GoToPage3();
        // Bear is chosen first, so the test can show the profile's monsters replace the chosen
        // list rather than join it.
        ClickEntry(Find<QListWidget>("List1"), "Bear");
        Click("cmdRight0");

        // Adventure is never set, so it keeps its default value. The box then ends up empty, as
        // checked below.
        ProfileAnswers profile;
        profile.DMName = "Morgan";
        profile.Dungeon = "The Sunken Crypt";
        profile.Levels = "2";
        profile.MonFromLevel = "0.5";
        profile.MonToLevel = "7";
        profile.Terrain = "Hills";
        profile.Climate = "Cold";
        profile.Subterranean = false;
        profile.JoinEveryRoom = true;
        profile.Monsters = {"Orc", "Wolf"};
        const std::string path = File("crypt.mvx").toStdString();
        core.Profiles[path] = profile;
        core.Paths[kLastProfileKey] = "/home/gm/earlier.mvx";

        // Two answers for two opens of the same profile. The second must leave the same state as
        // the first.
        prompts.OpenAnswers = {QString::fromStdString(path), QString::fromStdString(path)};
        Menu("mnuFile_Open")->trigger();
        Menu("mnuFile_Open")->trigger();  // opening twice changes nothing more

        // The open dialog proposes the remembered profile path.
        QCOMPARE(prompts.OpenRequests.front().ProposedPath, QStringLiteral("/home/gm/earlier.mvx"));
        QCOMPARE(Find<QLineEdit>("txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(Find<QLineEdit>("txtAdventureName")->text(), QString());
        QCOMPARE(Find<QLineEdit>("txtDungeon")->text(), QStringLiteral("The Sunken Crypt"));
        QCOMPARE(Find<QLineEdit>("txtLevels")->text(), QStringLiteral("2"));
        QCOMPARE(Find<QLineEdit>("txtFromLevel")->text(), QStringLiteral("0.5"));
        QCOMPARE(Find<QLineEdit>("txtToLevel")->text(), QStringLiteral("7"));
        QCOMPARE(Find<QComboBox>("lstTerrain")->currentText(), QStringLiteral("Hills"));
        QCOMPARE(Find<QComboBox>("lstClimate")->currentText(), QStringLiteral("Cold"));
        QVERIFY(!Find<QCheckBox>("chkSub")->isChecked());
        QVERIFY(Find<QCheckBox>("chkJoinEveryRoom")->isChecked());
        QCOMPARE(Entries(Find<QListWidget>("List2")), (QStringList{"Orc", "Wolf"}));
        // The candidates of the profile's answers (Hills), without the chosen.
        QCOMPARE(Entries(Find<QListWidget>("List1")), QStringList{"ant lion"});
        QCOMPARE(core.Queries.back().Terrain, std::string("Hills"));
        // Opening a profile shows page 3, and its path becomes the remembered one.
        QCOMPARE(window->CurrentPage(), 3);
        QCOMPARE(core.Paths[kLastProfileKey], path);
        QVERIFY(prompts.Messages.empty());
        const GenerationOptions options = window->OptionsFromControls();
        QCOMPARE(options.Monsters, (std::vector<std::string>{"Orc", "Wolf"}));
        QCOMPARE(options.Terrain, std::string("Hills"));
    }

    void profileCommandsEndSilently() {
        Start();
        Find<QLineEdit>("txtDM")->setText(QStringLiteral("Morgan"));
        core.Paths[kLastProfileKey] = "/home/gm/earlier.mvx";
        // Cancelling either dialog changes nothing, the remembered path included.
        Menu("mnuFile_Open")->trigger();
        Menu("mnuFile_Save")->trigger();
        QCOMPARE(prompts.OpenRequests.size(), std::size_t(1));
        QCOMPARE(prompts.SaveRequests.size(), std::size_t(1));
        QVERIFY(core.Profiles.empty());
        QCOMPARE(core.Paths[kLastProfileKey], std::string("/home/gm/earlier.mvx"));
        QVERIFY(prompts.Messages.empty());
    }

    void aFileThatIsNoProfileIsRefusedAndTheAnswersStay() {
        Start();
        Find<QLineEdit>("txtDM")->setText(QStringLiteral("Morgan"));
        Find<QLineEdit>("txtLevels")->setText(QStringLiteral("4"));
        // The core refuses the file, naming it; nothing of it reaches the answers.
        prompts.OpenAnswers = {QStringLiteral("/nowhere/none.mvx")};
        Menu("mnuFile_Open")->trigger();
        QCOMPARE(Find<QLineEdit>("txtDM")->text(), QStringLiteral("Morgan"));
        QCOMPARE(Find<QLineEdit>("txtLevels")->text(), QStringLiteral("4"));
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Kind, MessageKind::Warning);
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("/nowhere/none.mvx")));
        QVERIFY(prompts.Messages.front().Text.contains(QStringLiteral("answers are as they were")));
    }

    void helpAndAboutMenus() {
        Start();
        Menu("mnuHelp_Help")->trigger();
        Menu("mnuHelp_About")->trigger();
        Menu("mnuHelp_About")->trigger();
        // Each menu command is recorded as a modal window: help once, then About twice. About
        // opens the splash window each time.
        QCOMPARE(prompts.ModalWindows.size(), std::size_t(3));
        QCOMPARE(prompts.ModalWindows[0].Name, QStringLiteral("frmSimpleHelp"));
        for (std::size_t i = 1; i < 3; ++i) {
            const QString& notice = prompts.ModalWindows[i].CopyRight;
            QCOMPARE(prompts.ModalWindows[i].Name, QStringLiteral("frmSplash"));
            QVERIFY(notice.startsWith(QStringLiteral("Version 2.2  ")));
            // The notice starts with the version text and mentions it only once. Opening About
            // again must not add a second copy.
            QCOMPARE(notice.count(QStringLiteral("Version")), 1);
        }
        QMenu* file = Find<QMenu>("mnuFile");
        QStringList captions;
        for (QMenu* menu : {file, Find<QMenu>("mnuHelp")}) {
            // Mnemonic markers are stripped, and a separator is written as "-". The comparison
            // then checks titles and items in order.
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
        // The expected focus order across all three pages, from the first box on page 1 to
        // Generate.
        const QStringList designed = {
            "txtDM",        "txtAdventureName", "txtDungeon",  "txtLevels",
            "txtFromLevel", "lstTerrain",       "chkSub",      "lstClimate",
            "Command5",     "cmdRight1",        "List1",       "List2",
            "cmdRight0",    "cmdLeft0",         "txtNumRooms", "chkEveryEncounter",
            "txtToLevel",   "chkAdvGrid",       "chkJoinEveryRoom", "chkReadyToRun",
            "cmdBack",      "cmdNext",          "Command4"};
        QStringList chain;
        QWidget* widget = Find<QLineEdit>("txtDM");
        // Walks the whole focus chain once round, starting and ending at txtDM. Only the first
        // visit of each designed name is kept, and every other widget is skipped. The names met
        // must come in exactly the designed order, none left out.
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

// QTEST_MAIN supplies main, builds the application object and runs each private slot. The moc file
// for the Q_OBJECT class defined in this .cpp has to be included after it.
QTEST_MAIN(mirvex::test::WizardTest)
#include "WizardTest.moc"
