/*
 * Turns a list of points into legs that each own a slice of the 0 to 1 progress range, then
 * answers position and direction queries from them. Init builds the legs, and every query goes
 * through GetSegment to pick one. The legs are copies, so a change to points has no effect on
 * queries until Init runs again.
 */
#include "game/core/components/StraightPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Reflect.h"

glm::vec3 StraightPath::Segments::GetDir() const {
    const glm::vec3 d = p2 - p1;
    const float length = glm::length(d);
    return length > 0.00001f ? d / length : glm::vec3(0.0f);
}

StraightPath::StraightPath(std::vector<glm::vec3> mainPoints) : points(std::move(mainPoints)) { Init(); }

void StraightPath::Init() {
    segments.clear();
    distance = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Segments leg;
        leg.p1 = points[i];
        leg.p2 = points[i + 1];
        leg.index = static_cast<int>(i);
        leg.distance = glm::length(leg.p2 - leg.p1);
        segments.push_back(leg);
        distance += leg.distance;
    }
    // A second pass, because a share needs the finished total. Legs of length 1 and 3 total 4 and
    // get the ranges (0, 0.25) and (0.25, 1).
    float sum = 0.0f;
    float end = 0.0f;
    for (Segments& leg : segments) {
        sum += leg.distance;
        // Points that all coincide have no length to share out: every leg is (0, 0), not NaN.
        const float share = distance > 0.0f ? sum / distance : 0.0f;
        leg.range = {end, share};
        // Reusing the same value as the next leg's start leaves no rounding gap between
        // neighbours.
        end = share;
    }
}

const StraightPath::Segments* StraightPath::GetSegment(float p) const {
    if (segments.empty()) return nullptr;
    for (const Segments& leg : segments) {
        if (leg.range.x <= p && p <= leg.range.y) return &leg;
    }
    return &segments.back();
}

int StraightPath::GetSegmentIndex(float p) const {
    const Segments* leg = GetSegment(p);
    return leg ? leg->index : -1;
}

glm::vec3 StraightPath::GetPosition(float pos) const {
    const Segments* leg = GetSegment(pos);
    if (!leg) return points.empty() ? glm::vec3(0.0f) : points.front();
    const float start = leg->range.x;
    const float end = leg->range.y;
    // A value that is not a number gives the leg's start rather than a place that is not one.
    const float share = start == end ? 0.0f : (pos - start) / (end - start);
    // With legs of length 1 and 3, progress 0.625 falls in the second and gives (0.625 - 0.25) /
    // 0.75 = 0.5, its midpoint.
    const float t = std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
    return leg->p1 + (leg->p2 - leg->p1) * t;
}

glm::vec3 StraightPath::GetDirection(float pos) const {
    const Segments* leg = GetSegment(pos);
    return leg ? leg->GetDir() : glm::vec3(0.0f);
}

ENG_RECORD_IMPL(StraightPath::Segments, ENG_FIELDS(p1, p2, index, distance, range))

ENG_RECORD_IMPL(StraightPath, ENG_FIELDS(points))
