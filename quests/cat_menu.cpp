/*
 * Shows a cat's pop-up and sends the cat away on a quest. OpenCatMenu hides the other pop-ups,
 * hangs this one beside its cat and pushes it inside the screen. CatGoQuest tests the rules, then
 * changes and saves the player state at once; the flight is only display and no part of the quest
 * depends on it. The flight has two legs, in to the cat and out with it, chained by tween
 * callbacks that hold eng::Ref handles because the objects may vanish on the way. Each way out of
 * it passes through EndDeparture, which lets the scenery scroll again.
 */
#include "quests/cat_menu.h"

#include <functional>
#include <memory>
#include <string>

#include "app/menu_button_control.h"
#include "core/cat_var.h"
#include "core/player_data_component.h"
#include "core/saturating.h"
#include "core/save_data.h"
#include "core/unbiased_time.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "quests/catalogue/quest_rules.h"
#include "quests/quest_menu_control.h"
#include "ui/send_text_message.h"
#include "ui/ui_parts.h"

bool CatMenu::clearCatMenus = false;

namespace {

// The index decides the flight too: CatGoQuest sends entry 1 vertically and the others
// horizontally, so the order matters.
constexpr const char* kVehicles[3] = {"Sprites/PlaneVehicle", "Sprites/fogueteVehicle",
                                      "Sprites/BallVehicle"};

// The last leg's end. It must run even when the cat's figure (and this menu with it) went away
// during the flight, a redraw for instance, or the scenery would stay frozen.
void EndDeparture(eng::Object* cat, eng::Object* vehicle, eng::ScrollView* scenery) {
    // Any of the three may be null, and what remains is still cleaned up.
    if (cat) eng::Object::Destroy(cat);
    if (vehicle) eng::Object::Destroy(vehicle);
    if (scenery) scenery->horizontal = true;
}

}  // namespace

void CatMenu::Setup() {
    if (setUp_) return;
    // Raised before the lookups, so they run once even if something is not found. References that
    // are already filled in are kept.
    setUp_ = true;
    if (!player) player = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData");
    if (!gCatMenu) gCatMenu = object().FindChild("CatMenu");
    if (!menuToggle) menuToggle = GetComponent<eng::Toggle>();
    if (!sceneryBG) sceneryBG = eng::Object::Find("SceneryBG");
    if (!scenery) scenery = eng::Object::FindComponent<eng::ScrollView>("Scenery");
    // Taken before the first opening, while the pop-up still has its place under the cat.
    if (gCatMenu) initPos = gCatMenu->layout.anchoredPosition;
}

void CatMenu::OnStart() {
    Setup();
}

void CatMenu::OnFrame() {
    // The flag is shared by all cats: the first one to run its frame hides every pop-up and lowers
    // it, and the others then have nothing to do.
    if (!clearCatMenus) return;
    ClearCatMenus();
    clearCatMenus = false;
}

void CatMenu::OnDestroy() {
    // An opened menu was moved beside the cats; it goes with its cat, not stays behind hidden.
    if (gCatMenu && !gCatMenu->IsDescendantOf(&object())) eng::Object::Destroy(gCatMenu.Get());
}

void CatMenu::ClearCatMenus() {
    for (eng::Object* menu : eng::Object::FindAllWithTag("CatMenu")) menu->SetActive(false);
}

void CatMenu::OpenCatMenu(bool /*change*/) {
    Setup();
    // Hides every tagged pop-up before anything else, so opening one closes the rest, and a cat
    // whose menu cannot open still closes them.
    ClearCatMenus();
    eng::Object* menu = gCatMenu.Get();
    if (!menu || departing_) return;
    // The toggle itself is read, not the argument, so a call that turned it off ends with the
    // pop-up hidden.
    if (!menuToggle || !menuToggle->isOn()) {
        menu->SetActive(false);
        return;
    }
    CatVar* cat = GetComponent<CatVar>();
    // Stays empty when no cat in the player state has this id.
    std::string name;
    if (player && cat)
        for (const auto& c : player->playerAllCats)
            if (c && c->catId == cat->catId) name = c->catName.value_or("");
    if (eng::Object* label = menu->FindChild("CatName"))
        if (auto* text = label->GetComponent<eng::Text>()) text->text = name;

    // The first opening for a tired cat sets the pop-up lower by half its height: with initPos.y
    // 100 and a height of 60 it goes to 70. gMenuOpende keeps this to once, and clearing menuAt_
    // stops the remembered place from overriding it below.
    if (cat && cat->tiredOut && !gMenuOpende) {
        gMenuOpende = true;
        const float h = menu->GetComponent<eng::Graphic>() ? menu->Height() : 0.0f;
        menu->layout.anchoredPosition = {initPos.x, initPos.y - h / 2};
        menuAt_.reset();
    }
    menu->SetActive(true);
    if (eng::Object* parent = object().parent()) {
        // Reopening starts from the place before the last push. Without this the pushes of
        // KeepOnScreen would add up from one opening to the next.
        if (menu->parent() == parent && menuAt_) menu->layout.anchoredPosition = *menuAt_;
        menu->SetParent(parent, true);
        menu->SetAsLastSibling();
        // Stored after SetParent, when the position belongs to the new parent, and before
        // KeepOnScreen moves it.
        menuAt_ = menu->layout.anchoredPosition;
        KeepOnScreen(*menu);
    }
}

