// A cubic Bezier path as plain maths: anchors with two control points between each pair,
// [a0, c0, c1, a1, c2, c3, a2, ...] (3n + 1 points for n segments; a closed path gives 3n points and
// its last segment runs back to a0). Distances are arc length, measured with Gauss-Legendre
// quadrature over a table of pieces and inverted with Newton steps, so a point at a distance is
// exact to well under 1e-4 of a unit on paths of everyday size. Past either end, a distance is
// mapped as the end-of-path setting says: loop, reverse (back and forth) or stop.
// Limits: a list of the wrong size is logged and gives a path of length 0 at its first point.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

enum class EndOfPath { Loop, Reverse, Stop };

class BezierCurve {
public:
    BezierCurve() = default;
    // `who` names the owner in the log line of a bad point list.
    BezierCurve(std::vector<glm::vec3> points, bool closed, const std::string& who = "Bezier path");

    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    float Length() const { return length_; }
    // The point at distance `d` from the start along the path, and the unit direction of travel there.
    glm::vec3 PointAtDistance(float d, EndOfPath end = EndOfPath::Stop) const;
    glm::vec3 DirectionAtDistance(float d, EndOfPath end = EndOfPath::Stop) const;
    // A distance of any size mapped into [0, Length()].
    float MapDistance(float d, EndOfPath end) const;
    // The point at parameter t in [0, 1] of one segment.
    glm::vec3 PointOnSegment(int segment, float t) const;

    static constexpr int kPiecesPerSegment = 16;

private:
    struct Segment {
        glm::vec3 p0, p1, p2, p3;
    };
    struct Place {
        int segment;
        double t;
    };
    static glm::dvec3 Point(const Segment& s, double t);
    static glm::dvec3 Derivative(const Segment& s, double t);
    static double SpeedIntegral(const Segment& s, double a, double b);
    Place Locate(float distance) const;

    std::vector<Segment> segments_;
    std::vector<double> table_;  // arc length at the start of each piece, and the total at the end
    glm::vec3 start_{0.0f};
    float length_ = 0.0f;
};

}  // namespace eng
