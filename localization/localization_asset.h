#pragma once
// The storage form of the localization asset (assets/Quillane/LocalizationManager.json):
//
//   {
//     "StartWithDeviceLanguage": false,
//     "languages": [{"languageName": "Português", "code": "pt"}, ...],
//     "localizationKeys": [
//       {"name": "SCR_GANHOU", "uId": "<32 lower-case hex digits>", "type": "std::string",
//        "translations": {"pt": "Você ganhou!", "en": "You won!"}},
//       ...
//     ]
//   }
//
// "StartWithDeviceLanguage" and an optional "defaultLanguage" (a language object) may be left
// out. A translation's value is the text for a text key and the resource path for a picture or a
// sound key. Unknown members are refused so that a misspelt field is reported rather than ignored.
// A fresh uId: python3 -c 'import uuid; print(uuid.uuid4().hex)'. The file is kept in the layout
// WriteLocalizationAsset gives (a key on two lines), so a diff shows one key per change.
#include <memory>
#include <string>
#include <string_view>

#include "localization/localization_manager.h"

namespace Quillane {

// The store the text describes, or nullptr with the reason in `error` ("localizationKeys[3].uId:
// not 32 lower-case hexadecimal digits").
std::unique_ptr<LocalizationManager> ParseLocalizationAsset(std::string_view json,
                                                            std::string* error = nullptr);

// The storage form of a store: what ParseLocalizationAsset reads back as the same store. Each
// translation is written as a value of its key's kind; the current language is not stored.
std::string WriteLocalizationAsset(const LocalizationManager& store);

}  // namespace Quillane
