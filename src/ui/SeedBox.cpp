/*
 * Builds the seed row and keeps two seeds apart. mDrawn is drawn ahead for a run that does not
 * keep the box, and the box's text is used only while Keep is ticked. NextSeed and Problem read
 * whichever applies. Used shows the seed a run took and draws the next mDrawn unless the box is
 * kept. Changes to the box's text and to the tick emit changed, which the window connects to the
 * preview.
 */
#include "ui/SeedBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "base/RandomSource.h"
#include "generator/AnswerRules.h"
#include "ui/Controls.h"

namespace mirvex {

// Drawn at construction, so NextSeed has a seed before the first Generate.
SeedBox::SeedBox(QWidget* parent) : QWidget(parent), mDrawn(SeededRandomSource::FreshSeed()) {
    setObjectName(QStringLiteral("SeedBox"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mLabel = AddLabel(this, QStringLiteral("&Seed:"));
    txtSeed = AddNumberBox(this, "txtSeed", QString(), 20);
    mLabel->setBuddy(txtSeed);
    // Digits only; a number too large for a seed is told at Generate.
    txtSeed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,20}")), txtSeed));
    txtSeed->setPlaceholderText(QStringLiteral("new each time"));
    const QString tip = QStringLiteral(
        "The seed of the last document: the same seed and answers make the same dungeon. The "
        "next Generate draws a new seed unless Keep is ticked; typing a seed ticks it.");
    txtSeed->setToolTip(tip);
    mLabel->setToolTip(tip);
    chkKeepSeed = AddCheckBox(this, "chkKeepSeed", QStringLiteral("&Keep"),
                              QStringLiteral("The next Generate uses the seed in the box again"));
    cmdNewSeed = AddButton(this, "cmdNewSeed", QStringLiteral("N&ew"));
    cmdNewSeed->setToolTip(QStringLiteral("Puts a new seed in the box and keeps it"));
    layout->addWidget(mLabel);
    layout->addWidget(txtSeed);
    layout->addWidget(chkKeepSeed);
    layout->addWidget(cmdNewSeed);

    // Only the person's own typing keeps the seed, not the box shown after a run.
    connect(txtSeed, &QLineEdit::textEdited, this,
            [this](const QString& text) { chkKeepSeed->setChecked(!text.isEmpty()); });
    connect(txtSeed, &QLineEdit::textChanged, this, &SeedBox::changed);
    connect(chkKeepSeed, &QCheckBox::toggled, this, [this](bool kept) {
        // Keep is undone at once while the box is empty. The undoing toggles again, so changed is
        // emitted for both toggles.
        if (kept && txtSeed->text().isEmpty()) chkKeepSeed->setChecked(false);
        emit changed();
    });
    connect(cmdNewSeed, &QPushButton::clicked, this, [this] {
        // setText raises no textEdited, so Keep is ticked here rather than by the typing handler.
        txtSeed->setText(QString::number(SeededRandomSource::FreshSeed()));
        chkKeepSeed->setChecked(true);
    });
}

std::optional<std::uint64_t> SeedBox::NextSeed() const {
    if (!chkKeepSeed->isChecked()) return mDrawn;
    return SeedFromText(FromQt(txtSeed->text()));
}

QString SeedBox::Problem() const {
    if (!chkKeepSeed->isChecked()) return {};
    return ToQt(SeedProblem(FromQt(txtSeed->text())));
}

void SeedBox::Used(std::uint64_t seed) {
    // The new draw comes before setText, so the changed raised by the text change already sees the
    // next seed.
    if (!chkKeepSeed->isChecked()) mDrawn = SeededRandomSource::FreshSeed();
    txtSeed->setText(QString::number(seed));
    emit changed();
}

}  // namespace mirvex
