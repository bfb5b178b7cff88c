// The seed under the pages. The box shows the seed the last document used
// (or one the person typed); the next Generate draws a new seed unless the
// person typed one or ticked "Keep", so pressing Generate twice makes two
// dungeons while the seed to make one again stays in sight. Typing a seed
// ticks "Keep"; emptying the box unticks it; "New" puts a fresh seed in the
// box and keeps it. The seed a new draw will give is drawn beforehand, so
// the preview shows the dungeon the next Generate makes.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mirvex {

class SeedBox : public QWidget {
    Q_OBJECT

  public:
    explicit SeedBox(QWidget* parent);

    // The seed the next Generate uses: the box's when it is kept, else the
    // one drawn for it; nothing when a kept box holds no seed.
    std::optional<std::uint64_t> NextSeed() const;
    // Why the kept box holds no seed (the rules' message), or "".
    QString Problem() const;
    // After a Generate that used `seed`: the box shows it, and a new seed is
    // drawn for the next Generate unless this one is kept.
    void Used(std::uint64_t seed);

    QLabel* Label() const { return mLabel; }
    QLineEdit* Box() const { return txtSeed; }
    QCheckBox* Keep() const { return chkKeepSeed; }
    QPushButton* NewSeed() const { return cmdNewSeed; }

  signals:
    // The seed the next Generate uses changed.
    void changed();

  private:
    QLabel* mLabel = nullptr;
    QLineEdit* txtSeed = nullptr;
    QCheckBox* chkKeepSeed = nullptr;
    QPushButton* cmdNewSeed = nullptr;
    std::uint64_t mDrawn = 0;
};

}  // namespace mirvex
