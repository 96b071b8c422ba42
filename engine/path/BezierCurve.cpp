/*
 * Measures a chain of cubic Bezier segments by arc length, so that a point or direction can be
 * asked for by distance travelled. The constructor splits the points into segments and fills
 * table_ with the length of path before each piece, a piece being an equal share of a segment's
 * parameter range. A query first folds its distance into the path with MapDistance, then Locate
 * finds the piece in table_ and refines the parameter inside it. The work is done in double, with
 * float only at the interface. A path without segments answers with its first point and the
 * direction (0, 0, 1).
 */
#include "engine/path/BezierCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Five-point Gauss-Legendre on [-1, 1].
constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
// In the same order as kNodes. The weights add up to 2, the width of [-1, 1], which is why
// SpeedIntegral scales by half the interval.
constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                0.2369268850561891};
}  // namespace

// Seven points make two segments when open, sharing the anchor points[3]; six make two when
// closed. Five fit neither form and are refused with an error, while an empty list gives a path of
// no length without logging.
BezierCurve::BezierCurve(std::vector<glm::vec3> points, bool closed, const std::string& who) {
    const size_t n = points.size();
    const bool fits = closed ? (n >= 3 && n % 3 == 0) : (n >= 4 && n % 3 == 1);
    if (!points.empty()) start_ = points[0];
    if (!fits) {
        if (!points.empty())
            Log::Error(Str(who, ": ", n,
                           " points do not make cubic segments (an open path takes 3n + 1 points, a closed ",
                           "one 3n: anchor, two controls, anchor...); the path has no length"));
        // One entry keeps table_ from being empty even without segments.
        table_ = {0.0};
        return;
    }
    const size_t count = closed ? n / 3 : (n - 1) / 3;
    for (size_t i = 0; i < count; ++i) {
        // Only the last segment of a closed path runs past the list and ends on the first anchor:
        // with six points, segment 1 would need points[6].
        const glm::vec3& end = (3 * i + 3 < n) ? points[3 * i + 3] : points[0];
        segments_.push_back({points[3 * i], points[3 * i + 1], points[3 * i + 2], end});
    }
    table_.reserve(segments_.size() * kPiecesPerSegment + 1);
    double total = 0.0;
    for (const Segment& s : segments_) {
        for (int k = 0; k < kPiecesPerSegment; ++k) {
            table_.push_back(total);
            total += SpeedIntegral(s, static_cast<double>(k) / kPiecesPerSegment,
                                   static_cast<double>(k + 1) / kPiecesPerSegment);
        }
    }
    // The closing entry gives the last piece an end, so piece k always spans table_[k] to table_[k
    // + 1].
    table_.push_back(total);
    length_ = static_cast<float>(total);
}

glm::dvec3 BezierCurve::Point(const Segment& s, double t) {
    const double u = 1.0 - t;
    return glm::dvec3(s.p0) * (u * u * u) + glm::dvec3(s.p1) * (3 * u * u * t) + glm::dvec3(s.p2) * (3 * u * t * t) +
           glm::dvec3(s.p3) * (t * t * t);
}

// Not normalised: its length is the speed along the curve per unit of t, which SpeedIntegral sums
// and Locate divides by.
glm::dvec3 BezierCurve::Derivative(const Segment& s, double t) {
    const double u = 1.0 - t;
    return (glm::dvec3(s.p1) - glm::dvec3(s.p0)) * (3 * u * u) + (glm::dvec3(s.p2) - glm::dvec3(s.p1)) * (6 * u * t) +
           (glm::dvec3(s.p3) - glm::dvec3(s.p2)) * (3 * t * t);
}

// Arc length between parameters a and b, by moving the five nodes from [-1, 1] onto that interval.
double BezierCurve::SpeedIntegral(const Segment& s, double a, double b) {
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) sum += kWeights[i] * glm::length(Derivative(s, mid + half * kNodes[i]));
    return sum * half;
}

