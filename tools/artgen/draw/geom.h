#pragma once
// Polygon helpers that stand in for clip paths, which the picture loader cannot render: markings,
// shading and garments are cut to the shape they lie on before they are written.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct P {
    double x = 0, y = 0;
};
using Poly = std::vector<P>;

constexpr double kPi = 3.14159265358979323846;

Poly ellipsePoly(double cx, double cy, double rx, double ry, int n = 96, double rotDeg = 0);
Poly rectPoly(double x, double y, double w, double h);
// Points along the ellipse from angle a0 to a1 (degrees, 0 = +x, clockwise on screen).
Poly ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1, int n = 48);

// Sutherland-Hodgman: the part of subject inside a convex clip polygon.
Poly clipConvex(const Poly& subject, const Poly& convexClip);
// Subject minus an ellipse: points inside it are pushed out to its rim along rays from its
// centre. Good enough for shapes that only overlap the ellipse's edge.
Poly outsideEllipse(const Poly& subject, double cx, double cy, double rx, double ry);
// The same but keeping the inside: points outside are pulled in to the rim.
Poly insideEllipse(const Poly& subject, double cx, double cy, double rx, double ry);
Poly resample(const Poly& poly, double step);

Poly translated(Poly p, double dx, double dy);
Poly rotated(Poly p, double deg, double cx, double cy);
Poly scaled(Poly p, double sx, double sy, double cx, double cy);

std::string closedPath(const Poly& p);
// A closed Catmull-Rom curve through the points, for organic blobs.
std::string smoothPath(const Poly& p);

// Colours as "#RRGGBB".
std::string mix(const std::string& a, const std::string& b, double t);
std::string darker(const std::string& c, double t = 0.25);
std::string lighter(const std::string& c, double t = 0.25);
std::string rgb(int r, int g, int b);

// The generator's only source of variation: a fixed-seed SplitMix64, so every run draws the same.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next();
    double uniform(double lo, double hi);
    int below(int n);

  private:
    std::uint64_t s_;
};

}  // namespace art
