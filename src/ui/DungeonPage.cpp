// Page 2: the monster levels, the terrain and the climate.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "generator/AnswerRules.h"
#include "ui/Controls.h"
#include "ui/WizardPages.h"

namespace mirvex {

namespace {

// The box keeps what the person types ("0." on the way to "0.5") and shows
// the number it reads once the person leaves it or presses Enter.
void ShowNumberWhenLeft(QLineEdit& box) {
    // The box is the connection's context, so the handler is dropped with the box and the captured
    // reference never outlives it.
    QObject::connect(&box, &QLineEdit::editingFinished, &box, [&box] {
        const QString shown = ToQt(MonsterLevelText(FromQt(box.text())));
        // A box already showing what MonsterLevelText makes of its text is left untouched, so
        // setText does not reset its cursor and undo history.
        if (box.text() != shown) box.setText(shown);
    });
}

}  // namespace

DungeonPage BuildDungeonPage(QWidget& page) {
    DungeonPage controls;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);

    // The two level boxes sit in the gaps of the caption.
    controls.txtFromLevel = AddNumberBox(&page, "txtFromLevel", QStringLiteral("1"), 4);
    controls.txtToLevel = AddNumberBox(&page, "txtToLevel", QStringLiteral("1"), 4);
    // Both level boxes share the same tip and the same rewriting when left.
    for (QLineEdit* box : {controls.txtFromLevel, controls.txtToLevel}) {
        box->setToolTip(QStringLiteral("A monster's level is its hit dice; 0.5 and below are the weakest"));
        ShowNumberWhenLeft(*box);
    }
    // A buddy makes the caption's & letter move focus to its box. Alt+M goes to the first level
    // box and Alt+A to the second.
    const auto addBuddy = [&page](const QString& caption, QWidget* buddy) {
        QLabel* label = AddLabel(&page, caption);
        label->setBuddy(buddy);
        return label;
    };
    auto* levels = new QHBoxLayout;
    levels->addWidget(
        addBuddy(QStringLiteral("&Monster Level:  Monsters between level"), controls.txtFromLevel));
    levels->addWidget(controls.txtFromLevel);
    levels->addWidget(addBuddy(QStringLiteral("&and"), controls.txtToLevel));
    levels->addWidget(controls.txtToLevel);
    // The stretch packs the caption and boxes to the left.
    levels->addStretch(1);
    layout->addLayout(levels);

    controls.lstTerrain = new QComboBox(&page);
    controls.lstTerrain->setObjectName(QStringLiteral("lstTerrain"));
    controls.lstClimate = new QComboBox(&page);
    controls.lstClimate->setObjectName(QStringLiteral("lstClimate"));
    for (QComboBox* list : {controls.lstTerrain, controls.lstClimate}) {
        // AdjustToContents widens each list to its longest entry. The minimum of 14 characters
        // keeps a list that is still empty from shrinking to nothing.
        list->setEditable(false);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(14);
    }
    controls.chkSub = AddRightCheckBox(&page, "chkSub", QStringLiteral("+ S&ubterranean"), true);
    // It scales with the window face: on an 8-point face it is 9.75 points, and on a 10-point face
    // about 12.2.
    controls.chkSub->setFont(DesignFont(page.font(), 9.75, true));

    auto* places = new QGridLayout;
    places->addWidget(addBuddy(QStringLiteral("&Terrain:"), controls.lstTerrain), 0, 0);
    places->addWidget(controls.lstTerrain, 0, 1);
    places->addWidget(controls.chkSub, 0, 2);
    places->addWidget(addBuddy(QStringLiteral("&Climate:"), controls.lstClimate), 1, 0);
    places->addWidget(controls.lstClimate, 1, 1);
    // The empty fourth column takes the spare width, so the three used columns stay packed to the
    // left.
    places->setColumnStretch(3, 1);
    layout->addLayout(places);
    // The stretch pushes the page title down to the page's foot.
    layout->addStretch(1);
    layout->addWidget(AddPageTitle(&page, QStringLiteral("Choose Dungeon Information")));
    return controls;
}

}  // namespace mirvex
