// The wizard window: controls and their places, page navigation, the level
// boxes, the monster pick lists, Generate, the profile commands and start-up.
#include "ui/frmMirvex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <exception>

#include "base/Error.h"
#include "base/NumberText.h"
#include "ui/Artwork.h"
#include "ui/Prompts.h"
#include "ui/SortedListItem.h"
#include "ui/UiGeometry.h"
#include "ui/frmSimpleHelp.h"
#include "ui/frmSplash.h"

namespace mirvex {

namespace {

const QString kProgramName = QStringLiteral("Mirvex");
const QString kAny = QStringLiteral("Any");

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string FromQt(const QString& text) {
    return text.toStdString();
}

// Shows the busy pointer for as long as it lives, or until released.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { Release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Release() {
        if (!mActive) return;
        mActive = false;
        QApplication::restoreOverrideCursor();
    }

  private:
    bool mActive = true;
};

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

QLabel* AddPageTitle(QWidget* page, const QString& text, const QRect& place) {
    QLabel* title = AddLabel(page, text, place, Qt::AlignLeft | Qt::AlignBottom);
    QFont font = title->font();
    font.setPointSize(12);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

// A check box whose box sits to the right of its caption.
QCheckBox* AddRightCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked,
                            const QRect& place) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    box->setGeometry(place);
    return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

bool ListHolds(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() == text) return true;
    }
    return false;
}

QString DescribeFailure(const std::exception& error) {
    if (const auto* mirvexError = dynamic_cast<const MirvexError*>(&error)) {
        return ToQt(mirvexError->Description());
    }
    return ToQt(error.what());
}

}  // namespace

frmMirvex::frmMirvex(WizardCore& core, Prompts& prompts, std::chrono::milliseconds splashTick)
    : mCore(core), mPrompts(prompts), mSplashTick(splashTick) {
    setObjectName(QStringLiteral("frmMirvex"));
    setWindowTitle(QStringLiteral("Mirvex - Dungeon Generator"));
    setWindowIcon(WindowIcon());
    // The layout was made for a small sans-serif face at 8 points with Arial's
    // metrics; Liberation Sans has them, and a wider face would not fit the
    // labels into their places.
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPointSize(8);
    setFont(windowFont);

    BuildMenus();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    BuildWindowControls(client);
    SetTabOrder();

    // A fixed single border: the client area has the designed size, the menu
    // bar comes on top of it.
    client->setFixedSize(FromTwips(6120), FromTwips(4755));
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    ShowPage(1);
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
    // Children are stacked in creation order; the pages come first so the banner
    // starts in front of page 1, as the window opens.
    const std::array<QRect, 4> pagePlaces = {QRect(), TwipsRect(15, 60, 6015, 4020),
                                             TwipsRect(-30, -30, 6105, 4140),
                                             TwipsRect(-30, -45, 6105, 4140)};
    for (int index = 1; index <= 3; ++index) {
        auto* page = new QWidget(client);
        page->setObjectName(QStringLiteral("PicTab%1").arg(index));
        page->setGeometry(pagePlaces.at(static_cast<std::size_t>(index)));
        page->setAutoFillBackground(true);
        mPicTab.at(static_cast<std::size_t>(index)) = page;
    }
    BuildPage1(PicTab(1));
    BuildPage2(PicTab(2));
    BuildPage3(PicTab(3));

    Picture1 = new QLabel(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(45, 0, 6030, 990));
    Picture1->setScaledContents(true);
    Picture1->setPixmap(LoadArtwork(Artwork::Banner));

    cmdBack =
        AddButton(client, "cmdBack", QStringLiteral("<< Back"), TwipsRect(3540, 4290, 765, 375));
    cmdNext =
        AddButton(client, "cmdNext", QStringLiteral("Next >>"), TwipsRect(4410, 4290, 765, 375));
    Command4 =
        AddButton(client, "Command4", QStringLiteral("Generate"), TwipsRect(5235, 4290, 825, 375));
    connect(cmdBack, &QPushButton::clicked, this, &frmMirvex::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMirvex::cmdNext_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMirvex::Command4_Click);
}

