// The real dialogs behind Prompts: Qt's file dialog set up as the program's
// dialogs always were, message boxes with an OK button (and one more where a
// message offers an action), and the desktop's program for a document.
#include "ui/Prompts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace mirvex {

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool forSaving) {
    dialog.setWindowTitle(request.Title);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The window asks before a chosen file is replaced, so the question comes
    // once, in the program's words, whichever dialog the desktop shows.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(QtFileFilter(request.Filter).split(QStringLiteral(";;")));
    QString suffix = request.DefaultExtension;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (request.ProposedPath.isEmpty()) {
        // Nothing remembered yet: start where documents belong, else at home.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    } else {
        const QFileInfo proposed(request.ProposedPath);
        dialog.setDirectory(proposed.absoluteDir());
        dialog.selectFile(proposed.fileName());
    }
}

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     bool forSaving) {
    QFileDialog dialog(parent);
    ConfigureFileDialog(dialog, request, forSaving);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(files.front());
}

}  // namespace

std::optional<QString> Prompts::AskOpenPath(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, false);
}

std::optional<QString> Prompts::AskSavePath(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, true);
}

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Critical:
            return QMessageBox::Critical;
        case MessageKind::Question:
            return QMessageBox::Question;
        case MessageKind::Information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

void Prompts::ShowMessage(QWidget* parent, const QString& title, const QString& text,
                          MessageKind kind) {
    QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool Prompts::OfferAction(QWidget* parent, const QString& title, const QString& text,
                          MessageKind kind, const QString& action) {
    QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, parent);
    // OK stays the default, so Enter closes the box as it always did.
    QPushButton* chosen = box.addButton(action, QMessageBox::ActionRole);
    chosen->setObjectName(QStringLiteral("OfferedAction"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == chosen;
}

std::unique_ptr<QMessageBox> QuestionBox(QWidget* parent, const QString& title, const QString& text,
                                         MessageKind kind, const QStringList& answers,
                                         int defaultAnswer, int escapeAnswer) {
    auto box =
        std::make_unique<QMessageBox>(IconOf(kind), title, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    for (const QString& answer : answers) {
        buttons << box->addButton(answer, QMessageBox::AcceptRole);
        buttons.back()->setObjectName(QStringLiteral("Answer%1").arg(buttons.size() - 1));
    }
    box->setDefaultButton(buttons.value(defaultAnswer));
    box->setEscapeButton(buttons.value(escapeAnswer));
    return box;
}

int Prompts::AskQuestion(QWidget* parent, const QString& title, const QString& text,
                         MessageKind kind, const QStringList& answers, int defaultAnswer,
                         int escapeAnswer) {
    const std::unique_ptr<QMessageBox> box =
        QuestionBox(parent, title, text, kind, answers, defaultAnswer, escapeAnswer);
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    for (int i = 0; i < answers.size(); ++i) {
        if (clicked && clicked->objectName() == QStringLiteral("Answer%1").arg(i)) return i;
    }
    return escapeAnswer;
}

namespace {

// Whether the desktop has a program set up for files of this kind. Asked of
// xdg-mime, which reads the desktop's own associations: the desktop's opener
// starts without one and then fails where nobody sees it. Where xdg-mime is
// missing, or does not answer, the desktop is taken at its word.
bool DesktopHasProgramFor(const QString& path) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.name().isEmpty()) return true;
    for (const QString& name : QStringList{type.name()} + type.aliases()) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), name});
        if (!query.waitForFinished(5000)) return true;
        if (!query.readAllStandardOutput().trimmed().isEmpty()) return true;
    }
    return false;
}

}  // namespace

bool Prompts::OpenWithDesktop(const QString& path) {
    return DesktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Prompts::RunModal(QDialog& dialog) {
    dialog.exec();
}

QString QtFileFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Several patterns are separated by semicolons in the program's form and
        // by blanks in Qt's.
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString qtPatterns = QLatin1Char('(') + pattern + QLatin1Char(')');
        if (description.endsWith(qtPatterns)) {
            filters << description;
        } else {
            filters << description + QLatin1Char(' ') + qtPatterns;
        }
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace mirvex
