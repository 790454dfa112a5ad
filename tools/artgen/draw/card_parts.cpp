#include "draw/card_parts.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "draw/clothes.h"
#include "draw/palette.h"

namespace art {

namespace {

using Fn = std::function<void(Svg&)>;

std::vector<std::string> split(const std::string& key) {
    std::vector<std::string> out;
    std::stringstream ss(key);
    std::string part;
    while (std::getline(ss, part, '+'))
        if (!part.empty()) out.push_back(part);
    return out;
}

std::string colourArg(const std::string& part, std::string& name) {
    size_t colon = part.find(':');
    name = part.substr(0, colon);
    return colon == std::string::npos ? "" : part.substr(colon + 1);
}

Poly star(double cx, double cy, double r1, double r2, int n, double rot = -90) {
    Poly p;
    for (int i = 0; i < 2 * n; ++i) {
        double a = (rot + 180.0 / n * i) * kPi / 180, r = i % 2 ? r2 : r1;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

void hair(Svg& svg, const std::string& c, int spikes, double len) {
    Poly p;
    for (int i = 0; i <= spikes * 2; ++i) {
        double a = kPi * (1.0 + static_cast<double>(i) / (spikes * 2));
        double r = i % 2 ? 60 + len : 56;
        p.push_back({r * std::cos(a) * 1.1, -8 + r * 0.95 * std::sin(a)});
    }
    p.push_back({40, -30});
    p.push_back({0, -44});
    p.push_back({-40, -30});
    svg.path(closedPath(p), inked(c));
}

// ---- headgear, in head coordinates ----
void helmet(Svg& svg, const std::string& c, bool crest, const std::string& crestC) {
    if (crest) {
        svg.path(Path().M(-10, -58).Q(-20, -120, 50, -112).Q(14, -100, 10, -58).Z(), inked(crestC));
    }
    svg.path(Path().M(-64, -10).C(-70, -92, 70, -92, 64, -10).L(44, -10).L(40, -30).L(-40, -30).L(-44, -10).Z(),
             inked(c));
    svg.path(Path().M(-40, -64).Q(-20, -80, 6, -80), stroked(pal::kWhite, 5, 0.45));
}

void crown(Svg& svg, const std::string& c, const std::string& gem) {
    svg.path(Path().M(-40, -46).L(-46, -92).L(-22, -70).L(0, -100).L(22, -70).L(46, -92).L(40, -46).Z(), inked(c));
    svg.circle(0, -62, 7, inked(gem, 3));
    svg.circle(-30, -56, 4, filled(gem));
    svg.circle(30, -56, 4, filled(gem));
}

void hood(Svg& svg, const std::string& c) {
    Path p;
    p.M(-74, 30).C(-90, -70, -30, -118, 0, -112).C(30, -118, 90, -70, 74, 30).L(60, 30).C(66, -40, 30, -64, 0, -62)
        .C(-30, -64, -66, -40, -60, 30).Z();
    svg.path(p, inked(c));
}

void cap(Svg& svg, const std::string& c, bool backwards) {
    svg.path(Path().M(-58, -34).C(-58, -96, 58, -96, 58, -34).Z(), inked(c));
    if (backwards) svg.path(Path().M(30, -40).Q(70, -50, 86, -30).L(56, -30).Z(), inked(darker(c, 0.2)));
    else svg.path(Path().M(-60, -36).Q(-96, -34, -104, -22).L(-40, -28).Z(), inked(darker(c, 0.2)));
    svg.circle(0, -86, 5, filled(darker(c, 0.3)));
}

void wideHat(Svg& svg, const std::string& c, double crownH, double brim) {
    svg.path(Path().M(-38, -50).L(-32, -50 - crownH).Q(0, -58 - crownH, 32, -50 - crownH).L(38, -50).Z(), inked(c));
    svg.ellipse(0, -50, brim, 13, inked(c));
    svg.rect(-37, -62, 74, 9, 0, filled(darker(c, 0.35)));
}

void ears(Svg& svg, const std::string& c, double len) {
    for (double m : {1.0, -1.0}) {
        svg.path(Path().M(-58 * m, -20).L(-62 * m, -60 - len).L(-20 * m, -50).Z(), inked(c));
        svg.path(Path().M(-52 * m, -30).L(-56 * m, -52 - len * 0.8).L(-30 * m, -48).Z(), filled(pal::kPink, 0.8));
    }
}

void beard(Svg& svg, const std::string& c, double len) {
    Poly p;
    for (int i = 0; i <= 12; ++i) {
        double a = kPi * i / 12.0;
        double r = (i % 2) ? 1.0 : 0.88;
        p.push_back({-56 * std::cos(a) * r, 24 + (len * std::sin(a) + 8) * r});
    }
    p.push_back({30, 26});
    p.push_back({0, 34});
    p.push_back({-30, 26});
    svg.path(smoothPath(p), inked(c));
    svg.path(Path().M(-26, 28).Q(-14, 20, 0, 28).Q(14, 20, 26, 28), stroked(pal::kInk, 3));
}

const std::map<std::string, std::function<void(Svg&, const std::string&)>>& headTable() {
    static const std::map<std::string, std::function<void(Svg&, const std::string&)>> t = {
        {"astronaut", [](Svg& s, const std::string&) { drawHat(s, 0, {0, 0, 0, 1}); }},
        {"goathorns", [](Svg& s, const std::string&) { drawHat(s, 1, {0, 0, 0, 1}); }},
        {"devilhorns", [](Svg& s, const std::string&) { drawHat(s, 2, {0, 0, 0, 1}); }},
        {"afro", [](Svg& s, const std::string&) { drawHat(s, 3, {0, 0, 0, 1}); }},
        {"gaucho", [](Svg& s, const std::string&) { drawHat(s, 4, {0, 0, 0, 1}); }},
        {"laurel", [](Svg& s, const std::string&) { drawHat(s, 5, {0, 0, 0, 1}); }},
        {"sombrero", [](Svg& s, const std::string&) { drawHat(s, 6, {0, 0, 0, 1}); }},
        {"tricorn", [](Svg& s, const std::string&) { drawHat(s, 7, {0, 0, 0, 1}); }},
        {"chef", [](Svg& s, const std::string&) { drawHat(s, 8, {0, 0, 0, 1}); }},
        {"viking", [](Svg& s, const std::string&) { drawHat(s, 9, {0, 0, 0, 1}); }},
        {"moustache", [](Svg& s, const std::string&) { drawFaceItem(s, 0, {0, 0, 0, 1}); }},
        {"eyepatch", [](Svg& s, const std::string&) { drawFaceItem(s, 1, {0, 0, 0, 1}); }},
        {"bandana", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.path(Path().M(-66, -14).C(-70, -80, 70, -80, 66, -14).Q(0, -40, -66, -14).Z(), inked(col));
             s.path(Path().M(60, -22).L(86, -6).L(78, 10).Z(), inked(col, 5));
             for (double x : {-30.0, 0.0, 30.0}) s.circle(x, -46, 4, filled(pal::kWhite));
         }},
        {"headband", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.path(Path().M(-64, -24).Q(0, -46, 64, -24), stroked(pal::kInk, 18));
             s.path(Path().M(-64, -24).Q(0, -46, 64, -24), stroked(col, 11));
             s.path(Path().M(62, -26).L(84, -12).M(62, -26).L(80, -36), stroked(col, 7));
         }},
        {"sailor", [](Svg& s, const std::string&) {
             s.ellipse(0, -60, 52, 16, inked(pal::kWhite));
             s.rect(-40, -62, 80, 16, 6, inked("#2F5D8A", 5));
         }},
        {"captain", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F3A55" : c;
             s.path(Path().M(-56, -46).C(-70, -92, 70, -92, 56, -46).Z(), inked(col));
             s.path(Path().M(-50, -46).Q(0, -30, 50, -46).L(46, -36).Q(0, -22, -46, -36).Z(), inked("#2F2A33", 4));
             s.circle(0, -66, 10, inked(pal::kGold, 4));
         }},
        {"crown", [](Svg& s, const std::string& c) { crown(s, pal::kGold, c.empty() ? pal::kRed : c); }},
        {"darkcrown", [](Svg& s, const std::string&) { crown(s, "#4B4453", "#7BD389"); }},
        {"tiara", [](Svg& s, const std::string& c) {
             s.path(Path().M(-46, -42).Q(0, -70, 46, -42).L(30, -48).L(0, -80).L(-30, -48).Z(), inked(pal::kGold, 4));
             s.circle(0, -58, 6, inked(c.empty() ? "#E85D9B" : c, 3));
         }},
        {"halo", [](Svg& s, const std::string&) {
             s.ellipse(0, -96, 46, 12, stroked(pal::kInk, 14));
             s.ellipse(0, -96, 46, 12, stroked(pal::kGold, 8));
         }},
        {"helmet", [](Svg& s, const std::string& c) { helmet(s, c.empty() ? "#C9A54A" : c, true, pal::kRed); }},
        {"wingedhelm", [](Svg& s, const std::string& c) {
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-50 * m, -56).Q(-96 * m, -90, -100 * m, -60).Q(-86 * m, -62, -90 * m, -44)
                            .Q(-76 * m, -48, -56 * m, -36).Z(), inked(pal::kWhite, 5));
             helmet(s, c.empty() ? pal::kSteel : c, false, "");
         }},
        {"hood", [](Svg& s, const std::string& c) { hood(s, c.empty() ? "#5B4B6E" : c); }},
        {"wizard", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4A5BA8" : c;
             s.path(Path().M(-62, -40).Q(-10, -80, 20, -150).Q(30, -90, 62, -40).Z(), inked(col));
             s.ellipse(0, -42, 76, 14, inked(col));
             s.path(closedPath(star(4, -92, 10, 4, 5)), filled(pal::kGold));
             s.path(closedPath(star(-22, -62, 7, 3, 5)), filled(pal::kGold));
         }},
        {"nemes", [](Svg& s, const std::string&) {
             Path p;
             p.M(-60, -30).C(-66, -90, 66, -90, 60, -30).L(84, 50).L(54, 50).L(50, 0).L(-50, 0).L(-54, 50).L(-84, 50).Z();
             s.path(p, inked(pal::kGold));
             for (double y : {-60.0, -40.0}) s.path(Path().M(-58, y + 20).Q(0, y - 10, 58, y + 20), stroked("#2F5D8A", 6));
             s.path(Path().M(-8, -64).Q(0, -80, 8, -64).L(4, -50).L(-4, -50).Z(), inked("#5B8E7D", 3));
         }},
        {"jackal", [](Svg& s, const std::string&) { ears(s, "#2F2A33", 50); }},
        {"elfears", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-60 * m, -2).L(-104 * m, -34).L(-64 * m, 16).Z(), inked("#F2D3B8", 5));
         }},
        {"sundisk", [](Svg& s, const std::string&) {
             s.circle(0, -96, 30, inked("#F08A3C"));
             s.circle(0, -96, 18, filled("#F9C74F"));
             s.path(Path().M(-30, -70).Q(0, -56, 30, -70), stroked("#5B8E7D", 6));
         }},
        {"bandage", [](Svg& s, const std::string&) {
             for (int i = 0; i < 4; ++i) {
                 double y = -44 + i * 14;
                 s.path(Path().M(-64, y + 10).Q(0, y - 8 - i, 64, y + 6), stroked(pal::kInk, 13));
                 s.path(Path().M(-64, y + 10).Q(0, y - 8 - i, 64, y + 6), stroked("#F3EAD7", 8));
             }
         }},
        {"snakes", [](Svg& s, const std::string&) {
             for (int i = 0; i < 6; ++i) {
                 double x = -50 + i * 20;
                 Path p;
                 p.M(x, -40).Q(x - 18, -70, x + 4, -88 - (i % 2) * 10);
                 s.path(p, stroked(pal::kInk, 16));
                 s.path(p, stroked("#6BA368", 10));
                 s.circle(x + 4, -88 - (i % 2) * 10, 7, inked("#6BA368", 4));
             }
         }},
        {"bullhorns", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-46 * m, -40).C(-90 * m, -40, -110 * m, -70, -100 * m, -108).C(-90 * m, -80, -70 * m, -66, -40 * m, -60).Z(),
                        inked("#F3EAD7"));
         }},
        {"mane", [](Svg& s, const std::string&) {
             Poly p = star(0, 4, 96, 76, 14, -90);
             s.path(smoothPath(p), inked("#C9652F"));
         }},
        {"flowers", [](Svg& s, const std::string& c) {
             std::string cols[3] = {c.empty() ? "#E85D9B" : c, pal::kGold, "#8EC5E8"};
             for (int i = 0; i < 7; ++i) {
                 double a = kPi * (1.1 + 0.8 * i / 6.0);
                 double x = 64 * std::cos(a), y = -10 + 52 * std::sin(a);
                 s.path(closedPath(star(x, y, 12, 6, 5)), inked(cols[i % 3], 3));
                 s.circle(x, y, 3.5, filled(pal::kGold));
             }
         }},
        {"rasta", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -30).C(-70, -120, 70, -120, 62, -30).Z(), inked("#D1495B"));
             s.path(Path().M(-64, -46).Q(0, -78, 64, -46).L(60, -66).Q(0, -96, -60, -66).Z(), filled("#F2C14E"));
             s.path(Path().M(-60, -66).Q(0, -96, 60, -66).L(40, -90).Q(0, -110, -40, -90).Z(), filled("#5B8E7D"));
             s.path(Path().M(-62, -30).C(-70, -120, 70, -120, 62, -30).Z(), inked("none"));
         }},
        {"mohawk", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             Poly p;
             for (int i = 0; i <= 8; ++i) p.push_back({-14.0 + (i % 2) * 0.0 + (i < 5 ? 0 : 0), 0});
             Path path;
             path.M(-14, -48);
             for (int i = 0; i < 5; ++i) path.L(-30 + i * 14, -120 + std::abs(i - 2) * 12).L(-20 + i * 14, -54);
             path.L(14, -48).Z();
             s.path(path, inked(col));
         }},
        {"tophat", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.rect(-34, -128, 68, 80, 6, inked(col));
             s.rect(-34, -66, 68, 12, 0, filled(pal::kRed));
             s.ellipse(0, -50, 56, 10, inked(col));
         }},
        {"goggles", [](Svg& s, const std::string& c) {
             std::string lens = c.empty() ? "#8EC5E8" : c;
             s.path(Path().M(-64, -30).Q(0, -50, 64, -30), stroked("#6B3E2E", 9));
             s.circle(-20, -40, 14, inked(pal::kCoin, 5));
             s.circle(20, -40, 14, inked(pal::kCoin, 5));
             s.circle(-20, -40, 8, filled(lens));
             s.circle(20, -40, 8, filled(lens));
         }},
        {"fedora", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4B4453" : c;
             s.path(Path().M(-44, -48).Q(-44, -104, 0, -94).Q(44, -104, 44, -48).Z(), inked(col));
             s.path(Path().M(-10, -94).Q(0, -80, 10, -94), stroked(pal::kInk, 3));
             s.rect(-44, -62, 88, 10, 0, filled("#2F2A33"));
             s.path(Path().M(-82, -40).Q(0, -64, 82, -40).Q(0, -48, -82, -40).Z(), inked(col, 5));
         }},
        {"beret", [](Svg& s, const std::string& c) {
             s.path(Path().M(-60, -40).Q(-80, -90, 10, -94).Q(76, -90, 58, -40).Q(0, -54, -60, -40).Z(),
                    inked(c.empty() ? "#2F2A33" : c));
             s.line(8, -94, 12, -106, stroked(pal::kInk, 5));
         }},
        {"ushanka", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -30).C(-70, -110, 70, -110, 62, -30).Z(), inked("#7A5233"));
             s.path(Path().M(-66, -34).Q(0, -60, 66, -34).L(70, -50).Q(0, -80, -70, -50).Z(), inked("#D8CFC4", 5));
             for (double m : {1.0, -1.0}) s.path(Path().M(-62 * m, -34).L(-76 * m, 20).L(-54 * m, 20).Z(), inked("#D8CFC4", 5));
             s.circle(0, -66, 7, inked(pal::kRed, 3));
         }},
        {"turban", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#F08A3C" : c;
             s.path(Path().M(-64, -30).C(-80, -110, 80, -110, 64, -30).Q(0, -50, -64, -30).Z(), inked(col));
             s.path(Path().M(-56, -42).Q(0, -100, 56, -60).M(-50, -66).Q(10, -104, 58, -44), stroked(darker(col, 0.2), 4));
             s.circle(0, -58, 8, inked("#5B8E7D", 3));
         }},
        {"conical", [](Svg& s, const std::string&) {
             s.path(Path().M(-96, -40).L(0, -112).L(96, -40).Q(0, -28, -96, -40).Z(), inked("#E8C170"));
             s.path(Path().M(-50, -52).L(0, -108).M(50, -52).L(0, -108), stroked(darker("#E8C170", 0.3), 3));
         }},
        {"cowboy", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#A86B3C" : c;
             s.path(Path().M(-40, -50).Q(-44, -110, -12, -100).Q(0, -90, 12, -100).Q(44, -110, 40, -50).Z(), inked(col));
             s.path(Path().M(-96, -70).Q(-60, -36, 0, -44).Q(60, -36, 96, -70).Q(70, -50, 0, -56).Q(-70, -50, -96, -70).Z(), inked(col));
             s.rect(-40, -62, 80, 8, 0, filled("#2F2A33"));
         }},
        {"bushhat", [](Svg& s, const std::string&) {
             wideHat(s, "#B59A6A", 36, 84);
             for (int i = 0; i < 3; ++i) s.line(-70 + i * 12, -48, -74 + i * 12, -28, stroked(pal::kInk, 3));
         }},
        {"boater", [](Svg& s, const std::string&) {
             s.rect(-40, -82, 80, 32, 4, inked("#E8C170"));
             s.rect(-40, -66, 80, 10, 0, filled("#4A7FB5"));
             s.ellipse(0, -50, 74, 12, inked("#E8C170"));
         }},
        {"tyrolean", [](Svg& s, const std::string&) {
             s.path(Path().M(-46, -46).Q(-40, -104, 0, -100).Q(40, -104, 46, -46).Z(), inked("#4F7C4A"));
             s.path(Path().M(-64, -44).Q(0, -56, 64, -44).Q(0, -36, -64, -44).Z(), inked("#4F7C4A", 5));
             s.path(Path().M(30, -66).Q(56, -110, 40, -124), stroked(pal::kInk, 9));
             s.path(Path().M(30, -66).Q(56, -110, 40, -124), stroked(pal::kRed, 5));
         }},
        {"furhood", [](Svg& s, const std::string&) {
             hood(s, "#7A5233");
             s.path(Path().M(-62, 30).C(-78, -50, -30, -70, 0, -66).C(30, -70, 78, -50, 62, 30), stroked(pal::kInk, 22));
             s.path(Path().M(-62, 30).C(-78, -50, -30, -70, 0, -66).C(30, -70, 78, -50, 62, 30), stroked("#EFE8DF", 14));
         }},
        {"cap", [](Svg& s, const std::string& c) { cap(s, c.empty() ? "#4A7FB5" : c, false); }},
        {"backcap", [](Svg& s, const std::string& c) { cap(s, c.empty() ? "#D1495B" : c, true); }},
        {"headset", [](Svg& s, const std::string& c) {
             s.path(Path().M(-66, -4).C(-70, -84, 70, -84, 66, -4), stroked(pal::kInk, 14));
             s.path(Path().M(-66, -4).C(-70, -84, 70, -84, 66, -4), stroked(c.empty() ? "#3FA7D6" : c, 8));
             s.rect(-78, -18, 20, 30, 8, inked("#2F2A33"));
             s.rect(58, -18, 20, 30, 8, inked("#2F2A33"));
             s.path(Path().M(-70, 10).Q(-64, 40, -26, 38), stroked(pal::kInk, 4));
             s.circle(-24, 38, 5, filled(pal::kInk));
         }},
        {"nursecap", [](Svg& s, const std::string&) {
             s.path(Path().M(-40, -46).L(-34, -84).L(34, -84).L(40, -46).Q(0, -56, -40, -46).Z(), inked(pal::kWhite));
             s.rect(-6, -78, 12, 26, 2, filled(pal::kRed));
             s.rect(-13, -71, 26, 12, 2, filled(pal::kRed));
         }},
        {"headmirror", [](Svg& s, const std::string&) {
             s.path(Path().M(-64, -30).Q(0, -52, 64, -30), stroked("#2F2A33", 6));
             s.circle(0, -48, 16, inked("#DDE6EE", 4));
             s.circle(-4, -52, 5, filled(pal::kWhite));
         }},
        {"armyhelmet", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#5E7A45" : c;
             s.path(Path().M(-72, -24).C(-70, -104, 70, -104, 72, -24).Q(0, -40, -72, -24).Z(), inked(col));
             s.path(Path().M(-40, -60).Q(-20, -76, 4, -78), stroked(pal::kWhite, 4, 0.4));
         }},
        {"generalcap", [](Svg& s, const std::string&) {
             s.path(Path().M(-50, -46).L(-66, -82).Q(0, -104, 66, -82).L(50, -46).Z(), inked("#5E7A45"));
             s.path(Path().M(-52, -46).Q(0, -30, 52, -46).L(48, -38).Q(0, -22, -48, -38).Z(), inked("#2F2A33", 4));
             s.path(closedPath(star(0, -72, 12, 5, 5)), inked(pal::kGold, 3));
         }},
        {"wig", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#F3EEE6" : c;
             for (double m : {1.0, -1.0})
                 for (int i = 0; i < 3; ++i) s.circle(-64 * m, -20 + i * 22, 14, inked(col, 5));
             s.path(Path().M(-60, -26).C(-70, -100, 70, -100, 60, -26).Q(0, -56, -60, -26).Z(), inked(col));
         }},
        {"curls", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             for (int i = 0; i < 9; ++i) {
                 double a = kPi * (1.0 + i / 8.0);
                 s.circle(70 * std::cos(a), -10 + 58 * std::sin(a), 17, inked(col, 5));
             }
         }},
        {"quiff", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.path(Path().M(-60, -24).C(-66, -80, -10, -96, 40, -92).C(80, -90, 70, -60, 40, -56).C(66, -50, 62, -30, 60, -24)
                        .Q(0, -50, -60, -24).Z(), inked(col));
             s.path(Path().M(-30, -60).Q(10, -84, 50, -76), stroked(pal::kWhite, 4, 0.4));
         }},
        {"spiky", [](Svg& s, const std::string& c) { hair(s, c.empty() ? "#F2C14E" : c, 6, 34); }},
        {"fringe", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.path(Path().M(-64, -10).C(-74, -90, 60, -100, 66, -20).L(40, -40).L(20, 8).L(10, -30).L(-30, 14).L(-40, -20).Z(),
                    inked(col));
         }},
        {"longhair", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E3E6EA" : c;
             s.path(Path().M(-66, -4).C(-74, -84, 74, -84, 66, -4).L(50, -40).Q(0, -30, -50, -40).Z(), inked(col));
         }},
        {"pigtails", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             for (double m : {1.0, -1.0}) {
                 s.path(Path().M(-60 * m, -30).C(-110 * m, -40, -110 * m, 30, -84 * m, 50).C(-90 * m, 10, -80 * m, -10, -56 * m, -14).Z(),
                        inked(col));
                 s.circle(-62 * m, -30, 8, inked(pal::kRed, 4));
             }
             s.path(Path().M(-62, -14).C(-70, -84, 70, -84, 62, -14).Q(30, -50, 0, -34).Q(-30, -50, -62, -14).Z(), inked(col));
         }},
        {"bow", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             s.push(translate(34, -56) + " " + rotate(20));
             s.path(Path().M(0, 0).C(-10, -20, -34, -14, -30, 0).C(-34, 14, -10, 18, 0, 0).Z(), inked(col, 4));
             s.path(Path().M(0, 0).C(10, -20, 34, -14, 30, 0).C(34, 14, 10, 18, 0, 0).Z(), inked(col, 4));
             s.circle(0, 0, 7, inked(darker(col, 0.15), 4));
             s.pop();
         }},
        {"kabuto", [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -70).L(-60, -130).L(-10, -84).Z(), inked(pal::kGold, 5));
             s.path(Path().M(30, -70).L(60, -130).L(10, -84).Z(), inked(pal::kGold, 5));
             s.path(Path().M(-70, -20).C(-70, -100, 70, -100, 70, -20).L(90, 0).L(40, -20).Q(0, -36, -40, -20).L(-90, 0).Z(),
                    inked("#7A2E3A"));
             s.circle(0, -66, 9, inked(pal::kGold, 4));
         }},
        {"knight", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#C48A5A" : c;
             s.path(Path().M(-68, -8).C(-74, -100, 74, -100, 68, -8).L(50, -20).Q(0, -44, -50, -20).Z(), inked(col));
             s.path(Path().M(-8, -72).L(-14, -112).L(16, -76).Z(), inked(lighter(col, 0.2), 4));
             s.path(Path().M(-44, -62).Q(-24, -80, 4, -80), stroked(pal::kWhite, 5, 0.45));
         }},
        {"ranger", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.ellipse(0, -6, 72, 64, inked(col));
             s.path(Path().M(-50, -14).Q(0, -30, 50, -14).L(40, 26).Q(0, 36, -40, 26).Z(), inked("#2F2A33", 4));
             s.path(Path().M(-36, -8).Q(-20, -16, -4, -16), stroked(pal::kWhite, 4, 0.6));
             for (double m : {1.0, -1.0}) s.path(Path().M(-40 * m, -54).L(-56 * m, -86).L(-20 * m, -64).Z(), inked(col, 5));
         }},
        {"robothead", [](Svg& s, const std::string&) {
             s.rect(-70, -60, 140, 110, 26, inked("#A7B1BC"));
             s.rect(-50, -30, 100, 40, 14, inked("#2F2A33", 4));
             s.rect(-38, -20, 24, 18, 6, filled("#6FE3F2"));
             s.rect(14, -20, 24, 18, 6, filled("#6FE3F2"));
             for (double m : {1.0, -1.0}) s.path(Path().M(-44 * m, -56).L(-60 * m, -100).L(-14 * m, -62).Z(), inked("#A7B1BC", 5));
             s.line(0, -60, 0, -86, stroked(pal::kInk, 5));
             s.circle(0, -90, 7, inked(pal::kRed, 4));
             s.rect(-30, 24, 60, 10, 4, filled("#2F2A33"));
         }},
        {"darkhelm", [](Svg& s, const std::string&) {
             s.path(Path().M(-76, 50).C(-80, -100, 80, -100, 76, 50).L(40, 40).L(24, 10).L(-24, 10).L(-40, 40).Z(), inked("#24212A"));
             s.path(Path().M(-44, -16).L(-6, -6).L(-10, 8).L(-40, 2).Z(), filled("#5A5666"));
             s.path(Path().M(44, -16).L(6, -6).L(10, 8).L(40, 2).Z(), filled("#5A5666"));
             s.path(Path().M(-12, 14).L(12, 14).L(16, 40).L(-16, 40).Z(), inked("#5A5666", 4));
             s.path(Path().M(-50, -60).Q(-20, -84, 10, -84), stroked(pal::kWhite, 5, 0.3));
         }},
        {"dwarfhelm", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -24).C(-64, -96, 64, -96, 62, -24).Z(), inked("#A7B1BC"));
             s.rect(-66, -34, 132, 14, 7, inked("#C48A5A", 4));
         }},
        {"feathercap", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4F7C4A" : c;
             s.path(Path().M(-60, -40).Q(-30, -110, 40, -80).L(70, -40).Q(0, -56, -60, -40).Z(), inked(col));
             s.path(Path().M(20, -80).Q(60, -120, 90, -126).Q(64, -96, 30, -74).Z(), inked(pal::kRed, 4));
         }},
        {"wolfhood", [](Svg& s, const std::string&) {
             hood(s, "#8C939E");
             ears(s, "#8C939E", 20);
         }},
        {"dragonhood", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4F7C4A" : c;
             hood(s, col);
             for (double m : {1.0, -1.0}) s.path(Path().M(-30 * m, -100).L(-54 * m, -138).L(-10 * m, -108).Z(), inked(pal::kGold, 5));
             for (int i = 0; i < 3; ++i) s.path(Path().M(-12 + i * 12, -112).L(-6 + i * 12, -126).L(0 + i * 12, -110).Z(), inked(pal::kGold, 3));
         }},
        {"lionhood", [](Svg& s, const std::string&) {
             hood(s, "#C9A54A");
             s.ellipse(-40, -88, 14, 12, inked("#C9A54A", 5));
             s.ellipse(40, -88, 14, 12, inked("#C9A54A", 5));
         }},
        {"atef", [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -48).Q(-30, -130, 0, -140).Q(30, -130, 30, -48).Z(), inked(pal::kWhite));
             for (double m : {1.0, -1.0}) s.path(Path().M(-30 * m, -60).Q(-56 * m, -110, -46 * m, -130).Q(-36 * m, -90, -24 * m, -70).Z(), inked("#8EC5E8", 4));
         }},
        {"shellcrown", [](Svg& s, const std::string&) {
             s.path(Path().M(-20, -48).Q(0, -110, 20, -48).Z(), inked("#F7B7A3"));
             for (int i = -2; i <= 2; ++i) s.line(0, -52, i * 8, -86, stroked(darker("#F7B7A3", 0.3), 2.5));
             for (double x : {-44.0, 44.0}) s.circle(x, -40, 8, inked("#8EC5E8", 3));
         }},
        {"bun", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.circle(0, -64, 24, inked(col));
             s.path(Path().M(-60, -22).C(-64, -80, 64, -80, 60, -22).Q(0, -50, -60, -22).Z(), inked(col));
         }},
        {"beard", [](Svg& s, const std::string& c) { beard(s, c.empty() ? pal::kWhite : c, 54); }},
        {"shortbeard", [](Svg& s, const std::string& c) { beard(s, c.empty() ? "#7A5233" : c, 30); }},
        {"tentacles", [](Svg& s, const std::string&) {
             for (int i = 0; i < 5; ++i) {
                 double x = -28 + i * 14;
                 Path p;
                 p.M(x, 26).Q(x + (i % 2 ? 10 : -10), 50, x, 74);
                 s.path(p, stroked(pal::kInk, 15));
                 s.path(p, stroked("#5B8E7D", 9));
             }
         }},
        {"tusks", [](Svg& s, const std::string&) {
             s.path(Path().M(-16, 30).L(-12, 14).L(-8, 30).Z(), inked(pal::kWhite, 3));
             s.path(Path().M(16, 30).L(12, 14).L(8, 30).Z(), inked(pal::kWhite, 3));
         }},
        {"scar", [](Svg& s, const std::string&) {
             s.path(Path().M(10, -24).L(38, 22), stroked("#B8444A", 5));
             for (int i = 0; i < 3; ++i) s.line(14 + i * 9, -12 + i * 14, 26 + i * 9, -18 + i * 14, stroked("#B8444A", 3));
         }},
        {"glasses", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.circle(-24, 2, 17, stroked(col, 5));
             s.circle(24, 2, 17, stroked(col, 5));
             s.line(-7, 0, 7, 0, stroked(col, 5));
         }},
        {"starglasses", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             s.path(closedPath(star(-24, 2, 22, 10, 5)), inked(col, 4));
             s.path(closedPath(star(24, 2, 22, 10, 5)), inked(col, 4));
             s.line(-6, 0, 6, 0, stroked(pal::kInk, 4));
         }},
        {"mask", [](Svg& s, const std::string& c) {
             s.path(Path().M(-52, -8).Q(0, -22, 52, -8).Q(50, 20, 24, 18).Q(0, 8, -24, 18).Q(-50, 20, -52, -8).Z(),
                    inked(c.empty() ? "#2F2A33" : c, 4));
             s.circle(-24, 2, 7, filled(pal::kWhite));
             s.circle(24, 2, 7, filled(pal::kWhite));
         }},
        {"skullpaint", [](Svg& s, const std::string&) {
             s.circle(-24, 2, 16, filled("#2F2A33"));
             s.circle(24, 2, 16, filled("#2F2A33"));
             s.circle(-24, 2, 4, filled(pal::kWhite));
             s.circle(24, 2, 4, filled(pal::kWhite));
             for (int i = -2; i <= 2; ++i) s.line(i * 6, 30, i * 6, 38, stroked(pal::kInk, 3));
         }},
        {"tears", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0}) {
                 s.path(Path().M(-24 * m, 14).Q(-32 * m, 34, -24 * m, 40).Q(-16 * m, 34, -24 * m, 14).Z(), inked("#8EC5E8", 3));
             }
         }},
        {"blindfold", [](Svg& s, const std::string&) {
             s.path(Path().M(-66, -8).Q(0, -20, 66, -8).L(66, 10).Q(0, -2, -66, 10).Z(), inked("#2F2A33", 4));
         }},
        {"visor", [](Svg& s, const std::string& c) {
             s.rect(-50, -10, 100, 24, 12, inked(c.empty() ? "#FF4D6D" : c, 4));
             s.line(-38, -2, 10, -2, stroked(pal::kWhite, 4, 0.6));
         }},
    };
    return t;
}

