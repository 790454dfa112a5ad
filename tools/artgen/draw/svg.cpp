/*
 * Builds SVG documents as text by appending to strings. Shape calls append elements to body_,
 * gradient calls append definitions to defs_ and hand back a url(#...) reference to use as a Style
 * colour, and str() joins both inside one root element. Coordinates pass through num(), so equal
 * input gives equal text. Elements keep the order of the calls, so later shapes cover earlier
 * ones, and push() and pop() bracket groups whose transform and opacity apply to what is drawn
 * between them.
 */
#include "draw/svg.h"

#include <cmath>
#include <cstdio>

namespace art {

// Rounds to hundredths, prints two decimals, then trims zeros and a bare point: 1.5 goes through
// "1.50" to "1.5", and 100 through "100.00" to "100", because the point stops the trimming.
std::string num(double v) {
    double r = std::round(v * 100.0) / 100.0;
    // -0.004 rounds to negative zero, which compares equal to 0 and is replaced here by plain
    // zero.
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Style inked(const std::string& fill, double width) {
    Style s;
    s.fill = fill;
    s.stroke = "#3D2C29";
    s.width = width;
    return s;
}

// Leaves the stroke at "none" and sets the opacity of the whole element, not fillOpacity.
Style filled(const std::string& fill, double opacity) {
    Style s;
    s.fill = fill;
    s.opacity = opacity;
    return s;
}

// The fill stays "none", so an open curve is not filled across its ends.
Style stroked(const std::string& colour, double width, double opacity) {
    Style s;
    s.stroke = colour;
    s.width = width;
    s.opacity = opacity;
    return s;
}

// The command letter itself ends the previous number, so no separator is needed; returning *this
// lets calls be chained.
Path& Path::M(double x, double y) {
    d_ += "M" + num(x) + " " + num(y);
    return *this;
}
Path& Path::L(double x, double y) {
    d_ += "L" + num(x) + " " + num(y);
    return *this;
}
Path& Path::Q(double x1, double y1, double x, double y) {
    d_ += "Q" + num(x1) + " " + num(y1) + " " + num(x) + " " + num(y);
    return *this;
}
Path& Path::C(double x1, double y1, double x2, double y2, double x, double y) {
    d_ +=
        "C" + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x) + " " + num(y);
    return *this;
}
Path& Path::A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
    // SVG arc flags must be a bare 0 or 1.
    d_ += "A" + num(rx) + " " + num(ry) + " " + num(rot) + " " + (large ? "1" : "0") + " " +
          (sweep ? "1" : "0") + " " + num(x) + " " + num(y);
    return *this;
}
Path& Path::Z() {
    d_ += "Z";
    return *this;
}

Svg::Svg(double width, double height, double vbW, double vbH)
    : w_(width), h_(height), vbW_(vbW), vbH_(vbH) {}

static std::string stopList(const Stops& stops) {
    std::string out;
    for (const auto& [off, colour] : stops) {
        out += "<stop offset=\"" + num(off) + "\" stop-color=\"" + colour + "\"/>";
    }
    return out;
}

// Gradients are always in user space: the loader misreads bounding-box fractions.
std::string Svg::linear(double x1, double y1, double x2, double y2, const Stops& stops) {
    // Linear and radial gradients share one counter, so ids run g0, g1, g2 without a clash inside
    // a document.
    std::string id = "g" + std::to_string(nextId_++);
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) +
             "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" +
             stopList(stops) + "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Svg::radial(double cx, double cy, double r, const Stops& stops) {
    std::string id = "g" + std::to_string(nextId_++);
    defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) +
             "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\">" + stopList(stops) +
             "</radialGradient>\n";
    return "url(#" + id + ")";
}

void Svg::push(const std::string& transform, double opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    if (opacity < 1) body_ += " opacity=\"" + num(opacity) + "\"";
    body_ += ">\n";
    ++depth_;
}

void Svg::pop() {
    // A surplus pop() is ignored, so the output never gets a closing tag without its group.
    if (depth_ == 0) return;
    body_ += "</g>\n";
    --depth_;
}

// Writes the style and closes the tag, so each shape method must add its geometry first and call
// this last.
void Svg::attrs(const Style& s) {
    body_ += " fill=\"" + s.fill + "\"";
    if (s.fill != "none" && s.fillOpacity < 1)
        body_ += " fill-opacity=\"" + num(s.fillOpacity) + "\"";
    // A stroke needs both a colour and a positive width; otherwise the dash pattern is dropped
    // too.
    if (s.stroke != "none" && s.width > 0) {
        body_ += " stroke=\"" + s.stroke + "\" stroke-width=\"" + num(s.width) +
                 "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        if (!s.dash.empty()) body_ += " stroke-dasharray=\"" + s.dash + "\"";
    }
    if (s.opacity < 1) body_ += " opacity=\"" + num(s.opacity) + "\"";
    body_ += "/>\n";
}

void Svg::path(const std::string& d, const Style& s) {
    if (d.empty()) return;
    body_ += "<path d=\"" + d + "\"";
    attrs(s);
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const Style& s) {
    // Equal radii give a circle element, which is also how circle() gets its result.
    if (rx == ry) {
        body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(rx) + "\"";
    } else {
        body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) +
                 "\" ry=\"" + num(ry) + "\"";
    }
    attrs(s);
}

void Svg::rect(double x, double y, double w, double h, double r, const Style& s) {
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
             num(h) + "\"";
    if (r > 0) body_ += " rx=\"" + num(r) + "\" ry=\"" + num(r) + "\"";
    attrs(s);
}

void Svg::line(double x1, double y1, double x2, double y2, const Style& s) {
    body_ += "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
             num(y2) + "\"";
    attrs(s);
}

void Svg::polyline(const std::vector<std::pair<double, double>>& pts, const Style& s) {
    body_ += "<polyline points=\"";
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (!first) body_ += " ";
        body_ += num(x) + "," + num(y);
        first = false;
    }
    body_ += "\"";
    attrs(s);
}

std::string Svg::str() const {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w_) +
                      "\" height=\"" + num(h_) + "\" viewBox=\"0 0 " + num(vbW_) + " " + num(vbH_) +
                      "\">\n";
    if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
    out += body_;
    // Closes groups still open in the returned text only; body_ and depth_ stay as they are, so
    // drawing may go on after str().
    for (int i = 0; i < depth_; ++i) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

std::string translate(double x, double y) {
    return "translate(" + num(x) + " " + num(y) + ")";
}
std::string rotate(double deg, double cx, double cy) {
    // SVG rotates about the origin when no centre is given, so a centre of 0,0 can be left out.
    if (cx == 0 && cy == 0) return "rotate(" + num(deg) + ")";
    return "rotate(" + num(deg) + " " + num(cx) + " " + num(cy) + ")";
}
std::string scale(double sx, double sy) {
    return "scale(" + num(sx) + " " + num(sy) + ")";
}
std::string scale(double s) {
    return "scale(" + num(s) + ")";
}

}  // namespace art