void CatMenu::KeepOnScreen(eng::Object& menu) {
    // A cat near an edge of the view would have its pop-up cut by the screen's edge or hidden
    // under the top bar: it moves in by what sticks out, inside the safe margins.
    constexpr float kMargin = 24.0f, kTopBar = ui::kTopBarHeight;
    const eng::Rect r = menu.ScreenRect();
    eng::Vec2 shift{0, 0};
    // The shift is in canvas units: a left edge at 10 gives 24 - 10 = 14. If the pop-up sticks out
    // on both sides, the right edge wins, being tested last.
    if (r.min.x < kMargin) shift.x = kMargin - r.min.x;
    if (r.max.x > eng::kCanvasWidth - kMargin) shift.x = eng::kCanvasWidth - kMargin - r.max.x;
    if (r.max.y > eng::kCanvasHeight - kTopBar - kMargin)
        shift.y = eng::kCanvasHeight - kTopBar - kMargin - r.max.y;
    // Counts the downward push already chosen, so the bottom margin wins over the top: a lower
    // edge at 30 pushed by -20 would end at 10, so the shift becomes 24 - 30 = -6.
    if (r.min.y + shift.y < kMargin) shift.y = kMargin - r.min.y;
    const eng::Vec2 scale = menu.parent() ? menu.parent()->Screen().scale : eng::Vec2{1, 1};
    if (scale.x == 0 || scale.y == 0) return;
    // Dividing by the parent's scale turns canvas units into the parent's own: 14 at scale 2 is 7.
    // A zero scale returned above, as it cannot be divided by.
    menu.layout.anchoredPosition += eng::Vec2{shift.x / scale.x, shift.y / scale.y};
}

void CatMenu::CatGoQuest() {
    Setup();
    CatVar* cat = GetComponent<CatVar>();
    if (!player || !cat || departing_) return;
    gatolar::PlayerData& p = *player;

    const bool tired = cat->tiredOut;
    // The refusals come before any change to the state. With three quests out a fourth may go;
    // with four the cat stays. A tired cat gets its own message even when the quests are also
    // full.
    if (p.playerQuests.Count() > 3 || tired) {
        SendTextMessage::SystemMessage(Quillane::LocalizationManager::GetTranslationText(
                                           tired ? "SCR_GATOCANSADO" : "SCR_CATFULL"),
                                       0);
        return;
    }
    const int catId = cat->catId;
    if (p.playerQuests.ContainsKey(catId)) {
        // Only a save from elsewhere has a cat at home that is also away; its quest stands.
        eng::Log::Error("CatGoQuest: cat " + std::to_string(catId) + " is already on a quest");
        return;
    }

    const double n = p.totalQuests;
    int r1 = 0, r2 = 0;
    // Random numbers are drawn only when the rules ask for them; otherwise DispatchPay gets zeros.
    if (quest_rules::DispatchDraws(n)) {
        r1 = eng::Random::Range(0, 100);
        r2 = eng::Random::Range(0, 1000);
    }
    const quest_rules::Pay pay = quest_rules::DispatchPay(n, r1, r2);
    const int time = quest_rules::DispatchTime(n, p.debugMode);
    BuscasVar busca(time, pay.reward, pay.currency, 0, UnbiasedTime::Instance()->Now());

    // The three records change together: the cat enters the busy list, gets a quest under the same
    // id and leaves the active cats. Doing only some of them would leave it in two places or in
    // none, which the monkey's Check reports.
    p.playerBusyCats.push_back(catId);
    p.playerQuests.Add(catId, busca);
    p.playerActiveCats.Remove(catId);
    if (!QuestMenuControl::adOn) p.questAdCount = SaturatingAdd(p.questAdCount, 1);

    if (gCatMenu) eng::Object::Destroy(gCatMenu.Get());
    // With the reference empty, OpenCatMenu returns early and OnDestroy has no pop-up left to
    // remove.
    gCatMenu.Reset();

    const int r3 = eng::Random::Range(0, 3);
    const float W = sceneryBG ? sceneryBG->Width() : eng::kCanvasWidth;
    const float H = sceneryBG ? sceneryBG->Height() : eng::kCanvasHeight;
    if (scenery) scenery->horizontal = false;

    eng::Object& me = object();
    if (!vehicleObj || !me.parent()) {
        eng::Log::Error("CatGoQuest: no vehicle to carry the cat away");
        // The quest stands even without a flight: the cat is removed right away, and the code
        // after this branch uses only p and statics, not this object.
        EndDeparture(&me, nullptr, scenery.Get());
    } else {
        // Never lowered again: until the cat is destroyed, it blocks a second dispatch and the
        // reopening of the pop-up.
        departing_ = true;
        eng::Object* vehicle = eng::Object::Instantiate(*vehicleObj, me.parent());
        vehicle->SetAsLastSibling();
        // The vehicle is placed in the cat's own frame, so the cat's anchored values apply to it
        // and it stops where the cat stands.
        vehicle->layout.anchorMin = me.layout.anchorMin;
        vehicle->layout.anchorMax = me.layout.anchorMax;
        vehicle->layout.pivot = me.layout.pivot;
        if (auto* picture = vehicle->GetComponent<eng::Image>())
            picture->sprite = eng::Assets::LoadSprite(kVehicles[r3]);
        const float w = vehicle->Width();
        const float h = vehicle->Height();
        const eng::Vec2 catPos = me.layout.anchoredPosition;
        // Both positions are needed: the start of the flight is set as an anchored position, while
        // the tween is given a world coordinate as its target.
        const eng::Vec2 catWorld = me.WorldPosition();

        eng::Ref<CatMenu> self(this);
        eng::Ref<eng::Object> catRef(&me), vehicleRef(vehicle);
        eng::Ref<eng::ScrollView> sceneryRef = scenery;
        const bool vertical = r3 == 1;
        // Runs when the vehicle has reached the cat. If this menu is gone by then, there is no cat
        // to carry, so the vehicle is removed and the scenery released.
        auto nextLeg = [self, catRef, vehicleRef, sceneryRef, vertical] {
            if (CatMenu* m = self.Get()) {
                if (vertical)
                    m->GoCatVertical(catRef.Get(), vehicleRef.Get());
                else
                    m->GoCatHorizontal(catRef.Get(), vehicleRef.Get());
            } else {
                EndDeparture(nullptr, vehicleRef.Get(), sceneryRef.Get());
            }
        };
        if (vertical) {
            vehicle->layout.anchoredPosition = {catPos.x, H + h};
            eng::Tween::MoveY(*vehicle, catWorld.y, tweenTime).OnComplete(nextLeg);
        } else {
            // Starts to the left: with W 1000 and w 200 the vehicle begins at -800.
            vehicle->layout.anchoredPosition = {w - W, catPos.y};
            eng::Tween::MoveX(*vehicle, catWorld.x, tweenTime).OnComplete(nextLeg);
        }
    }

    QuestMenuControl::updateQuests = true;
    // Saved after all the records have changed and without waiting for the flight, so closing the
    // game during it does not lose the quest.
    SaveData::SavePlayer(p);
    if (MenuButtonControl::activeMenuIndex != MenuButtonControl::QUESTMENUINDEX &&
        MenuButtonControl::Instance)
        MenuButtonControl::Instance->QuestMenu();
}