// ---- things held; local frame: the grip at (0, 0), "up" is -y ----
enum class Hold { Raise, Front, Side, Left, Worn, Float };

struct Prop {
    Hold hold;
    std::function<void(Svg&, const std::string&)> draw;
};

void blade(Svg& s, double len, const std::string& c) {
    s.path(Path().M(-5, -8).L(-5, -len).L(0, -len - 10).L(5, -len).L(5, -8).Z(), inked(c, 4));
    s.rect(-16, -10, 32, 8, 3, inked(pal::kGold, 4));
    s.rect(-4, -2, 8, 16, 3, inked("#6B3E2E", 4));
}

void pole(Svg& s, double len, const std::string& c = "#8A5A3B") {
    s.path(Path().M(0, 24).L(0, -len), stroked(pal::kInk, 13));
    s.path(Path().M(0, 24).L(0, -len), stroked(c, 7));
}

const std::map<std::string, Prop>& propTable() {
    static const std::map<std::string, Prop> t = {
        {"none", {Hold::Worn, [](Svg&, const std::string&) {}}},
        {"fist", {Hold::Raise, [](Svg&, const std::string&) {}}},
        {"sword", {Hold::Raise, [](Svg& s, const std::string& c) { blade(s, 80, c.empty() ? "#DDE6EE" : c); }}},
        {"bigsword", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(-10, -10).L(-10, -96).L(10, -110).L(10, -10).Z(), inked(c.empty() ? "#B8C2CC" : c, 5));
             s.rect(-20, -12, 40, 10, 3, inked("#4B4453", 4));
             s.rect(-5, -2, 10, 18, 3, inked("#4B4453", 4));
         }}},
        {"cutlass", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-4, -8).Q(-10, -50, 14, -84).Q(6, -44, 8, -8).Z(), inked("#DDE6EE", 4));
             s.path(Path().M(-14, -4).Q(0, 14, 14, -4), stroked(pal::kGold, 5));
             s.rect(-4, -6, 8, 16, 3, inked("#6B3E2E", 4));
         }}},
        {"katana", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-3, -8).Q(-6, -60, 10, -104).Q(4, -60, 5, -8).Z(), inked("#EEF2F6", 3.5));
             s.ellipse(0, -8, 12, 4, inked(pal::kGold, 3));
             s.rect(-4, -6, 8, 24, 3, inked("#2F2A33", 3.5));
         }}},
        {"redsaber", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -10).L(0, -104), stroked("#FF4D6D", 16, 0.45));
             s.path(Path().M(0, -10).L(0, -104), stroked("#FFD1DC", 6));
             s.rect(-6, -12, 12, 26, 3, inked("#A7B1BC", 4));
         }}},
        {"dagger", {Hold::Raise, [](Svg& s, const std::string&) { blade(s, 40, "#DDE6EE"); }}},
        {"hook", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -6).L(0, -40).A(16, 16, 0, 1, 0, 30, -40), stroked(pal::kInk, 12));
             s.path(Path().M(0, -6).L(0, -40).A(16, 16, 0, 1, 0, 30, -40), stroked("#C9D3DC", 6));
         }}},
        {"spyglass", {Hold::Raise, [](Svg& s, const std::string&) {
             s.push(rotate(-40));
             s.rect(-6, -56, 12, 36, 3, inked("#C48A5A", 4));
             s.rect(-8, -24, 16, 30, 3, inked(pal::kGold, 4));
             s.pop();
         }}},
        {"anchor", {Hold::Side, [](Svg& s, const std::string&) {
             pole(s, 60, "#6C7A89");
             s.circle(0, -66, 8, stroked(pal::kInk, 5));
             s.line(-16, -48, 16, -48, stroked(pal::kInk, 6));
             s.path(Path().M(-26, 10).Q(0, 40, 26, 10), stroked(pal::kInk, 12));
             s.path(Path().M(-26, 10).Q(0, 40, 26, 10), stroked("#6C7A89", 6));
         }}},
        {"trident", {Hold::Raise, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kGold : c;
             pole(s, 60, col);
             s.path(Path().M(-20, -84).L(-20, -60).Q(0, -50, 20, -60).L(20, -84).M(0, -96).L(0, -60), stroked(pal::kInk, 11));
             s.path(Path().M(-20, -84).L(-20, -60).Q(0, -50, 20, -60).L(20, -84).M(0, -96).L(0, -60), stroked(col, 5));
         }}},
        {"bident", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60, "#4B4453");
             s.path(Path().M(-14, -88).L(-14, -62).Q(0, -54, 14, -62).L(14, -88), stroked(pal::kInk, 11));
             s.path(Path().M(-14, -88).L(-14, -62).Q(0, -54, 14, -62).L(14, -88), stroked("#7BD389", 5));
         }}},
        {"spear", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 70);
             s.path(Path().M(0, -104).L(10, -76).L(0, -70).L(-10, -76).Z(), inked(c.empty() ? "#DDE6EE" : c, 4));
         }}},
        {"staff", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 60);
             s.circle(0, -74, 14, inked(c.empty() ? "#8EC5E8" : c, 4));
             s.circle(-4, -78, 4, filled(pal::kWhite, 0.8));
         }}},
        {"skullstaff", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 56, "#4B4453");
             s.circle(0, -72, 16, inked("#F3EAD7", 4));
             s.circle(-6, -72, 4, filled(pal::kInk));
             s.circle(6, -72, 4, filled(pal::kInk));
         }}},
        {"caduceus", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 66, pal::kGold);
             s.path(Path().M(-10, -10).Q(14, -24, 0, -36).Q(-14, -48, 10, -60), stroked("#6BA368", 5));
             s.path(Path().M(10, -10).Q(-14, -24, 0, -36).Q(14, -48, -10, -60), stroked("#6BA368", 5));
             for (double m : {1.0, -1.0}) s.path(Path().M(0, -70).Q(-24 * m, -90, -30 * m, -70).Q(-16 * m, -70, 0, -66).Z(), inked(pal::kWhite, 4));
         }}},
        {"club", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 10).L(-14, -60).Q(0, -86, 14, -60).L(6, 10).Z(), inked("#8A5A3B"));
             for (double y : {-30.0, -50.0}) s.circle(-8, y, 3, filled(pal::kInk));
         }}},
        {"hammer", {Hold::Raise, [](Svg& s, const std::string&) {
             s.rect(-5, -40, 10, 56, 3, inked("#8A5A3B", 4));
             s.rect(-26, -72, 52, 34, 6, inked("#A7B1BC"));
             s.line(-20, -62, 20, -62, stroked(pal::kWhite, 3, 0.5));
         }}},
        {"axe", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60);
             s.path(Path().M(0, -60).Q(34, -80, 36, -50).Q(34, -26, 0, -40).Z(), inked("#C9D3DC", 5));
         }}},
        {"horn", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 0).Q(-14, -40, 24, -64).L(36, -54).Q(6, -36, 8, 0).Z(), inked(pal::kGold, 5));
             s.path(Path().M(-4, -20).L(8, -18).M(0, -36).L(12, -30), stroked("#8A5A3B", 4));
         }}},
        {"ankh", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 20).L(0, -34).M(-18, -34).L(18, -34).M(0, -34).C(-20, -56, -10, -74, 0, -74).C(10, -74, 20, -56, 0, -34),
                    stroked(pal::kInk, 13));
             s.path(Path().M(0, 20).L(0, -34).M(-18, -34).L(18, -34).M(0, -34).C(-20, -56, -10, -74, 0, -74).C(10, -74, 20, -56, 0, -34),
                    stroked(pal::kGold, 7));
         }}},
        {"crook", {Hold::Raise, [](Svg& s, const std::string&) {
             Path p;
             p.M(0, 20).L(0, -60).A(14, 14, 0, 0, 1, 28, -60).L(28, -50);
             s.path(p, stroked(pal::kInk, 13));
             s.path(p, stroked(pal::kGold, 7));
             s.path(p.str(), [] { Style st = stroked("#2F5D8A", 7); st.dash = "6 8"; return st; }());
         }}},
        {"lightning", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(10, -100).L(-18, -46).L(0, -46).L(-12, 0).L(22, -58).L(4, -58).L(20, -100).Z(), inked("#F9D25B", 5));
         }}},
        {"fire", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -4).C(-30, -10, -26, -44, -8, -62).C(-8, -44, 4, -46, 6, -70).C(30, -44, 30, -10, 0, -4).Z(), inked("#F08A3C"));
             s.path(Path().M(0, -12).C(-14, -16, -12, -32, -2, -40).C(0, -30, 10, -32, 10, -44).C(20, -28, 14, -14, 0, -12).Z(), filled("#F9D25B"));
         }}},
        {"water", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -76).C(-6, -56, -28, -40, -24, -22).C(-20, -4, 20, -4, 24, -22).C(28, -40, 6, -56, 0, -76).Z(), inked("#4FA3E0"));
             s.path(Path().M(-12, -30).Q(-12, -18, -2, -14), stroked(pal::kWhite, 4, 0.7));
         }}},
        {"rock", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(smoothPath({{-26, -10}, {-20, -40}, {6, -52}, {28, -32}, {24, -6}, {0, 2}}), inked("#9A8478"));
             s.path(Path().M(-4, -46).Q(6, -66, 20, -62).Q(12, -48, -4, -46).Z(), inked("#6BA368", 3));
         }}},
        {"wind", {Hold::Raise, [](Svg& s, const std::string&) {
             for (int i = 0; i < 3; ++i) {
                 double y = -20 - i * 18;
                 Path p;
                 p.M(-30 + i * 6, y).L(14, y).A(9, 9, 0, 1, 0, 8, y - 16);
                 s.path(p, stroked(pal::kInk, 10));
                 s.path(p, stroked("#CDEBF5", 5));
             }
         }}},
        {"heart", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(0, -10).C(-40, -34, -22, -70, 0, -52).C(22, -70, 40, -34, 0, -10).Z(), inked(c.empty() ? "#E85D9B" : c));
             s.path(Path().M(-16, -50).Q(-20, -40, -12, -34), stroked(pal::kWhite, 4, 0.6));
         }}},
        {"planet", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -40, 26, inked("#7B5EA7"));
             s.ellipse(0, -40, 44, 12, stroked(pal::kInk, 10));
             s.ellipse(0, -40, 44, 12, stroked("#F2C14E", 5));
             s.path(Path().M(-26, -40).A(26, 26, 0, 0, 1, 26, -40), filled("#7B5EA7"));
             s.path(Path().M(-26, -40).A(26, 26, 0, 0, 1, 26, -40), stroked(pal::kInk, 6));
         }}},
        {"donut", {Hold::Front, [](Svg& s, const std::string&) {
             s.circle(0, 0, 28, inked("#D9A066"));
             s.circle(0, -2, 22, filled("#F29CC2"));
             s.circle(0, 0, 9, inked("#FFF6E5", 4));
             for (int i = 0; i < 8; ++i) s.line(-14 + (i * 7) % 28, -14 + (i * 11) % 24, -10 + (i * 7) % 28, -12 + (i * 11) % 24,
                                                stroked(i % 2 ? "#8EC5E8" : "#F9D25B", 3));
         }}},
        {"hotdog", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-38, -12, 76, 24, 12, inked("#E3A857"));
             s.rect(-44, -8, 88, 14, 7, inked("#C6533D"));
             s.path(Path().M(-34, -2).Q(-26, -10, -18, -2).Q(-10, 6, -2, -2).Q(6, -10, 14, -2).Q(22, 6, 30, -2), stroked("#F9D25B", 4));
         }}},
        {"icecream", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-16, -30).L(16, -30).L(0, 10).Z(), inked("#E3A857"));
             s.circle(0, -42, 16, inked("#F7B7D2"));
             s.circle(0, -64, 13, inked("#FFF1C1"));
             s.circle(2, -80, 5, inked(pal::kRed, 3));
         }}},
        {"burger", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-32, -6).C(-32, -36, 32, -36, 32, -6).Z(), inked("#E3A857"));
             s.rect(-36, -8, 72, 8, 4, inked("#6BA368", 3));
             s.rect(-34, 0, 68, 10, 5, inked("#8A4B32", 3));
             s.rect(-32, 10, 64, 12, 6, inked("#E3A857"));
             for (double x : {-14.0, 0.0, 14.0}) s.ellipse(x, -22, 2.5, 1.5, filled(pal::kWhite));
         }}},
        {"noodles", {Hold::Front, [](Svg& s, const std::string&) {
             s.line(-6, -10, 20, -56, stroked("#8A5A3B", 5));
             s.line(4, -8, 30, -52, stroked("#8A5A3B", 5));
             s.path(Path().M(-34, -6).Q(0, -18, 34, -6).Q(30, 24, 0, 24).Q(-30, 24, -34, -6).Z(), inked("#D1495B"));
             s.path(Path().M(-26, -8).Q(-12, -20, 0, -8).Q(12, -20, 26, -8), stroked("#F9D25B", 5));
         }}},
        {"cookie", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -26, 26, inked("#D9A066"));
             for (int i = 0; i < 5; ++i) s.circle(-12 + (i * 13) % 26, -38 + (i * 9) % 26, 4, filled("#5C4336"));
         }}},
        {"sushi", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-30, -6, 60, 22, 10, inked(pal::kWhite));
             s.path(Path().M(-32, -6).Q(0, -30, 32, -6).Q(0, -2, -32, -6).Z(), inked("#F4845F"));
             s.path(Path().M(-18, -12).L(-8, -20).M(0, -14).L(10, -20), stroked(pal::kWhite, 3));
             s.rect(-6, -8, 12, 26, 2, filled("#2F4F3A"));
         }}},
        {"onigiri", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -34).Q(6, -34, 32, 10).Q(34, 18, 24, 18).L(-24, 18).Q(-34, 18, -32, 10).Q(-6, -34, 0, -34).Z(),
                    inked(pal::kWhite));
             s.rect(-14, 0, 28, 18, 2, filled("#2F4F3A"));
         }}},
        {"pudding", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-24, -20).L(24, -20).L(32, 14).L(-32, 14).Z(), inked("#F2C14E"));
             s.path(Path().M(-24, -20).L(24, -20).L(22, -10).Q(12, -4, 8, -12).Q(0, -2, -8, -12).Q(-16, -4, -22, -10).Z(), filled("#8A4B32"));
             s.ellipse(0, 16, 40, 7, inked(pal::kWhite, 4));
         }}},
        {"rose", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 10).L(0, -44), stroked("#4F7C4A", 5));
             s.circle(0, -52, 14, inked(pal::kRed));
             s.path(Path().M(-6, -54).Q(0, -62, 6, -54).Q(0, -46, -6, -54), stroked(darker(pal::kRed, 0.3), 3));
         }}},
        {"shieldL", {Hold::Left, [](Svg& s, const std::string& c) {
             s.circle(0, 0, 32, inked(c.empty() ? pal::kGold : c));
             s.circle(0, 0, 18, stroked(darker(c.empty() ? pal::kGold : c, 0.3), 5));
             s.circle(0, 0, 6, filled(darker(c.empty() ? pal::kGold : c, 0.3)));
         }}},
        {"stethoscope", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 178).Q(100, 214, 128, 218).Q(156, 214, 152, 178), stroked("#2F2A33", 5));
             s.circle(128, 222, 8, inked("#C9D3DC", 4));
         }}},
        {"medal", {Hold::Worn, [](Svg& s, const std::string&) {
             for (int i = 0; i < 3; ++i) {
                 s.rect(98 + i * 14, 188, 10, 14, 2, filled(i == 1 ? pal::kRed : pal::kBlue));
                 s.circle(103 + i * 14, 208, 6, inked(pal::kGold, 3));
             }
         }}},
        {"chain", {Hold::Worn, [](Svg& s, const std::string&) {
             Style st = stroked(pal::kGold, 6);
             st.dash = "6 5";
             s.path(Path().M(100, 180).Q(128, 222, 156, 180).str(), st);
             s.circle(128, 204, 9, inked(pal::kGold, 3));
         }}},
        {"bell", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked(pal::kInk, 12));
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked(pal::kRed, 6));
             s.circle(128, 198, 10, inked(pal::kGold, 4));
             s.line(128, 200, 128, 206, stroked(pal::kInk, 3));
         }}},
        {"medallion", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 180).Q(128, 206, 152, 180), stroked("#A7B1BC", 4));
             s.circle(128, 206, 11, inked("#C9D3DC", 4));
             s.path(Path().M(122, 202).L(128, 212).L(134, 202), stroked(pal::kInk, 3));
         }}},
        {"peace", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 180).Q(128, 200, 152, 180), stroked("#8A5A3B", 4));
             s.circle(128, 206, 12, stroked(pal::kInk, 9));
             s.circle(128, 206, 12, stroked(pal::kWhite, 4));
             s.path(Path().M(128, 194).L(128, 218).M(128, 206).L(120, 214).M(128, 206).L(136, 214), stroked(pal::kWhite, 3));
         }}},
        {"spikecollar", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked("#2F2A33", 12));
             for (int i = 0; i < 5; ++i) {
                 double x = 106 + i * 11;
                 s.path(Path().M(x - 4, 186).L(x, 198).L(x + 4, 186).Z(), inked("#DDE6EE", 2.5));
             }
         }}},
        {"briefcase", {Hold::Side, [](Svg& s, const std::string& c) {
             s.rect(-26, 4, 52, 38, 6, inked(c.empty() ? "#8A5A3B" : c));
             s.path(Path().M(-10, 4).L(-10, -4).L(10, -4).L(10, 4), stroked(pal::kInk, 5));
             s.rect(-4, 18, 8, 6, 1, filled(pal::kGold));
         }}},
        {"firstaid", {Hold::Side, [](Svg& s, const std::string&) {
             s.rect(-24, 2, 48, 36, 6, inked(pal::kWhite));
             s.rect(-4, 8, 8, 24, 1, filled(pal::kRed));
             s.rect(-12, 16, 24, 8, 1, filled(pal::kRed));
         }}},
        {"clipboard", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-22, -30, 44, 56, 5, inked("#C48A5A"));
             s.rect(-16, -22, 32, 42, 2, filled(pal::kWhite));
             s.rect(-8, -34, 16, 8, 3, inked("#A7B1BC", 3));
             for (int i = 0; i < 3; ++i) s.line(-10, -12 + i * 10, 10, -12 + i * 10, stroked("#8EA0B3", 3));
         }}},
        {"magnifier", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 0, -26, stroked(pal::kInk, 12));
             s.line(0, 10, 0, -26, stroked("#2F2A33", 6));
             s.circle(0, -46, 20, inked("#BFE3F5"));
             s.path(Path().M(-10, -52).Q(-6, -60, 2, -60), stroked(pal::kWhite, 4, 0.7));
         }}},
        {"coffee", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-16, -34).L(16, -34).L(12, 4).L(-12, 4).Z(), inked(pal::kWhite));
             s.rect(-16, -22, 32, 12, 0, filled("#8A5A3B"));
             s.path(Path().M(-4, -40).Q(-10, -50, -2, -58).M(6, -40).Q(0, -50, 8, -58), stroked(pal::kDisabled, 3));
         }}},
        {"gamepad", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-36, -12).Q(0, -20, 36, -12).Q(48, 20, 30, 20).Q(18, 16, 0, 8).Q(-18, 16, -30, 20).Q(-48, 20, -36, -12).Z(),
                    inked("#4B4453"));
             s.path(Path().M(-22, -6).L(-22, 6).M(-28, 0).L(-16, 0), stroked(pal::kWhite, 4));
             s.circle(20, -4, 4, filled(pal::kRed));
             s.circle(28, 2, 4, filled("#6BA368"));
         }}},
        {"masks", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -60).Q(-4, -66, 4, -56).Q(4, -20, -14, -16).Q(-32, -20, -30, -60).Z(), inked(pal::kGold, 4));
             s.path(Path().M(-24, -46).Q(-20, -50, -16, -46).M(-10, -46).Q(-6, -50, -2, -46).M(-22, -32).Q(-14, -24, -6, -32), stroked(pal::kInk, 3));
             s.path(Path().M(0, -44).Q(26, -52, 34, -42).Q(34, -6, 16, -2).Q(-2, -6, 0, -44).Z(), inked("#8EC5E8", 4));
             s.path(Path().M(8, -32).Q(12, -28, 16, -32).M(20, -32).Q(24, -28, 28, -32).M(10, -14).Q(18, -22, 26, -14), stroked(pal::kInk, 3));
         }}},
        {"parcel", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-30, -24, 60, 44, 4, inked("#C48A5A"));
             s.line(-30, -4, 30, -4, stroked("#8A5A3B", 5));
             s.line(0, -24, 0, 20, stroked("#8A5A3B", 5));
         }}},
        {"pizza", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -20).Q(0, -34, 30, -20).L(0, 30).Z(), inked("#F2C14E"));
             s.path(Path().M(-30, -20).Q(0, -34, 30, -20), stroked("#C48A5A", 8));
             for (P q : std::vector<P>{{-10, -10}, {10, -8}, {0, 8}}) s.circle(q.x, q.y, 5, filled(pal::kRed));
         }}},
        {"scissors", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-4, -14).L(10, -66).M(4, -14).L(-10, -66), stroked(pal::kInk, 9));
             s.path(Path().M(-4, -14).L(10, -66).M(4, -14).L(-10, -66), stroked("#DDE6EE", 4));
             s.circle(-10, -4, 8, stroked("#E85D9B", 5));
             s.circle(10, -4, 8, stroked("#E85D9B", 5));
         }}},
        {"mic", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(-6, -30).L(6, -30).L(3, 14).L(-3, 14).Z(), inked("#4B4453", 4));
             s.circle(0, -40, 14, inked(c.empty() ? "#A7B1BC" : c));
             s.path(Path().M(-8, -44).L(8, -36).M(-8, -36).L(8, -44), stroked(darker(c.empty() ? "#A7B1BC" : c, 0.3), 2));
         }}},
        {"camera", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-32, -20, 64, 40, 8, inked("#4B4453"));
             s.circle(0, 0, 14, inked("#8EC5E8", 4));
             s.rect(14, -28, 14, 8, 2, inked(pal::kRed, 3));
         }}},
        {"playbutton", {Hold::Raise, [](Svg& s, const std::string&) {
             s.rect(-30, -64, 60, 44, 12, inked(pal::kRed));
             s.path(Path().M(-8, -52).L(12, -42).L(-8, -32).Z(), filled(pal::kWhite));
         }}},
        {"flag", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 80, "#A7B1BC");
             s.path(Path().M(0, -80).Q(20, -90, 40, -80).Q(56, -72, 70, -78).L(70, -46).Q(56, -40, 40, -48).Q(20, -58, 0, -48).Z(),
                    inked(c.empty() ? pal::kRed : c, 4));
         }}},
        {"drumsticks", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 14, -60, stroked(pal::kInk, 11));
             s.line(0, 10, 14, -60, stroked("#E8C170", 5));
             s.line(-70, 14, -84, -56, stroked(pal::kInk, 11));
             s.line(-70, 14, -84, -56, stroked("#E8C170", 5));
         }}},
        {"drum", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.rect(-34, -16, 68, 40, 4, inked(col));
             s.ellipse(0, -16, 34, 9, inked(pal::kWhite, 4));
             s.path(Path().M(-34, 0).L(-17, 20).L(0, 0).L(17, 20).L(34, 0), stroked(pal::kGold, 3));
         }}},
        {"guitar", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#D1495B" : c;
             s.push(rotate(-35));
             s.rect(-5, -90, 10, 70, 2, inked("#8A5A3B", 4));
             s.rect(-8, -100, 16, 14, 3, inked("#4B4453", 4));
             s.path(smoothPath({{0, -26}, {20, -18}, {16, 0}, {26, 18}, {0, 32}, {-26, 18}, {-16, 0}, {-20, -18}}), inked(col));
             s.circle(0, 2, 6, filled("#2F2A33"));
             s.pop();
         }}},
        {"bass", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#3F6FB5" : c;
             s.push(rotate(-35));
             s.rect(-5, -110, 10, 90, 2, inked("#2F2A33", 4));
             s.path(Path().M(-18, -24).L(18, -24).L(28, 20).L(0, 30).L(-28, 20).Z(), inked(col));
             s.rect(-10, 0, 20, 6, 2, filled(pal::kWhite));
             s.pop();
         }}},
        {"keyboard", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-46, -14, 92, 30, 5, inked("#2F2A33"));
             s.rect(-40, -8, 80, 18, 2, filled(pal::kWhite));
             for (int i = 0; i < 7; ++i) s.rect(-34 + i * 11, -8, 5, 10, 1, filled("#2F2A33"));
         }}},
        {"violin", {Hold::Front, [](Svg& s, const std::string&) {
             s.push(rotate(30));
             s.rect(-4, -76, 8, 46, 2, inked("#2F2A33", 3.5));
             s.path(smoothPath({{0, -32}, {16, -24}, {12, -8}, {20, 10}, {0, 22}, {-20, 10}, {-12, -8}, {-16, -24}}), inked("#B5652F"));
             s.pop();
             s.line(-40, -40, 40, 20, stroked(pal::kInk, 4));
         }}},
        {"baton", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 6, 18, -56, stroked(pal::kInk, 8));
             s.line(0, 6, 18, -56, stroked(pal::kWhite, 3));
             for (int i = 0; i < 2; ++i) s.path(Path().M(30 + i * 16, -70 + i * 10).L(30 + i * 16, -96 + i * 10).Q(40 + i * 16, -92 + i * 10, 42 + i * 16, -84 + i * 10),
                                                stroked(pal::kInk, 4));
         }}},
        {"maracas", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 8, 0, -26, stroked(pal::kInk, 9));
             s.ellipse(0, -42, 16, 20, inked("#5B8E7D"));
             s.path(Path().M(-14, -40).L(14, -44), stroked(pal::kGold, 4));
         }}},
        {"boomerang", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-8, 0).Q(-16, -40, -36, -60).Q(-28, -66, -20, -60).Q(0, -36, 30, -40).Q(30, -30, 20, -26).Q(2, -24, -8, 0).Z(), inked("#C48A5A", 5));
         }}},
        {"baguette", {Hold::Side, [](Svg& s, const std::string&) {
             s.push(rotate(20));
             s.rect(-10, -70, 20, 96, 10, inked("#E3A857"));
             for (int i = 0; i < 4; ++i) s.line(-6, -54 + i * 20, 6, -60 + i * 20, stroked("#B5652F", 3));
             s.pop();
         }}},
        {"pretzel", {Hold::Raise, [](Svg& s, const std::string&) {
             Path p;
             p.M(-20, -10).C(-40, -40, -10, -66, 0, -36).C(10, -66, 40, -40, 20, -10).L(-10, -40).M(20, -10).L(-20, -10).M(-20, -10).L(10, -40);
             s.path(p, stroked(pal::kInk, 14));
             s.path(p, stroked("#B5652F", 8));
         }}},
        {"cheese", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-32, 14).L(32, 14).L(32, -10).L(-32, -24).Z(), inked("#F9D25B"));
             s.circle(-10, 0, 5, filled("#E3A857"));
             s.circle(14, 4, 4, filled("#E3A857"));
         }}},
        {"fan", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 0).L(-40, -50).A(64, 64, 0, 0, 1, 40, -50).Z(), inked(pal::kRed));
             for (int i = -2; i <= 2; ++i) s.line(0, 0, i * 16, -60, stroked(darker(pal::kRed, 0.3), 2.5));
             s.circle(0, -30, 8, filled(pal::kWhite));
         }}},
        {"lantern", {Hold::Side, [](Svg& s, const std::string&) {
             s.line(0, 0, 0, 10, stroked(pal::kInk, 4));
             s.ellipse(0, 34, 22, 26, inked(pal::kRed));
             s.rect(-10, 6, 20, 6, 2, filled(pal::kGold));
             s.rect(-10, 56, 20, 6, 2, filled(pal::kGold));
             s.ellipse(0, 34, 10, 26, stroked(darker(pal::kRed, 0.3), 3));
         }}},
        {"matryoshka", {Hold::Front, [](Svg& s, const std::string&) {
             s.ellipse(0, 4, 24, 22, inked(pal::kRed));
             s.circle(0, -24, 16, inked(pal::kRed));
             s.circle(0, -22, 10, filled("#FCE3C8"));
             s.path(Path().M(-12, 6).Q(0, 18, 12, 6), stroked(pal::kGold, 4));
         }}},
        {"cuia", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(6, -30, 16, -70, stroked(pal::kInk, 7));
             s.line(6, -30, 16, -70, stroked("#C9D3DC", 3));
             s.path(Path().M(-20, -34).Q(-26, 6, 0, 6).Q(26, 6, 20, -34).Z(), inked("#6B8E3E"));
             s.ellipse(0, -34, 20, 6, inked("#8FB86B", 4));
         }}},
        {"coconut", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -28, 22, inked("#8A5A3B"));
             s.line(6, -44, 16, -72, stroked("#E85D9B", 5));
         }}},
        {"accordion", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-44, -22, 22, 44, 4, inked(pal::kRed));
             s.rect(22, -22, 22, 44, 4, inked(pal::kRed));
             for (int i = 0; i < 4; ++i) s.rect(-22 + i * 11, -18, 11, 36, 0, inked(i % 2 ? "#2F2A33" : "#F3EAD7", 3));
         }}},
        {"fish", {Hold::Raise, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#8EC5E8" : c;
             s.path(Path().M(0, -4).Q(-20, -30, 0, -60).Q(20, -30, 0, -4).Z(), inked(col));
             s.path(Path().M(0, -8).L(-12, 8).L(12, 8).Z(), inked(col, 4));
             s.circle(-3, -46, 3, filled(pal::kInk));
         }}},
        {"claw", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 0).Q(-30, -40, -6, -66).L(2, -40).L(20, -62).Q(30, -30, 6, 0).Z(), inked("#E85D5D"));
         }}},
        {"scales", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60, pal::kGold);
             s.line(-34, -60, 34, -60, stroked(pal::kInk, 6));
             for (double x : {-34.0, 34.0}) {
                 s.line(x, -60, x - 10, -34, stroked(pal::kInk, 2.5));
                 s.line(x, -60, x + 10, -34, stroked(pal::kInk, 2.5));
                 s.path(Path().M(x - 14, -34).Q(x, -20, x + 14, -34).Z(), inked(pal::kGold, 3.5));
             }
         }}},
        {"bowarrow", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-4, 40).Q(40, 0, -4, -76), stroked(pal::kInk, 11));
             s.path(Path().M(-4, 40).Q(40, 0, -4, -76), stroked("#8A5A3B", 5));
             s.line(-4, 40, -4, -76, stroked(pal::kInk, 2));
             s.line(-30, -18, 32, -18, stroked(pal::kInk, 4));
             s.path(Path().M(32, -24).L(42, -18).L(32, -12).Z(), inked("#DDE6EE", 3));
         }}},
        {"jar", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-12, -60).L(12, -60).L(8, -50).Q(30, -36, 20, -10).Q(0, 4, -20, -10).Q(-30, -36, -8, -50).Z(), inked("#C48A5A"));
             s.path(Path().M(8, -58).Q(40, -60, 44, -30).Q(40, -14, 36, 0), stroked("#4FA3E0", 7));
         }}},
        {"wheat", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 0, -60, stroked("#B5652F", 4));
             for (int i = 0; i < 4; ++i) {
                 s.ellipse(-6, -30 - i * 10, 5, 8, inked(pal::kGold, 2.5));
                 s.ellipse(6, -30 - i * 10, 5, 8, inked(pal::kGold, 2.5));
             }
         }}},
        {"wand", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.line(0, 10, 0, -40, stroked(pal::kInk, 9));
             s.line(0, 10, 0, -40, stroked(pal::kWhite, 4));
             s.path(closedPath(star(0, -56, 20, 9, 5)), inked(c.empty() ? pal::kGold : c, 4));
         }}},
        {"book", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4A7FB5" : c;
             s.rect(-30, -24, 60, 44, 4, inked(col));
             s.rect(-24, -18, 48, 8, 2, filled(pal::kWhite, 0.8));
             s.path(closedPath(star(0, 6, 9, 4, 5)), filled(pal::kGold));
         }}},
        {"discoball", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -36, 26, inked("#C9D3DC"));
             for (int i = -1; i <= 1; ++i) {
                 s.line(-24, -36 + i * 12, 24, -36 + i * 12, stroked("#8EA0B3", 2));
                 s.line(i * 12, -60, i * 12, -12, stroked("#8EA0B3", 2));
             }
             s.path(closedPath(star(-10, -48, 8, 3, 4)), filled(pal::kWhite));
         }}},
        {"bat", {Hold::Float, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 0).Q(-20, -20, -44, -10).Q(-34, -4, -30, 8).Q(-18, 0, -10, 10).Q(-4, 4, 0, 10).Q(4, 4, 10, 10)
                        .Q(18, 0, 30, 8).Q(34, -4, 44, -10).Q(20, -20, 0, 0).Z(), inked("#4B4453", 4));
         }}},
        {"gear", {Hold::Raise, [](Svg& s, const std::string&) {
             Poly g;
             for (int i = 0; i < 24; ++i) {
                 double a = 2 * kPi * i / 24, r = (i / 2) % 2 ? 20 : 28;
                 g.push_back({r * std::cos(a), -36 + r * std::sin(a)});
             }
             s.path(closedPath(g), inked(pal::kCoin, 4));
             s.circle(0, -36, 8, inked("#6B3E2E", 3));
         }}},
        {"potion", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(-6, -66).L(6, -66).L(6, -50).Q(26, -40, 22, -18).Q(16, 0, 0, 0).Q(-16, 0, -22, -18).Q(-26, -40, -6, -50).Z(),
                    inked(c.empty() ? "#7BD389" : c));
             s.rect(-8, -72, 16, 8, 2, inked("#C48A5A", 3));
         }}},
        {"trophy", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-24, -76).L(24, -76).Q(24, -36, 0, -32).Q(-24, -36, -24, -76).Z(), inked(pal::kGold));
             s.path(Path().M(-24, -70).Q(-40, -66, -24, -50).M(24, -70).Q(40, -66, 24, -50), stroked(pal::kInk, 4));
             s.rect(-6, -32, 12, 18, 2, inked(pal::kGold, 4));
             s.rect(-18, -16, 36, 10, 3, inked("#8A5A3B", 4));
         }}},
        {"glove", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(smoothPath({{-20, 4}, {-26, -26}, {-10, -46}, {14, -44}, {26, -24}, {20, 4}}), inked(c.empty() ? pal::kRed : c));
             s.rect(-18, 0, 36, 16, 5, inked(pal::kWhite, 4));
         }}},
        {"ship", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-70, 10).L(70, 10).L(50, 44).L(-50, 44).Z(), inked("#8A5A3B"));
             s.line(0, 10, 0, -90, stroked(pal::kInk, 6));
             s.path(Path().M(4, -84).Q(44, -60, 4, -20).Z(), inked(pal::kWhite, 5));
             s.path(Path().M(-4, -76).Q(-40, -56, -4, -24).Z(), inked(pal::kWhite, 5));
             s.path(Path().M(0, -90).L(24, -84).L(0, -78).Z(), filled(pal::kRed));
         }}},
        {"pyramid", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -44).L(44, 22).L(-44, 22).Z(), inked("#E0B66C"));
             s.path(Path().M(0, -44).L(12, 22).L(44, 22).Z(), filled(pal::kInk, 0.15));
             s.path(Path().M(-8, -6).Q(0, -14, 8, -6).Q(0, 2, -8, -6).Z(), inked(pal::kWhite, 2.5));
         }}},
        {"lotus", {Hold::Front, [](Svg& s, const std::string&) {
             for (int i = -2; i <= 2; ++i)
                 s.path(Path().M(0, 16).Q(i * 18 - 14, -10, i * 14, -26).Q(i * 18 + 14, -10, 0, 16).Z(), inked("#F7B7D2", 3.5));
         }}},
        {"rocket", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -80).Q(16, -60, 14, -20).L(-14, -20).Q(-16, -60, 0, -80).Z(), inked(pal::kWhite));
             s.circle(0, -52, 6, inked("#8EC5E8", 3));
             s.path(Path().M(-14, -32).L(-24, -12).L(-12, -20).Z(), inked(pal::kRed, 3));
             s.path(Path().M(14, -32).L(24, -12).L(12, -20).Z(), inked(pal::kRed, 3));
             s.path(Path().M(-8, -20).L(0, -4).L(8, -20).Z(), filled("#F08A3C"));
         }}},
        {"menacing", {Hold::Float, [](Svg& s, const std::string&) {
             for (int i = 0; i < 2; ++i) {
                 s.push(translate(i * 24, i * 30));
                 s.path(Path().M(-12, -14).L(8, -14).L(-8, 6).L(12, 6).M(14, -20).L(16, -14).M(20, -20).L(22, -14), stroked("#7B5EA7", 5));
                 s.pop();
             }
         }}},
        {"raven", {Hold::Float, [](Svg& s, const std::string&) {
             s.path(Path().M(-20, 0).Q(0, -20, 24, -6).L(34, -10).L(26, 0).Q(10, 14, -20, 0).Z(), inked("#2F2A33", 4));
             s.path(Path().M(-6, -6).Q(4, -30, 16, -20), stroked(pal::kInk, 5));
             s.circle(20, -6, 2, filled(pal::kWhite));
         }}},
        {"chains", {Hold::Worn, [](Svg& s, const std::string&) {
             Style st = stroked("#A7B1BC", 7);
             st.dash = "8 5";
             s.path(Path().M(84, 170).L(172, 230).M(172, 170).L(84, 230).str(), st);
         }}},
    };
    return t;
}

