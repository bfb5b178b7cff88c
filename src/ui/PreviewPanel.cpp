#include "ui/PreviewPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <exception>
#include <limits>
#include <utility>

#include "base/Error.h"
#include "generator/LevelPreview.h"
#include "generator/OptionReading.h"
#include "ui/EnterPresses.h"
#include "ui/FailureText.h"
#include "ui/MapPreview.h"
#include "ui/WizardCore.h"
#include "ui/WrappingLabel.h"

namespace mirvex {

namespace {
// The message under the map is never narrower than this many characters.
constexpr int kLabelCharacters = 20;
const QString kNoLevel = QStringLiteral("No level");
}  // namespace

PreviewPanel::PreviewPanel(WizardCore& core, QWidget* parent)
    : QWidget(parent),
      mCore(core),
      spnPreviewLevel(new QSpinBox(this)),
      cmdZoomFit(new QPushButton(QStringLiteral("F&it"), this)),
      lblPreview(new WrappingLabel(QString(), kLabelCharacters, this)),
      mMap(new MapPreview(this)),
      mWorker(new QObject) {
    setObjectName(QStringLiteral("PreviewPanel"));
    spnPreviewLevel->setObjectName(QStringLiteral("spnPreviewLevel"));
    spnPreviewLevel->setPrefix(QStringLiteral("Level "));
    spnPreviewLevel->setRange(1, kLevelsHighest);
    spnPreviewLevel->setToolTip(QStringLiteral("The level the map shows"));
    // As wide as its widest text ("Level 100", "No level") whatever the range:
    // a selector that narrowed with the levels would change the window's
    // smallest size under the person.
    spnPreviewLevel->setSpecialValueText(kNoLevel);
    spnPreviewLevel->setFixedWidth(spnPreviewLevel->sizeHint().width());
    spnPreviewLevel->setSpecialValueText(QString());
    cmdZoomFit->setObjectName(QStringLiteral("cmdZoomFit"));
    cmdZoomFit->setAutoDefault(false);
    PressOnEnter(*cmdZoomFit);
    cmdZoomFit->setToolTip(
        QStringLiteral("Fits the whole map to the panel; the wheel zooms, dragging moves it"));
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    // Three lines at least, so most messages do not move the map (the level's
    // report with a seed of twenty digits takes three in a large font); as many
    // as a message needs at the panel's width.
    lblPreview->SetMinimumLines(3);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spnPreviewLevel, 0, 0);
    layout->addWidget(cmdZoomFit, 0, 2);
    layout->setColumnStretch(1, 1);
    layout->addWidget(mMap, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);
    layout->addWidget(lblPreview, 2, 0, 1, 3);

    connect(cmdZoomFit, &QPushButton::clicked, mMap, &MapPreview::ZoomToFit);
    connect(spnPreviewLevel, &QSpinBox::valueChanged, this, &PreviewPanel::ShowChosen);
    mSettle.setSingleShot(true);
    mSettle.setInterval(kSettleMilliseconds);
    connect(&mSettle, &QTimer::timeout, this, &PreviewPanel::Dispatch);
    mSlowHint.setSingleShot(true);
    mSlowHint.setInterval(300);
    connect(&mSlowHint, &QTimer::timeout, this, [this] {
        lblPreview->SetText(QStringLiteral("Drawing level %1 ...").arg(spnPreviewLevel->value()));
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
    OfferLevels();
    mSettle.start();  // restarted by every change: only the last one is made
}

void PreviewPanel::OfferLevels() {
    // The selector never offers a level the answers do not make; a value it
    // clamps is still the level asked for when the new levels arrive.
    const std::int32_t count = LevelCount(mOptions);
    const QSignalBlocker quiet(spnPreviewLevel);
    spnPreviewLevel->setRange(count < 1 ? 0 : 1, std::max(count, 0));
    // The spin box shows this text at its minimum value, so only while it
    // offers no level.
    spnPreviewLevel->setSpecialValueText(count < 1 ? kNoLevel : QString());
    spnPreviewLevel->setEnabled(count >= 1);
}

void PreviewPanel::Dispatch() {
    const std::uint64_t request = ++mLatest;
    const GenerationOptions options = mOptions;
    mKept.clear();
    mKeptOptions = options;
    mMaking = true;
    mSlowHint.start();
    // The panel outlives whatever runs on its thread (its destructor waits for
    // the thread), and an answer posted to a panel gone is dropped with it.
    QMetaObject::invokeMethod(mWorker, [this, request, options] {
        // Overtaken while it waited: a newer request follows in the queue.
        if (mLatest != request) return;
        QString problem;
        try {
            if (!options.Seed) throw MirvexError("The seed must be a whole number.");
            const auto made = [this, request](Level&& level) {
                QMetaObject::invokeMethod(
                    this,
                    [this, request, level = std::move(level)]() mutable {
                        Keep(request, std::move(level));
                    },
                    Qt::QueuedConnection);
            };
            mCore.PreviewLevels(options, made, [this, request] { return mLatest != request; });
        } catch (const std::exception& error) {
            problem = FailureText(error);
        }
        if (mLatest != request) return;
        QMetaObject::invokeMethod(
            this, [this, request, problem] { Finish(request, problem); }, Qt::QueuedConnection);
    });
}

void PreviewPanel::Keep(std::uint64_t request, Level&& level) {
    if (request != mLatest) return;
    mKept.push_back(std::move(level));
    if (mKept.back().Number == spnPreviewLevel->value()) ShowLevel(mKept.back());
}

void PreviewPanel::Finish(std::uint64_t request, const QString& problem) {
    if (request != mLatest) return;
    mMaking = false;
    mSlowHint.stop();
    if (!problem.isEmpty()) {
        ShowNone(problem);
    } else if (mKept.empty()) {
        ShowNone(QStringLiteral("%1 \"%2\" makes no level: the document holds only its title "
                                "and appendices.")
                     .arg(QString::fromLatin1(kLevelsField),
                          QString::fromStdString(mKeptOptions.Levels)));
    }
}

void PreviewPanel::ShowChosen() {
    if (!mFollowing) return;
    const int chosen = spnPreviewLevel->value();
    if (chosen >= 1 && chosen <= static_cast<int>(mKept.size()) && mKeptOptions == mOptions) {
        ShowLevel(mKept[static_cast<std::size_t>(chosen - 1)]);
    } else if (mMaking) {
        mSlowHint.start();  // it shows as soon as it is made
    }
}

void PreviewPanel::ShowLevel(const Level& level) {
    mSlowHint.stop();
    mShown = level;
    mShownOptions = mKeptOptions;
    mMap->ShowDrawing(mShown.Drawing);
    lblPreview->SetText(QStringLiteral("Level %1 of %2: %3 rooms. Seed %4.")
                            .arg(mShown.Number)
                            .arg(LevelCount(mKeptOptions))
                            .arg(mShown.Rooms.size())
                            .arg(*mKeptOptions.Seed));
    emit LevelShown();
}

void PreviewPanel::ShowNone(const QString& why) {
    mShown = Level();
    mShownOptions = mKeptOptions;
    mMap->ShowDrawing(MapDrawing());
    lblPreview->SetText(why);
    emit LevelShown();
}

}  // namespace mirvex