// On a path of length 10, a distance of 13 maps to 10 with Stop, 3 with Loop and 7 with Reverse.
// std::fmod keeps the sign, so Loop adds the length to a negative rest: -3 gives 7. A distance
// that is not finite maps to 0.
float BezierCurve::MapDistance(float d, EndOfPath end) const {
    if (!std::isfinite(d)) return 0.0f;
    const float len = length_;
    if (len <= 0.0f) return 0.0f;
    switch (end) {
        case EndOfPath::Stop: return std::clamp(d, 0.0f, len);
        case EndOfPath::Loop: {
            float m = std::fmod(d, len);
            return m < 0 ? m + len : m;
        }
        case EndOfPath::Reverse: {
            float m = std::fmod(std::fabs(d), 2 * len);
            return m > len ? 2 * len - m : m;
        }
    }
    return std::clamp(d, 0.0f, len);
}

BezierCurve::Place BezierCurve::Locate(float distance) const {
    if (segments_.empty()) return {-1, 0.0};
    const double target = std::clamp(static_cast<double>(distance), 0.0, table_.back());
    // The last piece that starts at or before the target.
    auto it = std::upper_bound(table_.begin(), table_.end() - 1, target);
    // The search leaves out the closing entry, so a target equal to the full length falls in the
    // last piece and not past it.
    size_t piece = static_cast<size_t>(std::max<std::ptrdiff_t>(0, (it - table_.begin()) - 1));
    piece = std::min(piece, table_.size() - 2);
    const int segment = static_cast<int>(piece / kPiecesPerSegment);
    const Segment& s = segments_[static_cast<size_t>(segment)];
    const double t0 = static_cast<double>(piece % kPiecesPerSegment) / kPiecesPerSegment;
    const double t1 = t0 + 1.0 / kPiecesPerSegment;
    const double s0 = table_[piece], s1 = table_[piece + 1];
    // First guess by proportion: a target of 5 in a piece from 4 to 6 starts halfway. A piece of
    // no length starts at t0, avoiding a division by zero.
    double t = s1 > s0 ? t0 + (target - s0) / (s1 - s0) * (t1 - t0) : t0;
    // Newton steps: the length error divided by the speed is the change in t. The clamp keeps each
    // step inside the piece, and a speed near zero ends the loop with the current t.
    for (int i = 0; i < 8; ++i) {
        const double error = s0 + SpeedIntegral(s, t0, t) - target;
        const double speed = glm::length(Derivative(s, t));
        if (speed < 1e-12) break;
        const double next = std::clamp(t - error / speed, t0, t1);
        if (std::fabs(next - t) < 1e-12) break;
        t = next;
    }
    return {segment, t};
}

glm::vec3 BezierCurve::PointAtDistance(float d, EndOfPath end) const {
    Place p = Locate(MapDistance(d, end));
    if (p.segment < 0) return start_;
    return glm::vec3(Point(segments_[static_cast<size_t>(p.segment)], p.t));
}

// Returns a unit vector. With Reverse on a path of length 10, distance 13 is in pass 1, an odd
// one, so the tangent is negated.
glm::vec3 BezierCurve::DirectionAtDistance(float d, EndOfPath end) const {
    Place p = Locate(MapDistance(d, end));
    if (p.segment < 0) return {0, 0, 1};
    // Reversing, every second pass runs back along the path.
    const bool back = end == EndOfPath::Reverse && length_ > 0.0f && std::isfinite(d) &&
                      static_cast<int64_t>(std::floor(std::fabs(d) / length_)) % 2 == 1;
    const Segment& s = segments_[static_cast<size_t>(p.segment)];
    glm::dvec3 v = Derivative(s, p.t);
    // A control point on its anchor stops the curve there: look a little further along.
    if (glm::length(v) < 1e-9) v = Point(s, std::min(1.0, p.t + 1e-3)) - Point(s, std::max(0.0, p.t - 1e-3));
    // Still no movement means the points around here coincide, and normalising would divide by
    // zero.
    if (glm::length(v) < 1e-12) return {0, 0, 1};
    return glm::vec3(glm::normalize(v)) * (back ? -1.0f : 1.0f);
}

// Here t is the raw curve parameter, so equal steps in t are in general not equal distances. It is
// clamped to [0, 1], and a segment out of range gives the start point.
glm::vec3 BezierCurve::PointOnSegment(int segment, float t) const {
    if (segment < 0 || segment >= SegmentCount()) return start_;
    return glm::vec3(Point(segments_[static_cast<size_t>(segment)], std::clamp(static_cast<double>(t), 0.0, 1.0)));
}

}  // namespace eng
