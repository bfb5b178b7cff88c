// The help text, line by line, exactly as the program has always shown it.
#include "ui/frmSimpleHelp.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/UiGeometry.h"

namespace mirvex {

frmSimpleHelp::frmSimpleHelp(QWidget* parent) : QDialog(parent), txtHelp(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmSimpleHelp"));
    setWindowTitle(QStringLiteral("Mirvex - Simple Help"));
    setSizeGripEnabled(true);
    resize(FromTwips(5010), FromTwips(4995));

    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setFocusPolicy(Qt::NoFocus);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont(QStringLiteral("Liberation Sans"));
    textFont.setStyleHint(QFont::SansSerif);
    textFont.setPointSize(8);
    txtHelp->setFont(textFont);
    QPalette palette = txtHelp->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    txtHelp->setPalette(palette);

    // The window may be resized; the text box keeps its margins and follows.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(FromTwips(105), FromTwips(90), FromTwips(5010 - 105 - 4890),
                               FromTwips(4995 - 90 - 4815));
    layout->addWidget(txtHelp);

    Form_Load();
}

void frmSimpleHelp::AddLine(const QString& text) {
    QString all = txtHelp->toPlainText() + text;
    all += QLatin1Char('\n');
    txtHelp->setPlainText(all);
}

QString frmSimpleHelp::HelpText() const {
    return txtHelp->toPlainText();
}

void frmSimpleHelp::Form_Load() {
    AddLine(QStringLiteral("This is a simple help file for getting you started with Mirvex."));
    AddLine(QString());
    AddLine(QStringLiteral("About Mirvex"));
    AddLine(QStringLiteral("   Mirvex generates Dungeons in Microsoft Word."));
    AddLine(QStringLiteral("   Simply fill out the information on each page"));
    AddLine(QStringLiteral("   of the dialog, press the Next >> button, and"));
    AddLine(QStringLiteral("   continue answering the questions."));
    AddLine(QStringLiteral("\n   When you are done, press Finish and"));
    AddLine(QStringLiteral("   the program will open Word, and proceed to "));
    AddLine(QStringLiteral("   draw the dungeon, then describe the dungeon"));
    AddLine(QStringLiteral("   complete with monsters and thier treasure."));
    AddLine(QStringLiteral("   "));
    AddLine(QStringLiteral("   Give it a Try!"));
    AddLine(QString());
    AddLine(QStringLiteral("Selecting Monsters"));
    AddLine(QStringLiteral("   The program allows you to control which monsters"));
    AddLine(QStringLiteral("   to include in the dungeon. You select the criteria"));
    AddLine(QStringLiteral("   for your dungeon denizens on the Dungeon Information"));
    AddLine(QStringLiteral("   screen, then select the specific monsters on the "));
    AddLine(QStringLiteral("   Dungeon Denizen screen."));
    AddLine(QString());
    AddLine(QStringLiteral("Requirements"));
    AddLine(QStringLiteral("   This program has been tested with:"));
    AddLine(QStringLiteral("      Microsoft Word Versions 97 and 2000"));
    AddLine(QStringLiteral("      One of these must be installed for this"));
    AddLine(QStringLiteral("      program to operate."));
    AddLine(QString());
    AddLine(QStringLiteral("What's it good for:"));
    AddLine(QStringLiteral("   Mirvex is good for a quick adventure when you do"));
    AddLine(QStringLiteral("   not have the time to create a complete expierence."));
    AddLine(QStringLiteral("   Mirvex can also be used to generate a map, and the"));
    AddLine(QStringLiteral("   dungeon outline. You can then go back and enter your"));
    AddLine(QStringLiteral("   own descriptions, treasures, etc."));
    AddLine(QStringLiteral("   You can also use it to start a dungeon, then you add"));
    AddLine(QStringLiteral("   your own creative touch."));
    AddLine(QStringLiteral("   There is generous space left on the pages to add any"));
    AddLine(QStringLiteral("   content you wish!"));
    AddLine(QString());
    AddLine(QStringLiteral("I really hope you enjoy this program!"));
    AddLine(QStringLiteral("   Happy delving, and may your dice roll high."));
    AddLine(QStringLiteral("   The Mirvex developers"));
}

}  // namespace mirvex
