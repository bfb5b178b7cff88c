// mirvex: the desktop wizard. Runs the start-up sequence of the main window and
// then the window's event loop; a failed start-up has already told the person
// why, and ends the program with status 1. --no-splash starts without the
// splash window.
//
// With MIRVEX_SCREENSHOT_DIR set, the program saves a picture of each wizard
// page (seed 1234, three levels), the map preview, the help window and the
// About box into that folder and ends: the screenshots script uses it to show
// the windows without a desktop. With
// MIRVEX_EXIT_WHEN_SHOWN set, it prints "shown" once the first page has been
// painted and ends: the start-up benchmark times that.
#include <CLI/CLI.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "app/RemoveOnSignals.h"
#include "app/gui/CoreWizard.h"
#include "base/Error.h"
#include "refdata/DatabaseLocation.h"
#include "ui/Artwork.h"
#include "ui/PreviewPanel.h"
#include "ui/Prompts.h"
#include "ui/frmMirvex.h"
#include "ui/frmSimpleHelp.h"
#include "ui/frmSplash.h"

namespace {

bool SavePicture(QWidget& widget, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (widget.grab().save(path, "PNG")) return true;
    std::fprintf(stderr, "mirvex: cannot write %s\n", qPrintable(path));
    return false;
}

// The whole screen the window is on, to see that the window keeps to it.
bool SaveScreen(QWidget& window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QCoreApplication::processEvents();
    if (window.screen()->grabWindow(0).save(path, "PNG")) return true;
    std::fprintf(stderr, "mirvex: cannot write %s\n", qPrintable(path));
    return false;
}

// Shows a window without blocking where the program would show it modally.
// Its questions are pictured and answered as Escape would; its save dialog
// answers each path of SavePaths in turn, then cancels.
class ScreenshotPrompts : public mirvex::Prompts {
  public:
    QDir Folder;
    QStringList QuestionPictures;  // one name for each question asked, in turn
    QStringList SavePaths;
    bool Saved = true;

    void RunModal(QDialog& dialog) override { dialog.show(); }
    std::optional<QString> AskSavePath(QWidget*, const mirvex::FileDialogRequest&) override {
        if (SavePaths.isEmpty()) return std::nullopt;
        return SavePaths.takeFirst();
    }
    int AskQuestion(QWidget* parent, const QString& title, const QString& text,
                    mirvex::MessageKind kind, const QStringList& answers, int defaultAnswer,
                    int escapeAnswer) override {
        const std::unique_ptr<QMessageBox> box =
            mirvex::QuestionBox(parent, title, text, kind, answers, defaultAnswer, escapeAnswer);
        box->show();
        QCoreApplication::processEvents();
        if (!QuestionPictures.isEmpty()) {
            Saved = SavePicture(*box, Folder, QuestionPictures.takeFirst()) && Saved;
        }
        return escapeAnswer;
    }
};

// Waits until the preview shows the level of the answers as they stand: a
// level of earlier answers may be shown first. The limit is generous, as a
// busy machine makes the preview slow; it only keeps a fault from hanging.
bool WaitForPreview(mirvex::frmMirvex& window, mirvex::PreviewPanel& preview) {
    QEventLoop waiting;
    QObject::connect(&preview, &mirvex::PreviewPanel::LevelShown, &waiting, [&] {
        if (preview.ShownOptions() == window.OptionsFromControls()) waiting.quit();
    });
    QTimer::singleShot(std::chrono::minutes(2), &waiting, &QEventLoop::quit);
    if (preview.ShownOptions() != window.OptionsFromControls()) waiting.exec();
    return preview.ShownOptions() == window.OptionsFromControls() &&
           preview.ShownLevel().Number > 0;
}

int SaveScreenshots(mirvex::frmMirvex& window, ScreenshotPrompts& prompts, const QDir& folder) {
    // A fixed seed and a few levels, so the pictures are the same at each run.
    auto* preview = window.findChild<mirvex::PreviewPanel*>();
    window.findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(QStringLiteral("1234"));
    window.findChild<QCheckBox*>(QStringLiteral("chkKeepSeed"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("txtLevels"))->setText(QStringLiteral("3"));
    bool ok = WaitForPreview(window, *preview);
    if (!ok) std::fprintf(stderr, "mirvex: the preview showed no level\n");
    ok = SavePicture(*preview, folder, QStringLiteral("preview.png")) && ok;
    ok = SavePicture(window, folder, QStringLiteral("page1.png")) && ok;
    ok = SaveScreen(window, folder, QStringLiteral("screen-page1.png")) && ok;
    auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    // Each page as a person sees it: after the layout requests it raised.
    next->click();
    QCoreApplication::processEvents();
    ok = SavePicture(window, folder, QStringLiteral("page2.png")) && ok;
    ok = SaveScreen(window, folder, QStringLiteral("screen-page2.png")) && ok;
    next->click();
    QCoreApplication::processEvents();
    ok = SavePicture(window, folder, QStringLiteral("page3.png")) && ok;
    ok = SaveScreen(window, folder, QStringLiteral("screen-page3.png")) && ok;

    // The questions of Generate: no monster chosen, then a document that is
    // there already (this very picture of page 3).
    prompts.Folder = folder;
    prompts.QuestionPictures = {QStringLiteral("question-monsters.png"),
                                QStringLiteral("question-replace.png")};
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("Command4"));
    generate->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdRight1"))->click();
    prompts.SavePaths = {folder.filePath(QStringLiteral("page3.png"))};
    generate->click();
    ok = prompts.Saved && prompts.QuestionPictures.isEmpty() && ok;

    mirvex::frmSimpleHelp help(&window);
    help.show();
    ok = SavePicture(help, folder, QStringLiteral("help.png")) && ok;

    // The splash as it stands after its second tick, and the About box with its
    // credits label shown.
    mirvex::frmSplash splash(prompts);
    splash.ShowSplash();
    splash.Timer1_Timer();
    splash.Timer1_Timer();
    splash.Timer1_Timer();
    ok = SavePicture(splash, folder, QStringLiteral("splash.png")) && ok;
    mirvex::frmSplash about(prompts);
    about.About();
    about.Timer1_Timer();
    about.Timer1_Timer();
    about.Timer1_Timer();
    ok = SavePicture(about, folder, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}

// Ends the program once the window has painted itself for the first time.
class ExitWhenShown : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !mSeen) {
            mSeen = true;
            // After this paint is on the screen, not in the middle of it.
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool mSeen = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Read before the window system is reached, so --help and --version answer
    // without a display; Qt's own options (-platform, -style, ...) pass by here
    // and are taken out of argv by QApplication.
    CLI::App options{"Mirvex: the dungeon generator's wizard."};
    options.set_version_flag("--version", std::string("mirvex ") + MIRVEX_VERSION,
                             "Print the program's name and version and exit");
    options.allow_extras();
    bool noSplash = false;
    options.add_flag("--no-splash", noSplash, "Start without the splash window");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = options.exit(error);
        return error.get_exit_code() == 0 ? code : 2;
    }

