#include "draw/catalog.h"

namespace art {

void addClothes(Catalog&) {}

}  // namespace art
