// Everything the windows ask of the person through a modal box (the file
// dialogs, the message boxes, showing a window modally) and of the desktop
// (opening a document in its program). Windows call these instead of Qt
// directly, so tests can answer them without a real dialog ever blocking or a
// program being started; the program uses Prompts as it stands.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace mirvex {

// What a file dialog is set up with. The filter keeps the program's own form,
// pairs of description and pattern separated by vertical bars.
struct FileDialogRequest {
    QString Title;
    QString Filter;
    QString DefaultExtension;  // with or without the leading dot
    QString ProposedPath;      // proposed file name, and the folder to start in
};

enum class MessageKind { Information, Question, Warning, Critical };

class Prompts {
  public:
    virtual ~Prompts() = default;

    // The chosen path, or nothing when the person cancels.
    virtual std::optional<QString> AskOpenPath(QWidget* parent, const FileDialogRequest& request);
    virtual std::optional<QString> AskSavePath(QWidget* parent, const FileDialogRequest& request);

    // A modal message with only an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                             MessageKind kind);
    // A modal message with an OK button and a second one captioned action; true
    // when the person chose the second.
    virtual bool OfferAction(QWidget* parent, const QString& title, const QString& text,
                             MessageKind kind, const QString& action);

    // A modal question with one button per answer, captioned as given (an "&"
    // marks the button's Alt letter), left to right; the index of the answer
    // chosen. Enter chooses defaultAnswer; Escape and closing the box choose
    // escapeAnswer.
    virtual int AskQuestion(QWidget* parent, const QString& title, const QString& text,
                            MessageKind kind, const QStringList& answers, int defaultAnswer,
                            int escapeAnswer);

    // Opens the file with the program the desktop uses for its kind; false when
    // the desktop has none or it could not be started.
    virtual bool OpenWithDesktop(const QString& path);

    // Shows the window modally and returns when it closes.
    virtual void RunModal(QDialog& dialog);
};

// Sets a file dialog up as the program's dialogs are: title, filter, default
// extension, proposed name and the folder it names; the file need not exist.
// The dialog itself asks nothing before a file is replaced: the window asks
// that question once a path is chosen, through AskQuestion.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool forSaving);

// The box AskQuestion shows, not yet shown: its buttons are named Answer0,
// Answer1, ... in the order of the answers.
std::unique_ptr<QMessageBox> QuestionBox(QWidget* parent, const QString& title, const QString& text,
                                         MessageKind kind, const QStringList& answers,
                                         int defaultAnswer, int escapeAnswer);

// "Mirvex (*.rtf)|*.rtf|All Files (*.*)|*.*" becomes "Mirvex (*.rtf);;All Files (*.*)":
// Qt reads the patterns from the parentheses of each description, so a
// description without them gets its pattern appended.
QString QtFileFilter(const QString& pairs);

}  // namespace mirvex
