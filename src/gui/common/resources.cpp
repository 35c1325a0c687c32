#include "gui/common/resources.h"

#include <QtGlobal>

void initZelResources() {
  Q_INIT_RESOURCE(zel);
}
