/*
 * Carries answers between the wizard's controls and the core's structures. AnswersFromControls and
 * MonsterFilterFromControls read the pages' text boxes, combo boxes and ticks, converting each
 * QString with FromQt. ShowProfileAnswers writes a ProfileAnswers back with ToQt. ListEntries and
 * FillList carry a pick list's names both ways, and FillList builds SortedListItem entries for it.
 */
#include "ui/WizardAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "ui/Controls.h"
#include "ui/SeedBox.h"
#include "ui/SortedListItem.h"

namespace mirvex {

GenerationOptions AnswersFromControls(const WizardControls& controls) {
    const IdentityPage& identity = controls.Identity;
    const DungeonPage& dungeon = controls.Dungeon;
    GenerationOptions options;
    options.DMName = FromQt(identity.txtDM->text());
    options.Dungeon = FromQt(identity.txtDungeon->text());
    options.Adventure = FromQt(identity.txtAdventureName->text());
    options.Levels = FromQt(identity.txtLevels->text());
    options.MaxRooms = FromQt(identity.txtNumRooms->text());
    options.AdventurersGrid = identity.chkAdvGrid->isChecked();
    options.JoinEveryRoom = identity.chkJoinEveryRoom->isChecked();
    options.ReadyToRun = identity.chkReadyToRun->isChecked();
    options.MonFromLevel = FromQt(dungeon.txtFromLevel->text());
    options.MonToLevel = FromQt(dungeon.txtToLevel->text());
    options.Terrain = FromQt(dungeon.lstTerrain->currentText());
    options.Climate = FromQt(dungeon.lstClimate->currentText());
    options.Subterranean = dungeon.chkSub->isChecked();
    options.EveryRoomEncounter = controls.Denizens.chkEveryEncounter->isChecked();
    // Only List2, the chosen monsters, goes to the generator; the candidates in List1 are left
    // out.
    options.Monsters = ListEntries(*controls.Denizens.List2);
    // This is empty when Keep is ticked on a box that holds no usable seed, so a caller checks
    // Seed before a run.
    options.Seed = controls.Seed->NextSeed();
    return options;
}

MonsterFilter MonsterFilterFromControls(const WizardControls& controls) {
    const DungeonPage& dungeon = controls.Dungeon;
    return {FromQt(dungeon.lstTerrain->currentText()), FromQt(dungeon.lstClimate->currentText()),
            dungeon.chkSub->isChecked(), FromQt(dungeon.txtFromLevel->text()),
            FromQt(dungeon.txtToLevel->text())};
}

std::vector<std::string> ListEntries(const QListWidget& list) {
    std::vector<std::string> names;
    // count() is never negative, so the cast for reserve is exact.
    names.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) names.push_back(FromQt(list.item(i)->text()));
    return names;
}

void FillList(QListWidget& list, const std::vector<std::string>& names) {
    // Cleared first, so the names replace the list rather than join it; a name given twice appears
    // twice.
    list.clear();
    for (const std::string& name : names) list.addItem(new SortedListItem(ToQt(name)));
}

void ShowProfileAnswers(WizardControls& controls, const ProfileAnswers& answers) {
    IdentityPage& identity = controls.Identity;
    DungeonPage& dungeon = controls.Dungeon;
    // The room count, the grid tick, the every-encounter tick and the seed are not touched, so a
    // profile leaves them as they were.
    identity.txtDM->setText(ToQt(answers.DMName));
    identity.txtAdventureName->setText(ToQt(answers.Adventure));
    identity.txtDungeon->setText(ToQt(answers.Dungeon));
    identity.txtLevels->setText(ToQt(answers.Levels));
    identity.chkJoinEveryRoom->setChecked(answers.JoinEveryRoom);
    identity.chkReadyToRun->setChecked(answers.ReadyToRun);
    dungeon.txtFromLevel->setText(ToQt(answers.MonFromLevel));
    dungeon.txtToLevel->setText(ToQt(answers.MonToLevel));
    // The core has checked both against the database's lists.
    dungeon.lstTerrain->setCurrentText(ToQt(answers.Terrain));
    dungeon.lstClimate->setCurrentText(ToQt(answers.Climate));
    dungeon.chkSub->setChecked(answers.Subterranean);
    FillList(*controls.Denizens.List2, answers.Monsters);
}

}  // namespace mirvex
