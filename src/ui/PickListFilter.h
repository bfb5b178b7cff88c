// The filter of the candidate monster list and the sizes that follow the
// lists' entries. The filter hides entries rather than removing them, so the
// list keeps everything the monster selection found while one types.
#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace mirvex {

// Shows only the entries whose name holds the filter text anywhere, letter case
// aside; an empty filter shows every entry. An entry the filter hides is also
// deselected, so the buttons never move what cannot be seen. Returns the number
// of entries shown.
int ApplyFilter(QListWidget& list, const QString& filter);

// The narrowest width at which the list shows its widest entry whole, with its
// frame and a vertical scroll bar beside it.
int WidthForEntries(const QListWidget& list);
// The same for names the list may come to hold.
int WidthForNames(const QListWidget& list, const QStringList& names);

}  // namespace mirvex
