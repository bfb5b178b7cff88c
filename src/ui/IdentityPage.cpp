// Page 1: the names of the dungeon, its levels and rooms, and what is written.
#include <array>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/ProportionalPicture.h"
#include "ui/WizardPages.h"

namespace mirvex {

IdentityPage BuildIdentityPage(QWidget& page) {
    IdentityPage controls;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The banner across the page's upper part; pages 2 and 3 cover it.
    controls.Picture1 = new ProportionalPicture(&page);
    controls.Picture1->setObjectName(QStringLiteral("Picture1"));
    controls.Picture1->SetPicture(LoadArtwork(Artwork::Banner));
    layout->addWidget(controls.Picture1);

    controls.txtDM = AddTextBox(&page, "txtDM", QString());
    controls.txtAdventureName = AddTextBox(&page, "txtAdventureName", QString());
    controls.txtDungeon = AddTextBox(&page, "txtDungeon", QString());
    controls.txtLevels = AddNumberBox(&page, "txtLevels", QStringLiteral("1"), 4);
    controls.txtLevels->setToolTip(QStringLiteral("A whole number from 0 to 100"));
    controls.txtNumRooms = AddNumberBox(&page, "txtNumRooms", QStringLiteral("30"), 4);
    const QString roomsTip =
        QStringLiteral("Mirvex will generate between 5 and the number you enter in the box.");
    controls.txtNumRooms->setToolTip(roomsTip);
    controls.chkAdvGrid =
        AddRightCheckBox(&page, "chkAdvGrid", QStringLiteral("&Print Adventurer's Grid:"), true);
    // Kept in a profile, as the dungeon's other answers are, and not remembered
    // between starts, as the grid's tick is not.
    controls.chkJoinEveryRoom = AddCheckBox(
        &page, "chkJoinEveryRoom", QStringLiteral("&Join every room"),
        QStringLiteral("Adds a hall with a door at each end to every room that the stairs' room "
                       "cannot reach, so players can walk to every room"));
    controls.chkReadyToRun = AddCheckBox(
        &page, "chkReadyToRun", QStringLiteral("Read&y to run"),
        QStringLiteral(
            "Stocks the rooms as a game master would (monsters in about a third of them, suited to "
            "each level's depth; traps, special features and treasure ready to hand out), joins "
            "every room, adds stairs down, and writes a key true to the map: each room's size, "
            "exits, stairs and traps, and an overview of each level with a wandering monster table"));
    // The other outputs; the window remembers each for the next start.
    controls.chkJson = AddCheckBox(
        &page, "chkJson", QStringLiteral("JS&ON"),
        QStringLiteral("Also writes the dungeon as JSON beside the document, with the document's name"));
    controls.chkMapPictures = AddCheckBox(
        &page, "chkMapPictures", QStringLiteral("&Map pictures"),
        QStringLiteral("Also writes each level's map as a PNG and an SVG picture, in a folder "
                       "beside the document named after it (\"-maps\")"));
    controls.chkVttScenes = AddCheckBox(
        &page, "chkVttScenes", QStringLiteral("&VTT scenes"),
        QStringLiteral("Also writes each level as a virtual-tabletop scene (.dd2vtt) with walls "
                       "and doors, in the same folder"));
    controls.chkHtml = AddCheckBox(
        &page, "chkHtml", QStringLiteral("H&TML"),
        QStringLiteral("Also writes the dungeon as one web page beside the document, with its "
                       "name, to read on any screen and print from a browser"));
    controls.chkMarkdown = AddCheckBox(
        &page, "chkMarkdown", QStringLiteral("Markdo&wn"),
        QStringLiteral("Also writes the dungeon as Markdown notes, a file a level with its map, "
                       "in a folder beside the document named after it (\"-markdown\")"));
    controls.chkPictureMaps =
        AddRightCheckBox(&page, "chkPictureMaps", QStringLiteral("Draw Maps as Pi&ctures:"), false);
    controls.chkPictureMaps->setToolTip(QStringLiteral(
        "The document draws each map and players' grid as one picture instead of lines and "
        "boxes: the same on the page, and much quicker for a word processor to open"));

    // Captions right-aligned before their boxes; the two number boxes share a row.
    auto* answers = new QGridLayout;
    const auto addCaption = [&](QLineEdit* box, const char* caption, int row, int column) {
        QLabel* label = AddLabel(&page, QString::fromLatin1(caption), Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        answers->addWidget(label, row, column);
        return label;
    };
    // Each caption's Alt letter is its own on the page.
    addCaption(controls.txtDM, "&Dungeon Master's Name:", 0, 0);
    addCaption(controls.txtAdventureName, "&Adventure Name:", 1, 0);
    addCaption(controls.txtDungeon, "D&ungeon Name:", 2, 0);
    addCaption(controls.txtLevels, "&Levels in Dungeon:", 3, 0);
    answers->addWidget(controls.txtDM, 0, 1, 1, 4);
    answers->addWidget(controls.txtAdventureName, 1, 1, 1, 4);
    answers->addWidget(controls.txtDungeon, 2, 1, 1, 4);
    answers->addWidget(controls.txtLevels, 3, 1);
    addCaption(controls.txtNumRooms, "Max # &Rooms/Level (Min=5):", 3, 2)->setToolTip(roomsTip);
    answers->addWidget(controls.txtNumRooms, 3, 3);
    // One row per check box from here on, counted, so another is one more line.
    int row = 4;
    answers->addWidget(controls.chkAdvGrid, row, 0, Qt::AlignRight);
    // The two ticks of the map's kind share a row, so the page keeps its height
    // when the screen is small or the text large.
    auto* mapTicks = new QHBoxLayout;
    mapTicks->addWidget(controls.chkJoinEveryRoom);
    mapTicks->addWidget(controls.chkReadyToRun);
    mapTicks->addStretch(1);
    answers->addLayout(mapTicks, row++, 1, 1, 4);
    // The other outputs, remembered for the next start rather than kept in a
    // profile: three ticks a row, in columns, so the page keeps its width when
    // the screen is small or the text large.
    auto* otherOutputs = new QGridLayout;
    const std::array<QCheckBox*, 5> outputTicks = {controls.chkJson, controls.chkMapPictures,
                                                   controls.chkVttScenes, controls.chkHtml,
                                                   controls.chkMarkdown};
    for (std::size_t i = 0; i < outputTicks.size(); ++i)
        otherOutputs->addWidget(outputTicks[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
    otherOutputs->setColumnStretch(3, 1);
    answers->addWidget(
        AddLabel(&page, QStringLiteral("Also write beside it:"), Qt::AlignRight | Qt::AlignTop),
        row, 0);
    answers->addLayout(otherOutputs, row++, 1, 1, 4);
    answers->addWidget(controls.chkPictureMaps, row++, 0, Qt::AlignRight);
    answers->setColumnStretch(4, 1);
    layout->addLayout(answers);
    layout->addStretch(1);

    // The web site as a link the browser opens, by mouse or from the keyboard.
    layout->addWidget(
        AddLabel(&page, QStringLiteral("Check out the Mirvex web site at:"), Qt::AlignCenter));
    const QString address = QStringLiteral(MIRVEX_WEB_ADDRESS);
    controls.lblWebAddress = AddLabel(
        &page, QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), Qt::AlignCenter);
    controls.lblWebAddress->setObjectName(QStringLiteral("lblWebAddress"));
    controls.lblWebAddress->setFont(DesignFont(page.font(), kDesignFacePoints, true));
    controls.lblWebAddress->setTextFormat(Qt::RichText);
    controls.lblWebAddress->setOpenExternalLinks(true);
    controls.lblWebAddress->setTextInteractionFlags(Qt::TextBrowserInteraction);
    controls.lblWebAddress->setToolTip(QStringLiteral("Opens the web site in the browser"));
    layout->addWidget(controls.lblWebAddress);
    layout->addWidget(AddPageTitle(&page, QStringLiteral("Enter Identifying information")));
    return controls;
}

}  // namespace mirvex