namespace {

// Both legs end the same way: when the vehicle is out, the cat and the vehicle go.
std::function<void()> LastLeg(eng::Ref<CatMenu> self, eng::Ref<eng::Object> cat,
                              eng::Ref<eng::Object> vehicle, eng::Ref<eng::ScrollView> scenery) {
    return [self, cat, vehicle, scenery] {
        if (CatMenu* m = self.Get())
            m->DestroyCatVehicle(cat.Get(), vehicle.Get());
        else
            EndDeparture(cat.Get(), vehicle.Get(), scenery.Get());
    };
}

}  // namespace

void CatMenu::GoCatHorizontal(eng::Object* cat, eng::Object* vehicle) {
    // Without a vehicle no tween would complete, so the departure has to end here.
    if (!vehicle) return EndDeparture(cat, nullptr, scenery.Get());
    // One vehicle width past the scenery: 1000 + 200 = 1200. The cat gets the same target and
    // time, so the two arrive together.
    const float x = (sceneryBG ? sceneryBG->Width() : eng::kCanvasWidth) + vehicle->Width();
    if (cat) eng::Tween::MoveX(*cat, x, tweenTime);
    // The end hangs on the vehicle's tween because the cat may be null. With the default tweenTime
    // the two legs take 4 seconds.
    eng::Tween::MoveX(*vehicle, x, tweenTime)
        .OnComplete(LastLeg(eng::Ref<CatMenu>(this), cat, vehicle, scenery));
}

void CatMenu::GoCatVertical(eng::Object* cat, eng::Object* vehicle) {
    if (!vehicle) return EndDeparture(cat, nullptr, scenery.Get());
    // The same rule upward: the scenery's height plus the vehicle's, so that both leave over the
    // top.
    const float y = (sceneryBG ? sceneryBG->Height() : eng::kCanvasHeight) + vehicle->Height();
    if (cat) eng::Tween::MoveY(*cat, y, tweenTime);
    eng::Tween::MoveY(*vehicle, y, tweenTime)
        .OnComplete(LastLeg(eng::Ref<CatMenu>(this), cat, vehicle, scenery));
}

void CatMenu::DestroyCatVehicle(eng::Object* cat, eng::Object* vehicle) {
    EndDeparture(cat, vehicle, scenery.Get());
}
