/*
 * Runs WizardCore::Generate on a worker QThread while the window's thread spins a local event loop
 * until the thread finishes. RunGeneration creates the cancel flag, the busy pointer, the input
 * block and then the progress dialog, and they are destroyed in reverse. The worker talks back
 * through GenerationProgress hooks: Cancelled reads the shared flag, LevelDone queues dialog
 * updates to the window's thread, and LevelsWritten waits there until the pointer is restored.
 * Exceptions from the run are caught on the worker and become the returned RunOutcome.
 */
#include "ui/GenerationRun.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <exception>
#include <memory>

#include "generator/RunControl.h"
#include "ui/FailureText.h"
#include "ui/WizardCore.h"

namespace mirvex {

namespace {

// Shows the busy pointer for as long as it lives, or until released.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { Release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Release() {
        // The flag makes a second call do nothing. The destructor after an explicit Release then
        // pops no other override cursor.
        if (!mActive) return;
        mActive = false;
        QApplication::restoreOverrideCursor();
    }

  private:
    bool mActive = true;
};

// Keeps input from the window while it lives; the progress dialog, a window of
// its own, still takes it. Closing the window asks the run to stop instead.
class WindowInputBlock : public QObject {
  public:
    WindowInputBlock(QWidget& window, std::atomic<bool>& cancel)
        : mWindow(window), mCancel(cancel) {
        // An application-wide filter sees every widget's events before the widget does.
        qApp->installEventFilter(this);
    }
    ~WindowInputBlock() override { qApp->removeEventFilter(this); }
    WindowInputBlock(const WindowInputBlock&) = delete;
    WindowInputBlock& operator=(const WindowInputBlock&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Events for other top-level windows pass through, the progress dialog among them.
        if (widget == nullptr || widget->window() != &mWindow) return false;
        switch (event->type()) {
            case QEvent::Close:
                mCancel = true;
                // The close is refused and the window stays open. The run stops at its next check
                // of the flag.
                event->ignore();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                // Input is swallowed. Every other event, painting included, passes, so the window
                // keeps drawing.
                return true;
            default:
                return false;
        }
    }

  private:
    QWidget& mWindow;
    std::atomic<bool>& mCancel;
};

}  // namespace

RunOutcome RunGeneration(QWidget& window, WizardCore& core, const GenerationOptions& options,
                         const std::string& outputPath, const WizardOutputs& outputs) {
    // The flag is atomic because the dialog and the input block set it on the window's thread
    // while the worker reads it.
    std::atomic<bool> cancel{false};
    BusyPointer busy;
    WindowInputBlock block(window, cancel);

    QProgressDialog progress(QStringLiteral("Generating the dungeon ..."), QStringLiteral("Cancel"),
                             0, 1, &window);
    progress.setObjectName(QStringLiteral("dlgProgress"));
    progress.setWindowTitle(QStringLiteral("Mirvex"));
    progress.setWindowModality(Qt::WindowModal);
    // Without these, reaching the maximum would hide or reset the dialog before the run ends. It
    // now lives until RunGeneration returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(kProgressAfterMilliseconds);
    progress.setValue(0);
    // Cancel only sets the flag. The label tells the person the run is stopping, since it ends
    // only between levels.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        cancel = true;
        progress.setLabelText(QStringLiteral("Cancelling ..."));
    });

    GenerationProgress hooks;
    hooks.Cancelled = [&cancel] { return cancel.load(); };
    // This runs on the worker, which must not touch widgets, so the update is queued to the
    // dialog's thread. For example, level 2 of 5 sets the maximum to 5 and the value to 2.
    hooks.LevelDone = [&progress, &cancel](std::int32_t level, std::int32_t levels) {
        QMetaObject::invokeMethod(
            &progress,
            [&progress, &cancel, level, levels] {
                // After a cancel, updates still in the queue would otherwise overwrite "Cancelling
                // ...".
                if (cancel) return;
                progress.setMaximum(levels);
                progress.setValue(level);
                progress.setLabelText(QStringLiteral("Generating the dungeon: level %1 of %2")
                                          .arg(level)
                                          .arg(levels));
            },
            Qt::QueuedConnection);
    };
    // The pointer belongs to the window's thread; the run waits the moment it
    // takes to change it, so the pointer is normal once the levels are written.
    hooks.LevelsWritten = [&progress, &busy] {
        QMetaObject::invokeMethod(
            &progress, [&busy] { busy.Release(); }, Qt::BlockingQueuedConnection);
    };

    RunOutcome outcome;
    // The lambda captures by reference. The worker writes outcome, and it is read only after wait,
    // when the thread has ended.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            core.Generate(options, outputPath, outputs, hooks);
        } catch (const RunCancelled&) {
            outcome.Ending = RunOutcome::End::Cancelled;
        } catch (const std::exception& error) {
            outcome.Ending = RunOutcome::End::Failed;
            outcome.Problem = FailureText(error);
        }
    }));
    worker->setObjectName(QStringLiteral("Generate"));
    QEventLoop waiting;
    // With waiting as the context, quit runs on the window's thread.
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    // The local loop keeps the window painting and delivers the queued and blocking calls from the
    // worker. Without it, LevelsWritten would wait forever.
    waiting.exec();
    // finished can arrive just before the thread truly ends. Waiting keeps unique_ptr from
    // deleting a QThread that is still running.
    worker->wait();
    return outcome;
}

}  // namespace mirvex
