/*
 * Turns a written PATH into objects in two separate stages. ParseObjectPath reads the text into an
 * ObjectPath or explains why it is malformed, without looking at the scene. Matching then walks
 * the engine's roots depth first, tests each object against the head, and last follows the child
 * path below a match. ResolvePath picks one head by index and reports failures, while ResolveAll
 * takes every head and silently skips those without a usable child. Nothing is cached between
 * calls, so each lookup sees the tree as it is at that moment.
 */
#include "platform/driver/path.h"

#include <algorithm>
#include <charconv>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// Kept in the unnamed namespace because script.cpp defines eng::Quoted with the same signature;
// giving this one external linkage would define that function twice.
std::string Quoted(std::string_view s) {
    std::string out;
    Json::DumpString(out, s);
    return out;
}

// Refuses empty parts, so "A//B" and "A/" both fail. `out` may already hold the earlier names by
// then; the caller drops the whole path in that case.
bool SplitNames(std::string_view text, std::vector<std::string>& out) {
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        std::string_view part =
            text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty()) return false;
        out.emplace_back(part);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// A parent comes before its children, which gives drawing order. An object being destroyed, or an
// inactive one when those are excluded, cuts off its whole subtree.
void Walk(Object& o, bool includeInactive, std::vector<Object*>& out) {
    if (o.IsDestroying() || (!includeInactive && !o.ActiveInHierarchy())) return;
    out.push_back(&o);
    for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), includeInactive, out);
}

bool HasComponentNamed(const Object& o, std::string_view type) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        if (!c->IsDestroying() && c->TypeName() == type) return true;
    }
    return false;
}

bool HasListener(const Object& o, std::string_view label) {
    auto labels = ListenerLabels(o);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The object's own name and its ancestors' end with the path's names.
bool NamesMatch(const Object& o, const ObjectPath& path) {
    // Climbs from the object towards the root while reading the names backwards, so "A/B" also
    // matches a B under A that lies deeper in the scene.
    const Object* at = &o;
    for (auto it = path.names.rbegin(); it != path.names.rend(); ++it) {
        if (!at || at->name() != *it) return false;
        at = at->parent();
    }
    // `at` is now the parent of the outermost name. For "/A/B" it must be null, otherwise A is not
    // a scene root.
    return !path.rooted || at == nullptr;
}

bool HeadMatches(const Object& o, const ObjectPath& path) {
    switch (path.kind) {
        case ObjectPath::Kind::Name:
            return NamesMatch(o, path);
        case ObjectPath::Kind::Tag:
            return o.CompareTag(path.names[0]);
        case ObjectPath::Kind::Component:
            return HasComponentNamed(o, path.names[0]);
        case ObjectPath::Kind::Operation:
            return HasListener(o, path.names[0]);
    }
    return false;
}

}  // namespace

std::optional<ObjectPath> ParseObjectPath(std::string_view text, std::string& error) {
    ObjectPath path;
    path.text = std::string(text);
    auto bad = [&](std::string why) -> std::optional<ObjectPath> {
        error = "bad path " + Quoted(text) + ": " + why;
        return std::nullopt;
    };
    if (text.empty()) return bad("empty");

    size_t headEnd;
    if (text[0] == '#' || text[0] == '@' || text[0] == '!') {
        path.kind = text[0] == '#'   ? ObjectPath::Kind::Tag
                    : text[0] == '@' ? ObjectPath::Kind::Component
                                     : ObjectPath::Kind::Operation;
        // npos is the largest size_t, so min picks whichever delimiter comes first and yields npos
        // only when both are absent. "#Tag/TimeText" ends its head at the slash and leaves
        // TimeText as child path.
        headEnd = std::min(text.find('['), text.find('/'));
        if (headEnd == std::string_view::npos) headEnd = text.size();
        if (headEnd == 1) return bad("nothing after " + std::string(1, text[0]));
        path.names.emplace_back(text.substr(1, headEnd - 1));
    } else {
        // Slashes belong to the head here, so only a [ ends it. "A/B[1]/C" gives the names A and
        // B, index 1 and child path "C"; without an index the child path stays empty.
        headEnd = text.find('[');
        if (headEnd == std::string_view::npos) headEnd = text.size();
        std::string_view head = text.substr(0, headEnd);
        if (!head.empty() && head[0] == '/') {
            path.rooted = true;
            head.remove_prefix(1);
        }
        if (head.empty() || !SplitNames(head, path.names)) return bad("an empty name");
    }

    std::string_view rest = text.substr(headEnd);
    if (!rest.empty() && rest[0] == '[') {
        size_t close = rest.find(']');
        if (close == std::string_view::npos) return bad("no ] after [");
        std::string_view digits = rest.substr(1, close - 1);
        int k = 0;
        // from_chars stops at the first character it cannot use, so the end check refuses "[1x]",
        // and `ec` catches a number too large for int.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || k < 0)
            return bad("[k] takes a whole number from 0");
        path.index = k;
        rest.remove_prefix(close + 1);
    }
    if (!rest.empty()) {
        if (rest[0] != '/') return bad("expected / after ]");
        rest.remove_prefix(1);
        if (rest.empty()) return bad("nothing after the last /");
        path.childPath = std::string(rest);
    }
    return path;
}

// Without a current engine there are no roots, and the result is simply empty.
std::vector<Object*> WalkObjects(bool includeInactive) {
    std::vector<Object*> roots, out;
    if (Engine* engine = Engine::CurrentOrNull()) engine->Roots(roots);
    for (Object* root : roots) Walk(*root, includeInactive, out);
    return out;
}

std::vector<Object*> MatchHeads(const ObjectPath& path, bool includeInactive) {
    std::vector<Object*> out;
    for (Object* o : WalkObjects(includeInactive))
        if (HeadMatches(*o, path)) out.push_back(o);
    return out;
}

// The index counts heads before the child path is followed. "#A[1]/B" takes the second #A and
// fails if that one has no B, even when a third has.
Object* ResolvePath(const ObjectPath& path, bool includeInactive, std::string& error) {
    std::vector<Object*> heads = MatchHeads(path, includeInactive);
    int k = path.index.value_or(0);
    const char* which = includeInactive ? "object" : "active object";
    if (heads.empty()) {
        error = std::string("no ") + which + " matches " + Quoted(path.text);
        return nullptr;
    }
    if (k >= static_cast<int>(heads.size())) {
        error = Quoted(path.text) + ": only " + std::to_string(heads.size()) + " " + which +
                (heads.size() == 1 ? "" : "s") + " match";
        return nullptr;
    }
    Object* found = heads[k];
    if (path.childPath.empty()) return found;
    Object* child = found->FindChild(path.childPath);
    if (!child || child->IsDestroying()) {
        error = Quoted(path.text) + ": no " + Quoted(path.childPath) + " below " + found->Path();
        return nullptr;
    }
    // Only the head was filtered by MatchHeads; the child found below it may still be inactive.
    if (!includeInactive && !child->ActiveInHierarchy()) {
        error = Quoted(path.text) + ": " + child->Path() + " is not active";
        return nullptr;
    }
    return child;
}

// A child path with ".." can lead from several heads to the same object, which is then listed once
// for each of them.
std::vector<Object*> ResolveAll(const ObjectPath& path, bool includeInactive) {
    std::vector<Object*> out;
    for (Object* head : MatchHeads(path, includeInactive)) {
        Object* o = path.childPath.empty() ? head : head->FindChild(path.childPath);
        if (!o || o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        out.push_back(o);
    }
    return out;
}

}  // namespace eng
