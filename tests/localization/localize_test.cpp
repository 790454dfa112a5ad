/*
 * Checks how texts and pictures bound to store keys follow the current language. The fixture adds
 * to StoreTest a Portuguese start and a helper that makes a bound text; a test then changes the
 * language, a parameter or the key and reads what the component shows. The manager, its change
 * event and the preferences are static, so the base fixture's setup and teardown keep one test
 * from reaching the next. Placeholder replacement is a plain function and is tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "localization/change_language.h"
#include "localization/localize.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "store_fixture.h"

using LM = Quillane::LocalizationManager;
using Quillane::Localize;
using Quillane::StringParameter;
using Quillane::TargetFieldInfo;

namespace {

constexpr float kDt = 1.0f / 60;

class Bindings : public loc_test::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Must follow the base SetUp, which creates the engine and installs the store this call
        // looks "pt" up in.
        LM::ChangeLanguage("pt");
    }
    // An object with a text bound to `key`, under `parent`.
    eng::Text* BoundText(const char* name, const char* key, eng::Object* parent = nullptr,
                         std::vector<StringParameter> parameters = {}) {
        // Nothing here adds a Text, so the one returned is the one BindText leaves on the object.
        // The object owns it: do not use the pointer after the object is destroyed.
        eng::Object* o = eng::Object::Create(name, parent);
        Quillane::BindText(o, key, std::move(parameters));
        return o->GetComponent<eng::Text>();
    }
};

}  // namespace

// Parameters are applied one after another, each over the whole text as it stands by then. With a
// before b, "{a}" becomes "<{b}>" and then "<x>"; with b first, b finds nothing and the "{b}" that
// a brings in later stays.
TEST(StringParameters, ReplaceInListOrderOverTheGrowingText) {
    struct Case {
        std::vector<StringParameter> parameters;
        const char* text;
        const char* expected;
    };
    // Placeholders match exactly, letter case and blanks included, and one without a parameter
    // stays as written. A value holding its own placeholder is not scanned again, so "{a}"
    // replaced by "{a}" ends instead of looping.
    for (const Case& c : std::vector<Case>{
             {{{"name", "Mimi"}, {"n", "3"}}, "{name} tem {n} gatos, {n}!", "Mimi tem 3 gatos, 3!"},
             {{{"name", "Mimi"}}, "{Name} e {name}", "{Name} e Mimi"},
             {{{"a", "<{b}>"}, {"b", "x"}}, "{a}", "<x>"},
             {{{"b", "x"}, {"a", "<{b}>"}}, "{a}", "<{b}>"},
             {{{"a", "{a}"}}, "{a}{a}", "{a}{a}"},
             {{}, "{missing} stays", "{missing} stays"},
             {{{"a", "1"}}, "{ a} {a } a", "{ a} {a } a"},
         })
        EXPECT_EQ(StringParameter::ReplaceByStringParameters(c.text, c.parameters), c.expected)
            << c.text;
}

TEST_F(Bindings, ActiveBindingsFollowALanguageChangeAndHiddenOnesCatchUpWhenShown) {
    eng::Text* shown = BoundText("Shown", "SCR_GANHOU");
    eng::Object* panel = eng::Object::Create("Panel");
    eng::Text* hidden = BoundText("Hidden", "SCR_GANHOU", panel);
    eng::Engine::Current().Frame(kDt);
    EXPECT_EQ(shown->text, "Você ganhou!");
    EXPECT_EQ(hidden->text, "Você ganhou!");

    panel->SetActive(false);
    // The hidden text misses this announcement because its parent is inactive, and keeps the
    // Portuguese until the panel is shown.
    LM::ChangeLanguage("en");
    EXPECT_EQ(shown->text, "You won!");
    EXPECT_EQ(hidden->text, "Você ganhou!");
    // Activating the parent is enough to reapply the translation: no frame runs before the check.
    panel->SetActive(true);
    EXPECT_EQ(hidden->text, "You won!");

    // Reset announces too, though the language stays what index 0 gives.
    LM::ChangeLanguage("pt");
    // A marker that no translation gives, so its disappearance proves the binding ran again.
    shown->text = "stale";
    LM::ResetCurrentLanguage();
    EXPECT_EQ(shown->text, "Você ganhou!");
}

TEST_F(Bindings, ADestroyedBindingIsNoLongerCalled) {
    eng::Text* text = BoundText("Gone", "SCR_GANHOU");
    eng::Object::Destroy(&text->object());
    // A frame passes before the count is read, so the test does not demand that the listener
    // leaves within Destroy itself.
    eng::Engine::Current().Frame(kDt);
    LM::ChangeLanguage("en");
    EXPECT_EQ(LM::OnChangeLanguage.ListenerCount(), 0u);
}

// Two gaps, handled differently: a key without a translation in the current language is passed
// over quietly, while an unknown key leaves its own name on show and logs an error.
TEST_F(Bindings, AMissingTranslationOrKeyLeavesWhatTheTextShows) {
    eng::Text* onlyPt = BoundText("OnlyPt", "ONLY_PT");
    EXPECT_EQ(onlyPt->text, "Só em português");
    LM::ChangeLanguage("en");
    EXPECT_EQ(onlyPt->text, "Só em português");

    // Capturing starts after the ONLY_PT steps, so the exact comparison below covers just the
    // unknown key.
    eng::LogCapture log;
    eng::Text* unknown = BoundText("Unknown", "MENU_NOT_THERE");
    EXPECT_EQ(unknown->text, "MENU_NOT_THERE");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "Quillane: Can't get translation. key with this name not exist."});
}

TEST_F(Bindings, SettingAParameterReappliesOnlyWhenItExists) {
    eng::Text* text = BoundText("Greeting", "GREETING", nullptr, {{"name", "?"}, {"n", "0"}});
    EXPECT_EQ(text->text, "Olá, ?! 0 gatos.");
    Localize* binding = text->object().GetComponent<Localize>();
    binding->SetStringParameter("name", "Mimi");
    EXPECT_EQ(text->text, "Olá, Mimi! 0 gatos.");
    // A marker again: had the unknown parameter "Name" caused a reapply, the greeting would have
    // replaced it.
    text->text = "untouched";
    binding->SetStringParameter("Name", "Tom");
    EXPECT_EQ(text->text, "untouched");
    EXPECT_EQ(binding->GetStringParameter("Name"), nullptr);
    EXPECT_EQ(binding->GetStringParameterAt(0).value, "Mimi");
    // Parameter values belong to the binding, not to the language, so "Mimi" carries over into the
    // English pattern.
    LM::ChangeLanguage("en");
    EXPECT_EQ(text->text, "Hi Mimi! 0 cats.");
}

TEST_F(Bindings, QuickConnectOnlyToAKeyOfTheSameKind) {
    eng::Text* text = BoundText("Label", "SCR_GANHOU");
    Localize* binding = text->object().GetComponent<Localize>();
    const std::string before = binding->KeyUId();

    eng::LogCapture log;
    // The name finds FLAG in spite of its letter case, but that key holds a sprite and the binding
    // a text, so the old key is kept and the mismatch logged.
    binding->QuickConnect("flag");
    EXPECT_EQ(binding->KeyUId(), before);
    EXPECT_EQ(text->text, "Você ganhou!");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "Localize: Can't QuickConnect to key with other type that was "
                               "Connected."});
    binding->QuickConnect("NO_SUCH_KEY");
    EXPECT_EQ(binding->KeyUId(), before);
    // Still the one line from the mismatch: an unknown name is ignored without a message.
    EXPECT_EQ(log.Lines().size(), 1u);

    binding->QuickConnect("only_pt");
    EXPECT_EQ(binding->Key()->name, "ONLY_PT");
    EXPECT_EQ(text->text, "Só em português");

    // QuickConnect moves an existing connection; with the flag off, even a valid key of the right
    // kind changes nothing.
    binding->isConnected = false;
    binding->QuickConnect("SCR_GANHOU");
    EXPECT_EQ(binding->Key()->name, "ONLY_PT");
}

TEST_F(Bindings, APictureBindingSetsTheSprite) {
    eng::Assets::SetRoot(std::string(GATOLAR_FIXTURES_DIR) + "/ui_assets");
    eng::Object* flag = eng::Object::Create("Flag");
    auto* image = flag->AddComponent<eng::Image>();
    auto* binding = flag->AddComponent<Localize>();
    // The target, the flag and the key are set by hand here, and must be in place before
    // ApplyLocalization reads them.
    binding->targetField = TargetFieldInfo::Image();
    binding->isConnected = true;
    binding->keyUId = LM::GetLocalizationKey("FLAG")->uId;
    binding->ApplyLocalization();
    EXPECT_EQ(image->sprite.path(), "Sprites/Flag/Brazil");
    LM::ChangeLanguage("en");
    EXPECT_EQ(image->sprite.path(), "Sprites/Flag/US");
    // The assets root outlives the test and TearDown does not restore it, so it is put back here.
    eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
}

TEST_F(Bindings, TargetValidityNeedsAResolvedKindAnElementAndAListedProperty) {
    eng::Object* o = eng::Object::Create("Target");
    o->AddComponent<eng::Text>();
    Localize* binding = o->AddComponent<Localize>();
    struct Case {
        TargetFieldInfo target;
        bool valid;
    };
    // The object carries a Text and no Image, which is why the stock Image target fails at the end
    // although it is well formed.
    for (const Case& c : std::vector<Case>{
             {TargetFieldInfo::Text(), true},
             {{"font", "std::string", "eng::Text"}, true},
             // The value kind must resolve to a type, not match the property's.
             {{"text", "eng::Sprite", "eng::Text"}, true},
             {{"text", "std::string", ""}, false},
             {{"text", "std::string", "eng::Nothing"}, false},
             {{"text", "std::strin", "eng::Text"}, false},
             {{"color", "std::string", "eng::Text"}, false},
             {TargetFieldInfo::Image(), false},
         })
        EXPECT_EQ(binding->IsValidTargetField(c.target), c.valid)
            << c.target.component << "." << c.target.name << " : " << c.target.type;
}

TEST_F(Bindings, LanguageButtonSwitchesByIndexAndIgnoresOneBeyondTheList) {
    eng::Object* o = eng::Object::Create("English");
    auto* button = o->AddComponent<eng::Button>();
    auto* change = o->AddComponent<Quillane::ChangeLanguage>();
    // Index 1 is English in the small store, whose list starts with Portuguese.
    change->languageId = 1;
    EXPECT_TRUE(button->onClick.HasLabel("Change"));
    button->Press();
    EXPECT_EQ(LM::CurrentLanguage().code, "en");

    eng::LogCapture log;
    // The count is 2 and the valid indexes are 0 and 1, so this is the first one out of range.
    change->languageId = LM::LanguagesCount();
    LM::ChangeLanguage("pt");
    button->Press();
    EXPECT_EQ(LM::CurrentLanguage().code, "pt");
    EXPECT_TRUE(log.Lines().empty());

    change->languageId = 1;
    // Disabling takes the handler off the button; otherwise this press, with index 1 set again,
    // would switch to English.
    change->SetEnabled(false);
    EXPECT_FALSE(button->onClick.HasLabel("Change"));
    button->Press();
    EXPECT_EQ(LM::CurrentLanguage().code, "pt");
}
