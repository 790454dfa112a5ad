// What the page's tests read of the game, by the driver's PATH (driver.h): where an object is on
// the page, so a test can touch it as a finger would, and what it shows. Reading only: the input
// itself comes from the browser's real events.
#include <emscripten.h>

#include <string>

#include "platform/backends/web/web_backend.h"
#include "platform/driver/path.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace {

eng::Object* Find(const char* text) {
    std::string error;
    auto path = eng::ParseObjectPath(text, error);
    return path ? eng::ResolvePath(*path, false, error) : nullptr;
}

}  // namespace

extern "C" {

// The centre of the active object on the page, in CSS pixels, into xy[0] and xy[1]: 1 when it
// is on the game's canvas, 2 when it lies off it (a finger cannot reach it there), 0 when no
// active object matches.
EMSCRIPTEN_KEEPALIVE int gatolar_web_locate(const char* path, double* xy) {
    eng::WebBackend* backend = eng::WebBackend::Current();
    eng::Object* o = backend ? Find(path) : nullptr;
    if (!o) return 0;
    eng::Vec2 centre = o->ScreenRect().Center();
    eng::Vec2 at = backend->ToPage(centre);
    xy[0] = at.x;
    xy[1] = at.y;
    return eng::Rect{{0, 0}, {eng::kCanvasWidth, eng::kCanvasHeight}}.Contains(centre) ? 1 : 2;
}

// The text the object shows (its own, or its first text below it); "" when none.
EMSCRIPTEN_KEEPALIVE const char* gatolar_web_text_of(const char* path) {
    static std::string text;
    text.clear();
    if (eng::Object* o = Find(path)) {
        if (const std::string* own = eng::TextOf(*o))
            text = *own;
        else if (auto* t = o->GetComponentInChildren<eng::Text>())
            text = t->text;
    }
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gatolar_web_scene() {
    static std::string name;
    name = eng::Scenes::ActiveName();
    return name.c_str();
}
}
