// The splash and About window (its tick table in both roles, the version line,
// the credits) and the help text.
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <limits>

#include "ScriptedPrompts.h"
#include "ui/frmSimpleHelp.h"
#include "ui/frmSplash.h"

using namespace std::chrono_literals;

namespace mirvex::test {

class SplashHelpTest : public QObject {
    Q_OBJECT

  private:
    // Finds a label by its objectName in the form; the names passed in must match the form's own.
    static QLabel* Label(frmSplash& splash, const char* name) {
        return splash.findChild<QLabel*>(QString::fromLatin1(name));
    }

  private slots:
    void splashRoleTickTable() {
        ScriptedPrompts prompts;
        // A one-hour interval keeps the real timer from ever firing during the test, so each tick
        // comes from a direct Timer1_Timer call.
        frmSplash splash(prompts, nullptr, 1h);  // ticks are driven by hand
        QSignalSpy hidden(&splash, &frmSplash::hiddenItself);
        splash.ShowSplash();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.BackgroundName(), QStringLiteral("picSplash"));
        QCOMPARE(splash.size(), QSize(484, 359));

        struct Tick {
            const char* background;
            bool visible;
        };
        // The state after each tick: the first three ticks walk picSplash, picLeft, picMirvex with
        // the window up; the fourth hides it, and the last two confirm it stays hidden.
        const Tick ticks[] = {{"picSplash", true},  {"picLeft", true},    {"picMirvex", true},
                              {"picMirvex", false}, {"picMirvex", false}, {"picMirvex", false}};
        for (std::size_t i = 0; i < std::size(ticks); ++i) {
            // Before each call the count equals the loop index, so each tick adds exactly one.
            QCOMPARE(splash.TickCount(), static_cast<std::int16_t>(i));
            splash.Timer1_Timer();
            QCOMPARE(splash.BackgroundName(), QString::fromLatin1(ticks[i].background));
            QCOMPARE(splash.isVisible(), ticks[i].visible);
            // The credits label never appears in the splash role.
            QVERIFY(Label(splash, "lblCredit")->isHidden());
        }
        // Two more ticks follow the hide, yet hiddenItself is emitted only once.
        QCOMPARE(hidden.count(), 1);
    }

    void clickOrKeyEndsTheSplashAtOnce_data() {
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("key");
        // A click and any key, the letter included, end the splash.
        QTest::newRow("click") << true << 0;
        QTest::newRow("Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("space") << false << int(Qt::Key_Space);
        QTest::newRow("a letter") << false << int(Qt::Key_M);
    }
    void clickOrKeyEndsTheSplashAtOnce() {
        QFETCH(bool, click);
        QFETCH(int, key);
        ScriptedPrompts prompts;
        frmSplash splash(prompts, nullptr, 1h);
        QSignalSpy hidden(&splash, &frmSplash::hiddenItself);
        splash.ShowSplash();
        // One tick first, so the end comes partway through the sequence rather than at its start.
        splash.Timer1_Timer();
        if (click) {
            QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        } else {
            QTest::keyClick(&splash, static_cast<Qt::Key>(key));
        }
        QVERIFY(!splash.isVisible());
        QCOMPARE(hidden.count(), 1);
        // The ticks are over: the end is announced once.
        splash.Timer1_Timer();
        // Further ticks and a second click after the hide must not emit hiddenItself again.
        splash.Timer1_Timer();
        QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(hidden.count(), 1);
    }

    void splashHidesItselfOnItsTimer() {
        ScriptedPrompts prompts;
        // A 1 ms interval lets the real timer drive the ticks; the spy waits up to 60 s for the
        // hide.
        frmSplash splash(prompts, nullptr, 1ms);
        QSignalSpy hidden(&splash, &frmSplash::hiddenItself);
        splash.ShowSplash();
        QVERIFY(hidden.wait(60000));
        QVERIFY(!splash.isVisible());
        // The hide comes on the fourth tick in the table above, so the count is at least 4.
        QVERIFY(splash.TickCount() >= 4);
    }

    void aboutRoleTickTableAndCredits() {
        ScriptedPrompts prompts;
        frmSplash about(prompts, nullptr, 1h);
        QSignalSpy hidden(&about, &frmSplash::hiddenItself);
        about.About();
        QVERIFY(about.AboutMode());
        QVERIFY(about.isVisible());
        // About shows the box through RunModal, which ScriptedPrompts records and shows without
        // blocking, so the test goes on with the box open.
        QCOMPARE(prompts.ModalWindows.size(), std::size_t(1));
        QCOMPARE(about.BackgroundName(), QStringLiteral("picMirvex"));
        QLabel* credit = Label(about, "lblCredit");
        QCOMPARE(credit->text(), QStringLiteral("Credits"));
        QVERIFY(credit->isHidden());

        // Credits appear from the third tick on, and the box never hides itself in this role.
        const char* backgrounds[] = {"picMirvex", "picAboutLeft", "picAbout", "picAbout",
                                     "picAbout"};
        const bool creditShown[] = {false, false, true, true, true};
        for (std::size_t i = 0; i < std::size(backgrounds); ++i) {
            about.Timer1_Timer();
            QCOMPARE(about.BackgroundName(), QString::fromLatin1(backgrounds[i]));
            QCOMPARE(!credit->isHidden(), creditShown[i]);
            QVERIFY(about.isVisible());
        }
        QCOMPARE(hidden.count(), 0);

        // The credits message leaves the box open.
        QTest::mouseClick(credit, Qt::LeftButton);
        QCOMPARE(prompts.Messages.size(), std::size_t(1));
        QCOMPARE(prompts.Messages.front().Title, QStringLiteral("Credits"));
        // The expected shape: the opening line, a blank, at least one name line (hence the minimum
        // of five lines), a blank, then the thanks.
        const QStringList lines = prompts.Messages.front().Text.split(QLatin1Char('\n'));
        QCOMPARE(
            lines.front(),
            QStringLiteral("The following individuals have contributed to the Mirvex program:"));
        QCOMPARE(lines.at(1), QString());
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines.at(lines.size() - 2), QString());
        QCOMPARE(lines.back(), QStringLiteral("Thank you for your contributions!"));
        QVERIFY(about.isVisible());

        // A click on the box closes and unloads it.
        QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // A click on the box itself, not on the label, hides it and unloads it.
        QVERIFY(!about.isVisible());
        QVERIFY(!about.IsLoaded());
    }

