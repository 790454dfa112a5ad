#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "recorder.h"

using namespace eng;

namespace {

// A row template: its controller points at its own label (inside) and at a shared panel (outside).
class Row : public ComponentOf<Row> {
  public:
    Ref<Text> label;
    Ref<Object> panel;
    std::vector<Ref<Object>> parts;
    int clicks = 0;
    int value = 0;
    void Clicked() { ++clicks; }
    void VisitRefs(RefVisitor& v) override {
        v(label);
        v(panel);
        v(parts);
    }
};

TEST(Objects, CopyOfATemplatePointsIntoTheCopy) {
    Engine engine;
    Object* panel = Object::Create("Panel");
    Object* list = Object::Create("List");
    Object* tmpl = Object::CreateTemplate("RowTemplate");
    tmpl->SetTag("Row");
    Object* labelObj = Object::Create("Label", tmpl);
    auto* row = tmpl->AddComponent<Row>();
    row->label = labelObj->AddComponent<Text>();
    row->panel = panel;
    row->parts = {labelObj, panel};
    row->value = 7;
    auto* button = tmpl->AddComponent<Button>();
    button->onClick.AddListener("Clicked", row, &Row::Clicked);
    int plainCalls = 0;
    button->onClick.AddListener("Plain", [&] { ++plainCalls; });

    // Templates are not part of the live tree.
    EXPECT_EQ(Object::Find("RowTemplate"), nullptr);
    EXPECT_EQ(Object::FindWithTag("Row"), nullptr);
    EXPECT_FALSE(tmpl->ActiveInHierarchy());

    Object* copy = Object::Instantiate(*tmpl, list);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->parent(), list);
    EXPECT_EQ(copy->tag(), "Row");
    auto* crow = copy->GetComponent<Row>();
    ASSERT_NE(crow, nullptr);
    EXPECT_NE(crow, row);
    EXPECT_EQ(crow->value, 7);
    Object* clabel = copy->FindChild("Label");
    ASSERT_NE(clabel, nullptr);
    EXPECT_EQ(crow->label.Get(), clabel->GetComponent<Text>());  // inside: re-pointed
    EXPECT_EQ(crow->panel.Get(), panel);                         // outside: kept
    EXPECT_EQ(crow->parts[0].Get(), clabel);
    EXPECT_EQ(crow->parts[1].Get(), panel);
    EXPECT_EQ(row->label.Get(), labelObj->GetComponent<Text>());  // the template is untouched

    // The bound listener calls the copy's component; the plain one stayed with the template.
    auto* cbutton = copy->GetComponent<Button>();
    EXPECT_EQ(cbutton->ListenerLabels(), std::vector<std::string>{"Clicked"});
    cbutton->Press();
    EXPECT_EQ(crow->clicks, 1);
    EXPECT_EQ(row->clicks, 0);
    EXPECT_EQ(plainCalls, 0);
    EXPECT_EQ(Object::FindAllWithTag("Row").size(), 1u);

    // A copy of a copy re-points into the newest copy.
    Object* second = Object::Instantiate(*copy, list);
    EXPECT_EQ(second->GetComponent<Row>()->label.Get(),
              second->FindChild("Label")->GetComponent<Text>());
    EXPECT_EQ(Object::FindAllWithTag("Row").size(), 2u);
}

TEST(Objects, CopyHooksRunAfterTheWholeCopyIsMade) {
    Engine engine;
    Journal::Clear();
    Object* tmpl = Object::CreateTemplate("T");
    tmpl->AddComponent<Recorder>("Root");
    Object::Create("Child", tmpl)->AddComponent<Recorder>("Child");
    EXPECT_TRUE(Journal::Lines().empty());
    Object::Instantiate(*tmpl);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Root.Create", "Root.Enable",
                                                          "Child.Create", "Child.Enable"}));
    // A copy of an inactive scene object stays inactive and quiet.
    Journal::Clear();
    Object* hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("H");
    Object* hc = Object::Instantiate(*hidden);
    EXPECT_FALSE(hc->activeSelf());
    EXPECT_TRUE(Journal::Lines().empty());
}

TEST(Objects, FindByNameTagPathAndComponent) {
    Engine engine;
    Object* canvas = Object::Create("Canvas");
    Object* menu = Object::Create("NewCatMessage", canvas);
    Object* text = Object::Create("CMText", menu);
    text->AddComponent<Text>()->text = "hi";
    Object* hidden = Object::Create("Hidden", canvas);
    hidden->SetTag("Tagged");
    Object* inner = Object::Create("Inner", hidden);
    hidden->SetActive(false);
    Object* other = Object::Create("Other", canvas);
    other->SetTag("Tagged");

    EXPECT_EQ(Object::Find("CMText"), text);
    EXPECT_EQ(Object::Find("NewCatMessage/CMText"), text);
    EXPECT_EQ(Object::Find("/Canvas/NewCatMessage/CMText"), text);
    EXPECT_EQ(Object::Find("/NewCatMessage/CMText"), nullptr);  // not a root
    EXPECT_EQ(Object::Find("Hidden"), nullptr);                 // inactive objects are not found
    EXPECT_EQ(Object::FindWithTag("Tagged"), other);
    EXPECT_EQ(Object::FindComponent<Text>(), text->GetComponent<Text>());

    struct Case {
        Object* from;
        const char* path;
        Object* expected;
    };
    for (const Case& c : std::vector<Case>{
             {canvas, "NewCatMessage/CMText", text},
             {canvas, "Hidden/Inner", inner},  // children are found even when inactive
             {text, "..", menu},
             {text, "../../Other", other},
             {text, "./../CMText", text},
             {text, "/Canvas/Other", other},
             {text, "/Canvas/..", nullptr},
             {canvas, "Missing", nullptr},
             {canvas, "", canvas},  // an empty path is the object itself, like "."
         })
        EXPECT_EQ(c.from->FindChild(c.path), c.expected) << c.path;

    EXPECT_EQ(text->Path(), "Canvas/NewCatMessage/CMText");
}

