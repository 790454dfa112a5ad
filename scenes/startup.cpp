/*
 * Builds the splash and loading scenes and registers their builders by name. In the loading scene
 * the bar's animation sets the pace: the end of its first clip calls LoginLoadingObj::StartLoad,
 * the "loadComplete" condition lets the second clip begin, and the end of that one calls
 * LoginLoadingObj::LoadGame. LoginControl is handed the bar, the percent text and the sign-in
 * error panel, whose two buttons call back into it. Nothing here sets "loadComplete"; the graph
 * only waits for it.
 */
#include "scenes/startup.h"

#include "app/login_control.h"
#include "app/login_loading_obj.h"
#include "app/splash_screen_control.h"
#include "localization/localize.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "ui/ui_parts.h"

using eng::Object;
using ui::Box;

namespace {

constexpr Box kSplashCat{{0.5f, 0.5f}, {0, 120}, {420, 420}};
constexpr Box kSplashTitle{{0.5f, 0.5f}, {0, -170}, {600, 120}};
constexpr Box kIntroCat{{0.5f, 0.5f}, {0, 240}, {360, 360}};
// Forty units wider than the cat, so a rim of the disc shows around it.
constexpr Box kIntroCatSpot{{0.5f, 0.5f}, {0, 220}, {400, 400}};
constexpr Box kLoadingLabel{{0.5f, 0.5f}, {0, -60}, {600, 60}};
constexpr Box kBar{{0.5f, 0.5f}, {0, -150}, {560, 48}};
constexpr Box kPercent{{0.5f, 0.5f}, {0, -220}, {300, 60}};
// The bar fills to 80 % while the main scene loads, then the rest once the load may finish.
constexpr float kFillSeconds = 1.5f;
// When "loadComplete" is raised only after StartLoad, the bar takes at least 1.5 + 0.5 = 2
// seconds, however fast the load is.
constexpr float kFinishSeconds = 0.5f;

// The root shared by both scenes, stretched over the screen with the background on it; everything
// else is added as its child and so is drawn over that background.
Object* Canvas() {
    Object* canvas = Object::Create("Canvas");
    canvas->layout.Stretch();
    ui::AddImage(canvas, "", ui::kBackground, false);
    return canvas;
}

void BuildSplash(eng::Scene&) {
    Object* canvas = Canvas();
    canvas->AddComponent<SplashScreenControl>();
    ui::AddPicture(ui::Place(canvas, "SplashCat", kSplashCat), "CatHelpers/cathelper1");
    eng::Text* title = ui::AddText(ui::Place(canvas, "SplashTitle", kSplashTitle), 96, true);
    // Fixed text and not a translation key, so the title reads the same in every language.
    title->text = "Gatolar";
    title->color = ui::kSheet;
}

// Two states on the slider's scale of 0 to 100. Filling runs from 0 to 80 and fires StartLoad at
// its last key; Finishing runs from 80 to 100 and fires LoadGame at its last key.
std::shared_ptr<eng::AnimationGraph> LoadingBarGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    // Starts false so that the graph stays in Filling until the load reports itself complete. The
    // name is matched as text by the transition below and by whoever sets it.
    graph->Bool("loadComplete", false);
    eng::AnimationClip filling, finishing;
    filling.name = "Filling";
    filling.Track("", eng::AnimProperty::Value, {{0, 0}, {kFillSeconds, 80}});
    // The event is tied to its handler only by this name, which has to match the BindEvent call in
    // BuildLoadingBar; the same goes for "LoadGame".
    filling.AddEvent(kFillSeconds, "StartLoad");
    finishing.name = "Finishing";
    // Starts at the value where Filling ends, so the bar does not jump between the clips; change
    // the two 80s together.
    finishing.Track("", eng::AnimProperty::Value, {{0, 80}, {kFinishSeconds, 100}});
    finishing.AddEvent(kFinishSeconds, "LoadGame");
    graph->AddState("Filling", filling);
    graph->AddState("Finishing", finishing);
    graph->AddTransition("Filling", "Finishing").When("loadComplete", eng::CondOp::IsTrue);
    return graph;
}

