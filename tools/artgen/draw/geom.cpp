/*
 * Computes outlines as lists of points, reshapes them, and turns them into SVG path text, next to
 * colour mixing and a repeatable random generator. Polygons are implicitly closed: the last point
 * joins the first, which is not repeated. The usual path is to build a shape, clip or bend it,
 * then finish with closedPath or smoothPath. Angles are in degrees and, with y pointing down, grow
 * clockwise.
 */
#include "draw/geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/svg.h"

namespace art {

// n points, without repeating the first at the end; the tilt is applied around the centre.
Poly ellipsePoly(double cx, double cy, double rx, double ry, int n, double rotDeg) {
    Poly p;
    double r = rotDeg * kPi / 180;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        double x = rx * std::cos(a), y = ry * std::sin(a);
        p.push_back(
            {cx + x * std::cos(r) - y * std::sin(r), cy + x * std::sin(r) + y * std::cos(r)});
    }
    return p;
}

Poly rectPoly(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Gives n + 1 points with both ends included, so n must be at least 1. With a1 below a0 the arc
// runs the other way.
Poly ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1, int n) {
    Poly p;
    for (int i = 0; i <= n; ++i) {
        double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// Cross product whose sign tells on which side of the line a-b the point lies; 0 means on it.
static double side(P a, P b, P p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Meeting point of the endless lines a-b and c-d, by Cramer's rule. Nearly parallel lines have no
// usable one, so a is returned.
static P cross(P a, P b, P c, P d) {
    double a1 = b.y - a.y, b1 = a.x - b.x, c1 = a1 * a.x + b1 * a.y;
    double a2 = d.y - c.y, b2 = c.x - d.x, c2 = a2 * c.x + b2 * c.y;
    double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < 1e-12) return a;
    return {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
}

// Cuts the subject by each clip edge in turn (Sutherland-Hodgman), feeding each result to the next
// cut. The clip polygon must be convex but may run in either direction.
Poly clipConvex(const Poly& subject, const Poly& clip) {
    if (clip.size() < 3) return {};
    // Orientation of the clip polygon decides which side is inside.
    double area = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        const P& a = clip[i];
        const P& b = clip[(i + 1) % clip.size()];
        area += a.x * b.y - b.x * a.y;
    }
    double sign = area >= 0 ? 1 : -1;
    Poly out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        P a = clip[i], b = clip[(i + 1) % clip.size()];
        Poly in = out;
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            // For j = 0 the previous point is the last one, so the closing edge is cut too.
            P cur = in[j], prev = in[(j + in.size() - 1) % in.size()];
            bool curIn = sign * side(a, b, cur) >= 0;
            bool prevIn = sign * side(a, b, prev) >= 0;
            if (curIn) {
                if (!prevIn) out.push_back(cross(prev, cur, a, b));
                out.push_back(cur);
            } else if (prevIn) {
                out.push_back(cross(prev, cur, a, b));
            }
        }
    }
    return out;
}

// Keeps the original corners and adds points between them: an edge of length 5 with step 2 gets 3
// parts. The edge's end is left to the next edge, and step must be positive.
Poly resample(const Poly& poly, double step) {
    Poly out;
    for (size_t i = 0; i < poly.size(); ++i) {
        P a = poly[i], b = poly[(i + 1) % poly.size()];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = 0; k < n; ++k) {
            double t = static_cast<double>(k) / n;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// Pushes inner points out to the rim along the ray from the centre: with radii 10, (3, 4) has d =
// 0.5 and moves to (6, 8). A point at the centre has no direction and stays. Resampling first lets
// long edges bend around the ellipse.
Poly outsideEllipse(const Poly& subject, double cx, double cy, double rx, double ry) {
    Poly out;
    for (P p : resample(subject, 2)) {
        double dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d < 1 && d > 1e-9) p = {cx + (p.x - cx) / d, cy + (p.y - cy) / d};
        out.push_back(p);
    }
    return out;
}

// The reverse: outer points are pulled in to the rim, so the outline is squeezed, not cut.
Poly insideEllipse(const Poly& subject, double cx, double cy, double rx, double ry) {
    Poly out;
    for (P p : resample(subject, 2)) {
        double dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d > 1) p = {cx + (p.x - cx) / d, cy + (p.y - cy) / d};
        out.push_back(p);
    }
    return out;
}

Poly translated(Poly p, double dx, double dy) {
    for (auto& q : p) q = {q.x + dx, q.y + dy};
    return p;
}

Poly rotated(Poly p, double deg, double cx, double cy) {
    double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
    for (auto& q : p) {
        double x = q.x - cx, y = q.y - cy;
        q = {cx + x * c - y * s, cy + x * s + y * c};
    }
    return p;
}

Poly scaled(Poly p, double sx, double sy, double cx, double cy) {
    for (auto& q : p) q = {cx + (q.x - cx) * sx, cy + (q.y - cy) * sy};
    return p;
}

std::string closedPath(const Poly& p) {
    if (p.size() < 3) return "";
    Path path;
    path.M(p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) path.L(p[i].x, p[i].y);
    path.Z();
    return path.str();
}

// Closed Catmull-Rom curve written as Béziers: it passes through each point, with the tangent
// there taken from its two neighbours.
std::string smoothPath(const Poly& p) {
    if (p.size() < 3) return "";
    size_t n = p.size();
    Path path;
    path.M(p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        P p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        path.C(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
               p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    path.Z();
    return path.str();
}

// Expects "#" and six hex digits; the short form "#FFF" would be read as the number 0x000FFF.
static void parse(const std::string& c, int& r, int& g, int& b) {
    unsigned v = 0;
    std::sscanf(c.c_str() + 1, "%x", &v);
    r = (v >> 16) & 255;
    g = (v >> 8) & 255;
    b = v & 255;
}

std::string rgb(int r, int g, int b) {
    char buf[8];
    // Clamping keeps each part to two digits, so the text fits the 8 bytes with its terminator.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", std::clamp(r, 0, 255), std::clamp(g, 0, 255),
                  std::clamp(b, 0, 255));
    return buf;
}

std::string mix(const std::string& a, const std::string& b, double t) {
    int r1, g1, b1, r2, g2, b2;
    parse(a, r1, g1, b1);
    parse(b, r2, g2, b2);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return rgb(m(r1, r2), m(g1, g2), m(b1, b2));
}

// Moves towards a dark brown, not black: white at 0.25 becomes #CFCACA, while black would get
// lighter.
std::string darker(const std::string& c, double t) {
    return mix(c, "#3D2C29", t);
}
std::string lighter(const std::string& c, double t) {
    return mix(c, "#FFFFFF", t);
}

// SplitMix64: the state moves by a fixed step and the output is scrambled from it, so equal states
// give equal sequences.
std::uint64_t Rng::next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The top 53 bits divided by 2^53 give a fraction from 0 up to, but not including, 1.
    return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
}

int Rng::below(int n) {
    // For n of 0 or less no number is drawn, so the sequence does not advance.
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

}  // namespace art
