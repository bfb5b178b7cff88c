// The splash and About window: its picture sequence, the version line and the
// credits message.
#include "ui/frmSplash.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <limits>

#include "ui/Artwork.h"
#include "ui/Prompts.h"
#include "ui/UiGeometry.h"

namespace mirvex {

namespace {

// The notice line as designed; every load puts the version in front of it.
const QString kCopyRightDesign =
    QStringLiteral("Free for every game master's table. Original art and code.");

// Used twice: as the notice strip's background and as the fill under the picture in `paintEvent`.
const QColor kDarkGrey(64, 64, 64);
const QColor kNoticeYellow(255, 255, 0);

}  // namespace

// The constructor ends in `Unload`, so a new window is in the same state as one just closed. The
// timer is stopped, the notice holds its design text, the background is `picSplash`, and `mLoaded`
// is false.
frmSplash::frmSplash(Prompts& prompts, QWidget* parent, std::chrono::milliseconds tick)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      mPrompts(prompts),
      lblCopyRight(new QLabel(this)),
      lblCredit(new QLabel(this)),
      mTick(tick) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(FromTwips(7260), FromTwips(5385));
    setAutoFillBackground(false);
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPointSize(8);
    setFont(windowFont);
    // All five pictures are loaded once here. From then on, `SetBackground` only swaps which of
    // them is painted.
    picSplash = LoadArtwork(Artwork::Splash);
    picLeft = LoadArtwork(Artwork::SplashLeft);
    picMirvex = LoadArtwork(Artwork::SplashMirvex);
    picAboutLeft = LoadArtwork(Artwork::AboutLeft);
    picAbout = LoadArtwork(Artwork::About);

    lblCopyRight->setObjectName(QStringLiteral("lblCopyRight"));
    lblCopyRight->setGeometry(TwipsRect(0, 5115, 7275, 240));
    lblCopyRight->setAlignment(Qt::AlignCenter);
    lblCopyRight->setAutoFillBackground(true);
    QPalette notice = lblCopyRight->palette();
    notice.setColor(QPalette::Window, kDarkGrey);
    notice.setColor(QPalette::WindowText, kNoticeYellow);
    lblCopyRight->setPalette(notice);

    lblCredit->setObjectName(QStringLiteral("lblCredit"));
    lblCredit->setGeometry(TwipsRect(2535, 4845, 2280, 300));
    lblCredit->setAlignment(Qt::AlignCenter);
    lblCredit->setAutoFillBackground(true);
    QPalette credit = lblCredit->palette();
    credit.setColor(QPalette::Window, Qt::black);
    credit.setColor(QPalette::WindowText, kNoticeYellow);
    lblCredit->setPalette(credit);
    QFont creditFont = lblCredit->font();
    creditFont.setPointSizeF(8.25);
    creditFont.setUnderline(true);
    lblCredit->setFont(creditFont);
    lblCredit->setCursor(Qt::UpArrowCursor);
    // The filter catches left-button releases on the label, so a click on "Credits" opens the
    // message and the release goes no further.
    lblCredit->installEventFilter(this);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Unload();
}

// This method prefixes the version to whatever the notice shows. `Unload` restores the design text
// first, so each load yields one "Version …" prefix rather than another one in front of the last.
// It also resets the tick count to 0 and restarts the timer.
void frmSplash::Form_Load() {
    mTickCount = 0;
    Timer1.setInterval(mTick);
    Timer1.start();
    lblCopyRight->setText(
        QStringLiteral("Version %1.%2  ").arg(MIRVEX_VERSION_MAJOR).arg(MIRVEX_VERSION_MINOR) +
        lblCopyRight->text());
    mLoaded = true;
}

void frmSplash::Unload() {
    Timer1.stop();
    hide();
    lblCopyRight->setText(kCopyRightDesign);
    lblCredit->setText(QString());
    lblCredit->hide();
    SetBackground(picSplash, QStringLiteral("picSplash"));
    mLoaded = false;
}

void frmSplash::ShowSplash() {
    // Loading only when unloaded keeps a second `ShowSplash` from adding a second version prefix
    // or restarting the ticks.
    if (!mLoaded) Form_Load();
    show();
    raise();
    activateWindow();  // so a key ends it as a click does
    repaint();
}

