// The splash window of start-up, which doubles as the About box. A one-second
// timer swaps its pictures; in the splash role it hides itself on the fourth
// tick, or at once on a click or a key, and the main window waits for that. In
// the About role it shows the "Credits" label and stays until clicked.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>

class QLabel;

namespace mirvex {

class Prompts;

class frmSplash : public QDialog {
    Q_OBJECT

  public:
    // tick is the timer's interval; tests shorten it.
    explicit frmSplash(Prompts& prompts, QWidget* parent = nullptr,
                       std::chrono::milliseconds tick = std::chrono::milliseconds(1000));

    // Splash role: loads the window, shows it without blocking and paints it at once.
    void ShowSplash();
    // About role: loads the window if needed and shows it modally until clicked.
    void About();
    // Hides the window and undoes its load, so the next load starts from the design.
    void Unload();

    bool AboutMode() const { return mAboutMode; }
    std::int16_t TickCount() const { return mTickCount; }
    bool IsLoaded() const { return mLoaded; }
    // The name of the picture now in the background ("picSplash", "picLeft", ...).
    const QString& BackgroundName() const { return mBackgroundName; }

    // The credits message, lines separated by line breaks.
    static QString CreditsText();

  signals:
    // Emitted when the splash role hides the window: on its timer, a click or a key.
    void hiddenItself();

  public slots:
    void Timer1_Timer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void Form_Load();
    void Form_Click();
    // Splash role: stops the ticks, hides the window and says so.
    void EndSplash();
    void lblCredit_Click();
    void SetBackground(const QPixmap& picture, const QString& name);

    Prompts& mPrompts;
    bool mAboutMode = false;
    std::int16_t mTickCount = 0;
    bool mLoaded = false;

    QTimer Timer1;
    QLabel* lblCopyRight;
    QLabel* lblCredit;
    QPixmap picSplash;  // the window's own picture at load
    QPixmap picLeft;
    QPixmap picMirvex;
    QPixmap picAboutLeft;
    QPixmap picAbout;
    QPixmap mBackground;
    QString mBackgroundName;
    std::chrono::milliseconds mTick;
};

}  // namespace mirvex