    // A wizard ended by Ctrl-C, SIGTERM or a closed terminal in the middle of
    // a run leaves no temporary file behind.
    mirvex::RemoveTemporariesOnSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvex"));
    QApplication::setApplicationVersion(QStringLiteral(MIRVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvex"));
    QApplication::setWindowIcon(mirvex::WindowIcon());
    // What neither we nor Qt took is a mistake.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--no-splash") continue;
        std::fprintf(stderr, "mirvex: unknown option %s; mirvex --help lists the options\n",
                     argv[i]);
        return 2;
    }

    // Beside the program, or in share/mirvex of an installed tree. When neither
    // exists, start-up names the first place in its message box.
    std::string databasePath;
    try {
        databasePath = mirvex::LocateDatabase(mirvex::ExecutableFolder());
    } catch (const mirvex::MirvexError&) {
        databasePath = mirvex::DatabaseCandidates(mirvex::ExecutableFolder()).front().string();
    }
    mirvex::CoreWizard core(databasePath);
    // Pictures are taken with prompts that never block.
    const QByteArray screenshotFolder = qgetenv("MIRVEX_SCREENSHOT_DIR");
    mirvex::Prompts desktopPrompts;
    ScreenshotPrompts screenshotPrompts;
    mirvex::Prompts& prompts = screenshotFolder.isEmpty()
                                   ? desktopPrompts
                                   : static_cast<mirvex::Prompts&>(screenshotPrompts);
    mirvex::frmMirvex window(core, prompts);
    if (!window.Form_Load(noSplash ? mirvex::frmMirvex::Splash::Skip
                                   : mirvex::frmMirvex::Splash::Show)) {
        return 1;
    }
    ExitWhenShown exitWhenShown;
    if (!qEnvironmentVariableIsEmpty("MIRVEX_EXIT_WHEN_SHOWN")) {
        window.installEventFilter(&exitWhenShown);
    }
    window.show();

    if (!screenshotFolder.isEmpty()) {
        const QDir folder(QString::fromLocal8Bit(screenshotFolder));
        if (!folder.exists() && !QDir().mkpath(folder.path())) {
            std::fprintf(stderr, "mirvex: cannot make the folder %s\n",
                         screenshotFolder.constData());
            return 1;
        }
        QTimer::singleShot(0, &window, [&window, &screenshotPrompts, folder] {
            QCoreApplication::exit(SaveScreenshots(window, screenshotPrompts, folder));
        });
    }
    return app.exec();
}