    void aboutTwiceCarriesTheVersionOnce() {
        ScriptedPrompts prompts;
        frmSplash about(prompts, nullptr, 1h);
        QLabel* notice = Label(about, "lblCopyRight");
        // The notice's text as the form builds it, before any About.
        const QString design = notice->text();
        for (int round = 0; round < 2; ++round) {
            about.About();
            // Every About yields the version prefix once, so a second call does not stack a second
            // prefix onto the first.
            QCOMPARE(notice->text(), QStringLiteral("Version 2.2  ") + design);
            // Each About starts the tick count again from zero.
            QCOMPARE(about.TickCount(), 0);
            about.Timer1_Timer();
            QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        }
    }

    void tickCountStopsAtTheTopOfItsRange() {
        ScriptedPrompts prompts;
        frmSplash about(prompts, nullptr, 1h);
        about.About();
        // 40000 ticks run past 32767, the int16 maximum; the count must stop there rather than
        // wrap to a negative value, and the About box stays on picAbout and open.
        for (int tick = 0; tick < 40000; ++tick) about.Timer1_Timer();
        QCOMPARE(about.TickCount(), std::numeric_limits<std::int16_t>::max());
        QCOMPARE(about.BackgroundName(), QStringLiteral("picAbout"));
        QVERIFY(about.isVisible());
    }

    void helpTextLineByLine() {
        frmSimpleHelp help;
        QCOMPARE(help.windowTitle(), QStringLiteral("Mirvex - Simple Help"));
        auto* text = help.findChild<QPlainTextEdit*>(QStringLiteral("txtHelp"));
        QVERIFY(text);
        // NoFocus keeps the help text from taking keyboard focus.
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);

        QStringList lines = help.HelpText().split(QLatin1Char('\n'));
        // Every line ends with a line break, the last one too.
        QCOMPARE(lines.back(), QString());
        // Drops the empty piece after the final line break, so front and back are real lines.
        lines.removeLast();
        QCOMPARE(lines.front(), QStringLiteral("This is a simple help file for getting you started with Mirvex."));
        QCOMPARE(lines.back(), QStringLiteral("   The Mirvex developers"));
        // It describes the program as it is: each page, the preview, the seed
        // and the profiles, under headings of their own.
        for (const char* heading : {"About Mirvex", "Page 1: Identifying information", "Page 2: Dungeon information",
                                    "Page 3: Selecting monsters", "The map preview", "The seed", "Profiles"})
            QVERIFY2(lines.contains(QString::fromLatin1(heading)), heading);
        // The captions it names are the wizard's own; nothing of a word
        // processor driven from outside, and no misspelling.
        const QString whole = help.HelpText().simplified();
        // Captions are searched in the whitespace-simplified text, so one wrapped across two lines
        // still matches.
        for (const char* caption :
             {"Next >>", "<< Back", "Generate", "Print Adventurer's Grid", "Join every room", "Draw Maps as Pictures",
              "Also write beside it:", "JSON", "Map pictures", "VTT scenes", "+ Subterranean", "Clear",
              "Every room has an encounter!", "Fit", "Keep", "New", "Save Profile", "Open Profile"})
            QVERIFY2(whole.contains(QString::fromLatin1(caption)), caption);
        // None of these words may appear anywhere in the text.
        for (const char* stale : {"Finish", "Microsoft Word", "Word Versions", "thier", "expierence"})
            QVERIFY2(!whole.contains(QString::fromLatin1(stale)), stale);
        // Each line has at most 64 characters; a failing line is printed in the message.
        for (const QString& line : lines) QVERIFY2(line.size() <= 64, qPrintable(line));
    }
};

}  // namespace mirvex::test

// QTEST_MAIN creates the QApplication the forms need and runs every private slot as a test.
QTEST_MAIN(mirvex::test::SplashHelpTest)
#include "SplashHelpTest.moc"