Object* BuildLoadingBar(Object* canvas, LoginLoadingObj* loading) {
    Object* bar = ui::Place(canvas, "LoadingBar", kBar);
    ui::AddPanel(bar, ui::kSheet, 24);
    // The fill starts with no width: both anchors are on the bar's left edge and span its full
    // height, and the slider widens it through fillRect.
    Object* fill = ui::Place(bar, "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    fill->layout.anchorMin = {0, 0};
    fill->layout.anchorMax = {0, 1};
    ui::AddPanel(fill, ui::kPrimary, 24);
    auto* slider = bar->AddComponent<eng::Slider>();
    slider->minValue = 0;
    // The clips in LoadingBarGraph count up to 100, so this range has to match them.
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    // The bar only shows progress; without this the player could drag it.
    slider->interactable = false;
    slider->fillRect = fill;
    auto* anim = bar->AddComponent<eng::AnimationController>();
    anim->SetGraph(LoadingBarGraph());
    anim->BindEvent("StartLoad", loading, &LoginLoadingObj::StartLoad);
    anim->BindEvent("LoadGame", loading, &LoginLoadingObj::LoadGame);
    return bar;
}

// Covers the whole canvas and is built last in BuildIntro, so it lies over the bar and the texts
// while it is shown.
Object* BuildSignInError(Object* canvas, LoginControl* login) {
    Object* panel = ui::Fill(canvas, "GPlayError");
    ui::AddShield(panel, ui::kShade);
    Object* card = ui::Place(panel, "Card", {0.5f, 0.5f}, {0, 0}, {600, 360});
    ui::AddPanel(card, ui::kSheet);
    eng::Text* text = ui::AddLabel(card, "Text", "", {0.5f, 1}, {0, -90}, {540, 120}, 32, true);
    text->color = ui::kInk;
    Quillane::BindText(&text->object(), "LOGIN_ERROR");
    eng::Button* again =
        ui::AddButton(card, "LoginAgain", "", ui::kPrimary, {0.5f, 0}, {140, 90}, {240, 104});
    Quillane::BindText(again->object().FindChild("Label"), "LOGIN_AGAIN");
    again->onClick.AddListener("LoginAgain", login, &LoginControl::LoginAgain);
    eng::Button* no =
        ui::AddButton(card, "GPlayErrorNo", "", ui::kSecondary, {0.5f, 0}, {-140, 90}, {240, 104});
    Quillane::BindText(no->object().FindChild("Label"), "LOGIN_NO");
    no->onClick.AddListener("GPlayErrorNo", login, &LoginControl::GPlayErrorNo);
    // Hidden from the start; LoginControl reaches it through the gPlayError pointer that
    // BuildIntro sets.
    panel->SetActive(false);
    return panel;
}

// The two controls are created first because the bar's events and the error panel's buttons are
// bound to them while those are being built.
void BuildIntro(eng::Scene&) {
    Object* canvas = Canvas();
    auto* login = canvas->AddComponent<LoginControl>();
    auto* loading = Object::Create("LoginLoadingObj", canvas)->AddComponent<LoginLoadingObj>();
    // The black cat would melt into the dark background: it sits on a disc of the sheets' cream.
    ui::AddPanel(ui::Place(canvas, "IntroCatSpot", kIntroCatSpot), ui::kSheet,
                 kIntroCatSpot.size.x / 2)
        ->raycastTarget = false;
    ui::AddPicture(ui::Place(canvas, "IntroCat", kIntroCat), "CatHelpers/cathelper2");
    Object* label = ui::Place(canvas, "LoadingText", kLoadingLabel);
    ui::AddText(label, 36, true)->color = ui::kSheet;
    Quillane::BindText(label, "LOADING_TEXT");
    login->loadingObj = BuildLoadingBar(canvas, loading);
    eng::Text* percent = ui::AddText(ui::Place(canvas, "LoadPercent", kPercent), 30, true);
    percent->color = ui::kSheet;
    login->loadText = percent;
    login->gPlayError = BuildSignInError(canvas, login);
}

}  // namespace

void RegisterStartupScenes() {
    eng::Scenes::Register(kSplashScene, BuildSplash);
    eng::Scenes::Register(kIntroScene, BuildIntro);
}
