/*
 * The shared palette as "#RRGGBB" strings, the form that the colour mixing helpers take. Being
 * inline, each constant is one object across all the files that include it.
 */
#pragma once
// The house colours; pictures mix their own tones from these.
namespace art::pal {
inline constexpr const char* kInk = "#3D2C29";
inline constexpr const char* kSheet = "#FFF6E5";
inline constexpr const char* kBackground = "#2E2A3B";
inline constexpr const char* kPrimary = "#F4A259";
inline constexpr const char* kSecondary = "#5B8E7D";
inline constexpr const char* kCoin = "#EDAE49";
inline constexpr const char* kRuby = "#D1495B";
inline constexpr const char* kGold = "#E9C46A";
inline constexpr const char* kGoldEdge = "#B8860B";
inline constexpr const char* kDisabled = "#B8ADA3";
inline constexpr const char* kWhite = "#FFFFFF";
inline constexpr const char* kPink = "#F29C9C";
inline constexpr const char* kNose = "#E07A7A";
// Equal to kRuby but independent of it, so changing one leaves the other alone. Several pictures
// also write such values as literals, and those don't follow a change here.
inline constexpr const char* kRed = "#D1495B";
inline constexpr const char* kBlue = "#4A7FB5";
inline constexpr const char* kSky = "#8EC5E8";
inline constexpr const char* kGreen = "#6BA368";
inline constexpr const char* kLeaf = "#8FB86B";
inline constexpr const char* kBrown = "#8A5A3B";
inline constexpr const char* kWood = "#C48A5A";
inline constexpr const char* kSteel = "#A7B1BC";
inline constexpr const char* kPurple = "#7B5EA7";
inline constexpr const char* kCream = "#FFE9C7";
}  // namespace art::pal
