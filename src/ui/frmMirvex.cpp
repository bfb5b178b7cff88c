// The wizard window: controls and their places, page navigation, the level
// boxes, the monster pick lists, Generate, the profile commands and start-up.
#include "ui/frmMirvex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <vector>

#include "base/Error.h"
#include "base/NumberText.h"
#include "generator/OptionReading.h"
#include "ui/Artwork.h"
#include "ui/EnterPresses.h"
#include "ui/FailureText.h"
#include "ui/GenerationRun.h"
#include "ui/PickListFilter.h"
#include "ui/PreviewPanel.h"
#include "ui/Prompts.h"
#include "ui/ProportionalPicture.h"
#include "ui/SortedListItem.h"
#include "ui/WrappingLabel.h"
#include "ui/frmSimpleHelp.h"
#include "ui/frmSplash.h"

namespace mirvex {

namespace {

const QString kProgramName = QStringLiteral("Mirvex");
const QString kAny = QStringLiteral("Any");
const QString kNotGenerated = QStringLiteral("The dungeon could not be generated.\n\n");
// The settings store's keys of the output check boxes.
constexpr const char* kWriteJsonKey = "WriteJson";
constexpr const char* kWriteMapPicturesKey = "WriteMapPictures";
constexpr const char* kWriteVttScenesKey = "WriteVttScenes";
constexpr const char* kWriteHtmlKey = "WriteHtml";
constexpr const char* kWriteMarkdownKey = "WriteMarkdown";
constexpr const char* kMapsAsPicturesKey = "MapsAsPictures";
// The pick lists are at least this many average characters wide, room for most
// names before the longest one widens them.
constexpr int kListCharacters = 24;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string FromQt(const QString& text) {
    return text.toStdString();
}

// The design gave its fonts for an 8-point window face; they keep that
// proportion to whatever face the desktop gives the window, so a person who
// chose a larger system font gets larger titles too.
constexpr double kDesignFacePoints = 8.0;

QFont DesignFont(const QFont& windowFont, double designPoints, bool bold) {
    QFont font = windowFont;
    font.setPointSizeF(QFontInfo(windowFont).pointSizeF() * designPoints / kDesignFacePoints);
    font.setBold(bold);
    return font;
}

QLabel* AddLabel(QWidget* parent, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

QLabel* AddPageTitle(QWidget* page, const QString& text) {
    QLabel* title = AddLabel(page, text, Qt::AlignLeft | Qt::AlignBottom);
    title->setObjectName(QStringLiteral("PageTitle"));
    title->setFont(DesignFont(page->font(), 12, true));
    return title;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A box for a short number: as wide as the digits it is meant for, and no wider.
QLineEdit* AddNumberBox(QWidget* parent, const char* name, const QString& text, int digits) {
    QLineEdit* box = AddTextBox(parent, name, text);
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QFontMetrics metrics = box->fontMetrics();
    // The line edit's own text margins (2 a side) and a caret's width.
    const QSize digitsSize(metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) + 6,
                           metrics.height());
    box->setFixedWidth(
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, digitsSize, box).width());
    return box;
}

// A check box whose box sits to the right of its caption.
QCheckBox* AddRightCheckBox(QWidget* parent, const char* name, const QString& caption,
                            bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    PressOnEnter(*button);
    return button;
}

// The arrow buttons between the pick lists: square, just wide enough for ">>".
QPushButton* AddArrowButton(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = AddButton(parent, name, caption);
    QStyleOptionButton option;
    option.initFrom(button);
    // Measured without the text in the option: some styles widen any button
    // with a caption to a dialog button's width.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral(">>"));
    const QSize needed =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    const int side = std::max(needed.width(), button->sizeHint().height());
    button->setFixedSize(side, std::max(side, needed.height()));
    return button;
}

bool ListHolds(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() == text) return true;
    }
    return false;
}

}  // namespace

frmMirvex::frmMirvex(WizardCore& core, Prompts& prompts, std::chrono::milliseconds splashTick)
    : mCore(core), mPrompts(prompts), mSplashTick(splashTick) {
    setObjectName(QStringLiteral("frmMirvex"));
    setWindowTitle(QStringLiteral("Mirvex - Dungeon Generator"));
    setWindowIcon(WindowIcon());
    // The window takes the desktop's face and size; every control is placed by
    // a layout, so a larger face or a high-dpi screen only makes it larger.
    BuildMenus();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    BuildWindowControls(client);
    SetTabOrder();
    ShowPage(1);
    KeepLargestPageSize();
    resize(sizeHint());
    // The answers that change the map: the rooms, the levels and the seed, the
    // encounters (their draws come before the next level's map), the joining
    // halls, and the ready-to-run key (its joining halls and stairs down).
    for (QLineEdit* box : {txtLevels, txtNumRooms, txtSeed}) {
        connect(box, &QLineEdit::textChanged, this, &frmMirvex::PreviewAnswersChanged);
    }
    for (QCheckBox* box : {chkEveryEncounter, chkJoinEveryRoom, chkReadyToRun}) {
        connect(box, &QCheckBox::toggled, this, &frmMirvex::PreviewAnswersChanged);
    }
}

frmMirvex::~frmMirvex() = default;

void frmMirvex::BuildMenus() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_Open = fileMenu->addAction(QStringLiteral("&Open Profile"));
    mnuFile_Open->setObjectName(QStringLiteral("mnuFile_Open"));
    mnuFile_Save = fileMenu->addAction(QStringLiteral("&Save Profile"));
    mnuFile_Save->setObjectName(QStringLiteral("mnuFile_Save"));
    fileMenu->addSeparator();
    mnuFile_Exit = fileMenu->addAction(QStringLiteral("E&xit"));
    mnuFile_Exit->setObjectName(QStringLiteral("mnuFile_Exit"));

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp_Help = helpMenu->addAction(QStringLiteral("Mirvex &Help"));
    mnuHelp_Help->setObjectName(QStringLiteral("mnuHelp_Help"));
    mnuHelp_About = helpMenu->addAction(QStringLiteral("&About"));
    mnuHelp_About->setObjectName(QStringLiteral("mnuHelp_About"));

    connect(mnuFile_Open, &QAction::triggered, this, &frmMirvex::mnuFile_Open_Click);
    connect(mnuFile_Save, &QAction::triggered, this, &frmMirvex::mnuFile_Save_Click);
    connect(mnuFile_Exit, &QAction::triggered, this, &frmMirvex::mnuFile_Exit_Click);
    connect(mnuHelp_Help, &QAction::triggered, this, &frmMirvex::mnuHelp_Help_Click);
    connect(mnuHelp_About, &QAction::triggered, this, &frmMirvex::mnuHelp_About_Click);
}

