#include "draw/catalog.h"

namespace art {

void addCards(Catalog&) {}

}  // namespace art
