#include "draw/catalog.h"

namespace art {

void addDuel(Catalog&) {}

}  // namespace art
