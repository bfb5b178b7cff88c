/*
 * Hides list entries that do not hold the filter text and measures the width a list needs for its
 * names. WidthForEntries gathers the list's own texts and passes them to WidthForNames.
 */
#include "ui/PickListFilter.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace mirvex {

int ApplyFilter(QListWidget& list, const QString& filter) {
    int shown = 0;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* entry = list.item(row);
        const bool matches = entry->text().contains(filter, Qt::CaseInsensitive);
        if (!matches && entry->isSelected()) entry->setSelected(false);
        // Only entries whose visibility must change are touched: a hidden match is shown, and a
        // visible entry that does not match is hidden.
        if (entry->isHidden() == matches) entry->setHidden(!matches);
        if (matches) ++shown;
    }
    return shown;
}

int WidthForEntries(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    return WidthForNames(list, names);
}

int WidthForNames(const QListWidget& list, const QStringList& names) {
    const QFontMetrics metrics = list.fontMetrics();
    int widest = 0;
    for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
    // An entry's text keeps this margin on either side inside its row.
    const int textMargin =
        list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // For example, a widest text of 120, a margin of 3, a frame of 1 and a bar of 16 give 120 + 6
    // + 2 + 16 = 144.
    return widest + 2 * textMargin + 2 * list.frameWidth() + scrollBar;
}

}  // namespace mirvex
