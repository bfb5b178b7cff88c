// The wizard's three pages, each made by a builder of its own: its controls,
// their captions, tips and places. The window wires them to what they do.
// The controls keep the names the program has always given them.
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace mirvex {

class ProportionalPicture;

// Page 1, "Enter Identifying information": the names, the levels and rooms,
// and the ticks of what is written.
struct IdentityPage {
    ProportionalPicture* Picture1 = nullptr;  // the banner
    QLineEdit* txtDM = nullptr;
    QLineEdit* txtAdventureName = nullptr;
    QLineEdit* txtDungeon = nullptr;
    QLineEdit* txtLevels = nullptr;
    QLineEdit* txtNumRooms = nullptr;
    QCheckBox* chkAdvGrid = nullptr;
    QCheckBox* chkJoinEveryRoom = nullptr;
    QCheckBox* chkReadyToRun = nullptr;
    QCheckBox* chkJson = nullptr;
    QCheckBox* chkMapPictures = nullptr;
    QCheckBox* chkVttScenes = nullptr;
    QCheckBox* chkHtml = nullptr;
    QCheckBox* chkMarkdown = nullptr;
    QCheckBox* chkPictureMaps = nullptr;
    QLabel* lblWebAddress = nullptr;
};
IdentityPage BuildIdentityPage(QWidget& page);

// Page 2, "Choose Dungeon Information": what chooses the candidate monsters.
// The level boxes show the number they read once the person leaves them.
struct DungeonPage {
    QLineEdit* txtFromLevel = nullptr;
    QLineEdit* txtToLevel = nullptr;
    QComboBox* lstTerrain = nullptr;
    QCheckBox* chkSub = nullptr;
    QComboBox* lstClimate = nullptr;
};
DungeonPage BuildDungeonPage(QWidget& page);

// Page 3, "Choose Dungeon Denizens": the pick lists of the monsters.
struct DenizensPage {
    QCheckBox* chkEveryEncounter = nullptr;
    QLineEdit* txtFilter = nullptr;
    QLabel* lblCount1 = nullptr;  // "N of M": shown of the candidates
    QLabel* lblCount2 = nullptr;  // "N of M": chosen of both lists together
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    std::array<QPushButton*, 2> cmdRight{};  // ">" and ">>"
    std::array<QPushButton*, 1> cmdLeft{};   // "<"
    QPushButton* Command5 = nullptr;         // "Clear"
};
DenizensPage BuildDenizensPage(QWidget& page);

}  // namespace mirvex
