// The wizard window: its pages stacked beside the preview, page navigation, the
// monster pick lists, Generate, the profile commands, the menus and start-up.
#include "ui/frmMirvex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <vector>

#include "base/Error.h"
#include "generator/AnswerRules.h"
#include "generator/OptionReading.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/FailureText.h"
#include "ui/GenerationRun.h"
#include "ui/PagesScrollArea.h"
#include "ui/PickListFilter.h"
#include "ui/PickListKeys.h"
#include "ui/PreviewPanel.h"
#include "ui/Prompts.h"
#include "ui/SeedBox.h"
#include "ui/SortedListItem.h"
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

bool ListHolds(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() == text) return true;
    }
    return false;
}

// A question of the core's rules, asked in a message box; the answer's index.
int Ask(Prompts& prompts, QWidget* parent, const AnswerQuestion& question, MessageKind kind,
        int escapeAnswer) {
    QStringList captions;
    for (const std::string& caption : question.Captions) captions << ToQt(caption);
    const int chosen = prompts.AskQuestion(parent, kProgramName, ToQt(question.Text), kind,
                                           captions, 0, escapeAnswer);
    return std::clamp<int>(chosen, 0, static_cast<int>(captions.size()) - 1);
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
    WireControls();
    SetTabOrder();
    ShowPage(1);
    KeepLargestPageSize();
    FitScreen();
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
    // The pages and the map beside them scroll on a screen too small for
    // them; the row of buttons below stays in sight.
    auto* scroll = new PagesScrollArea(client);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("PagesContent"));
    mPages = new QStackedWidget(content);
    mPages->setObjectName(QStringLiteral("Pages"));
    for (int index = 1; index <= 3; ++index) {
        auto* page = new QWidget(mPages);
        page->setObjectName(QStringLiteral("PicTab%1").arg(index));
        mPages->addWidget(page);
        mPicTab.at(static_cast<std::size_t>(index)) = page;
    }
    mControls.Identity = BuildIdentityPage(*PicTab(1));
    mControls.Dungeon = BuildDungeonPage(*PicTab(2));
    mControls.Denizens = BuildDenizensPage(*PicTab(3));
    // The map beside the pages, on every page.
    mPreview = new PreviewPanel(mCore, content);
    auto* pagesAndMap = new QHBoxLayout(content);
    pagesAndMap->setContentsMargins(0, 0, 0, 0);
    pagesAndMap->addWidget(mPages, 3);
    pagesAndMap->addWidget(mPreview, 2);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    mControls.Seed = new SeedBox(client);
    cmdBack = AddButton(client, "cmdBack", QStringLiteral("<< &Back"));
    cmdNext = AddButton(client, "cmdNext", QStringLiteral("&Next >>"));
    Command4 = AddButton(client, "Command4", QStringLiteral("&Generate"));
    buttons->addWidget(mControls.Seed);
    buttons->addStretch(1);
    for (QPushButton* button : {cmdBack, cmdNext, Command4}) buttons->addWidget(button);
    layout->addLayout(buttons);
}

