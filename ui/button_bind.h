#pragma once
// A button's handler that carries its own arguments (an item, a page) and does nothing once the
// screen that bound it is gone: a list's buttons can outlive a rebuild of the screen's panel.
//
//   ui::BindWhileAlive(button, "TrocarRoupa", this,
//                      [item](WardrobeMenuControl& w) { w.TrocarRoupa(item); });
#include <string>
#include <utility>

#include "platform/handle.h"
#include "platform/widgets.h"

namespace ui {

template <class T, class F>
void BindWhileAlive(eng::Button* button, std::string label, T* owner, F call) {
    if (!button) return;
    eng::Ref<T> self = owner;
    button->onClick.AddListener(std::move(label), [self, call] {
        if (T* o = self.Get()) call(*o);
    });
}

}  // namespace ui
