/*
 * Rebuilds the draw list in a reused vector, then calls the backend's Draw.
 */
#include "platform/render/renderer.h"

#include "platform/engine.h"

namespace eng {

void Renderer::DrawEngine(const Engine& engine) {
    commands_.clear();
    BuildDrawList(engine, commands_);
    Draw(commands_);
}

}  // namespace eng