void frmMirvex::WireControls() {
    connect(cmdBack, &QPushButton::clicked, this, &frmMirvex::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMirvex::cmdNext_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMirvex::Command4_Click);

    // The output ticks, each remembered for the next start as it is ticked.
    const IdentityPage& identity = mControls.Identity;
    for (const auto& [box, key] :
         {std::pair{identity.chkJson, kWriteJsonKey}, std::pair{identity.chkMapPictures, kWriteMapPicturesKey},
          std::pair{identity.chkVttScenes, kWriteVttScenesKey}, std::pair{identity.chkHtml, kWriteHtmlKey},
          std::pair{identity.chkMarkdown, kWriteMarkdownKey},
          std::pair{identity.chkPictureMaps, kMapsAsPicturesKey}}) {
        connect(box, &QCheckBox::toggled, this, [this, key = key](bool checked) { RememberChoice(key, checked); });
    }

    DenizensPage& denizens = mControls.Denizens;
    connect(denizens.txtFilter, &QLineEdit::textChanged, this, &frmMirvex::PickListsChanged);
    connect(denizens.cmdRight[0], &QPushButton::clicked, this, [this] { cmdRight_Click(0); });
    connect(denizens.cmdRight[1], &QPushButton::clicked, this, [this] { cmdRight_Click(1); });
    connect(denizens.cmdLeft[0], &QPushButton::clicked, this, [this] { cmdLeft_Click(0); });
    connect(denizens.Command5, &QPushButton::clicked, this, &frmMirvex::Command5_Click);
    connect(denizens.List1, &QListWidget::itemDoubleClicked, this, &frmMirvex::List1_DblClick);
    new PickListKeys(*denizens.List1, {Qt::Key_Return, Qt::Key_Enter}, [this] { cmdRight_Click(0); });
    new PickListKeys(*denizens.List2, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete},
                     [this] { cmdLeft_Click(0); });
    PickListsChanged();

    // The answers that change the map: the rooms, the levels and the seed, the
    // encounters (their draws come before the next level's map), the joining
    // halls, and the ready-to-run key (its joining halls and stairs down).
    for (QLineEdit* box : {identity.txtLevels, identity.txtNumRooms}) {
        connect(box, &QLineEdit::textChanged, this, &frmMirvex::PreviewAnswersChanged);
    }
    connect(mControls.Seed, &SeedBox::changed, this, &frmMirvex::PreviewAnswersChanged);
    connect(denizens.chkEveryEncounter, &QCheckBox::toggled, this, &frmMirvex::PreviewAnswersChanged);
    for (QCheckBox* box : {identity.chkJoinEveryRoom, identity.chkReadyToRun}) {
        connect(box, &QCheckBox::toggled, this, &frmMirvex::PreviewAnswersChanged);
    }
}

void frmMirvex::SetTabOrder() {
    // The designed tab order runs across the pages; hidden pages drop out of it.
    // The filter box comes just before the list it filters; the seed and the
    // preview's controls come after the buttons, and the web site's link last.
    const IdentityPage& one = mControls.Identity;
    const DungeonPage& two = mControls.Dungeon;
    const DenizensPage& three = mControls.Denizens;
    const SeedBox& seed = *mControls.Seed;
    auto* previewLevel = mPreview->findChild<QWidget*>(QStringLiteral("spnPreviewLevel"));
    auto* zoomFit = mPreview->findChild<QWidget*>(QStringLiteral("cmdZoomFit"));
    const std::vector<QWidget*> order = {
        one.txtDM,          one.txtAdventureName,   one.txtDungeon,      one.txtLevels,
        two.txtFromLevel,   two.lstTerrain,         two.chkSub,          two.lstClimate,
        three.Command5,     three.cmdRight[1],      three.txtFilter,     three.List1,
        three.List2,        three.cmdRight[0],      three.cmdLeft[0],    one.txtNumRooms,
        three.chkEveryEncounter, two.txtToLevel,    one.chkAdvGrid,      one.chkJoinEveryRoom,
        one.chkReadyToRun,
        one.chkJson,        one.chkMapPictures,     one.chkVttScenes,    one.chkHtml,
        one.chkMarkdown,    one.chkPictureMaps,
        cmdBack,            cmdNext,                Command4,            seed.Box(),
        seed.Keep(),        seed.NewSeed(),         previewLevel,        zoomFit,
        one.lblWebAddress};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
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
    if (auto* scroll = findChild<PagesScrollArea*>()) scroll->updateGeometry();
}

void frmMirvex::KeepLargestPageSize() {
    // The layouts size a window by the minimum sizes of its controls, not by
    // the heights that the banner and the wrapped instruction need at a given
    // width, and a page measured while hidden keeps its first measure; the
    // window's smallest size then changed with the pages visited, squeezing
    // page 1's boxes below their text. Fixed here once, for every page at the
    // narrowest width, it stays what the largest page needs.
    mPages->setMinimumHeight(0);
    RemeasurePages();
    const int width = mPages->minimumSizeHint().width();
    mPages->setMinimumHeight(
        std::max(mPages->minimumSizeHint().height(), mPages->heightForWidth(width)));
}