void frmMirvex::BuildPage1(QWidget* page) {
    txtDM = AddTextBox(page, "txtDM", QString(), TwipsRect(1905, 1095, 3870, 315));
    txtAdventureName =
        AddTextBox(page, "txtAdventureName", QString(), TwipsRect(1890, 1485, 3870, 315));
    txtDungeon = AddTextBox(page, "txtDungeon", QString(), TwipsRect(1890, 1845, 3870, 315));
    txtLevels = AddTextBox(page, "txtLevels", QStringLiteral("1"), TwipsRect(1890, 2205, 480, 285));
    txtNumRooms =
        AddTextBox(page, "txtNumRooms", QStringLiteral("30"), TwipsRect(4590, 2205, 435, 285));
    const QString roomsTip =
        QStringLiteral("Mirvex will generate between 5 and the number you enter in the box.");
    txtNumRooms->setToolTip(roomsTip);
    chkAdvGrid = AddRightCheckBox(page, "chkAdvGrid", QStringLiteral("Print Adventurer's Grid:"),
                                  true, TwipsRect(30, 2505, 2040, 315));

    // Each label ends just before its box.
    for (auto [box, caption] :
         {std::pair{txtDM, "Dungeon Master's Name:"},
          std::pair{txtAdventureName, "Adventure Name:"}, std::pair{txtDungeon, "Dungeon Name:"},
          std::pair{txtLevels, "Levels in Dungeon:"},
          std::pair{txtNumRooms, "Max # Rooms/Level (Min=5):"}}) {
        const int right = box->x() - 3;
        const int left = box == txtNumRooms ? txtLevels->geometry().right() + 3 : 0;
        QLabel* label = AddLabel(page, QString::fromLatin1(caption),
                                 QRect(left, box->y(), right - left, box->height()),
                                 Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        if (box == txtNumRooms) label->setToolTip(roomsTip);
    }

    AddLabel(page, QStringLiteral("Check out the Mirvex web site at:"),
             TwipsRect(60, 2940, 5895, 240), Qt::AlignHCenter | Qt::AlignVCenter);
    QLabel* address = AddLabel(page, QStringLiteral("https://mirvex.example.org"),
                               TwipsRect(60, 3180, 5895, 255), Qt::AlignCenter);
    QFont addressFont = address->font();
    addressFont.setBold(true);
    address->setFont(addressFont);
    AddPageTitle(page, QStringLiteral("Enter Identifying information"),
                 TwipsRect(120, 3525, 5775, 405));
}

void frmMirvex::BuildPage2(QWidget* page) {
    // The two level boxes sit in the gaps of this one label.
    AddLabel(page, QStringLiteral("Monster Level:  Monsters between level             and"),
             TwipsRect(195, 285, 3735, 240));
    txtFromLevel =
        AddTextBox(page, "txtFromLevel", QStringLiteral("1"), TwipsRect(3135, 240, 390, 300));
    txtToLevel =
        AddTextBox(page, "txtToLevel", QStringLiteral("1"), TwipsRect(3945, 240, 390, 300));
    connect(txtFromLevel, &QLineEdit::textChanged, this,
            [this] { NormaliseLevelBox(*txtFromLevel); });
    connect(txtToLevel, &QLineEdit::textChanged, this, [this] { NormaliseLevelBox(*txtToLevel); });

    AddLabel(page, QStringLiteral("Terrain:"), TwipsRect(210, 660, 1095, 315));
    lstTerrain = new QComboBox(page);
    lstTerrain->setObjectName(QStringLiteral("lstTerrain"));
    lstTerrain->setEditable(false);
    lstTerrain->setGeometry(TwipsRect(1380, 660, 2040, 315));

    chkSub = AddRightCheckBox(page, "chkSub", QStringLiteral("+ Subterranean"), true,
                              TwipsRect(3390, 735, 1995, 240));
    QFont subFont = chkSub->font();
    subFont.setPointSizeF(9.75);
    subFont.setBold(true);
    chkSub->setFont(subFont);

    AddLabel(page, QStringLiteral("Climate:"), TwipsRect(210, 1065, 1095, 240));
    lstClimate = new QComboBox(page);
    lstClimate->setObjectName(QStringLiteral("lstClimate"));
    lstClimate->setEditable(false);
    lstClimate->setGeometry(TwipsRect(1380, 1020, 2025, 315));

    AddPageTitle(page, QStringLiteral("Choose Dungeon Information"),
                 TwipsRect(165, 3570, 5775, 405));
}

void frmMirvex::BuildPage3(QWidget* page) {
    QLabel* instruction = AddLabel(
        page,
        QStringLiteral("Select the Monsters you wish to populate your dungeon. Select a monster in "
                       "the list on the left and click the > button to move it to the right. The "
                       "monsters in the right list will be the denizens of your dungeon!"),
        TwipsRect(540, 75, 4755, 1005), Qt::AlignLeft | Qt::AlignTop);
    instruction->setWordWrap(true);

    chkEveryEncounter = new QCheckBox(QStringLiteral("Every room has an encounter!"), page);
    chkEveryEncounter->setObjectName(QStringLiteral("chkEveryEncounter"));
    // The designed row is lower than a check box needs; the box keeps its
    // row's centre and takes the height it needs.
    QRect encounterPlace = TwipsRect(1665, 780, 2790, 195);
    const int needed = chkEveryEncounter->sizeHint().height();
    if (needed > encounterPlace.height()) {
        encounterPlace.adjust(0, -(needed - encounterPlace.height()) / 2, 0, 0);
        encounterPlace.setHeight(needed);
    }
    chkEveryEncounter->setGeometry(encounterPlace);

    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwipsRect(765, 1080, 1815, 2595));
    List1->setSortingEnabled(true);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    List2 = new QListWidget(page);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(TwipsRect(3405, 1080, 1815, 2595));
    List2->setSortingEnabled(true);
    List2->setSelectionMode(QAbstractItemView::MultiSelection);

    cmdRight[0] =
        AddButton(page, "cmdRight0", QStringLiteral(">"), TwipsRect(2790, 1290, 375, 375));
    cmdLeft[0] = AddButton(page, "cmdLeft0", QStringLiteral("<"), TwipsRect(2790, 1740, 375, 375));
    cmdRight[1] =
        AddButton(page, "cmdRight1", QStringLiteral(">>"), TwipsRect(2820, 2535, 375, 375));
    Command5 =
        AddButton(page, "Command5", QStringLiteral("Clear"), TwipsRect(4305, 3705, 885, 300));
    AddPageTitle(page, QStringLiteral("Choose Dungeon Denizens"), TwipsRect(180, 3660, 3975, 405));

    connect(cmdRight[0], &QPushButton::clicked, this, [this] { cmdRight_Click(0); });
    connect(cmdRight[1], &QPushButton::clicked, this, [this] { cmdRight_Click(1); });
    connect(cmdLeft[0], &QPushButton::clicked, this, [this] { cmdLeft_Click(0); });
    connect(Command5, &QPushButton::clicked, this, &frmMirvex::Command5_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmMirvex::List1_DblClick);
}