void placeProp(Svg& svg, const Coat& c, const std::string& part) {
    std::string name;
    std::string colour = colourArg(part, name);
    auto it = propTable().find(name);
    if (it == propTable().end()) throw std::runtime_error("unknown prop: " + name);
    const Prop& p = it->second;
    switch (p.hold) {
        case Hold::Raise: {
            Arm a{{160, 196}, {190, 154}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        case Hold::Left: {
            Arm a{{96, 196}, {74, 206}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        case Hold::Side: {
            Arm a{{160, 198}, {184, 212}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        case Hold::Front: {
            Arm l{{100, 198}, {110, 210}}, r{{156, 198}, {146, 210}};
            drawArm(svg, c, l);
            drawArm(svg, c, r);
            svg.push(translate(128, 206));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, l.paw, 9);
            drawPaw(svg, c, r.paw, 9);
            break;
        }
        case Hold::Float:
            svg.push(translate(206, 70));
            p.draw(svg, colour);
            svg.pop();
            break;
        case Hold::Worn:
            p.draw(svg, colour);
            break;
    }
}

// ---- things on the back, behind the cat ----
void wing(Svg& svg, double m, const std::string& c) {
    Path p;
    p.M(128 + 20 * m, 196).C(128 + 70 * m, 120, 128 + 120 * m, 110, 128 + 124 * m, 140).C(128 + 110 * m, 150, 128 + 118 * m, 168, 128 + 100 * m, 176)
        .C(128 + 96 * m, 190, 128 + 80 * m, 200, 128 + 40 * m, 214).Z();
    svg.path(p, inked(c));
    svg.path(Path().M(128 + 60 * m, 170).Q(128 + 90 * m, 150, 128 + 110 * m, 146).M(128 + 60 * m, 190).Q(128 + 86 * m, 176, 128 + 100 * m, 172),
             stroked(darker(c, 0.2), 4));
}

const std::map<std::string, std::function<void(Svg&, const std::string&)>>& backTable() {
    static const std::map<std::string, std::function<void(Svg&, const std::string&)>> t = {
        {"wings", [](Svg& s, const std::string& c) { wing(s, -1, c.empty() ? pal::kWhite : c); wing(s, 1, c.empty() ? pal::kWhite : c); }},
        {"onewing", [](Svg& s, const std::string&) { wing(s, -1, "#2F2A33"); }},
        {"batwings", [](Svg& s, const std::string& c) {
             for (double m : {1.0, -1.0}) {
                 Path p;
                 p.M(128 + 20 * m, 190).L(128 + 118 * m, 120).Q(128 + 110 * m, 150, 128 + 120 * m, 170).Q(128 + 96 * m, 164, 128 + 96 * m, 184)
                     .Q(128 + 76 * m, 180, 128 + 70 * m, 200).Q(128 + 50 * m, 196, 128 + 40 * m, 214).Z();
                 s.path(p, inked(c.empty() ? "#4F7C4A" : c));
             }
         }},
        {"cape", [](Svg& s, const std::string& c) {
             s.path(Path().M(86, 176).L(170, 176).L(200, 248).Q(128, 236, 56, 248).Z(), inked(c.empty() ? pal::kRed : c));
         }},
        {"swords", [](Svg& s, const std::string&) {
             s.line(70, 250, 190, 120, stroked(pal::kInk, 12));
             s.line(70, 250, 190, 120, stroked("#DDE6EE", 6));
             s.line(186, 250, 66, 120, stroked(pal::kInk, 12));
             s.line(186, 250, 66, 120, stroked("#DDE6EE", 6));
         }},
        {"quiver", [](Svg& s, const std::string&) {
             s.push(rotate(30, 80, 170));
             s.rect(64, 120, 26, 80, 6, inked("#8A5A3B"));
             for (int i = 0; i < 3; ++i) s.path(Path().M(70 + i * 7, 120).L(66 + i * 7, 100).L(74 + i * 7, 100).Z(), inked(pal::kRed, 2.5));
             s.pop();
         }},
        {"scorpiontail", [](Svg& s, const std::string&) {
             Path p;
             p.M(160, 232).C(230, 230, 240, 150, 200, 110).Q(186, 96, 170, 104);
             s.path(p, stroked(pal::kInk, 24));
             s.path(p, stroked("#B23A48", 12));
             s.path(Path().M(170, 96).L(156, 108).L(172, 112).Z(), inked("#B23A48", 4));
         }},
        {"hydra", [](Svg& s, const std::string&) {
             for (int i = 0; i < 3; ++i) {
                 double x = 60 + i * 68;
                 Path p;
                 p.M(128, 200).Q(x - 10, 140, x, 70 + (i == 1 ? -20 : 0));
                 s.path(p, stroked(pal::kInk, 26));
                 s.path(p, stroked("#4F7C4A", 14));
                 s.ellipse(x, 66 + (i == 1 ? -20 : 0), 20, 14, inked("#4F7C4A"));
                 s.circle(x + 6, 62 + (i == 1 ? -20 : 0), 3, filled(pal::kRed));
             }
         }},
        {"coderain", [](Svg& s, const std::string&) {
             for (int i = 0; i < 14; ++i) {
                 double x = 12 + i * 18;
                 Style st = stroked("#3DDC84", 4, 0.8);
                 st.dash = "6 6";
                 s.line(x, (i * 37) % 60, x, 120 + (i * 53) % 120, st);
             }
         }},
        {"rays", [](Svg& s, const std::string& c) {
             for (int i = 0; i < 12; ++i) {
                 double a = 2 * kPi * i / 12;
                 s.path(Path().M(128, 128).L(128 + 140 * std::cos(a - 0.12), 128 + 140 * std::sin(a - 0.12))
                            .L(128 + 140 * std::cos(a + 0.12), 128 + 140 * std::sin(a + 0.12)).Z(),
                        filled(c.empty() ? pal::kGold : c, 0.5));
             }
         }},
        {"orbit", [](Svg& s, const std::string&) {
             s.ellipse(128, 128, 120, 40, stroked("#F2C14E", 5, 0.8));
             s.circle(18, 120, 12, inked("#4FA3E0", 4));
             s.circle(230, 150, 9, inked("#E85D5D", 4));
             s.circle(190, 40, 14, inked("#8FB86B", 4));
         }},
    };
    return t;
}

bool behindHead(const std::string& name) { return name == "mane"; }

void headgear(Svg& svg, const std::string& key, const HeadFrame& at, bool behind) {
    svg.push(at.transform());
    for (const auto& part : split(key)) {
        std::string name;
        std::string colour = colourArg(part, name);
        if (behindHead(name) != behind) continue;
        auto it = headTable().find(name);
        if (it == headTable().end()) throw std::runtime_error("unknown headgear: " + name);
        it->second(svg, colour);
    }
    svg.pop();
}

}  // namespace

void drawHeadgear(Svg& svg, const std::string& key, const HeadFrame& at) { headgear(svg, key, at, false); }
void drawHeadgearBehind(Svg& svg, const std::string& key, const HeadFrame& at) { headgear(svg, key, at, true); }

void drawBack(Svg& svg, const std::string& key) {
    for (const auto& part : split(key)) {
        std::string name;
        std::string colour = colourArg(part, name);
        auto it = backTable().find(name);
        if (it == backTable().end()) throw std::runtime_error("unknown back item: " + name);
        it->second(svg, colour);
    }
}

void drawHeld(Svg& svg, const std::string& key, const Coat& coat) {
    for (const auto& part : split(key)) placeProp(svg, coat, part);
}

void drawGarb(Svg& svg, const std::string& key, const std::string& c1, const std::string& c2) {
    if (key.empty() || key == "none") return;
    if (key.rfind("wardrobe", 0) == 0) {
        drawGarment(svg, key.back() - '0', standingTorso());
        return;
    }
    Poly area = standingTorso();
    svg.path(closedPath(area), filled(c1));
    auto clip = [&](const Poly& p, const std::string& c) {
        Poly q = clipConvex(area, p);
        if (q.size() >= 3) svg.path(closedPath(q), filled(c));
    };
    if (key == "stripes") {
        for (int i = 0; i < 8; ++i)
            if (i % 2) clip(rectPoly(70, 160 + i * 9, 120, 9), c2);
    } else if (key == "armor") {
        clip(rectPoly(70, 196, 120, 8), c2);
        clip(ellipsePoly(128, 182, 20, 12), lighter(c1, 0.3));
        for (double x : {104.0, 152.0}) svg.circle(x, 206, 3, filled(c2));
        svg.ellipse(86, 186, 16, 12, inked(c1, 5));
        svg.ellipse(170, 186, 16, 12, inked(c1, 5));
    } else if (key == "robe") {
        clip({{70, 230}, {70, 246}, {190, 170}, {190, 154}}, c2);
    } else if (key == "suit") {
        clip({{114, 168}, {142, 168}, {128, 214}}, pal::kWhite);
        clip({{124, 176}, {132, 176}, {134, 206}, {128, 214}, {122, 206}}, c2);
    } else if (key == "dots") {
        for (int i = 0; i < 9; ++i) clip(ellipsePoly(92 + (i % 3) * 36 + (i / 3 % 2) * 18, 184 + (i / 3) * 16, 5, 5, 16), c2);
    } else if (key == "vest") {
        clip(rectPoly(70, 150, 40, 90), c2);
        clip(rectPoly(146, 150, 40, 90), c2);
    } else if (key == "sailorsuit") {
        clip({{96, 168}, {160, 168}, {128, 200}}, c2);
        clip(rectPoly(70, 214, 120, 20), c2);
        svg.path(Path().M(120, 196).L(136, 196).L(128, 208).Z(), inked(pal::kRed, 3));
    } else if (key == "wrap") {
        for (int i = 0; i < 7; ++i) clip({{70, 160.0 + i * 12}, {190, 170.0 + i * 12}, {190, 174.0 + i * 12}, {70, 164.0 + i * 12}}, c2);
    } else if (key == "belt") {
        clip(rectPoly(70, 214, 120, 10), c2);
        svg.rect(120, 212, 16, 14, 3, inked(pal::kGold, 3));
    } else if (key != "plain") {
        throw std::runtime_error("unknown garb: " + key);
    }
    Poly shade = clipConvex(area, {{140, 250}, {200, 150}, {200, 250}});
    if (shade.size() >= 3) svg.path(closedPath(shade), filled(pal::kInk, 0.12));
    svg.path(closedPath(area), inked("none"));
}

void drawPropAt(Svg& svg, const std::string& key, P at, double angle) {
    std::string name;
    std::string colour = colourArg(key, name);
    auto it = propTable().find(name);
    if (it == propTable().end()) throw std::runtime_error("unknown prop: " + name);
    svg.push(translate(at.x, at.y) + " " + rotate(angle));
    it->second.draw(svg, colour);
    svg.pop();
}

Face faceFor(const std::string& key) {
    static const std::map<std::string, Face> faces = {
        {"open", {Eyes::Open, Mouth::Smile, true, true, ""}},
        {"happy", {Eyes::Happy, Mouth::Open, true, true, ""}},
        {"wink", {Eyes::Wink, Mouth::Grin, true, true, ""}},
        {"angry", {Eyes::Angry, Mouth::Fangs, false, true, ""}},
        {"brave", {Eyes::Angry, Mouth::Flat, false, true, ""}},
        {"surprised", {Eyes::Surprised, Mouth::O, true, true, ""}},
        {"star", {Eyes::Star, Mouth::Open, true, true, ""}},
        {"shades", {Eyes::Shades, Mouth::Flat, false, true, ""}},
        {"cool", {Eyes::Shades, Mouth::Smile, false, true, ""}},
        {"closed", {Eyes::Closed, Mouth::Smile, true, true, ""}},
        {"calm", {Eyes::Closed, Mouth::Flat, false, true, ""}},
        {"grin", {Eyes::Open, Mouth::Grin, true, true, ""}},
        {"red", {Eyes::Angry, Mouth::Flat, false, true, "#E8404F"}},
        {"blue", {Eyes::Open, Mouth::Flat, false, true, "#3FA7F0"}},
        {"glow", {Eyes::Angry, Mouth::Fangs, false, true, "#F9D25B"}},
        {"none", {Eyes::Shades, Mouth::Flat, false, false, ""}},
        {"hurt", {Eyes::Squeeze, Mouth::O, false, true, ""}},
        {"dead", {Eyes::Cross, Mouth::O, false, true, ""}},
    };
    auto it = faces.find(key);
    if (it == faces.end()) throw std::runtime_error("unknown face: " + key);
    return it->second;
}

}  // namespace art
