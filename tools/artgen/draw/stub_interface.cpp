#include "draw/catalog.h"

namespace art {

void addInterface(Catalog&) {}

}  // namespace art
