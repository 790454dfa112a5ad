#include "draw/catalog.h"

namespace art {

void addSceneries(Catalog&) {}

}  // namespace art
