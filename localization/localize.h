#pragma once
// A fixed text (or picture) of a screen bound to a localization key. The binding names the key by
// its uId and the property of a display element on its own object that receives the key's value
// (target_fields.h). It writes the value when it becomes active and again after every change of
// language while it is active, so a binding on a hidden panel catches up when the panel is shown.
// Named parameters ("{name}" in a text) are filled from stringParameters.
#include <string>
#include <string_view>
#include <vector>

#include "localization/localization_key.h"
#include "platform/object.h"

namespace Quillane {

struct TargetFieldInfo {
    // The property of the element that receives the value ("text").
    std::string name;
    // Full type name of the value kind the property takes ("std::string").
    std::string type;
    // Full type name of the element kind that owns the property ("eng::Text").
    std::string component;

    bool IsValid() const { return !name.empty() && !type.empty() && !component.empty(); }

    // The text of an eng::Text, the picture of an eng::Image.
    static TargetFieldInfo Text();
    static TargetFieldInfo Image();
};

struct StringParameter {
    std::string name;
    std::string value;

    // Each parameter in list order replaces every "{name}" (exact letter case) in the text the
    // previous one left, so a value may bring in a placeholder of a later parameter. A placeholder
    // without a parameter stays as it is.
    static std::string ReplaceByStringParameters(std::string text,
                                                 const std::vector<StringParameter>& parameters);
};

class Localize : public eng::ComponentOf<Localize> {
  public:
    std::string keyUId;
    TargetFieldInfo targetField;
    // Connected, with the screen, to a key of the target's value kind.
    bool isConnected = false;
    std::vector<StringParameter> stringParameters;

    Localize() = default;
    Localize(const Localize& o);

    const std::string& KeyUId() const { return keyUId; }
    LocalizationKey* Key() const;
    const TargetFieldInfo& TargetField() const { return targetField; }
    bool IsConnected() const { return isConnected; }

    // Writes the key's value in the current language into the target; any missing piece leaves
    // the target as it was.
    void ApplyLocalization();
    // Switches to the key of that name (letter case ignored) if it has the target's value kind.
    void QuickConnect(std::string_view keyName);

    // The caller keeps the index in range.
    StringParameter& GetStringParameterAt(int index) { return stringParameters[index]; }
    StringParameter* GetStringParameter(std::string_view name);
    // Sets an existing parameter and applies the text again; an unknown name changes nothing.
    void SetStringParameter(std::string_view name, std::string value);

    bool IsValidTargetField() const { return IsValidTargetField(targetField); }
    bool IsValidTargetField(const TargetFieldInfo& target) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int changeListener_ = 0;
};

// A scene's binding of a text to a key by name. The text shows the key's name until a
// translation is applied, so a key missing from the store is visible on the screen.
Localize* BindText(eng::Object* object, std::string_view keyName,
                   std::vector<StringParameter> parameters = {});

}  // namespace Quillane
