#include "ui/PreviewPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <exception>
#include <limits>

#include "base/Error.h"
#include "generator/LevelPreview.h"
#include "generator/OptionReading.h"
#include "ui/FailureText.h"
#include "ui/MapPreview.h"
#include "ui/WizardCore.h"

namespace mirvex {

PreviewPanel::PreviewPanel(WizardCore& core, QWidget* parent)
    : QWidget(parent),
      mCore(core),
      spnPreviewLevel(new QSpinBox(this)),
      cmdZoomFit(new QPushButton(QStringLiteral("Fit"), this)),
      lblPreview(new QLabel(this)),
      mMap(new MapPreview(this)),
      mWorker(new QObject) {
    setObjectName(QStringLiteral("PreviewPanel"));
    spnPreviewLevel->setObjectName(QStringLiteral("spnPreviewLevel"));
    spnPreviewLevel->setPrefix(QStringLiteral("Level "));
    spnPreviewLevel->setRange(1, kLevelsHighest);
    spnPreviewLevel->setToolTip(QStringLiteral("The level the map shows"));
    cmdZoomFit->setObjectName(QStringLiteral("cmdZoomFit"));
    cmdZoomFit->setAutoDefault(false);
    cmdZoomFit->setToolTip(
        QStringLiteral("Fits the whole map to the panel; the wheel zooms, dragging moves it"));
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setWordWrap(true);
    lblPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines always, so a longer message does not move the map: the
    // level's report with a seed of twenty digits takes three in a large font.
    lblPreview->setMinimumHeight(3 * lblPreview->fontMetrics().lineSpacing());

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spnPreviewLevel, 0, 0);
    layout->addWidget(cmdZoomFit, 0, 2);
    layout->setColumnStretch(1, 1);
    layout->addWidget(mMap, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);
    layout->addWidget(lblPreview, 2, 0, 1, 3);

    connect(cmdZoomFit, &QPushButton::clicked, mMap, &MapPreview::ZoomToFit);
    connect(spnPreviewLevel, &QSpinBox::valueChanged, this, [this] {
        if (mFollowing) mSettle.start();
    });
    mSettle.setSingleShot(true);
    mSettle.setInterval(kSettleMilliseconds);
    connect(&mSettle, &QTimer::timeout, this, &PreviewPanel::Dispatch);
    mSlowHint.setSingleShot(true);
    mSlowHint.setInterval(300);
    connect(&mSlowHint, &QTimer::timeout, this, [this] {
        lblPreview->setText(QStringLiteral("Drawing level %1 ...").arg(spnPreviewLevel->value()));
    });

    mThread.setObjectName(QStringLiteral("Preview"));
    mWorker->moveToThread(&mThread);
    connect(&mThread, &QThread::finished, mWorker, &QObject::deleteLater);
    mThread.start(QThread::LowPriority);
}

PreviewPanel::~PreviewPanel() {
    mLatest = std::numeric_limits<std::uint64_t>::max();  // whatever is in the making stops
    mThread.quit();
    mThread.wait();
}

void PreviewPanel::Follow(const GenerationOptions& options) {
    if (mFollowing && options == mOptions) return;
    mOptions = options;
    mFollowing = true;
    mSettle.start();  // restarted by every change: only the last one is made
}

void PreviewPanel::Dispatch() {
    const std::uint64_t request = ++mLatest;
    const GenerationOptions options = mOptions;
    const int level = spnPreviewLevel->value();
    mSlowHint.start();
    // The panel outlives whatever runs on its thread (its destructor waits for
    // the thread), and an answer posted to a panel gone is dropped with it.
    QMetaObject::invokeMethod(mWorker, [this, request, options, level] {
        // Overtaken while it waited: a newer request follows in the queue.
        if (mLatest != request) return;
        std::optional<PreviewedLevel> made;
        QString problem;
        try {
            if (!options.Seed) throw MirvexError("The seed must be a whole number.");
            made =
                mCore.PreviewLevel(options, level, [this, request] { return mLatest != request; });
        } catch (const std::exception& error) {
            problem = FailureText(error);
        }
        if (mLatest != request) return;
        QMetaObject::invokeMethod(
            this,
            [this, request, options, made = std::move(made), problem] {
                Receive(request, options, made, problem);
            },
            Qt::QueuedConnection);
    });
}

void PreviewPanel::Receive(std::uint64_t request, const GenerationOptions& options,
                           const std::optional<PreviewedLevel>& made, const QString& problem) {
    if (request != mLatest) return;
    mSlowHint.stop();
    mShownOptions = options;
    if (!made) {
        mShown = Level();
        mMap->ShowDrawing(MapDrawing());
        lblPreview->setText(problem);
    } else if (made->LevelCount < 1) {
        mShown = Level();
        mMap->ShowDrawing(MapDrawing());
        lblPreview->setText(QStringLiteral("The dungeon has no level to show."));
    } else {
        mShown = made->Map;
        {
            // The range follows the dungeon; the value it may clamp was the request.
            const QSignalBlocker quiet(spnPreviewLevel);
            spnPreviewLevel->setMaximum(made->LevelCount);
            spnPreviewLevel->setValue(mShown.Number);
        }
        mMap->ShowDrawing(mShown.Drawing);
        lblPreview->setText(QStringLiteral("Level %1 of %2: %3 rooms. Seed %4.")
                                .arg(mShown.Number)
                                .arg(made->LevelCount)
                                .arg(mShown.Rooms.size())
                                .arg(*options.Seed));
    }
    emit LevelShown();
}

}  // namespace mirvex