void frmMirvex::FitScreen() {
    auto* scroll = findChild<PagesScrollArea*>();
    const QScreen* screen = this->screen();
    if (!scroll || !screen) return;
    // The layouts measured again, from the part that scrolls up to the window.
    const auto remeasure = [this, scroll] {
        scroll->updateGeometry();
        centralWidget()->layout()->invalidate();
        centralWidget()->updateGeometry();
        layout()->invalidate();
        layout()->activate();
    };
    // What the window needs besides the pages and the map, and the room the
    // screen leaves (without the window's frame, once it has one).
    scroll->SetRoom(QSize());
    remeasure();
    const QSize outside = minimumSizeHint() - scroll->minimumSizeHint();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize room = screen->availableGeometry().size() - frame;
    scroll->SetRoom(room - outside);
    remeasure();
    // Opened at the size the pages and the map would like, within the screen.
    const QSize wanted = (outside + scroll->sizeHint()).boundedTo(room).expandedTo(minimumSizeHint());
    if (!isVisible() || width() > room.width() || height() > room.height()) resize(wanted);
}

void frmMirvex::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The screen and the frame are known once the window shows; a screen of
    // another size or scale asks the same again.
    FitScreen();
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &frmMirvex::FitScreen, Qt::UniqueConnection);
    }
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
    // Page 3 shows the monsters page 2 chooses; a range that chooses none is
    // told on page 2, where it can be mended.
    if (mCurrentPage == 2 && !RunMonsterSelection()) {
        mControls.Dungeon.txtFromLevel->setFocus();
        return;
    }
    ++mCurrentPage;
    if (mCurrentPage == 3) cmdNext->setEnabled(false);
    mPages->setCurrentWidget(PicTab(mCurrentPage));
    PicTab(mCurrentPage)->repaint();
    cmdBack->setEnabled(true);
}

void frmMirvex::cmdBack_Click() {
    if (mCurrentPage <= 1) return;
    --mCurrentPage;
    mPages->setCurrentWidget(PicTab(mCurrentPage));
    cmdNext->setEnabled(true);
    if (mCurrentPage == 1) cmdBack->setEnabled(false);
}

// ---- monster pick lists --------------------------------------------------------

bool frmMirvex::RunMonsterSelection() {
    DenizensPage& denizens = mControls.Denizens;
    denizens.List1->clear();
    try {
        // A name chosen already stands in the chosen list alone.
        FillList(*denizens.List1,
                 mCore.SelectMonsters(MonsterFilterFromControls(mControls), ListEntries(*denizens.List2)));
    } catch (const std::exception& error) {
        PickListsChanged();
        const auto* mirvexError = dynamic_cast<const MirvexError*>(&error);
        const bool refused =
            mirvexError && mirvexError->Number() == static_cast<std::int32_t>(ErrorNumber::BadInput);
        mPrompts.ShowMessage(this, kProgramName,
                             refused ? FailureText(error)
                                     : QStringLiteral("The monster list could not be read.\n\n") +
                                           FailureText(error),
                             MessageKind::Warning);
        return false;
    }
    PickListsChanged();
    return true;
}

void frmMirvex::PickListsChanged() {
    DenizensPage& denizens = mControls.Denizens;
    const int shown = ApplyFilter(*denizens.List1, denizens.txtFilter->text());
    denizens.lblCount1->setText(QStringLiteral("%1 of %2").arg(shown).arg(denizens.List1->count()));
    // A chosen name may also stand among the candidates (moved back); it counts once.
    QSet<QString> names;
    for (const QListWidget* list : {denizens.List1, denizens.List2}) {
        for (int i = 0; i < list->count(); ++i) names.insert(list->item(i)->text());
    }
    denizens.lblCount2->setText(QStringLiteral("%1 of %2").arg(denizens.List2->count()).arg(names.size()));
    // Both lists as wide as the longest name either holds, and never narrower
    // than before: a window that shrank each time the candidates change would
    // jump under the pointer.
    const int width = std::max({denizens.List1->minimumWidth(), mNamesWidth,
                                WidthForEntries(*denizens.List1), WidthForEntries(*denizens.List2),
                                kListCharacters * denizens.List1->fontMetrics().averageCharWidth()});
    denizens.List1->setMinimumWidth(width);
    denizens.List2->setMinimumWidth(width);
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
    QListWidget& candidates = *mControls.Denizens.List1;
    // ">>" moves every name the filter shows.
    if (Index == 1) {
        for (int i = 0; i < candidates.count(); ++i) {
            QListWidgetItem* entry = candidates.item(i);
            entry->setSelected(!entry->isHidden());
        }
    }
    MoveSelected(candidates, *mControls.Denizens.List2);
}

