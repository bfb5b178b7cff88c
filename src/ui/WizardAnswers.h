// The answers as the wizard's controls hold them, and answers put into the
// controls. What an answer may be is the core's rule (generator/AnswerRules);
// this is only where each answer sits in the window.
#pragma once

#include <string>
#include <vector>

#include "generator/GenerationOptions.h"
#include "refdata/MonsterSelection.h"
#include "settings/DungeonProfile.h"
#include "ui/WizardPages.h"

namespace mirvex {

class SeedBox;

struct WizardControls {
    IdentityPage Identity;
    DungeonPage Dungeon;
    DenizensPage Denizens;
    SeedBox* Seed = nullptr;
};

// Every answer, the seed the next Generate uses included (none when the kept
// box holds no seed).
GenerationOptions AnswersFromControls(const WizardControls& controls);

// Page 2's answers that choose the candidate monsters.
MonsterFilter MonsterFilterFromControls(const WizardControls& controls);

// The names of a pick list, in its order.
std::vector<std::string> ListEntries(const QListWidget& list);
// Fills a pick list with these names (it sorts itself).
void FillList(QListWidget& list, const std::vector<std::string>& names);

// A profile's answers shown: every answer it keeps, terrain and climate
// included, and its monsters in place of the chosen ones.
void ShowProfileAnswers(WizardControls& controls, const ProfileAnswers& answers);

}  // namespace mirvex
