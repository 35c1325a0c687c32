#pragma once

#include <QPointer>
#include <QWidget>

// Shows the one window held in slot: an open one is brought to the front,
// otherwise make() builds a fresh one that is discarded when it closes.
template <typename W, typename Make>
W* showOnce(QPointer<W>& slot, Make make) {
  if (!slot) {
    slot = make();
    slot->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (slot->isMinimized()) slot->showNormal();
  slot->show();
  slot->raise();
  slot->activateWindow();
  return slot;
}
