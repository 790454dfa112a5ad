#pragma once
// The dressing-up box of the card characters: headgear, face extras, things held, garments and
// things worn on the back, each looked up by a short key so the card table reads like a list.
#include <string>

#include "draw/cat.h"
#include "draw/svg.h"

namespace art {

// All of these draw on the 256 x 256 cat canvas of the standing cat.
// `key` may join several items with '+'. An unknown key throws, so a typo never slips through.
void drawHeadgear(Svg& svg, const std::string& key, const HeadFrame& at);
// The parts of `key` that go behind the head (a mane), drawn before it.
void drawHeadgearBehind(Svg& svg, const std::string& key, const HeadFrame& at);
void drawBack(Svg& svg, const std::string& key);
void drawGarb(Svg& svg, const std::string& key, const std::string& c1, const std::string& c2);
// Draws the arms, the prop and the paws; the cat's coat colours the arms.
void drawHeld(Svg& svg, const std::string& key, const Coat& coat);
Face faceFor(const std::string& key);
// One prop on its own, its grip at `at`, turned by `angle` degrees (0: as held up).
void drawPropAt(Svg& svg, const std::string& key, P at, double angle);

}  // namespace art