TEST(Objects, SiblingIndexIsTheDrawingOrder) {
    Engine engine;
    Object* p = Object::Create("P");
    Object* a = Object::Create("A", p);
    Object* b = Object::Create("B", p);
    Object* c = Object::Create("C", p);
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 2);
    c->SetSiblingIndex(-5);
    EXPECT_EQ(p->Child(0), c);
    b->SetSiblingIndex(99);
    std::vector<Engine::DrawItem> draw;
    engine.CollectDrawList(draw);
    std::vector<std::string> order;
    for (auto& d : draw) order.push_back(d.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"P", "C", "A", "B"}));

    // Reparenting: a cycle is refused.
    a->SetParent(c);
    EXPECT_EQ(a->parent(), c);
    c->SetParent(a);
    EXPECT_EQ(c->parent(), p);
}

TEST(Objects, LayoutGivesScreenRectangles) {
    Engine engine;
    // A full-screen panel, a 200x100 box at its top-right corner, a child filling the box.
    Object* panel = Object::Create("Panel");
    panel->layout.Stretch();
    Object* box = Object::Create("Box", panel);
    box->layout.Anchor({1, 1});
    box->layout.pivot = {1, 1};
    box->layout.size = {200, 100};
    box->layout.anchoredPosition = {-24, -24};
    Object* fill = Object::Create("Fill", box);
    fill->layout.Stretch();
    fill->layout.size = {-20, -20};  // 10 px inset on each side

    EXPECT_EQ(panel->ScreenRect(), (Rect{{0, 0}, {720, 1280}}));
    EXPECT_EQ(box->ScreenRect(), (Rect{{496, 1156}, {696, 1256}}));
    EXPECT_EQ(fill->ScreenRect(), (Rect{{506, 1166}, {686, 1246}}));
    EXPECT_EQ(fill->Width(), 180);

    // Scale grows the box around its pivot, and its children with it.
    box->layout.scale = {2, 2};
    EXPECT_EQ(box->ScreenRect(), (Rect{{296, 1056}, {696, 1256}}));
    EXPECT_EQ(fill->ScreenRect(), (Rect{{316, 1076}, {676, 1236}}));

    // Setting a world position moves the anchored position so the pivot lands there.
    fill->SetWorldX(100);
    EXPECT_FLOAT_EQ(fill->WorldPosition().x, 100);
    EXPECT_FLOAT_EQ(fill->layout.anchoredPosition.x, (100 - 496) / 2.0f);
    Vec2 before = fill->WorldPosition();
    fill->SetParent(panel, /*keepScreenPosition=*/true);
    EXPECT_FLOAT_EQ(fill->WorldPosition().x, before.x);
    EXPECT_FLOAT_EQ(fill->WorldPosition().y, before.y);
    EXPECT_EQ(fill->layout.scale, (Vec2{2, 2}));
}

TEST(Objects, ComponentsByType) {
    Engine engine;
    Object* o = Object::Create("O");
    EXPECT_EQ(o->GetComponent<Text>(), nullptr);
    Text* t = o->GetOrAddComponent<Text>();
    EXPECT_EQ(o->GetOrAddComponent<Text>(), t);
    EXPECT_EQ(o->GetComponent<Graphic>(), t);  // by base class too
    Object* child = Object::Create("C", o);
    Image* img = child->AddComponent<Image>();
    EXPECT_EQ(o->GetComponentInChildren<Image>(), img);
    child->SetActive(false);
    EXPECT_EQ(o->GetComponentInChildren<Image>(), nullptr);
    EXPECT_EQ(o->GetComponentInChildren<Image>(true), img);
    EXPECT_EQ(Object::FindComponents<Graphic>().size(), 1u);
    EXPECT_EQ(t->TypeName(), "Text");
    EXPECT_EQ(o->AddComponent<Recorder>("x")->TypeName(), "Recorder");
}

// A kept handle gives what GetComponent gives, through removals and copies.
TEST(Objects, KeptComponentAnswersAsGetComponent) {
    Engine engine;
    Object* o = Object::Create("O");
    Ref<Text> kept;
    EXPECT_EQ(o->GetComponent(kept), nullptr);
    o->AddComponent<Image>();
    auto* first = o->AddComponent<Text>();
    auto* second = o->AddComponent<Text>();
    EXPECT_EQ(o->GetComponent(kept), first);
    EXPECT_EQ(kept.Get(), first);
    o->AddComponent<Text>();  // added after: the first one stays the answer
    EXPECT_EQ(o->GetComponent(kept), first);
    Object::Destroy(first);  // waiting for the end of the frame, no longer found
    EXPECT_EQ(o->GetComponent(kept), second);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(o->GetComponent(kept), second);
    // A handle kept for another object is not taken for this one's.
    Object* copy = Object::Instantiate(*o);
    EXPECT_EQ(copy->GetComponent(kept), copy->GetComponent<Text>());
    EXPECT_NE(kept.Get(), second);
    EXPECT_EQ(o->GetComponent(kept), second);
}

}  // namespace
