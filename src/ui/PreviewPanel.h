// The map panel beside the wizard's pages: a level of the dungeon that the
// current answers and seed would make, with a level selector and a button that
// fits the map to the panel. Told of every change of the answers, it lets the
// typing settle for a moment (well under a tenth of a second), then has the
// core make the dungeon's levels on a thread of its own, so the window never
// waits for them; a newer change cancels the making. Each level is kept as it
// comes while the answers stay the same, so choosing another level shows it at
// once, and the level chosen shows as soon as it is made. The selector offers
// the levels the answers make, and none when they make no level.
#pragma once

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "generator/GenerationOptions.h"
#include "generator/LevelPreview.h"
#include "model/Level.h"

class QPushButton;
class QSpinBox;

namespace mirvex {

class MapPreview;
class WrappingLabel;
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

    // The levels kept of the answers followed, first to last, as made so far.
    const std::vector<Level>& KeptLevels() const { return mKept; }

    // How long the answers must stay unchanged before a level is made.
    static constexpr int kSettleMilliseconds = 60;

  signals:
    // A newly made level is on show (or the reason there is none).
    void LevelShown();

  private:
    void Dispatch();
    // A level of the request made on the preview's thread.
    void Keep(std::uint64_t request, Level&& level);
    // The request's making ended: whole, cancelled or refused (problem).
    void Finish(std::uint64_t request, const QString& problem);
    // The level chosen in the selector, if it is kept.
    void ShowChosen();
    void ShowLevel(const Level& level);
    void ShowNone(const QString& why);
    // The selector's range for the answers followed.
    void OfferLevels();

    WizardCore& mCore;
    QSpinBox* spnPreviewLevel;
    QPushButton* cmdZoomFit;
    WrappingLabel* lblPreview;
    MapPreview* mMap;

    QTimer mSettle;
    // Says the level is being drawn when the drawing takes a while.
    QTimer mSlowHint;
    GenerationOptions mOptions;
    bool mFollowing = false;
    Level mShown;
    GenerationOptions mShownOptions;
    // The levels made of the latest request's answers (mKeptOptions), in order,
    // and whether its making has ended.
    std::vector<Level> mKept;
    GenerationOptions mKeptOptions;
    bool mMaking = false;

    // Requests are numbered; the thread makes only the latest, and a making
    // whose number is no longer the latest stops between levels.
    std::atomic<std::uint64_t> mLatest{0};
    QThread mThread;
    QObject* mWorker;  // lives on mThread; everything the thread runs is posted to it
};

}  // namespace mirvex