void frmMirvex::BuildWindowControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    mPages = new QStackedWidget(client);
    mPages->setObjectName(QStringLiteral("Pages"));
    for (int index = 1; index <= 3; ++index) {
        auto* page = new QWidget(mPages);
        page->setObjectName(QStringLiteral("PicTab%1").arg(index));
        mPages->addWidget(page);
        mPicTab.at(static_cast<std::size_t>(index)) = page;
    }
    BuildPage1(PicTab(1));
    BuildPage2(PicTab(2));
    BuildPage3(PicTab(3));
    // The map beside the pages, on every page.
    mPreview = new PreviewPanel(mCore, client);
    auto* pagesAndMap = new QHBoxLayout;
    pagesAndMap->addWidget(mPages, 3);
    pagesAndMap->addWidget(mPreview, 2);
    layout->addLayout(pagesAndMap, 1);

    auto* buttons = new QHBoxLayout;
    QLabel* seedLabel = AddLabel(client, QStringLiteral("&Seed:"));
    txtSeed = AddNumberBox(client, "txtSeed", QString(), 20);
    seedLabel->setBuddy(txtSeed);
    // Digits only; a number too large for a seed is told at Generate.
    txtSeed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,20}")), txtSeed));
    txtSeed->setPlaceholderText(QStringLiteral("new each time"));
    const QString seedTip = QStringLiteral(
        "The same seed and answers make the same dungeon. Empty: a new seed at each Generate, "
        "shown here afterwards.");
    txtSeed->setToolTip(seedTip);
    seedLabel->setToolTip(seedTip);
    cmdNewSeed = AddButton(client, "cmdNewSeed", QStringLiteral("N&ew"));
    cmdNewSeed->setToolTip(QStringLiteral("Draws a new seed"));
    cmdBack = AddButton(client, "cmdBack", QStringLiteral("<< &Back"));
    cmdNext = AddButton(client, "cmdNext", QStringLiteral("&Next >>"));
    Command4 = AddButton(client, "Command4", QStringLiteral("&Generate"));
    buttons->addWidget(seedLabel);
    buttons->addWidget(txtSeed);
    buttons->addWidget(cmdNewSeed);
    buttons->addStretch(1);
    for (QPushButton* button : {cmdBack, cmdNext, Command4}) buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(cmdBack, &QPushButton::clicked, this, &frmMirvex::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMirvex::cmdNext_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMirvex::Command4_Click);
    connect(cmdNewSeed, &QPushButton::clicked, this, &frmMirvex::cmdNewSeed_Click);
}

