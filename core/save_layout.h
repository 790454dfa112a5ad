#pragma once
// Names the save file uses, shared by its writer and its reader.
#include <string_view>

namespace save_layout {

inline constexpr std::string_view kSaveClass = "PlayerSaveData";
inline constexpr std::string_view kCatClass = "PlayerCat";
inline constexpr std::string_view kQuestClass = "BuscasVar";
inline constexpr std::string_view kRoupaClass = "PlayerRoupaClass";

inline constexpr std::string_view kBaseLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kList = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1";
// The runtime picks this one for key types that do not compare themselves; accepted on reading.
inline constexpr std::string_view kObjectComparer =
    "System.Collections.Generic.ObjectEqualityComparer`1";

inline constexpr std::string_view kSaveMembers[] = {"pCoins",
                                                    "pRuby",
                                                    "pPlayerCards",
                                                    "pPlayerAllCats",
                                                    "pPlayerActiveCats",
                                                    "pPlayerBusyCats",
                                                    "pPlayerQuests",
                                                    "pPlayerBooster",
                                                    "pPlayerBoosterGold",
                                                    "pPlayerBoosterDiamond",
                                                    "pTotalQuests",
                                                    "pActiveScene",
                                                    "pPlayerScenes",
                                                    "pPlayerPacks",
                                                    "pDebugMode",
                                                    "pAdCount",
                                                    "pCatGoldTime",
                                                    "pHats",
                                                    "pBodys",
                                                    "pFaces",
                                                    "pTails"};
inline constexpr std::string_view kCatMembers[] = {
    "catId", "catSceneId", "catPosId", "catName", "tiredOut", "cHat",   "cBody",
    "cFace", "cTail",      "cHatId",   "cFaceId", "cBodyId",  "cTailId"};
inline constexpr std::string_view kQuestMembers[] = {"buscaTime", "buscaReward", "buscaCurrency",
                                                     "buscaAd", "buscaStarted"};
inline constexpr std::string_view kRoupaMembers[] = {"roupaId", "roupaCategory", "roupaBusy"};

}  // namespace save_layout
