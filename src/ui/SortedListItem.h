// An entry of the monster pick lists. Both lists keep themselves in alphabetical
// order, letter case aside, so "ogre" sorts beside "Ogre" and not after "Zombie".
#pragma once

#include <QListWidgetItem>
#include <QString>

namespace mirvex {

class SortedListItem : public QListWidgetItem {
  public:
    explicit SortedListItem(const QString& text) : QListWidgetItem(text) {}

    bool operator<(const QListWidgetItem& other) const override {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        if (order != 0) return order < 0;
        return text() < other.text();
    }
};

}  // namespace mirvex
