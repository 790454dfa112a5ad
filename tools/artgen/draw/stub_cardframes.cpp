#include "draw/catalog.h"

namespace art {

void addCardFrames(Catalog&) {}

}  // namespace art
