// Page 3: the candidate and the chosen monsters, and the encounter tick.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/WizardPages.h"
#include "ui/WrappingLabel.h"

namespace mirvex {

DenizensPage BuildDenizensPage(QWidget& page) {
    DenizensPage controls;
    auto* layout = new QVBoxLayout(&page);
    // No margins of its own, so the page's controls reach its edges.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* instruction = new WrappingLabel(
        QStringLiteral("Select the Monsters you wish to populate your dungeon. Select a monster in "
                       "the list on the left and click the > button to move it to the right. The "
                       "monsters in the right list will be the denizens of your dungeon!"),
        50, &page);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    layout->addWidget(instruction);

    controls.chkEveryEncounter = new QCheckBox(QStringLiteral("Every &room has an encounter!"), &page);
    controls.chkEveryEncounter->setObjectName(QStringLiteral("chkEveryEncounter"));
    // A stretch of 0 and centring keep the tick at its own width in the middle of the page.
    layout->addWidget(controls.chkEveryEncounter, 0, Qt::AlignHCenter);

    controls.txtFilter = AddTextBox(&page, "txtFilter", QString());
    controls.txtFilter->setPlaceholderText(QStringLiteral("Filter"));
    controls.txtFilter->setToolTip(
        QStringLiteral("Shows only the monsters whose name holds this text; >> moves them all."));
    controls.txtFilter->setClearButtonEnabled(true);

    controls.List1 = new QListWidget(&page);
    controls.List1->setObjectName(QStringLiteral("List1"));
    // Sorting keeps each list alphabetical as monsters are moved into it, whatever order they
    // arrive in.
    controls.List1->setSortingEnabled(true);
    // In the left list a click replaces the selection and Shift or Ctrl extends it. In the right
    // list, set below, each click toggles one name.
    controls.List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    controls.List1->setToolTip(QStringLiteral("Enter or a double-click moves the selected monsters to the right"));
    controls.List2 = new QListWidget(&page);
    controls.List2->setObjectName(QStringLiteral("List2"));
    controls.List2->setSortingEnabled(true);
    controls.List2->setSelectionMode(QAbstractItemView::MultiSelection);
    controls.List2->setToolTip(QStringLiteral("Enter or Delete moves the selected monsters back to the left"));
    // The count labels start empty; their text is set elsewhere.
    controls.lblCount1 = AddLabel(&page, QString());
    controls.lblCount1->setObjectName(QStringLiteral("lblCount1"));
    controls.lblCount1->setToolTip(QStringLiteral("Monsters shown of the monsters in this list"));
    controls.lblCount2 = AddLabel(&page, QString());
    controls.lblCount2->setObjectName(QStringLiteral("lblCount2"));
    controls.lblCount2->setToolTip(QStringLiteral("Monsters chosen of the monsters in both lists"));
    // Both lists get the same minimum height, so the arrow column between them stays centred.
    for (QListWidget* list : {controls.List1, controls.List2}) {
        // Room for about ten names before the list scrolls.
        list->setMinimumHeight(10 * list->fontMetrics().height());
    }

    // Only the first slot of each arrow array is filled here: > and < at index 0, >> at index 1.
    controls.cmdRight[0] = AddArrowButton(&page, "cmdRight0", QStringLiteral(">"));
    controls.cmdLeft[0] = AddArrowButton(&page, "cmdLeft0", QStringLiteral("<"));
    controls.cmdRight[1] = AddArrowButton(&page, "cmdRight1", QStringLiteral(">>"));
    auto* arrows = new QVBoxLayout;
    // The stretches of 1, 1 and 2 keep > and < together above >>. Twice as much spare room goes
    // below >> as above the pair, so the arrows sit in the upper part of the column.
    arrows->addStretch(1);
    arrows->addWidget(controls.cmdRight[0]);
    arrows->addWidget(controls.cmdLeft[0]);
    arrows->addStretch(1);
    arrows->addWidget(controls.cmdRight[1]);
    arrows->addStretch(2);
    controls.Command5 = AddButton(&page, "Command5", QStringLiteral("&Clear"));

    // Column 0 holds the left list, column 1 the arrows, and column 2 the right list. The filter
    // sits over the left list only, since it narrows only that list.
    auto* lists = new QGridLayout;
    lists->addWidget(controls.txtFilter, 0, 0);
    lists->addWidget(controls.lblCount1, 1, 0);
    lists->addWidget(controls.lblCount2, 1, 2);
    lists->addWidget(controls.List1, 2, 0);
    lists->addLayout(arrows, 2, 1);
    lists->addWidget(controls.List2, 2, 2);
    // The title spans the left list and arrow columns, leaving column 2 for Clear at the right.
    lists->addWidget(AddPageTitle(&page, QStringLiteral("Choose Dungeon Denizens")), 3, 0, 1, 2);
    lists->addWidget(controls.Command5, 3, 2, Qt::AlignRight);
    // Equal stretch on the two list columns splits the spare width between the lists. The arrow
    // column keeps its buttons' width, and row 2 takes the spare height.
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    lists->setRowStretch(2, 1);
    // A stretch of 1 gives the grid all of the page's spare height below the instruction and the
    // tick.
    layout->addLayout(lists, 1);
    return controls;
}

}  // namespace mirvex
