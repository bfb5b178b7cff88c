// The map panel beside the wizard's pages: a level of the dungeon that the
// current answers and seed would make, with a level selector and a button that
// fits the map to the panel. Told of every change of the answers, it lets the
// typing settle for a moment (well under a tenth of a second), then has the
// core make the level on a thread of its own, so the window never waits for
// it; a newer request cancels the one in the making.
#pragma once

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <optional>

#include "generator/GenerationOptions.h"
#include "generator/LevelPreview.h"
#include "model/Level.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace mirvex {

class MapPreview;
class WizardCore;

class PreviewPanel : public QWidget {
    Q_OBJECT

  public:
    PreviewPanel(WizardCore& core, QWidget* parent = nullptr);
    // Cancels what is in the making and waits for the preview's thread.
    ~PreviewPanel() override;

    // The answers, with their seed, to show a level of.
    void Follow(const GenerationOptions& options);

    // The level on show (Number 0 before the first or when there is none) and
    // the answers it was made from.
    const Level& ShownLevel() const { return mShown; }
    const GenerationOptions& ShownOptions() const { return mShownOptions; }
    MapPreview& Map() const { return *mMap; }

    // How long the answers must stay unchanged before a level is made.
    static constexpr int kSettleMilliseconds = 60;

  signals:
    // A newly made level is on show (or the reason there is none).
    void LevelShown();

  private:
    void Dispatch();
    void Receive(std::uint64_t request, const GenerationOptions& options,
                 const std::optional<PreviewedLevel>& made, const QString& problem);

    WizardCore& mCore;
    QSpinBox* spnPreviewLevel;
    QPushButton* cmdZoomFit;
    QLabel* lblPreview;
    MapPreview* mMap;

    QTimer mSettle;
    // Says the level is being drawn when the drawing takes a while.
    QTimer mSlowHint;
    GenerationOptions mOptions;
    bool mFollowing = false;
    Level mShown;
    GenerationOptions mShownOptions;

    // Requests are numbered; the thread makes only the latest, and a making
    // whose number is no longer the latest stops between levels.
    std::atomic<std::uint64_t> mLatest{0};
    QThread mThread;
    QObject* mWorker;  // lives on mThread; everything the thread runs is posted to it
};

}  // namespace mirvex