void frmMirvex::SetTabOrder() {
    // The designed tab order runs across the pages; hidden pages drop out of it.
    const std::array<QWidget*, 21> order = {
        txtDM,       txtAdventureName, txtDungeon,  txtLevels,         txtFromLevel, lstTerrain,
        chkSub,      lstClimate,       Command5,    cmdRight[1],       List1,        List2,
        cmdRight[0], cmdLeft[0],       txtNumRooms, chkEveryEncounter, txtToLevel,   chkAdvGrid,
        cmdBack,     cmdNext,          Command4};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

// ---- pages -------------------------------------------------------------------

void frmMirvex::ShowPage(int index) {
    for (int page = 1; page <= 3; ++page) PicTab(page)->setVisible(page == index);
    PicTab(index)->raise();
    if (index == 1) Picture1->raise();
    mCurrentPage = static_cast<std::int16_t>(index);
    cmdBack->setEnabled(index > 1);
    cmdNext->setEnabled(index < 3);
}

void frmMirvex::cmdNext_Click() {
    if (mCurrentPage >= 3) return;
    PicTab(mCurrentPage)->hide();
    ++mCurrentPage;
    if (mCurrentPage == 3) cmdNext->setEnabled(false);
    PicTab(mCurrentPage)->raise();
    PicTab(mCurrentPage)->show();
    PicTab(mCurrentPage)->repaint();
    if (mCurrentPage == 3) RunMonsterSelection();
    cmdBack->setEnabled(true);
}

void frmMirvex::cmdBack_Click() {
    if (mCurrentPage <= 1) return;
    PicTab(mCurrentPage)->hide();
    --mCurrentPage;
    PicTab(mCurrentPage)->raise();
    PicTab(mCurrentPage)->show();
    cmdNext->setEnabled(true);
    if (mCurrentPage == 1) {
        cmdBack->setEnabled(false);
        Picture1->raise();
    }
}

void frmMirvex::NormaliseLevelBox(QLineEdit& box) {
    // The box always shows the canonical rendering of its leading number;
    // setting it raises the change once more, which then finds nothing to do.
    const QString canonical = ToQt(FormatNumber(ReadLeadingNumber(FromQt(box.text()))));
    if (box.text() != canonical) box.setText(canonical);
}

// ---- monster pick lists --------------------------------------------------------

void frmMirvex::RunMonsterSelection() {
    MonsterQuery query;
    query.Terrain = FromQt(lstTerrain->currentText());
    query.Climate = FromQt(lstClimate->currentText());
    query.Subterranean = chkSub->isChecked();
    query.FromLevelText = FromQt(txtFromLevel->text());
    query.ToLevelText = FromQt(txtToLevel->text());
    List1->clear();
    try {
        for (const std::string& name : mCore.SelectMonsters(query)) {
            List1->addItem(new SortedListItem(ToQt(name)));
        }
    } catch (const std::exception& error) {
        // The page stays usable: the candidate list is simply empty.
        mPrompts.ShowMessage(
            this, kProgramName,
            QStringLiteral("The monster list could not be read.\n\n") + DescribeFailure(error),
            MessageKind::Warning);
    }
}

void frmMirvex::MoveSelected(QListWidget& source, QListWidget& target) {
    const int count = source.count();
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem* entry = source.item(i);
        if (!entry->isSelected()) continue;
        if (!ListHolds(target, entry->text())) target.addItem(new SortedListItem(entry->text()));
    }
    RemoveSelected(source);
}