void frmMirvex::BuildPage1(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The banner across the page's upper part; pages 2 and 3 cover it.
    Picture1 = new ProportionalPicture(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetPicture(LoadArtwork(Artwork::Banner));
    layout->addWidget(Picture1);

    txtDM = AddTextBox(page, "txtDM", QString());
    txtAdventureName = AddTextBox(page, "txtAdventureName", QString());
    txtDungeon = AddTextBox(page, "txtDungeon", QString());
    txtLevels = AddNumberBox(page, "txtLevels", QStringLiteral("1"), 4);
    txtNumRooms = AddNumberBox(page, "txtNumRooms", QStringLiteral("30"), 4);
    const QString roomsTip =
        QStringLiteral("Mirvex will generate between 5 and the number you enter in the box.");
    txtNumRooms->setToolTip(roomsTip);
    chkAdvGrid =
        AddRightCheckBox(page, "chkAdvGrid", QStringLiteral("&Print Adventurer's Grid:"), true);
    // Kept in a profile, as the dungeon's other answers are, and not remembered
    // between starts, as the grid's tick is not.
    chkJoinEveryRoom = new QCheckBox(QStringLiteral("&Join every room"), page);
    chkJoinEveryRoom->setObjectName(QStringLiteral("chkJoinEveryRoom"));
    chkJoinEveryRoom->setToolTip(
        QStringLiteral("Adds a hall with a door at each end to every room that the stairs' room "
                       "cannot reach, so players can walk to every room"));
    chkReadyToRun = new QCheckBox(QStringLiteral("Read&y to run"), page);
    chkReadyToRun->setObjectName(QStringLiteral("chkReadyToRun"));
    chkReadyToRun->setToolTip(QStringLiteral(
        "Stocks the rooms as a game master would (monsters in about a third of them, suited to "
        "each level's depth; traps, special features and treasure ready to hand out), joins "
        "every room, adds stairs down, and writes a key true to the map: each room's size, "
        "exits, stairs and traps, and an overview of each level with a wandering monster table"));
    // The other outputs, each remembered for the next start as it is ticked.
    const auto addOutput = [&](const char* name, const QString& caption, const QString& tip,
                               const char* key) {
        auto* box = new QCheckBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        connect(box, &QCheckBox::toggled, this,
                [this, key](bool checked) { RememberChoice(key, checked); });
        return box;
    };
    chkJson =
        addOutput("chkJson", QStringLiteral("JS&ON"),
                  QStringLiteral("Also writes the dungeon as JSON beside the document, with the "
                                 "document's name"),
                  kWriteJsonKey);
    chkMapPictures =
        addOutput("chkMapPictures", QStringLiteral("&Map pictures"),
                  QStringLiteral("Also writes each level's map as a PNG and an SVG picture, "
                                 "in a folder beside the document named after it (\"-maps\")"),
                  kWriteMapPicturesKey);
    chkVttScenes =
        addOutput("chkVttScenes", QStringLiteral("&VTT scenes"),
                  QStringLiteral("Also writes each level as a virtual-tabletop scene (.dd2vtt) "
                                 "with walls and doors, in the same folder"),
                  kWriteVttScenesKey);
    chkHtml = addOutput("chkHtml", QStringLiteral("H&TML"),
                        QStringLiteral("Also writes the dungeon as one web page beside the "
                                       "document, with its name, to read on any screen and print "
                                       "from a browser"),
                        kWriteHtmlKey);
    chkMarkdown = addOutput("chkMarkdown", QStringLiteral("Mar&kdown"),
                            QStringLiteral("Also writes the dungeon as Markdown notes, a file a "
                                           "level with its map, in a folder beside the document "
                                           "named after it (\"-markdown\")"),
                            kWriteMarkdownKey);
    chkPictureMaps =
        AddRightCheckBox(page, "chkPictureMaps", QStringLiteral("Dra&w Maps as Pictures:"), false);
    chkPictureMaps->setToolTip(QStringLiteral(
        "The document draws each map and players' grid as one picture instead of lines and "
        "boxes: the same on the page, and much quicker for a word processor to open"));
    connect(chkPictureMaps, &QCheckBox::toggled, this,
            [this](bool checked) { RememberChoice(kMapsAsPicturesKey, checked); });

    // Captions right-aligned before their boxes; the two number boxes share a row.
    auto* answers = new QGridLayout;
    const auto addCaption = [&](QLineEdit* box, const char* caption, int row, int column) {
        QLabel* label =
            AddLabel(page, QString::fromLatin1(caption), Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        answers->addWidget(label, row, column);
        return label;
    };
    // Each caption's Alt letter is its own on the page.
    addCaption(txtDM, "&Dungeon Master's Name:", 0, 0);
    addCaption(txtAdventureName, "&Adventure Name:", 1, 0);
    addCaption(txtDungeon, "D&ungeon Name:", 2, 0);
    addCaption(txtLevels, "&Levels in Dungeon:", 3, 0);
    answers->addWidget(txtDM, 0, 1, 1, 4);
    answers->addWidget(txtAdventureName, 1, 1, 1, 4);
    answers->addWidget(txtDungeon, 2, 1, 1, 4);
    answers->addWidget(txtLevels, 3, 1);
    addCaption(txtNumRooms, "Max # &Rooms/Level (Min=5):", 3, 2)->setToolTip(roomsTip);
    answers->addWidget(txtNumRooms, 3, 3);
    // One row per check box from here on, counted, so another is one more line.
    int row = 4;
    answers->addWidget(chkAdvGrid, row, 0, Qt::AlignRight);
    answers->addWidget(chkJoinEveryRoom, row++, 1, 1, 4);
    answers->addWidget(chkReadyToRun, row++, 1, 1, 4);
    // The other outputs, remembered for the next start rather than kept in a profile.
    auto* otherOutputs = new QHBoxLayout;
    otherOutputs->addWidget(chkJson);
    otherOutputs->addWidget(chkMapPictures);
    otherOutputs->addWidget(chkVttScenes);
    otherOutputs->addWidget(chkHtml);
    otherOutputs->addWidget(chkMarkdown);
    otherOutputs->addStretch(1);
    answers->addWidget(
        AddLabel(page, QStringLiteral("Also write beside it:"), Qt::AlignRight | Qt::AlignVCenter),
        row, 0);
    answers->addLayout(otherOutputs, row++, 1, 1, 4);
    answers->addWidget(chkPictureMaps, row++, 0, Qt::AlignRight);
    answers->setColumnStretch(4, 1);
    layout->addLayout(answers);
    layout->addStretch(1);

    layout->addWidget(
        AddLabel(page, QStringLiteral("Check out the Mirvex web site at:"), Qt::AlignCenter));
    QLabel* address = AddLabel(page, QStringLiteral("https://mirvex.example.org"), Qt::AlignCenter);
    address->setFont(DesignFont(page->font(), kDesignFacePoints, true));
    layout->addWidget(address);
    layout->addWidget(AddPageTitle(page, QStringLiteral("Enter Identifying information")));
}

void frmMirvex::BuildPage2(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    // The two level boxes sit in the gaps of the caption.
    txtFromLevel = AddNumberBox(page, "txtFromLevel", QStringLiteral("1"), 4);
    txtToLevel = AddNumberBox(page, "txtToLevel", QStringLiteral("1"), 4);
    connect(txtFromLevel, &QLineEdit::textChanged, this,
            [this] { NormaliseLevelBox(*txtFromLevel); });
    connect(txtToLevel, &QLineEdit::textChanged, this, [this] { NormaliseLevelBox(*txtToLevel); });
    const auto addBuddy = [page](const QString& caption, QWidget* buddy) {
        QLabel* label = AddLabel(page, caption);
        label->setBuddy(buddy);
        return label;
    };
    auto* levels = new QHBoxLayout;
    levels->addWidget(
        addBuddy(QStringLiteral("&Monster Level:  Monsters between level"), txtFromLevel));
    levels->addWidget(txtFromLevel);
    levels->addWidget(addBuddy(QStringLiteral("&and"), txtToLevel));
    levels->addWidget(txtToLevel);
    levels->addStretch(1);
    layout->addLayout(levels);

    lstTerrain = new QComboBox(page);
    lstTerrain->setObjectName(QStringLiteral("lstTerrain"));
    lstTerrain->setEditable(false);
    lstClimate = new QComboBox(page);
    lstClimate->setObjectName(QStringLiteral("lstClimate"));
    lstClimate->setEditable(false);
    for (QComboBox* list : {lstTerrain, lstClimate}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(14);
    }
    chkSub = AddRightCheckBox(page, "chkSub", QStringLiteral("+ S&ubterranean"), true);
    chkSub->setFont(DesignFont(page->font(), 9.75, true));

    auto* places = new QGridLayout;
    places->addWidget(addBuddy(QStringLiteral("&Terrain:"), lstTerrain), 0, 0);
    places->addWidget(lstTerrain, 0, 1);
    places->addWidget(chkSub, 0, 2);
    places->addWidget(addBuddy(QStringLiteral("&Climate:"), lstClimate), 1, 0);
    places->addWidget(lstClimate, 1, 1);
    places->setColumnStretch(3, 1);
    layout->addLayout(places);
    layout->addStretch(1);
    layout->addWidget(AddPageTitle(page, QStringLiteral("Choose Dungeon Information")));
}

void frmMirvex::BuildPage3(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* instruction = new WrappingLabel(
        QStringLiteral("Select the Monsters you wish to populate your dungeon. Select a monster in "
                       "the list on the left and click the > button to move it to the right. The "
                       "monsters in the right list will be the denizens of your dungeon!"),
        50, page);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    layout->addWidget(instruction);

    chkEveryEncounter = new QCheckBox(QStringLiteral("Every &room has an encounter!"), page);
    chkEveryEncounter->setObjectName(QStringLiteral("chkEveryEncounter"));
    layout->addWidget(chkEveryEncounter, 0, Qt::AlignHCenter);

    txtFilter = AddTextBox(page, "txtFilter", QString());
    txtFilter->setPlaceholderText(QStringLiteral("Filter"));
    txtFilter->setToolTip(
        QStringLiteral("Shows only the monsters whose name holds this text; >> moves them all."));
    txtFilter->setClearButtonEnabled(true);
    connect(txtFilter, &QLineEdit::textChanged, this, &frmMirvex::PickListsChanged);

    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(true);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List2 = new QListWidget(page);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setSortingEnabled(true);
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    lblCount1 = AddLabel(page, QString());
    lblCount1->setObjectName(QStringLiteral("lblCount1"));
    lblCount1->setToolTip(QStringLiteral("Monsters shown of the monsters in this list"));
    lblCount2 = AddLabel(page, QString());
    lblCount2->setObjectName(QStringLiteral("lblCount2"));
    lblCount2->setToolTip(QStringLiteral("Monsters chosen of the monsters in both lists"));
    for (QListWidget* list : {List1, List2}) {
        // Room for about ten names before the list scrolls.
        list->setMinimumHeight(10 * list->fontMetrics().height());
    }

    cmdRight[0] = AddArrowButton(page, "cmdRight0", QStringLiteral(">"));
    cmdLeft[0] = AddArrowButton(page, "cmdLeft0", QStringLiteral("<"));
    cmdRight[1] = AddArrowButton(page, "cmdRight1", QStringLiteral(">>"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(cmdRight[0]);
    arrows->addWidget(cmdLeft[0]);
    arrows->addStretch(1);
    arrows->addWidget(cmdRight[1]);
    arrows->addStretch(2);
    Command5 = AddButton(page, "Command5", QStringLiteral("&Clear"));

    auto* lists = new QGridLayout;
    lists->addWidget(txtFilter, 0, 0);
    lists->addWidget(lblCount1, 1, 0);
    lists->addWidget(lblCount2, 1, 2);
    lists->addWidget(List1, 2, 0);
    lists->addLayout(arrows, 2, 1);
    lists->addWidget(List2, 2, 2);
    lists->addWidget(AddPageTitle(page, QStringLiteral("Choose Dungeon Denizens")), 3, 0, 1, 2);
    lists->addWidget(Command5, 3, 2, Qt::AlignRight);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    lists->setRowStretch(2, 1);
    layout->addLayout(lists, 1);

    connect(cmdRight[0], &QPushButton::clicked, this, [this] { cmdRight_Click(0); });
    connect(cmdRight[1], &QPushButton::clicked, this, [this] { cmdRight_Click(1); });
    connect(cmdLeft[0], &QPushButton::clicked, this, [this] { cmdLeft_Click(0); });
    connect(Command5, &QPushButton::clicked, this, &frmMirvex::Command5_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmMirvex::List1_DblClick);
    PickListsChanged();
}

void frmMirvex::SetTabOrder() {
    // The designed tab order runs across the pages; hidden pages drop out of it.
    // The filter box comes just before the list it filters; the seed and the
    // preview's controls come last.
    auto* previewLevel = mPreview->findChild<QWidget*>(QStringLiteral("spnPreviewLevel"));
    auto* zoomFit = mPreview->findChild<QWidget*>(QStringLiteral("cmdZoomFit"));
    const std::array<QWidget*, 34> order = {
        txtDM,       txtAdventureName, txtDungeon,  txtLevels,      txtFromLevel,      lstTerrain,
        chkSub,      lstClimate,       Command5,    cmdRight[1],    txtFilter,         List1,
        List2,       cmdRight[0],      cmdLeft[0],  txtNumRooms,    chkEveryEncounter, txtToLevel,
        chkAdvGrid,  chkJoinEveryRoom, chkReadyToRun, chkJson,      chkMapPictures,    chkVttScenes,
        chkHtml,     chkMarkdown,      chkPictureMaps, cmdBack,     cmdNext,           Command4,
        txtSeed,     cmdNewSeed,       previewLevel, zoomFit};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

// ---- pages -------------------------------------------------------------------

void frmMirvex::RemeasurePages() {
    // A control that changes its size tells only its page's outer layout, and
    // a hidden page tells nobody: the inner layouts and the stack keep what
    // they measured before until the page is shown. Told here, every page is
    // measured as it stands, shown or not.
    for (int index = 1; index <= 3; ++index) {
        for (QLayout* layout : PicTab(index)->findChildren<QLayout*>()) layout->invalidate();
        PicTab(index)->layout()->activate();
        PicTab(index)->updateGeometry();
    }
    mPages->updateGeometry();
}

void frmMirvex::KeepLargestPageSize() {
    // The layouts size a window by the minimum sizes of its controls, not by
    // the heights that the banner and the wrapped instruction need at a given
    // width, and a page measured while hidden keeps its first measure; the
    // window's smallest size then changed with the pages visited, squeezing
    // page 1's boxes below their text. Fixed here once, for every page at the
    // narrowest width, it stays what the largest page needs.
    // The width the layouts find for themselves once the pages are measured;
    // the height is the one the narrowest width needs.
    mPages->setMinimumHeight(0);
    RemeasurePages();
    const int width = mPages->minimumSizeHint().width();
    mPages->setMinimumHeight(
        std::max(mPages->minimumSizeHint().height(), mPages->heightForWidth(width)));
}

void frmMirvex::ShowPage(int index) {
    mPages->setCurrentWidget(PicTab(index));
    mCurrentPage = static_cast<std::int16_t>(index);
    cmdBack->setEnabled(index > 1);
    cmdNext->setEnabled(index < 3);
}

// The stacked pages show one page at a time: bringing a page to the front
// hides the one before, and page 1 brings its banner along.
void frmMirvex::cmdNext_Click() {
    if (mCurrentPage >= 3) return;
    ++mCurrentPage;
    if (mCurrentPage == 3) cmdNext->setEnabled(false);
    mPages->setCurrentWidget(PicTab(mCurrentPage));
    PicTab(mCurrentPage)->repaint();
    if (mCurrentPage == 3) RunMonsterSelection();
    cmdBack->setEnabled(true);
}

void frmMirvex::cmdBack_Click() {
    if (mCurrentPage <= 1) return;
    --mCurrentPage;
    mPages->setCurrentWidget(PicTab(mCurrentPage));
    cmdNext->setEnabled(true);
    if (mCurrentPage == 1) cmdBack->setEnabled(false);
}

void frmMirvex::NormaliseLevelBox(QLineEdit& box) {
    // The box always shows the canonical rendering of its leading number;
    // setting it raises the change once more, which then finds nothing to do.
    const QString canonical = ToQt(FormatNumber(ReadLeadingNumber(FromQt(box.text()))));
    if (box.text() != canonical) box.setText(canonical);
}

// ---- monster pick lists --------------------------------------------------------

MonsterQuery frmMirvex::MonsterQueryFromControls() const {
    MonsterQuery query;
    query.Terrain = FromQt(lstTerrain->currentText());
    query.Climate = FromQt(lstClimate->currentText());
    query.Subterranean = chkSub->isChecked();
    query.FromLevelText = FromQt(txtFromLevel->text());
    query.ToLevelText = FromQt(txtToLevel->text());
    return query;
}

void frmMirvex::RunMonsterSelection() {
    const MonsterQuery query = MonsterQueryFromControls();
    List1->clear();
    try {
        for (const std::string& name : mCore.SelectMonsters(query)) {
            List1->addItem(new SortedListItem(ToQt(name)));
        }
    } catch (const std::exception& error) {
        // The page stays usable: the candidate list is simply empty.
        PickListsChanged();
        mPrompts.ShowMessage(
            this, kProgramName,
            QStringLiteral("The monster list could not be read.\n\n") + FailureText(error),
            MessageKind::Warning);
        return;
    }
    PickListsChanged();
}

void frmMirvex::PickListsChanged() {
    const int shown = ApplyFilter(*List1, txtFilter->text());
    lblCount1->setText(QStringLiteral("%1 of %2").arg(shown).arg(List1->count()));
    // A chosen name may also stand among the candidates; it counts once.
    QSet<QString> names;
    for (const QListWidget* list : {List1, List2}) {
        for (int i = 0; i < list->count(); ++i) names.insert(list->item(i)->text());
    }
    lblCount2->setText(QStringLiteral("%1 of %2").arg(List2->count()).arg(names.size()));
    // Both lists as wide as the longest name either holds, and never narrower
    // than before: a window that shrank each time the candidates change would
    // jump under the pointer.
    const int width = std::max({List1->minimumWidth(), mNamesWidth, WidthForEntries(*List1),
                                WidthForEntries(*List2),
                                kListCharacters * List1->fontMetrics().averageCharWidth()});
    List1->setMinimumWidth(width);
    List2->setMinimumWidth(width);
    RemeasurePages();
    PreviewAnswersChanged();  // the chosen monsters take draws of the room keys
}

void frmMirvex::MoveSelected(QListWidget& source, QListWidget& target) {
    const int count = source.count();
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem* entry = source.item(i);
        if (!entry->isSelected()) continue;
        if (!ListHolds(target, entry->text())) target.addItem(new SortedListItem(entry->text()));
    }
    RemoveSelected(source);
    PickListsChanged();
}

void frmMirvex::RemoveSelected(QListWidget& FromList) {
    for (int i = FromList.count() - 1; i >= 0; --i) {
        if (FromList.item(i)->isSelected()) delete FromList.takeItem(i);
    }
}

void frmMirvex::cmdRight_Click(int Index) {
    // ">>" moves every name the filter shows.
    if (Index == 1) {
        for (int i = 0; i < List1->count(); ++i) {
            QListWidgetItem* entry = List1->item(i);
            entry->setSelected(!entry->isHidden());
        }
    }
    MoveSelected(*List1, *List2);
}

void frmMirvex::cmdLeft_Click(int) {
    MoveSelected(*List2, *List1);
}

void frmMirvex::List1_DblClick() {
    MoveSelected(*List1, *List2);
}

void frmMirvex::Command5_Click() {
    List2->clear();
    PickListsChanged();
}

// ---- the answers -----------------------------------------------------------------

GenerationOptions frmMirvex::OptionsFromControls() const {
    GenerationOptions options;
    options.DMName = FromQt(txtDM->text());
    options.Dungeon = FromQt(txtDungeon->text());
    options.Adventure = FromQt(txtAdventureName->text());
    options.Levels = FromQt(txtLevels->text());
    options.MaxRooms = FromQt(txtNumRooms->text());
    options.AdventurersGrid = chkAdvGrid->isChecked();
    options.MonFromLevel = FromQt(txtFromLevel->text());
    options.MonToLevel = FromQt(txtToLevel->text());
    options.Terrain = FromQt(lstTerrain->currentText());
    options.Climate = FromQt(lstClimate->currentText());
    options.Subterranean = chkSub->isChecked();
    options.EveryRoomEncounter = chkEveryEncounter->isChecked();
    options.JoinEveryRoom = chkJoinEveryRoom->isChecked();
    options.ReadyToRun = chkReadyToRun->isChecked();
    options.Monsters.clear();
    for (int i = 0; i < List2->count(); ++i)
        options.Monsters.push_back(FromQt(List2->item(i)->text()));
    options.Seed = SeedFromBox();
    return options;
}

std::optional<std::uint64_t> frmMirvex::SeedFromBox() const {
    // An empty box stands for the seed drawn for the next Generate.
    if (txtSeed->text().isEmpty()) return mPendingSeed;
    const std::string digits = FromQt(txtSeed->text());
    std::uint64_t seed = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (problem != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return seed;
}

QString frmMirvex::BadSeedMessage() const {
    return QStringLiteral(
               "The seed \"%1\" is not a whole number from 0 to %2. Correct it, or empty "
               "the box for a new seed.")
        .arg(txtSeed->text())
        .arg(std::numeric_limits<std::uint64_t>::max());
}

QString frmMirvex::BesideDocument(const QString& document, const QString& suffix) {
    const QFileInfo place(document);
    return place.dir().filePath(place.completeBaseName() + QLatin1Char('.') + suffix);
}

QString frmMirvex::FolderBesideDocument(const QString& document, const QString& suffix) {
    const QFileInfo place(document);
    return place.dir().filePath(place.completeBaseName() + suffix);
}

void frmMirvex::RememberChoice(const char* key, bool checked) {
    // Remembering is a convenience: a store that cannot be written forgets.
    try {
        mCore.RememberChoice(key, checked ? "1" : "0");
    } catch (const std::exception&) {
    }
}

bool frmMirvex::RememberedChoice(const char* key) {
    try {
        return mCore.RememberedChoice(key) == "1";
    } catch (const std::exception&) {
        return false;
    }
}

void frmMirvex::cmdNewSeed_Click() {
    txtSeed->setText(QString::number(SeededRandomSource::FreshSeed()));
}

void frmMirvex::PreviewAnswersChanged() {
    if (mPreviewing) mPreview->Follow(OptionsFromControls());
}

// ---- Generate ------------------------------------------------------------------------

std::optional<QString> frmMirvex::AskSavePath(FileDialogRequest request) {
    // Asked again, from the path chosen, until the person takes a path that is
    // free or agrees to replace what is there, or cancels.
    for (;;) {
        const std::optional<QString> chosen = mPrompts.AskSavePath(this, request);
        if (!chosen || chosen->trimmed().isEmpty()) return std::nullopt;
        if (!QFileInfo::exists(*chosen)) return chosen;
        const int answer = mPrompts.AskQuestion(
            this, request.Title,
            QStringLiteral("\"%1\" already exists.\n\nReplace it? What it holds now will be "
                           "lost.")
                .arg(QDir::toNativeSeparators(*chosen)),
            MessageKind::Warning, {QStringLiteral("&Replace"), QStringLiteral("Cancel")}, 1, 1);
        if (answer == 0) return chosen;
        request.ProposedPath = *chosen;
    }
}

QString frmMirvex::GetOutputPath() {
    // Any failure, cancel included, means no path; nothing is remembered then.
    try {
        const QString last = ToQt(mCore.RememberedPath(kLastOutputKey));
        FileDialogRequest request;
        request.Title = QStringLiteral("Save Mirvex File");
        request.Filter = QStringLiteral("Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*");
        request.DefaultExtension = QStringLiteral(".rtf");
        request.ProposedPath = last;
        const std::optional<QString> chosen = AskSavePath(request);
        if (!chosen) return QString();
        mCore.RememberPath(kLastOutputKey, FromQt(*chosen));
        return *chosen;
    } catch (const std::exception&) {
        return QString();
    }
}

bool frmMirvex::RefusedAnswers(const GenerationOptions& options) {
    if (!options.Seed) {
        mPrompts.ShowMessage(this, kProgramName, BadSeedMessage(), MessageKind::Warning);
        return true;
    }
    // What the generator would refuse, refused before a file is chosen, in the
    // words a failed run uses.
    try {
        ValidateOptions(options);
    } catch (const std::exception& error) {
        mPrompts.ShowMessage(this, kProgramName, kNotGenerated + FailureText(error),
                             MessageKind::Warning);
        return true;
    }
    return false;
}

bool frmMirvex::MonstersSettled() {
    if (List2->count() > 0) return true;
    const MonsterQuery query = MonsterQueryFromControls();
    std::vector<std::string> candidates;
    try {
        candidates = mCore.SelectMonsters(query);
    } catch (const std::exception& error) {
        mPrompts.ShowMessage(
            this, kProgramName,
            QStringLiteral("The monster list could not be read.\n\n") + FailureText(error),
            MessageKind::Warning);
        return false;
    }
    const auto count = static_cast<qsizetype>(candidates.size());
    enum Answer { All, None, Choose };
    QString question = QStringLiteral("No monster is chosen for this dungeon. ");
    QStringList captions;
    std::vector<Answer> answers;
    if (count > 0) {
        question += count == 1 ? QStringLiteral("The answers select 1 monster.")
                               : QStringLiteral("The answers select %1 monsters.").arg(count);
        question += QStringLiteral(
            "\n\nGenerate the dungeon with all of them, with none (no encounters), or go "
            "back to page 3 and choose?");
        captions << (count == 1 ? QStringLiteral("&All: 1 Monster")
                                : QStringLiteral("&All %1 Monsters").arg(count));
        answers.push_back(All);
    } else {
        question += QStringLiteral(
            "The answers select none either.\n\nGenerate the dungeon without monsters (no "
            "encounters), or go back to page 3 and choose?");
    }
    captions << QStringLiteral("&No Monsters") << QStringLiteral("&Choose on Page 3");
    answers.push_back(None);
    answers.push_back(Choose);
    const int chosen = mPrompts.AskQuestion(this, kProgramName, question, MessageKind::Question,
                                            captions, 0, static_cast<int>(captions.size() - 1));
    const Answer answer =
        answers.at(static_cast<std::size_t>(std::clamp<int>(chosen, 0, captions.size() - 1)));
    if (answer == Choose) {
        while (mCurrentPage < 3) cmdNext_Click();
        List1->setFocus();
        return false;
    }
    if (answer == All) {
        // Chosen as if moved across, so the page, a saved profile and the
        // preview show the dungeon's denizens.
        for (const std::string& name : candidates) {
            const QString text = ToQt(name);
            if (!ListHolds(*List2, text)) List2->addItem(new SortedListItem(text));
        }
        PickListsChanged();
    }
    return true;
}

void frmMirvex::Command4_Click() {
    if (RefusedAnswers(OptionsFromControls()) || !MonstersSettled()) return;
    const GenerationOptions options = OptionsFromControls();
    const bool seedDrawn = txtSeed->text().isEmpty();
    const QString path = GetOutputPath();
    if (path.isEmpty()) return;
    WizardOutputs outputs;
    if (chkJson->isChecked()) {
        const QString json = BesideDocument(path, QStringLiteral("json"));
        if (QFileInfo(json).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
            mPrompts.ShowMessage(this, kProgramName,
                                 QStringLiteral("The document \"%1\" and its JSON would be the "
                                                "same file. Give the document the extension .rtf.")
                                     .arg(QDir::toNativeSeparators(path)),
                                 MessageKind::Warning);
            return;
        }
        outputs.JsonPath = FromQt(json);
    }
    if (chkHtml->isChecked()) {
        const QString html = BesideDocument(path, QStringLiteral("html"));
        if (QFileInfo(html).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
            mPrompts.ShowMessage(this, kProgramName,
                                 QStringLiteral("The document \"%1\" and its web page would be "
                                                "the same file. Give the document the extension "
                                                ".rtf.")
                                     .arg(QDir::toNativeSeparators(path)),
                                 MessageKind::Warning);
            return;
        }
        outputs.HtmlPath = FromQt(html);
    }
    if (chkMarkdown->isChecked())
        outputs.MarkdownFolder = FromQt(FolderBesideDocument(path, QStringLiteral("-markdown")));
    if (chkMapPictures->isChecked() || chkVttScenes->isChecked()) {
        MapExportOptions maps;
        maps.Folder = FromQt(FolderBesideDocument(path, QStringLiteral("-maps")));
        maps.Formats.clear();
        if (chkMapPictures->isChecked()) maps.Formats = {MapFormat::Svg, MapFormat::Png};
        if (chkVttScenes->isChecked()) maps.Formats.push_back(MapFormat::Vtt);
        outputs.Maps = maps;
    }
    outputs.MapsAsPictures = chkPictureMaps->isChecked();
    const RunOutcome outcome = RunGeneration(*this, mCore, options, FromQt(path), outputs);
    if (outcome.Ending == RunOutcome::End::Cancelled) return;
    if (outcome.Ending == RunOutcome::End::Failed) {
        // The core writes the document whole or not at all, so there is nothing
        // to clean up; the person learns why and can correct the answer.
        mPrompts.ShowMessage(this, kProgramName, kNotGenerated + outcome.Problem,
                             MessageKind::Warning);
        return;
    }
    if (seedDrawn) {
        // The seed just used, to make the dungeon again; the next empty box
        // draws a new one.
        txtSeed->setText(QString::number(*options.Seed));
        mPendingSeed = SeededRandomSource::FreshSeed();
    }
    if (mPrompts.OfferAction(this, kProgramName, QStringLiteral("Dungeon Complete"),
                             MessageKind::Information, QStringLiteral("Open"))) {
        OpenDocument(path);
    }
}

void frmMirvex::OpenDocument(const QString& path) {
    if (mPrompts.OpenWithDesktop(path)) return;
    mPrompts.ShowMessage(this, kProgramName,
                         QStringLiteral("The desktop has no program that opens \"%1\". The "
                                        "document is written; open it from a word processor "
                                        "such as LibreOffice Writer.")
                             .arg(QDir::toNativeSeparators(path)),
                         MessageKind::Warning);
}

// ---- profiles ------------------------------------------------------------------------

std::optional<QString> frmMirvex::GetProfilePath(ProfileDialog dialog) {
    const QString last = ToQt(mCore.RememberedPath(kLastProfileKey));
    FileDialogRequest request;
    request.Filter = QStringLiteral("Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*");
    request.DefaultExtension = QStringLiteral("mvx");
    request.ProposedPath = last;
    std::optional<QString> chosen;
    if (dialog == ProfileDialog::Open) {
        request.Title = QStringLiteral("Open Mirvex Profile");
        chosen = mPrompts.AskOpenPath(this, request);
    } else {
        request.Title = QStringLiteral("Save Mirvex Profile");
        chosen = AskSavePath(request);
    }
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    mCore.RememberPath(kLastProfileKey, FromQt(*chosen));
    return chosen;
}

void frmMirvex::mnuFile_Open_Click() {
    // Cancelling ends silently; a file that is no profile is refused, naming
    // it, and the answers stay as they were.
    std::optional<QString> path;
    try {
        path = GetProfilePath(ProfileDialog::Open);
        if (path) LoadProfile(*path);
    } catch (const std::exception& error) {
        if (!path) return;
        mPrompts.ShowMessage(this, kProgramName,
                             QStringLiteral("The profile was not opened; the answers are as they "
                                            "were.\n\n") +
                                 FailureText(error),
                             MessageKind::Warning);
    }
}

void frmMirvex::mnuFile_Save_Click() {
    // A save that failed is told: the person would otherwise count on a file
    // that is not there.
    std::optional<QString> path;
    try {
        path = GetProfilePath(ProfileDialog::Save);
        if (path) SaveProfile(*path);
    } catch (const std::exception& error) {
        if (!path) return;
        mPrompts.ShowMessage(
            this, kProgramName,
            QStringLiteral("The profile could not be saved.\n\n") + FailureText(error),
            MessageKind::Warning);
    }
}

void frmMirvex::LoadProfile(const QString& path) {
    const WizardProfile profile = mCore.LoadProfile(FromQt(path));
    txtDM->setText(ToQt(profile.DMName));
    txtAdventureName->setText(ToQt(profile.Adventure));
    txtDungeon->setText(ToQt(profile.Dungeon));
    txtLevels->setText(ToQt(profile.Levels));
    txtFromLevel->setText(ToQt(profile.MonFromLevel));
    txtToLevel->setText(ToQt(profile.MonToLevel));
    chkJoinEveryRoom->setChecked(profile.JoinEveryRoom);
    chkReadyToRun->setChecked(profile.ReadyToRun);
    // A missing or unusable check state ends the open here, as it always has:
    // the text boxes are filled, the check box and the monsters are not.
    if (!profile.ChkSub || (*profile.ChkSub != 0 && *profile.ChkSub != 1)) return;
    chkSub->setChecked(*profile.ChkSub == 1);
    // Names already chosen are not added a second time, so opening a profile
    // twice does not double the dungeon's denizens.
    for (const std::string& name : profile.Monsters) {
        const QString text = ToQt(name);
        if (!ListHolds(*List2, text)) List2->addItem(new SortedListItem(text));
    }
    PickListsChanged();
}

void frmMirvex::SaveProfile(const QString& path) {
    WizardProfile profile;
    profile.DMName = FromQt(txtDM->text());
    profile.Adventure = FromQt(txtAdventureName->text());
    profile.Dungeon = FromQt(txtDungeon->text());
    profile.Levels = FromQt(txtLevels->text());
    profile.MonToLevel = FromQt(txtToLevel->text());
    profile.MonFromLevel = FromQt(txtFromLevel->text());
    profile.Terrain = FromQt(lstTerrain->currentText());
    profile.Climate = FromQt(lstClimate->currentText());
    profile.ChkSub = chkSub->isChecked() ? 1 : 0;
    profile.JoinEveryRoom = chkJoinEveryRoom->isChecked();
    profile.ReadyToRun = chkReadyToRun->isChecked();
    for (int i = 0; i < List2->count(); ++i)
        profile.Monsters.push_back(FromQt(List2->item(i)->text()));
    mCore.SaveProfile(FromQt(path), profile);
}

// ---- menus ---------------------------------------------------------------------------

void frmMirvex::mnuFile_Exit_Click() {
    QCoreApplication::exit(0);
}

void frmMirvex::mnuHelp_Help_Click() {
    frmSimpleHelp help(this);
    mPrompts.RunModal(help);
}

void frmMirvex::mnuHelp_About_Click() {
    // A new load for every About: the tick count and the version line start afresh.
    frmSplash about(mPrompts, this, mSplashTick);
    about.About();
}

// ---- start-up ------------------------------------------------------------------------

bool frmMirvex::Form_Load(Splash splashChoice) {
    std::unique_ptr<frmSplash> splash;
    if (splashChoice == Splash::Show) {
        splash = std::make_unique<frmSplash>(mPrompts, nullptr, mSplashTick);
        splash->ShowSplash();
        QCoreApplication::processEvents();
    }

    cmdBack->setEnabled(false);
    mRandom = std::make_unique<SeededRandomSource>(SeededRandomSource::FreshSeed());
    mPendingSeed = SeededRandomSource::FreshSeed();

    WizardLists lists;
    try {
        lists = mCore.LoadReferenceData(*mRandom, [] { QCoreApplication::processEvents(); });
    } catch (const std::exception& error) {
        if (splash) splash->Unload();
        mPrompts.ShowMessage(
            nullptr, kProgramName,
            QStringLiteral("Mirvex cannot start: the reference database could not be read.\n\n") +
                FailureText(error) + QStringLiteral("\n\nDatabase file: ") +
                ToQt(mCore.DatabasePath()),
            MessageKind::Critical);
        return false;
    }
    // Without "Any" the wizard could not start unfiltered; it leads both lists.
    for (auto [list, values] :
         {std::pair{lstTerrain, &lists.Terrains}, std::pair{lstClimate, &lists.Climates}}) {
        list->clear();
        for (const std::string& value : *values) list->addItem(ToQt(value));
        if (list->findText(kAny) < 0) list->insertItem(0, kAny);
        list->setCurrentIndex(list->findText(kAny));
    }
    QStringList names;
    for (const std::string& name : lists.Monsters) names << ToQt(name);
    mNamesWidth = WidthForNames(*List1, names);
    PickListsChanged();
    KeepLargestPageSize();

    try {
        mCore.OpenSettings();
    } catch (const std::exception& error) {
        if (splash) splash->Unload();
        mPrompts.ShowMessage(nullptr, kProgramName,
                             QStringLiteral("Mirvex cannot start: its settings could not be "
                                            "opened.\n\n") +
                                 FailureText(error),
                             MessageKind::Critical);
        return false;
    }

    for (const auto& [box, key] :
         {std::pair{chkJson, kWriteJsonKey}, std::pair{chkMapPictures, kWriteMapPicturesKey},
          std::pair{chkVttScenes, kWriteVttScenesKey}, std::pair{chkHtml, kWriteHtmlKey},
          std::pair{chkMarkdown, kWriteMarkdownKey},
          std::pair{chkPictureMaps, kMapsAsPicturesKey}}) {
        const QSignalBlocker quiet(box);  // read, not written back
        box->setChecked(RememberedChoice(key));
    }

    if (splash) {
        if (splash->isVisible()) {
            QEventLoop waiting;
            connect(splash.get(), &frmSplash::hiddenItself, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        splash->Unload();
        splash.reset();
    }

    ShowPage(1);
    txtDM->setFocus();
    mPreviewing = true;
    PreviewAnswersChanged();
    return true;
}

}  // namespace mirvex
