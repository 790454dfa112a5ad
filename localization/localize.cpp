/*
 * Carries a key's value in the current language into one property of an element on the binding's
 * own object. The key is found by uId, the element by its type name through ReflectionHelper, and
 * the setter through TargetFields; ApplyLocalization joins the three. OnEnable applies once and
 * then listens for language changes until OnDisable, while QuickConnect and SetStringParameter
 * change the binding and apply again. BindText fills in a new binding from code before it applies
 * it.
 */
#include "localization/localize.h"

#include "localization/localization_manager.h"
#include "localization/target_fields.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "ui/reflection_helper.h"

namespace Quillane {

namespace {

// The element of the named kind on the object, or nullptr when the kind does not resolve or the
// object has none.
eng::Component* ElementOn(const eng::Object& object, std::string_view componentTypeName) {
    const ReflectionHelper::Type* type = ReflectionHelper::GetType(componentTypeName);
    if (!type || !type->findOn) return nullptr;
    return type->findOn(object);
}

}  // namespace

TargetFieldInfo TargetFieldInfo::Text() {
    return {"text", FullTypeName(ValueKind::Text), ReflectionHelper::FullName(typeid(eng::Text))};
}

TargetFieldInfo TargetFieldInfo::Image() {
    return {"sprite", FullTypeName(ValueKind::Picture),
            ReflectionHelper::FullName(typeid(eng::Image))};
}

std::string StringParameter::ReplaceByStringParameters(
    std::string text, const std::vector<StringParameter>& parameters) {
    // With a = "{b}" listed before b = "x", the text "{a}" becomes "{b}" and then "x". With b
    // listed first, the result stays "{b}", because b has already had its turn.
    for (const StringParameter& p : parameters) {
        const std::string placeholder = "{" + p.name + "}";
        // A value is not searched again for its own placeholder.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + p.value.size())) {
            text.replace(at, placeholder.size(), p.value);
        }
    }
    return text;
}

// A copy (a template's) subscribes on its own when it becomes active.
Localize::Localize(const Localize& o)
    : ComponentOf(o),
      keyUId(o.keyUId),
      targetField(o.targetField),
      isConnected(o.isConnected),
      stringParameters(o.stringParameters) {}

// Looked up afresh on each call; the binding stores the uId and no pointer to the key.
LocalizationKey* Localize::Key() const {
    return LocalizationManager::GetLocalizationKeyByUId(keyUId);
}

void Localize::ApplyLocalization() {
    const LocalizationKey* key = Key();
    if (!key) return;
    eng::Component* element = ElementOn(object(), targetField.component);
    if (!element) return;
    std::optional<LocalizedValue> value = key->GetTranslation();
    if (!value) return;
    // The placeholders are filled in this call's own value, so the next call starts again from the
    // key's text with its "{name}" marks and picks up changed parameters. Pictures and sounds pass
    // through untouched.
    if (auto* text = std::get_if<std::string>(&*value))
        *text = StringParameter::ReplaceByStringParameters(std::move(*text), stringParameters);
    if (const TargetProperty* property =
            TargetFields::Find(targetField.component, targetField.name))
        property->set(*element, *value);
}

void Localize::QuickConnect(std::string_view keyName) {
    const LocalizationKey* key = LocalizationManager::GetLocalizationKey(keyName);
    if (!key) return;
    if (!IsValidTargetField() || !isConnected) return;
    // Both sides are full type names, so a binding on a text refuses a picture key. The refusal
    // comes before keyUId is assigned, and the old key stays bound.
    if (key->type != targetField.type) {
        eng::Log::Error("Localize: Can't QuickConnect to key with other type that was Connected.");
        return;
    }
    keyUId = key->uId;
    ApplyLocalization();
}

// The result points into stringParameters, so it must not be kept across a change to that list.
// With duplicate names the first one is returned.
StringParameter* Localize::GetStringParameter(std::string_view name) {
    for (StringParameter& p : stringParameters)
        if (p.name == name) return &p;
    return nullptr;
}

void Localize::SetStringParameter(std::string_view name, std::string value) {
    StringParameter* p = GetStringParameter(name);
    if (!p) return;
    p->value = std::move(value);
    ApplyLocalization();
}

// The value type must be known to ReflectionHelper, the element must be present on this object
// now, and TargetFields must list the property. The answer can therefore change when components
// are added or removed.
bool Localize::IsValidTargetField(const TargetFieldInfo& target) const {
    if (target.component.empty()) return false;
    if (!ReflectionHelper::GetType(target.type)) return false;
    if (!ElementOn(object(), target.component)) return false;
    return TargetFields::Find(target.component, target.name) != nullptr;
}

void Localize::OnEnable() {
    ApplyLocalization();
    // The returned handle is what OnDisable needs to take this listener off again.
    changeListener_ = LocalizationManager::OnChangeLanguage.AddListener(
        "ApplyLocalization", this, &Localize::ApplyLocalization);
}

void Localize::OnDisable() {
    LocalizationManager::OnChangeLanguage.RemoveListener(changeListener_);
    changeListener_ = 0;
}

Localize* BindText(eng::Object* object, std::string_view keyName,
                   std::vector<StringParameter> parameters) {
    auto* text = object->GetOrAddComponent<eng::Text>();
    text->text = std::string(keyName);
    auto* binding = object->AddComponent<Localize>();
    binding->targetField = TargetFieldInfo::Text();
    // ApplyLocalization does not look at this flag, but QuickConnect does nothing without it, so
    // setting it lets the caller switch the key later.
    binding->isConnected = true;
    binding->stringParameters = std::move(parameters);
    if (const LocalizationKey* key = LocalizationManager::GetLocalizationKey(keyName)) {
        binding->keyUId = key->uId;
    } else {
        // The binding is still returned with its target set and an empty keyUId, so a later
        // QuickConnect can give it a key.
        eng::Log::Error("Quillane: Can't get translation. key with this name not exist.");
    }
    // Bound on a live object, the binding became active before it knew its key.
    if (binding->IsActiveAndEnabled()) binding->ApplyLocalization();
    return binding;
}

}  // namespace Quillane
