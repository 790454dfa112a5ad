// The words on the game's orange buttons can be read: every button filled in the primary colour,
// in the main scene and in the duel, has a label at 4.5 : 1 or more against its fill.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/engine.h"
#include "platform/panel.h"
#include "scenes/duel.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

struct Found {
    std::string path;
    float contrast;
};

void Collect(eng::Object* o, const std::string& at, std::vector<Found>& out) {
    const std::string path = at.empty() ? o->name() : at + "/" + o->name();
    auto* fill = o->GetComponent<eng::Panel>();
    eng::Object* label = o->FindChild("Label");
    auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
    if (o->GetComponent<eng::Button>() && fill && fill->color == ui::kPrimary && text)
        out.push_back({path, ui::ContrastRatio(text->color, fill->color)});
    for (size_t i = 0; i < o->ChildCount(); ++i) Collect(o->Child(i), path, out);
}

// Every primary button of the running scene, shown or not.
std::vector<Found> PrimaryButtons() {
    std::vector<eng::Object*> roots;
    eng::Engine::Current().Roots(roots);
    std::vector<Found> found;
    for (eng::Object* root : roots) Collect(root, "", found);
    return found;
}

TEST(ContrastRatio, MatchesTheFiguresOfTheGuidelines) {
    EXPECT_NEAR(ui::ContrastRatio(eng::Color::Black(), eng::Color::White()), 21.0f, 0.01f);
    EXPECT_NEAR(ui::ContrastRatio(ui::kPrimary, ui::kPrimary), 1.0f, 1e-6f);
    // Either way round; the cream on the orange was the label the code panel's button had.
    EXPECT_NEAR(ui::ContrastRatio(ui::kSheet, ui::kPrimary), 1.93f, 0.01f);
    EXPECT_NEAR(ui::ContrastRatio(ui::kPrimary, ui::kInk), 6.39f, 0.01f);
}

TEST_F(GameTest, EveryOrangeButtonHasALabelThatReads) {
    Save([](PlayerSaveData& d) { CatsAtHome(d, 1); });
    struct Case {
        const char* scene;
        const char* oneOfThem;  // so that the walk is known to reach the buttons
    } cases[] = {{kGameScene, "PasswordMenu/Card/ConfirmButton"}, {kDuelScene, "/exit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        eng::Scenes::Load(c.scene);
        driver().Frames(2);
        bool seen = false;
        for (const Found& b : PrimaryButtons()) {
            EXPECT_GE(b.contrast, ui::kReadableContrast) << b.path;
            seen |= b.path.ends_with(c.oneOfThem);
        }
        EXPECT_TRUE(seen) << c.oneOfThem;
    }
}

}  // namespace
