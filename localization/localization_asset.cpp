/*
 * Turns JSON text into a LocalizationManager and back. Parsing descends from the root through
 * small checkers that throw a Failure at the first bad field; ParseLocalizationAsset catches it,
 * so callers get nullptr and a message instead of an exception. The readers extend a path as they
 * descend, which lets the message name the exact member. Writing assembles the text by hand to
 * keep its fixed layout, and does not check the store.
 */
#include "localization/localization_asset.h"

#include <initializer_list>

#include "platform/json.h"

namespace Quillane {
namespace {

using eng::Json;

// Thrown by the checkers and joined by ParseLocalizationAsset as "where: what", for example
// "languages[0].code: not a string".
struct Failure {
    std::string where;
    std::string what;
};

// Every member of `object` is one of `allowed`.
void CheckMembers(const Json& object, const std::string& where,
                  std::initializer_list<std::string_view> allowed) {
    // Callers run ObjectAt first, so the value is known to be an object here. Names are compared
    // exactly: "Code" is refused where "code" is allowed.
    for (const auto& [name, value] : object.AsObject()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || name == a;
        if (!known) throw Failure{where, "unknown member \"" + name + "\""};
    }
}

// Returns a reference into the parsed tree, not a copy, so it must not outlive the root held by
// ParseLocalizationAsset.
const Json& Required(const Json& object, std::string_view member, const std::string& where) {
    const Json* v = object.Find(member);
    if (!v) throw Failure{where, "missing \"" + std::string(member) + "\""};
    return *v;
}

const std::string& String(const Json& value, const std::string& where) {
    if (!value.IsString()) throw Failure{where, "not a string"};
    return value.AsString();
}

const Json& ObjectAt(const Json& value, const std::string& where) {
    if (!value.IsObject()) throw Failure{where, "not an object"};
    return value;
}

const Json::Array& ArrayAt(const Json& value, const std::string& where) {
    if (!value.IsArray()) throw Failure{where, "not an array"};
    return value.AsArray();
}

// Capital digits are refused because GetLocalizationKeyByUId compares identifiers exactly.
bool IsKeyUId(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Both members must be present but either may be an empty string, so a language read here passes
// IsValid().
Language ReadLanguage(const Json& value, const std::string& where) {
    ObjectAt(value, where);
    CheckMembers(value, where, {"languageName", "code"});
    return Language(String(Required(value, "languageName", where), where + ".languageName"),
                    String(Required(value, "code", where), where + ".code"));
}

LocalizationKey ReadKey(const Json& value, const std::string& where) {
    ObjectAt(value, where);
    CheckMembers(value, where, {"name", "uId", "type", "translations"});
    LocalizationKey key;
    key.name = String(Required(value, "name", where), where + ".name");
    // The constructor and SetName turn blanks into underscores; text from the asset is refused
    // instead, so the name in the file is the name in the store. Only the space character counts
    // as a blank.
    if (key.name.empty() || key.name.find(' ') != std::string::npos)
        throw Failure{where + ".name", "empty or with a blank"};
    key.uId = String(Required(value, "uId", where), where + ".uId");
    if (!IsKeyUId(key.uId)) throw Failure{where + ".uId", "not 32 lower-case hexadecimal digits"};
    key.type = String(Required(value, "type", where), where + ".type");
    // Resolved before the translations are read, since the kind decides which field of each
    // translation receives the value.
    ValueKind kind = key.Type();
    if (kind == ValueKind::None) throw Failure{where + ".type", "not a value kind"};

    std::string tw = where + ".translations";
    const Json& translations = ObjectAt(Required(value, "translations", where), tw);
    for (const auto& [code, v] : translations.AsObject()) {
        const std::string& text = String(v, tw + "." + code);
        Translation t(code, kind);
        // Under a text key "en": "You won!" goes to valueString; under a picture or sound key the
        // string is a resource path and goes to valueObject. WriteLocalizationAsset chooses the
        // field by the same test, and the two must stay in step.
        if (kind == ValueKind::Text) {
            t.valueString = text;
        } else {
            t.valueObject = text;
        }
        key.translations.push_back(std::move(t));
    }
    return key;
}

}  // namespace

std::unique_ptr<LocalizationManager> ParseLocalizationAsset(std::string_view json,
                                                            std::string* error) {
    Json::ParseError parseError{};
    std::optional<Json> root = Json::Parse(json, &parseError);
    if (!root) {
        // The error pointer is optional; a caller that passes none learns only that parsing
        // failed.
        if (error)
            *error = "not JSON: " + parseError.message + " at offset " +
                     std::to_string(parseError.offset);
        return nullptr;
    }
    try {
        const std::string top = "asset";
        ObjectAt(*root, top);
        CheckMembers(
            *root, top,
            {"StartWithDeviceLanguage", "languages", "defaultLanguage", "localizationKeys"});
        // Owned locally until it is returned, so a Failure thrown halfway destroys the partly
        // filled store.
        auto store = std::make_unique<LocalizationManager>();
        if (const Json* flag = root->Find("StartWithDeviceLanguage")) {
            if (!flag->IsBool()) throw Failure{"StartWithDeviceLanguage", "not true or false"};
            store->StartWithDeviceLanguage = flag->AsBool();
        }
        const Json::Array& languages = ArrayAt(Required(*root, "languages", top), "languages");
        for (size_t i = 0; i < languages.size(); ++i)
            store->languages.push_back(
                ReadLanguage(languages[i], "languages[" + std::to_string(i) + "]"));
        // When the member is left out both fields stay absent, which is what makes
        // DefaultLanguage() fall back to languages[0].
        if (const Json* def = root->Find("defaultLanguage"))
            store->defaultLanguage = ReadLanguage(*def, "defaultLanguage");
        const Json::Array& keys =
            ArrayAt(Required(*root, "localizationKeys", top), "localizationKeys");
        store->localizationKeys.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            store->localizationKeys.push_back(
                ReadKey(keys[i], "localizationKeys[" + std::to_string(i) + "]"));
        return store;
    } catch (const Failure& f) {
        if (error) *error = f.where + ": " + f.what;
        return nullptr;
    }
}

namespace {

// The surrounding quotes come from Json::DumpString, so callers add none of their own.
std::string Quoted(std::string_view s) {
    std::string out;
    Json::DumpString(out, s);
    return out;
}

std::string LanguageText(const Language& l) {
    return "{\"languageName\": " + Quoted(l.languageName.value_or("")) +
           ", \"code\": " + Quoted(l.code.value_or("")) + "}";
}

}  // namespace

std::string WriteLocalizationAsset(const LocalizationManager& store) {
    std::string out = "{\n  \"StartWithDeviceLanguage\": ";
    out += store.StartWithDeviceLanguage ? "true" : "false";
    out += ",\n  \"languages\": [";
    // The comma goes before each element except the first, which leaves none trailing after the
    // last; JSON would not allow one.
    for (size_t i = 0; i < store.languages.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + LanguageText(store.languages[i]);
    // An empty list closes on the line it opened, giving "languages": [], while a filled one
    // closes on a line of its own.
    out += store.languages.empty() ? "],\n" : "\n  ],\n";
    // An invalid default is omitted rather than written with empty strings, which would read back
    // as a valid language and block the fallback to languages[0].
    if (store.defaultLanguage.IsValid())
        out += "  \"defaultLanguage\": " + LanguageText(store.defaultLanguage) + ",\n";
    out += "  \"localizationKeys\": [";
    for (size_t i = 0; i < store.localizationKeys.size(); ++i) {
        const LocalizationKey& k = store.localizationKeys[i];
        out += i ? ",\n    " : "\n    ";
        // The type is written as the stored string, not rebuilt from the kind.
        out += "{\"name\": " + Quoted(k.name) + ", \"uId\": " + Quoted(k.uId) +
               ", \"type\": " + Quoted(k.type) + ",\n     \"translations\": {";
        bool text = k.Type() == ValueKind::Text;
        for (size_t j = 0; j < k.translations.size(); ++j) {
            const Translation& t = k.translations[j];
            out += (j ? ", " : "") + Quoted(t.languageCode) + ": " +
                   Quoted(text ? t.valueString : t.valueObject);
        }
        out += "}}";
    }
    out += store.localizationKeys.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace Quillane
