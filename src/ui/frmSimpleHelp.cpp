// The help text, built line by line: the wizard as it is, its pages, ticks and
// outputs, the preview, the seed and the profiles.
#include "ui/frmSimpleHelp.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/UiGeometry.h"

namespace mirvex {

// The text box is created in the initializer list, so it exists before every step below, and
// `Form_Load` runs last, once it is fully set up.
frmSimpleHelp::frmSimpleHelp(QWidget* parent) : QDialog(parent), txtHelp(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmSimpleHelp"));
    setWindowTitle(QStringLiteral("Mirvex - Simple Help"));
    setSizeGripEnabled(true);
    // The same 5010 and 4995 figures reappear in the margin sums below; change them together or
    // the text box stops fitting the window.
    resize(FromTwips(5010), FromTwips(4995));

    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    // Read-only and never focused, the box can still be scrolled with the always-present vertical
    // scroll bar.
    txtHelp->setFocusPolicy(Qt::NoFocus);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar, wrapping at the widget's width is what keeps long lines
    // readable; a narrower window wraps them sooner.
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont(QStringLiteral("Liberation Sans"));
    textFont.setStyleHint(QFont::SansSerif);
    textFont.setPointSize(8);
    txtHelp->setFont(textFont);
    QPalette palette = txtHelp->palette();
    // Painting the edit area in the palette's Button colour makes the text sit on the dialog's own
    // face rather than on the usual edit background.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    txtHelp->setPalette(palette);

    // The window may be resized; the text box keeps its margins and follows.
    auto* layout = new QVBoxLayout(this);
    // The right and bottom margins are what is left around the text box: 5010 - 105 - 4890 = 15 on
    // the right and 4995 - 90 - 4815 = 90 at the bottom. The left and top margins are 105 and 90.
    layout->setContentsMargins(FromTwips(105), FromTwips(90), FromTwips(5010 - 105 - 4890),
                               FromTwips(4995 - 90 - 4815));
    layout->addWidget(txtHelp);

    // The text is built from nothing on each construction. `Form_Load` only appends, so a second
    // call would repeat the whole help.
    Form_Load();
}

// Reads the whole text, appends one line and a line break, and writes everything back. Each call
// therefore rewrites the full document, and the finished text ends with a line break after its
// last line. An empty string adds a blank line.
void frmSimpleHelp::AddLine(const QString& text) {
    QString all = txtHelp->toPlainText() + text;
    all += QLatin1Char('\n');
    txtHelp->setPlainText(all);
}

// Returns exactly what the box shows, including the line break that `AddLine` puts after the final
// line.
QString frmSimpleHelp::HelpText() const {
    return txtHelp->toPlainText();
}

// Headings start at the left margin, and their lines are indented by three spaces. Blank lines
// made by empty strings separate the sections. The lines are kept short, although the box also
// wraps them at its width.
void frmSimpleHelp::Form_Load() {
    // What the wizard is and does today, page by page.
    AddLine(QStringLiteral("This is a simple help file for getting you started with Mirvex."));
    // An empty `QString` becomes a blank line between the opening sentence and the first heading.
    AddLine(QString());
    AddLine(QStringLiteral("About Mirvex"));
    AddLine(QStringLiteral("   Mirvex makes a random dungeon and writes it as one"));
    AddLine(QStringLiteral("   Rich Text Format document (.rtf), ready to print or to"));
    AddLine(QStringLiteral("   edit in LibreOffice Writer or any word processor: a"));
    AddLine(QStringLiteral("   map of every level with its traps, a room key with"));
    AddLine(QStringLiteral("   monsters and their treasure, and two appendices."));
    AddLine(QStringLiteral("   Fill out each page, press Next >> to go on (<< Back"));
    AddLine(QStringLiteral("   returns), and press Generate when you are done."));
    AddLine(QStringLiteral("   Generate works on every page and asks where to save."));
    AddLine(QString());
    AddLine(QStringLiteral("Page 1: Identifying information"));
    AddLine(QStringLiteral("   Your name, the adventure's and the dungeon's names,"));
    AddLine(QStringLiteral("   the levels (a whole number from 0 to 100) and the"));
    AddLine(QStringLiteral("   most rooms a level may have (5 to 250; above 30 the"));
    AddLine(QStringLiteral("   map has a finer grid)."));
    AddLine(QStringLiteral("   Print Adventurer's Grid: an empty grid page for the"));
    AddLine(QStringLiteral("   players after each map. Join every room: halls so"));
    AddLine(QStringLiteral("   that every room can be walked to. Draw Maps as"));
    AddLine(QStringLiteral("   Pictures: each map as one picture, much quicker for"));
    AddLine(QStringLiteral("   a word processor to open."));
    AddLine(QStringLiteral("   Also write beside it: JSON (the dungeon as data), Map"));
    AddLine(QStringLiteral("   pictures (PNG and SVG) and VTT scenes (for virtual"));
    AddLine(QStringLiteral("   tabletops), in a folder named after the document."));
    AddLine(QString());
    AddLine(QStringLiteral("Page 2: Dungeon information"));
    AddLine(QStringLiteral("   The monsters' levels (their hit dice; 0.5 and below"));
    AddLine(QStringLiteral("   are the weakest), and the terrain and climate they"));
    AddLine(QStringLiteral("   live in. + Subterranean adds the underground's"));
    AddLine(QStringLiteral("   creatures to a terrain."));
    AddLine(QString());
    AddLine(QStringLiteral("Page 3: Selecting monsters"));
    AddLine(QStringLiteral("   The left list holds the monsters page 2 chooses; the"));
    AddLine(QStringLiteral("   box above it filters them. Move those that shall"));
    AddLine(QStringLiteral("   live in the dungeon to the right with > (or Enter, or"));
    AddLine(QStringLiteral("   a double-click), all shown with >>, and back with <"));
    AddLine(QStringLiteral("   (or Delete). Clear empties the right list. With no"));
    AddLine(QStringLiteral("   monster chosen, Generate asks whether you want all"));
    AddLine(QStringLiteral("   of them or none. Every room has an encounter! gives"));
    AddLine(QStringLiteral("   each room its monsters."));
    AddLine(QString());
    AddLine(QStringLiteral("The map preview"));
    AddLine(QStringLiteral("   Beside the pages, the chosen level's map as the"));
    AddLine(QStringLiteral("   document will draw it, following your answers as you"));
    AddLine(QStringLiteral("   type. The wheel zooms, dragging moves the map, and"));
    AddLine(QStringLiteral("   Fit (or a double-click) shows it whole."));
    AddLine(QString());
    AddLine(QStringLiteral("The seed"));
    AddLine(QStringLiteral("   The Seed box shows the seed of the last document:"));
    AddLine(QStringLiteral("   the same seed and answers make the same dungeon. Each"));
    AddLine(QStringLiteral("   Generate draws a new seed unless Keep is ticked;"));
    AddLine(QStringLiteral("   typing a seed ticks it, and New puts a fresh one in."));
    AddLine(QString());
    AddLine(QStringLiteral("Profiles"));
    AddLine(QStringLiteral("   File > Save Profile keeps the answers of the three"));
    AddLine(QStringLiteral("   pages in a .mvx file (not the rooms per level, the"));
    AddLine(QStringLiteral("   grid, the encounters or the seed); File > Open"));
    AddLine(QStringLiteral("   Profile brings them back, its monsters in place of"));
    AddLine(QStringLiteral("   those chosen. mirvex-cli --profile makes the same"));
    AddLine(QStringLiteral("   dungeon from it without a window."));
    AddLine(QString());
    AddLine(QStringLiteral("What's it good for:"));
    AddLine(QStringLiteral("   Mirvex is good for a quick adventure when you do"));
    AddLine(QStringLiteral("   not have the time to create a complete experience."));
    AddLine(QStringLiteral("   It also gives you a map and the dungeon's outline"));
    AddLine(QStringLiteral("   for your own descriptions, treasures and touches."));
    AddLine(QStringLiteral("   There is generous space left on the pages to add any"));
    AddLine(QStringLiteral("   content you wish!"));
    AddLine(QString());
    AddLine(QStringLiteral("I really hope you enjoy this program!"));
    AddLine(QStringLiteral("   Happy delving, and may your dice roll high."));
    AddLine(QStringLiteral("   The Mirvex developers"));
}

}  // namespace mirvex
