// The wizard window: three stacked pages that collect the answers of one
// dungeon, the pick lists of its denizens, the File and Help menus, and the
// start-up sequence. Its pages are built in files of their own
// (ui/WizardPages.h), its answers read and shown by ui/WizardAnswers, and what
// an answer may be is the core's rule (generator/AnswerRules); the window asks
// the core (WizardCore) for everything else and holds no generation logic.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>

#include "base/RandomSource.h"
#include "generator/GenerationOptions.h"
#include "ui/Prompts.h"
#include "ui/WizardAnswers.h"
#include "ui/WizardCore.h"

class QAction;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace mirvex {

class PagesScrollArea;
class PreviewPanel;
class SeedBox;
class frmSplash;

class frmMirvex : public QMainWindow {
    Q_OBJECT

  public:
    // splashTick is the splash window's timer interval; tests shorten it.
    frmMirvex(WizardCore& core, Prompts& prompts,
              std::chrono::milliseconds splashTick = std::chrono::milliseconds(1000));
    ~frmMirvex() override;

    enum class Splash { Show, Skip };
    // The start-up sequence, with or without the splash window. False when it
    // failed: the person has been told why in a message box, and the program
    // should end.
    bool Form_Load(Splash splash = Splash::Show);

    std::int16_t CurrentPage() const { return mCurrentPage; }
    // The run's random source; empty before start-up has seeded it.
    RandomSource* Random() const { return mRandom.get(); }

    // The answers as the controls hold them now.
    GenerationOptions OptionsFromControls() const;

    // Removes the selected entries of the list, last to first.
    static void RemoveSelected(QListWidget& FromList);

  public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void Command4_Click();
    void mnuFile_Open_Click();
    void mnuFile_Save_Click();
    void mnuFile_Exit_Click();
    void mnuHelp_Help_Click();
    void mnuHelp_About_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildMenus();
    void BuildWindowControls(QWidget* client);
    void WireControls();
    void SetTabOrder();
    QWidget* PicTab(int index) const { return mPicTab.at(static_cast<std::size_t>(index)); }

    void ShowPage(int index);
    // The pages' smallest size: what the largest page needs.
    void KeepLargestPageSize();
    // Has every page measured again, hidden ones included.
    void RemeasurePages();
    // The window fits the screen it is on: the pages scroll when the screen
    // is smaller than they need, and the row of buttons stays in sight.
    void FitScreen();
    // Fills the candidate list; false, after telling why, when the answers
    // choose no candidates (a reversed level range) or the list cannot be read.
    bool RunMonsterSelection();
    void cmdRight_Click(int Index);
    void cmdLeft_Click(int Index);
    void List1_DblClick();
    void Command5_Click();
    void MoveSelected(QListWidget& source, QListWidget& target);
    // After any change of the pick lists or the filter: the filter, the counts
    // and the lists' widths follow.
    void PickListsChanged();
    // The preview follows the answers that change the map.
    void PreviewAnswersChanged();

    // A save dialog that asks before existing files are replaced (the path
    // chosen and the files `besides` names beside it); nothing when the
    // person cancels.
    std::optional<QString> AskSavePath(FileDialogRequest request,
                                       const std::function<QStringList(const QString&)>& besides = {});
    QString GetOutputPath();
    // The files a Generate writes beside the document at `path` as the ticks
    // stand, each that exists already.
    QStringList ExistingOutputsBeside(const QString& path) const;
    // Answers Generate would refuse are told before anything else is asked:
    // true when they were. A dungeon of no levels is asked about.
    bool RefusedAnswers(const GenerationOptions& options);
    // With no monster chosen, asks whether the dungeon gets every monster the
    // answers select, none, or a visit to page 3; false when Generate should
    // stop there.
    bool MonstersSettled();
    // The file of that suffix beside the document, with the document's name.
    static QString BesideDocument(const QString& document, const QString& suffix);
    // A folder beside the document, named after it: "crypt-maps" beside
    // "crypt.rtf" for the suffix "-maps".
    static QString FolderBesideDocument(const QString& document, const QString& suffix);
    // A check box's state in the settings store, kept across runs.
    void RememberChoice(const char* key, bool checked);
    bool RememberedChoice(const char* key);
    // Opens a written document in the desktop's program for it, or says why not.
    void OpenDocument(const QString& path);
    enum class ProfileDialog { Open, Save };
    std::optional<QString> GetProfilePath(ProfileDialog dialog);
    void LoadProfile(const QString& path);
    void SaveProfile(const QString& path);

    WizardCore& mCore;
    Prompts& mPrompts;
    std::chrono::milliseconds mSplashTick;
    std::unique_ptr<SeededRandomSource> mRandom;
    bool mPreviewing = false;  // start-up is over: the preview follows the answers
    std::int16_t mCurrentPage = 1;
    int mNamesWidth = 0;  // the pick lists' width for the longest monster name

    // Controls, by the names the program has always given them.
    WizardControls mControls;
    QStackedWidget* mPages = nullptr;
    std::array<QWidget*, 4> mPicTab{};  // PicTab(1) to PicTab(3); slot 0 unused
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* Command4 = nullptr;
    PreviewPanel* mPreview = nullptr;

    QAction* mnuFile_Open = nullptr;
    QAction* mnuFile_Save = nullptr;
    QAction* mnuFile_Exit = nullptr;
    QAction* mnuHelp_Help = nullptr;
    QAction* mnuHelp_About = nullptr;
};

}  // namespace mirvex
