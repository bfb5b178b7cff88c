// Keys a pick list answers as its buttons do: Enter moves the selected names
// across, as a double click does; in the chosen list Delete takes them out.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QListWidget;

namespace mirvex {

class PickListKeys : public QObject {
  public:
    // Lives as long as the list; `action` runs for each of the keys pressed
    // while the list has the focus, and the key goes no further.
    PickListKeys(QListWidget& list, std::vector<int> keys, std::function<void()> action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<int> mKeys;
    std::function<void()> mAction;
};

}  // namespace mirvex
