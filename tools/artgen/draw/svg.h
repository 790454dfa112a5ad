#pragma once
// A small SVG writer limited to what the game's picture loader renders: paths and basic shapes,
// fill and stroke, opacity, user-space gradients and transformed groups. No text, filters, masks,
// patterns, clip paths or CSS, which the loader would silently drop.
#include <string>
#include <utility>
#include <vector>

namespace art {

// Numbers are written with at most two decimals so the output is stable across compilers.
std::string num(double v);

struct Style {
    std::string fill = "none";
    std::string stroke = "none";
    double width = 0;
    double opacity = 1;
    double fillOpacity = 1;
    std::string dash;  // stroke-dasharray, e.g. "7 9"
};

// The house outline: thick, rounded, ink-coloured.
constexpr double kOutline = 6;
Style inked(const std::string& fill, double width = kOutline);
Style filled(const std::string& fill, double opacity = 1);
Style stroked(const std::string& colour, double width, double opacity = 1);

using Stops = std::vector<std::pair<double, std::string>>;

class Path {
  public:
    Path& M(double x, double y);
    Path& L(double x, double y);
    Path& Q(double x1, double y1, double x, double y);
    Path& C(double x1, double y1, double x2, double y2, double x, double y);
    Path& A(double rx, double ry, double rot, bool large, bool sweep, double x, double y);
    Path& Z();
    const std::string& str() const { return d_; }

  private:
    std::string d_;
};

class Svg {
  public:
    // width/height are the natural on-screen size; the drawing happens in a viewBox of vbW x vbH.
    Svg(double width, double height, double vbW, double vbH);
    explicit Svg(double size) : Svg(size, size, size, size) {}

    std::string linear(double x1, double y1, double x2, double y2, const Stops& stops);
    std::string radial(double cx, double cy, double r, const Stops& stops);

    void push(const std::string& transform, double opacity = 1);
    void pop();

    void path(const std::string& d, const Style& s);
    void path(const Path& p, const Style& s) { path(p.str(), s); }
    void ellipse(double cx, double cy, double rx, double ry, const Style& s);
    void circle(double cx, double cy, double r, const Style& s) { ellipse(cx, cy, r, r, s); }
    void rect(double x, double y, double w, double h, double r, const Style& s);
    void line(double x1, double y1, double x2, double y2, const Style& s);
    void polyline(const std::vector<std::pair<double, double>>& pts, const Style& s);

    double width() const { return vbW_; }
    double height() const { return vbH_; }
    std::string str() const;

  private:
    void attrs(const Style& s);
    double w_, h_, vbW_, vbH_;
    std::string defs_, body_;
    int nextId_ = 0;
    int depth_ = 0;
};

// Transform helpers for push().
std::string translate(double x, double y);
std::string rotate(double deg, double cx = 0, double cy = 0);
std::string scale(double sx, double sy);
std::string scale(double s);

}  // namespace art