void frmMirvex::cmdLeft_Click(int) {
    MoveSelected(*mControls.Denizens.List2, *mControls.Denizens.List1);
}

void frmMirvex::List1_DblClick() {
    MoveSelected(*mControls.Denizens.List1, *mControls.Denizens.List2);
}

void frmMirvex::Command5_Click() {
    mControls.Denizens.List2->clear();
    PickListsChanged();
}

// ---- the answers -----------------------------------------------------------------

GenerationOptions frmMirvex::OptionsFromControls() const {
    return AnswersFromControls(mControls);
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

void frmMirvex::PreviewAnswersChanged() {
    if (mPreviewing) mPreview->Follow(OptionsFromControls());
}

// ---- Generate ------------------------------------------------------------------------

std::optional<QString> frmMirvex::AskSavePath(FileDialogRequest request,
                                              const std::function<QStringList(const QString&)>& besides) {
    // Asked again, from the path chosen, until the person takes a path that is
    // free or agrees to replace what is there, or cancels.
    for (;;) {
        const std::optional<QString> chosen = mPrompts.AskSavePath(this, request);
        if (!chosen || chosen->trimmed().isEmpty()) return std::nullopt;
        QStringList there;
        if (QFileInfo::exists(*chosen)) there << QDir::toNativeSeparators(*chosen);
        if (besides) there << besides(*chosen);
        if (there.isEmpty()) return chosen;
        const QString text =
            there.size() == 1
                ? QStringLiteral("\"%1\" already exists.\n\nReplace it? What it holds now will be lost.")
                      .arg(there.front())
                : QStringLiteral("These already exist:\n\n%1\n\nReplace them? What they hold now "
                                 "will be lost.")
                      .arg(there.join(QLatin1Char('\n')));
        const int answer = mPrompts.AskQuestion(this, request.Title, text, MessageKind::Warning,
                                                {QStringLiteral("&Replace"), QStringLiteral("Cancel")}, 1, 1);
        if (answer == 0) return chosen;
        request.ProposedPath = *chosen;
    }
}

QStringList frmMirvex::ExistingOutputsBeside(const QString& path) const {
    const IdentityPage& identity = mControls.Identity;
    QStringList there;
    for (const auto& [box, suffix] : {std::pair{identity.chkJson, QStringLiteral("json")},
                                      std::pair{identity.chkHtml, QStringLiteral("html")}}) {
        const QString file = BesideDocument(path, suffix);
        if (box->isChecked() && QFileInfo::exists(file)) there << QDir::toNativeSeparators(file);
    }
    // A folder's files of this dungeon are replaced; the folder itself is
    // named, as the person knows it.
    const auto folderInUse = [&](bool asked, const QString& suffix, const QString& what) {
        const QString folder = FolderBesideDocument(path, suffix);
        if (asked && QFileInfo(folder).isDir() && !QDir(folder).isEmpty())
            there << QStringLiteral("%1 (the %2 in it)").arg(QDir::toNativeSeparators(folder), what);
    };
    folderInUse(identity.chkMapPictures->isChecked() || identity.chkVttScenes->isChecked(),
                QStringLiteral("-maps"), QStringLiteral("maps"));
    folderInUse(identity.chkMarkdown->isChecked(), QStringLiteral("-markdown"),
                QStringLiteral("notes"));
    return there;
}

QString frmMirvex::GetOutputPath() {
    // Any failure, cancel included, means no path; nothing is remembered then.
    try {
        const QString last = ToQt(mCore.RememberedPath(kLastOutputKey));
        FileDialogRequest request;
        request.Title = QStringLiteral("Save Mirvex File");
        request.Filter = QStringLiteral("Rich Text Format documents (*.rtf)|*.rtf|All Files (*.*)|*.*");
        request.DefaultExtension = QStringLiteral(".rtf");
        request.ProposedPath = last;
        const std::optional<QString> chosen =
            AskSavePath(request, [this](const QString& path) { return ExistingOutputsBeside(path); });
        if (!chosen) return QString();
        mCore.RememberPath(kLastOutputKey, FromQt(*chosen));
        return *chosen;
    } catch (const std::exception&) {
        return QString();
    }
}

bool frmMirvex::RefusedAnswers(const GenerationOptions& options) {
    if (!options.Seed) {
        mPrompts.ShowMessage(this, kProgramName, mControls.Seed->Problem(), MessageKind::Warning);
        mControls.Seed->Box()->setFocus();
        return true;
    }
    // What the generator would refuse, refused before a file is chosen, in the
    // words a failed run uses.
    try {
        ValidateOptions(options);
    } catch (const std::exception& error) {
        mPrompts.ShowMessage(this, kProgramName, kNotGenerated + FailureText(error), MessageKind::Warning);
        return true;
    }
    if (LevelCount(options) == 0 &&
        Ask(mPrompts, this, NoLevelsQuestion(), MessageKind::Question, 1) != 0) {
        if (mCurrentPage != 1) ShowPage(1);
        mControls.Identity.txtLevels->setFocus();
        return true;
    }
    return false;
}

bool frmMirvex::MonstersSettled() {
    DenizensPage& denizens = mControls.Denizens;
    if (denizens.List2->count() > 0) return true;
    std::vector<std::string> candidates;
    try {
        candidates = mCore.SelectMonsters(MonsterFilterFromControls(mControls), {});
    } catch (const std::exception& error) {
        mPrompts.ShowMessage(this, kProgramName, FailureText(error), MessageKind::Warning);
        return false;
    }
    enum Answer { All, None, Choose };
    std::vector<Answer> answers;
    if (!candidates.empty()) answers.push_back(All);
    answers.push_back(None);
    answers.push_back(Choose);
    const int escape = static_cast<int>(answers.size()) - 1;
    const Answer answer = answers.at(static_cast<std::size_t>(
        Ask(mPrompts, this, NoMonsterQuestion(candidates.size()), MessageKind::Question, escape)));
    if (answer == Choose) {
        while (mCurrentPage < 3) cmdNext_Click();
        denizens.List1->setFocus();
        return false;
    }
    if (answer == All) {
        // Chosen as if moved across, so the page, a saved profile and the
        // preview show the dungeon's denizens.
        std::vector<std::string> names = candidates;
        names.erase(std::unique(names.begin(), names.end()), names.end());
        FillList(*denizens.List2, names);
        for (const std::string& name : names) {
            for (QListWidgetItem* entry : denizens.List1->findItems(ToQt(name), Qt::MatchExactly))
                delete entry;
        }
        PickListsChanged();
    }
    return true;
}

void frmMirvex::Command4_Click() {
    if (RefusedAnswers(OptionsFromControls()) || !MonstersSettled()) return;
    const GenerationOptions options = OptionsFromControls();
    const QString path = GetOutputPath();
    if (path.isEmpty()) return;
    const IdentityPage& identity = mControls.Identity;
    WizardOutputs outputs;
    if (identity.chkJson->isChecked()) {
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
    if (identity.chkHtml->isChecked()) {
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
    if (identity.chkMarkdown->isChecked())
        outputs.MarkdownFolder = FromQt(FolderBesideDocument(path, QStringLiteral("-markdown")));
    if (identity.chkMapPictures->isChecked() || identity.chkVttScenes->isChecked()) {
        MapExportOptions maps;
        maps.Folder = FromQt(FolderBesideDocument(path, QStringLiteral("-maps")));
        maps.Formats.clear();
        if (identity.chkMapPictures->isChecked()) maps.Formats = {MapFormat::Svg, MapFormat::Png};
        if (identity.chkVttScenes->isChecked()) maps.Formats.push_back(MapFormat::Vtt);
        outputs.Maps = maps;
    }
    outputs.MapsAsPictures = identity.chkPictureMaps->isChecked();
    const RunOutcome outcome = RunGeneration(*this, mCore, options, FromQt(path), outputs);
    if (outcome.Ending == RunOutcome::End::Cancelled) {
        Command4->setFocus();
        return;
    }
    if (outcome.Ending == RunOutcome::End::Failed) {
        // The core writes the document whole or not at all, so there is nothing
        // to clean up; the person learns why and can correct the answer.
        mPrompts.ShowMessage(this, kProgramName, kNotGenerated + outcome.Problem, MessageKind::Warning);
        return;
    }
    // The seed just used stays in sight, to make the dungeon again; the next
    // Generate draws a new one unless it is kept.
    mControls.Seed->Used(*options.Seed);
    if (mPrompts.OfferAction(this, kProgramName, QStringLiteral("Dungeon Complete"),
                             MessageKind::Information, QStringLiteral("Open"))) {
        OpenDocument(path);
    }
}

void frmMirvex::OpenDocument(const QString& path) {
    if (mPrompts.OpenWithDesktop(path)) return;
    mPrompts.ShowMessage(this, kProgramName,
                         QStringLiteral("The desktop has no program set up to open \"%1\". The "
                                        "document is written; open it from a word processor "
                                        "such as LibreOffice Writer.")
                             .arg(QDir::toNativeSeparators(path)),
                         MessageKind::Warning);
}

// ---- profiles ------------------------------------------------------------------------

std::optional<QString> frmMirvex::GetProfilePath(ProfileDialog dialog) {
    const QString last = ToQt(mCore.RememberedPath(kLastProfileKey));
    FileDialogRequest request;
    request.Filter = QStringLiteral("Mirvex profiles (*.mvx)|*.mvx|All Files (*.*)|*.*");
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
    // Cancelling ends silently; a profile the rules refuse is told, naming it
    // and every answer refused, and the answers stay as they were.
    std::optional<QString> path;
    try {
        path = GetProfilePath(ProfileDialog::Open);
        if (path) LoadProfile(*path);
    } catch (const std::exception& error) {
        if (!path) return;
        mPrompts.ShowMessage(this, kProgramName,
                             FailureText(error) + QStringLiteral("\n\nThe answers are as they were."),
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
        mPrompts.ShowMessage(this, kProgramName,
                             QStringLiteral("The profile could not be saved.\n\n") + FailureText(error),
                             MessageKind::Warning);
    }
}

void frmMirvex::LoadProfile(const QString& path) {
    // Read and judged whole before any control changes.
    const ProfileAnswers answers = mCore.LoadProfile(FromQt(path));
    ShowProfileAnswers(mControls, answers);
    // The candidates follow the profile's answers: on page 3 at once, on the
    // other pages when page 3 is entered.
    mControls.Denizens.List1->clear();
    if (mCurrentPage == 3 && !RunMonsterSelection()) return;
    PickListsChanged();
}

void frmMirvex::SaveProfile(const QString& path) {
    mCore.SaveProfile(FromQt(path), ProfileAnswersOf(OptionsFromControls()));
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

    WizardLists lists;
    try {
        lists = mCore.LoadReferenceData(*mRandom, [] { QCoreApplication::processEvents(); });
    } catch (const std::exception& error) {
        if (splash) splash->Unload();
        mPrompts.ShowMessage(
            nullptr, kProgramName,
            QStringLiteral("Mirvex cannot start: the reference database could not be read.\n\n") +
                FailureText(error) + QStringLiteral("\n\nDatabase file: ") + ToQt(mCore.DatabasePath()),
            MessageKind::Critical);
        return false;
    }
    // Without "Any" the wizard could not start unfiltered; it leads both lists.
    for (auto [list, values] : {std::pair{mControls.Dungeon.lstTerrain, &lists.Terrains},
                                std::pair{mControls.Dungeon.lstClimate, &lists.Climates}}) {
        list->clear();
        for (const std::string& value : *values) list->addItem(ToQt(value));
        if (list->findText(kAny) < 0) list->insertItem(0, kAny);
        list->setCurrentIndex(list->findText(kAny));
    }
    QStringList names;
    for (const std::string& name : lists.Monsters) names << ToQt(name);
    mNamesWidth = WidthForNames(*mControls.Denizens.List1, names);
    PickListsChanged();
    KeepLargestPageSize();
    FitScreen();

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

    const IdentityPage& identity = mControls.Identity;
    for (const auto& [box, key] :
         {std::pair{identity.chkJson, kWriteJsonKey}, std::pair{identity.chkMapPictures, kWriteMapPicturesKey},
          std::pair{identity.chkVttScenes, kWriteVttScenesKey}, std::pair{identity.chkHtml, kWriteHtmlKey},
          std::pair{identity.chkMarkdown, kWriteMarkdownKey},
          std::pair{identity.chkPictureMaps, kMapsAsPicturesKey}}) {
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
    identity.txtDM->setFocus();
    mPreviewing = true;
    PreviewAnswersChanged();
    return true;
}

}  // namespace mirvex
