/*
 * Turns a SheetSpec into a panel with its sheet, title bar and opening animation. BuildSheet works
 * in three steps: it places the sheet as its SheetPlace asks and notes what has to move or fade as
 * tracks, adds the body, title and corner buttons, and finally makes the animation graph from the
 * tracks. The graph's only input is the bool "menuActive", which whoever opens or closes the panel
 * must set unless the plan has opensWhenActivated.
 */
#include "ui/sheet.h"

#include <memory>
#include <utility>
#include <vector>

#include "localization/localize.h"
#include "platform/tween.h"
#include "ui/modal_shade.h"

namespace ui {

namespace {

constexpr float kMargin = 24.0f;
// How far below its place a centred sheet starts its slide.
constexpr float kSlideFrom = 160.0f;
// Intervals, not keys: Eased makes nine keys from 0 to 0.25 s, 0.03125 s apart.
constexpr int kSlideKeys = 8;

// The title between the two corner buttons; the close button's box (96 px, 16 px from the edge).
constexpr float kCornerInset = 64.0f;
constexpr float kTitleHeight = 80.0f;
// Room is kept on both sides whichever buttons exist, so the title stays centred: 2 * (96 + 24) =
// 240, which leaves 432 px on a 672 px sheet.
constexpr float kTitleSideRoom = 2 * (kTitleBarHeight + kMargin);
constexpr float kTitleFont = 44.0f;

// `from` to `to` over the opening time, eased out.
std::vector<eng::Keyframe> Eased(float from, float to) {
    std::vector<eng::Keyframe> keys;
    for (int i = 0; i <= kSlideKeys; ++i) {
        const float t = static_cast<float>(i) / kSlideKeys;
        const float eased = eng::Evaluate(eng::Ease::OutQuad, t);
        keys.push_back({t * kSheetOpenSeconds, from + (to - from) * eased});
    }
    return keys;
}

// One animated property of one object. The path starts at the panel that carries the controller,
// and "" is the panel itself.
struct Track {
    std::string path;
    eng::AnimProperty property;
    float hidden;
    float shown;
};

// Closing ends on the very values Hidden holds, so no transition leads back to Hidden, and Opening
// can follow from either. With activeAtStart the condition for Opening is already true at the
// start, and nobody has to set the bool.
std::shared_ptr<eng::AnimationGraph> OpenCloseGraph(const std::vector<Track>& tracks,
                                                    bool activeAtStart) {
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Bool("menuActive", activeAtStart);
    eng::AnimationClip hidden, opening, closing;
    hidden.name = "Hidden";
    opening.name = "Opening";
    closing.name = "Closing";
    for (const Track& t : tracks) {
        hidden.Track(t.path, t.property, {{0, t.hidden}});
        opening.Track(t.path, t.property, Eased(t.hidden, t.shown));
        closing.Track(t.path, t.property, Eased(t.shown, t.hidden));
    }
    graph->AddState("Hidden", hidden);
    graph->AddState("Opening", opening);
    graph->AddState("Closing", closing);
    graph->AddTransition("Hidden", "Opening").When("menuActive", eng::CondOp::IsTrue);
    graph->AddTransition("Closing", "Opening").When("menuActive", eng::CondOp::IsTrue);
    graph->AddTransition("Opening", "Closing").When("menuActive", eng::CondOp::IsFalse);
    return graph;
}

}  // namespace

SheetSpec ScreenSheetPlan(std::string name, std::string titleKey, bool dimmed) {
    SheetSpec plan;
    plan.name = std::move(name);
    plan.titleKey = std::move(titleKey);
    plan.size = kScreenSheetSize;
    plan.position = kScreenSheetAt;
    plan.modal = dimmed;
    plan.clearShield = !dimmed;
    return plan;
}

Sheet BuildSheet(eng::Object* parent, const SheetSpec& plan) {
    Sheet s;
    std::vector<Track> tracks;
    if (plan.place == SheetPlace::Top) {
        // The strip is its own panel; it waits above the top edge until it opens.
        const float hiddenY = plan.size.y + kMargin;
        // The pivot is the strip's top edge, so a strip 200 px high waits at 224 with its bottom
        // 24 px above the canvas. No dimmer or shield is made here, whatever the plan's flags say.
        s.sheet = s.panel = Place(parent, plan.name, {0.5f, 1}, {0, hiddenY},
                                  {eng::kCanvasWidth, plan.size.y}, {0.5f, 1});
        const eng::Panel* sheet = AddPanel(s.sheet, plan.color);
        // It hangs from the bar above it: square top corners, rounded bottom ones.
        eng::Object* edge = Place(s.sheet, "TopEdge", {0.5f, 1}, {0, 0},
                                  {eng::kCanvasWidth, sheet->cornerRadius}, {0.5f, 1});
        AddPanel(edge, plan.color, 0)->raycastTarget = false;
        tracks.push_back({"", eng::AnimProperty::PositionY, hiddenY, plan.position.y});
    } else if (plan.place == SheetPlace::Card) {
        eng::Object* shade = nullptr;
        if (plan.modal) {
            // Made first, so that it is drawn beneath the card.
            shade = AddShield(parent, kShade, plan.name + "Shade");
            shade->SetActive(false);
        }
        s.sheet = s.panel = Place(parent, plan.name, {0.5f, 0.5f}, plan.position, plan.size);
        AddPanel(s.sheet, plan.color);
        // The shade lies outside the card, so it has no track in the card's graph; ModalShade
        // fades it instead.
        if (shade) s.panel->AddComponent<ModalShade>()->shade = shade;
        tracks.push_back(
            {"", eng::AnimProperty::PositionY, plan.position.y - kSlideFrom, plan.position.y});
    } else {
        s.panel = Fill(parent, plan.name);
        if (plan.modal) {
            eng::Object* dimmer = AddShield(s.panel, kShade);
            // The track finds the dimmer by name under the panel and ends at kShade.a, the shade's
            // own opacity, rather than at 1.
            tracks.push_back({dimmer->name(), eng::AnimProperty::Alpha, 0, kShade.a});
        } else if (plan.clearShield) {
            AddShield(s.panel);
        }
        s.sheet = Place(s.panel, plan.sheetName, {0.5f, 0.5f}, plan.position, plan.size);
        AddPanel(s.sheet, plan.color);
        tracks.push_back({plan.sheetName, eng::AnimProperty::PositionY,
                          plan.position.y - kSlideFrom, plan.position.y});
    }

    const bool hasTitleBar = !plan.titleKey.empty() || plan.closeButton || plan.backArrow;
    s.body = Fill(s.sheet, "Body");
    if (hasTitleBar) {
        // On a stretched object the size is relative to the parent. Taking 96 px off the height
        // and moving the centre down by 48 keeps the bottom edge in place: in a sheet 1128 px high
        // the body is 1032 px high and starts 96 px below the top.
        s.body->layout.size = {0, -kTitleBarHeight};
        s.body->layout.anchoredPosition = {0, -kTitleBarHeight / 2};
    }
    if (!plan.titleKey.empty()) {
        const float width = (plan.place == SheetPlace::Top ? eng::kCanvasWidth : plan.size.x);
        s.title =
            AddLabel(s.sheet, "Title", "", {0.5f, 1}, {0, -kTitleBarHeight / 2},
                     {width - kTitleSideRoom, kTitleHeight}, static_cast<int>(kTitleFont), true);
        // AddLabel's text shrinks to fit, so without wrapping a long title gets smaller on a
        // single line.
        s.title->wrap = false;
        Quillane::BindText(&s.title->object(), plan.titleKey);
    }
    const Box corner{{1, 1}, {-kCornerInset, -kTitleBarHeight / 2}, {96, 96}};
    if (plan.closeButton)
        s.close = AddPictureButton(s.sheet, "CloseButton", "Sprites/UI/Close", corner);
    if (plan.backArrow) {
        const Box left{{0, 1}, {kCornerInset, -kTitleBarHeight / 2}, {96, 96}};
        s.back = AddPictureButton(s.sheet, "BackButton", "Sprites/UI/Back", left);
    }

    if (plan.animated) {
        s.anim = s.panel->AddComponent<eng::AnimationController>();
        // Comes after all placing, since the graph copies the tracks collected above.
        s.anim->SetGraph(OpenCloseGraph(tracks, plan.opensWhenActivated));
    }
    // Navigation::Animate skips a controller that is not active, so a Top strip has to stay active
    // to be opened by "menuActive" alone.
    if (plan.place != SheetPlace::Top) s.panel->SetActive(false);
    return s;
}

}  // namespace ui