void frmSplash::About() {
    // The mode is set before the load, so that even the first timer tick takes the About branches.
    mAboutMode = true;
    if (!mLoaded) Form_Load();
    // In About mode, `picMirvex` shows at once. Tick 1 swaps in `picAboutLeft`, and tick 2 swaps
    // in `picAbout` and reveals the credit label.
    SetBackground(picMirvex, QStringLiteral("picMirvex"));
    lblCredit->setText(QStringLiteral("Credits"));
    mPrompts.RunModal(*this);
}

void frmSplash::Timer1_Timer() {
    // The count is 0 after a load. The first timeout does nothing and raises it to 1; the second
    // shows the left picture and the third the title picture. The fourth, at count 3, ends the
    // splash, about four seconds after loading with the default 1000 ms tick.
    switch (mTickCount) {
        case 1:
            if (mAboutMode) {
                SetBackground(picAboutLeft, QStringLiteral("picAboutLeft"));
            } else {
                SetBackground(picLeft, QStringLiteral("picLeft"));
            }
            break;
        case 2:
            if (mAboutMode) {
                SetBackground(picAbout, QStringLiteral("picAbout"));
                lblCredit->show();
            } else {
                SetBackground(picMirvex, QStringLiteral("picMirvex"));
            }
            break;
        case 3:
            // In About mode, tick 3 and later do nothing, and the window waits for a click or
            // Escape.
            if (!mAboutMode) EndSplash();
            break;
        default:
            break;
    }
    // An About box left open for hours keeps ticking; past 3 the count means
    // nothing, so it stops at the top of its range instead of overflowing.
    if (mTickCount < std::numeric_limits<std::int16_t>::max()) ++mTickCount;
}

void frmSplash::Form_Click() {
    // A click ends either role at once: nobody waits for a picture they have
    // already dismissed.
    if (!mAboutMode) {
        EndSplash();
        return;
    }
    // Unloading before `done` leaves the next About or splash to start again from `picSplash` and
    // the design notice text.
    Unload();
    done(QDialog::Accepted);
}

void frmSplash::EndSplash() {
    // Once the window is hidden, later clicks, keys or a late tick emit nothing, so `hiddenItself`
    // comes at most once per showing.
    if (!isVisible()) return;
    Timer1.stop();
    hide();
    emit hiddenItself();
}

void frmSplash::lblCredit_Click() {
    mPrompts.ShowMessage(this, QStringLiteral("Credits"), CreditsText(), MessageKind::Information);
}

QString frmSplash::CreditsText() {
    const QStringList lines = {
        QStringLiteral("The following individuals have contributed to the Mirvex program:"),
        QString(),
        QStringLiteral("The writers of the contributed room descriptions"),
        QStringLiteral("The play-testers of the first dungeons"),
        QStringLiteral("Everyone who sent in monsters, traps and treasure tables"),
        QString(),
        QStringLiteral("Thank you for your contributions!"),
    };
    // The two empty entries become blank lines in the message.
    return lines.join(QLatin1Char('\n'));
}

void frmSplash::SetBackground(const QPixmap& picture, const QString& name) {
    mBackground = picture;
    mBackgroundName = name;
    update();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grey fill shows alone if a picture failed to load and is null.
    painter.fillRect(rect(), kDarkGrey);
    if (!mBackground.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawing into `rect()` scales the picture to the window. The artwork is drawn at twice
        // the window's size, so smooth scaling keeps the reduction clean.
        painter.drawPixmap(rect(), mBackground);
    }
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Form_Click();
    QDialog::mouseReleaseEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCredit && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            lblCredit_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key ends the splash; the About box closes on Escape (reject) alone.
    if (!mAboutMode) {
        EndSplash();
        return;
    }
    // In About mode, other keys go to `QDialog`, which turns Escape into `reject()`.
    QDialog::keyPressEvent(event);
}

void frmSplash::reject() {
    // Escape, and any other reject, takes the same path as a click: `EndSplash` in the splash
    // role, and `Unload` with `done` in the About role.
    Form_Click();
}

}  // namespace mirvex