void frmMirvex::RemoveSelected(QListWidget& FromList) {
    for (int i = FromList.count() - 1; i >= 0; --i) {
        if (FromList.item(i)->isSelected()) delete FromList.takeItem(i);
    }
}

void frmMirvex::cmdRight_Click(int Index) {
    if (Index == 1) List1->selectAll();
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
    options.Monsters.clear();
    for (int i = 0; i < List2->count(); ++i)
        options.Monsters.push_back(FromQt(List2->item(i)->text()));
    return options;
}

// ---- Generate ------------------------------------------------------------------------

QString frmMirvex::GetOutputPath() {
    // Any failure, cancel included, means no path; nothing is remembered then.
    try {
        const QString last = ToQt(mCore.RememberedPath(kLastOutputKey));
        FileDialogRequest request;
        request.Title = QStringLiteral("Save Mirvex File");
        request.Filter = QStringLiteral("Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*");
        request.DefaultExtension = QStringLiteral(".rtf");
        request.ProposedPath = last;
        const std::optional<QString> chosen = mPrompts.AskSavePath(this, request);
        if (!chosen || chosen->isEmpty()) return QString();
        mCore.RememberPath(kLastOutputKey, FromQt(*chosen));
        return *chosen;
    } catch (const std::exception&) {
        return QString();
    }
}

