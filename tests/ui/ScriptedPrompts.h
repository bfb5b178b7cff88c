// Answers the windows' dialogs from a script and records what was asked, so
// the tests never block on a real dialog or message box.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <deque>
#include <optional>
#include <vector>

#include "ui/Prompts.h"

namespace mirvex::test {

class ScriptedPrompts : public Prompts {
  public:
    struct Message {
        QString Title;
        QString Text;
        MessageKind Kind;
        bool BusyPointer;  // the busy pointer was showing while the message was up
        QString Action;    // the caption of the second button offered, if any
    };
    struct Question {
        QString Title;
        QString Text;
        QStringList Answers;
        int Default;
        int Escape;
    };
    struct ModalWindow {
        QString Name;
        QString CopyRight;  // the About box's notice line as it was shown
    };

    std::deque<std::optional<QString>> OpenAnswers;  // an empty script cancels
    std::deque<std::optional<QString>> SaveAnswers;
    std::vector<FileDialogRequest> OpenRequests;
    std::vector<FileDialogRequest> SaveRequests;
    std::vector<Message> Messages;
    std::vector<ModalWindow> ModalWindows;
    std::deque<bool> ActionAnswers;  // an empty script declines the action
    std::vector<Question> Questions;
    std::deque<int> QuestionAnswers;  // an empty script chooses the default answer
    std::vector<QString> OpenedWithDesktop;
    bool DesktopOpens = true;

    std::optional<QString> AskOpenPath(QWidget*, const FileDialogRequest& request) override {
        OpenRequests.push_back(request);
        return Next(OpenAnswers);
    }
    std::optional<QString> AskSavePath(QWidget*, const FileDialogRequest& request) override {
        SaveRequests.push_back(request);
        return Next(SaveAnswers);
    }
    void ShowMessage(QWidget*, const QString& title, const QString& text,
                     MessageKind kind) override {
        Messages.push_back({title, text, kind, QApplication::overrideCursor() != nullptr, {}});
    }
    bool OfferAction(QWidget*, const QString& title, const QString& text, MessageKind kind,
                     const QString& action) override {
        Messages.push_back({title, text, kind, QApplication::overrideCursor() != nullptr, action});
        if (ActionAnswers.empty()) return false;
        const bool chosen = ActionAnswers.front();
        ActionAnswers.pop_front();
        return chosen;
    }
    int AskQuestion(QWidget*, const QString& title, const QString& text, MessageKind,
                    const QStringList& answers, int defaultAnswer, int escapeAnswer) override {
        Questions.push_back({title, text, answers, defaultAnswer, escapeAnswer});
        if (QuestionAnswers.empty()) return defaultAnswer;
        const int chosen = QuestionAnswers.front();
        QuestionAnswers.pop_front();
        return chosen;
    }
    bool OpenWithDesktop(const QString& path) override {
        OpenedWithDesktop.push_back(path);
        return DesktopOpens;
    }
    // The window is shown without blocking, and left to the test.
    void RunModal(QDialog& dialog) override {
        const auto* notice = dialog.findChild<QLabel*>(QStringLiteral("lblCopyRight"));
        ModalWindows.push_back({dialog.objectName(), notice ? notice->text() : QString()});
        dialog.show();
    }

  private:
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers) {
        if (answers.empty()) return std::nullopt;
        const bool cancelled = !answers.front().has_value();
        const QString answer = cancelled ? QString() : *answers.front();
        answers.pop_front();
        if (cancelled) return std::nullopt;
        return answer;
    }
};

}  // namespace mirvex::test
