#include "draw/catalog.h"

namespace art {

void addObjects(Catalog&) {}

}  // namespace art