void frmMirvex::Command4_Click() {
    const QString path = GetOutputPath();
    if (path.trimmed().isEmpty()) return;
    const GenerationOptions options = OptionsFromControls();
    try {
        BusyPointer busy;
        mCore.Generate(options, FromQt(path), [&busy] { busy.Release(); });
    } catch (const std::exception& error) {
        // The core writes the document whole or not at all, so there is nothing
        // to clean up; the person learns why and can correct the answer.
        mPrompts.ShowMessage(
            this, kProgramName,
            QStringLiteral("The dungeon could not be generated.\n\n") + DescribeFailure(error),
            MessageKind::Warning);
        return;
    }
    mPrompts.ShowMessage(this, kProgramName, QStringLiteral("Dungeon Complete"),
                         MessageKind::Information);
}

// ---- profiles ------------------------------------------------------------------------

std::optional<QString> frmMirvex::GetProfilePath() {
    const QString last = ToQt(mCore.RememberedPath(kLastProfileKey));
    FileDialogRequest request;
    request.Title = QStringLiteral("Open Mirvex Profile");
    request.Filter = QStringLiteral("Mirvex (*.mvx)|*.mvx|All Files (*.*)|*.*");
    request.DefaultExtension = QStringLiteral("mvx");
    request.ProposedPath = last;
    // One Open dialog serves opening and saving alike.
    const std::optional<QString> chosen = mPrompts.AskOpenPath(this, request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    mCore.RememberPath(kLastProfileKey, FromQt(*chosen));
    return chosen;
}

void frmMirvex::mnuFile_Open_Click() {
    // Profile commands end silently on any failure; what was done stays done.
    try {
        if (const std::optional<QString> path = GetProfilePath()) LoadProfile(*path);
    } catch (const std::exception&) {
    }
}

void frmMirvex::mnuFile_Save_Click() {
    try {
        if (const std::optional<QString> path = GetProfilePath()) SaveProfile(*path);
    } catch (const std::exception&) {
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

bool frmMirvex::Form_Load() {
    auto splash = std::make_unique<frmSplash>(mPrompts, nullptr, mSplashTick);
    splash->ShowSplash();
    QCoreApplication::processEvents();

    cmdBack->setEnabled(false);
    mRandom = std::make_unique<SeededRandomSource>(SeededRandomSource::FreshSeed());

    WizardLists lists;
    try {
        lists = mCore.LoadReferenceData(*mRandom, [] { QCoreApplication::processEvents(); });
    } catch (const std::exception& error) {
        splash->Unload();
        mPrompts.ShowMessage(
            nullptr, kProgramName,
            QStringLiteral("Mirvex cannot start: the reference database could not be read.\n\n") +
                DescribeFailure(error) + QStringLiteral("\n\nDatabase file: ") +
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

    try {
        mCore.OpenSettings();
    } catch (const std::exception& error) {
        splash->Unload();
        mPrompts.ShowMessage(nullptr, kProgramName,
                             QStringLiteral("Mirvex cannot start: its settings could not be "
                                            "opened.\n\n") +
                                 DescribeFailure(error),
                             MessageKind::Critical);
        return false;
    }

    if (splash->isVisible()) {
        QEventLoop waiting;
        connect(splash.get(), &frmSplash::hiddenItself, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    splash->Unload();
    splash.reset();

    ShowPage(1);
    txtDM->setFocus();
    return true;
}

}  // namespace mirvex
