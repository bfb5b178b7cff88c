// The help window: a fixed text describing the wizard, built line by line each
// time the window loads.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace mirvex {

class frmSimpleHelp : public QDialog {
    Q_OBJECT

  public:
    explicit frmSimpleHelp(QWidget* parent = nullptr);

    QString HelpText() const;

  private:
    void Form_Load();
    void AddLine(const QString& text);

    QPlainTextEdit* txtHelp;
};

}  // namespace mirvex
