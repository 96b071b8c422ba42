// A polyline through points, walked by one progress value from 0 (the first point) to 1 (the last)
// in proportion to length. Each leg holds the share of the total length it covers; at a shared
// boundary the earlier leg wins, and a value no leg holds (below 0, above 1, not a number) falls
// to the last leg, so a value above 1 gives the last point. A leg of zero length gives its start
// and a zero direction. Limits: a path needs two points; with fewer it has no legs, gives its only
// point (or the origin) and a zero direction.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Reflect.h"

class StraightPath {
public:
    struct Segments {
        glm::vec3 p1{0.0f};
        glm::vec3 p2{0.0f};
        int index = 0;
        float distance = 0.0f;
        glm::vec2 range{0.0f};

        // The leg's unit direction; zero for a leg shorter than 0.00001.
        glm::vec3 GetDir() const;

        ENG_RECORD(Segments)
    };

    std::vector<glm::vec3> points;

    StraightPath() = default;
    explicit StraightPath(std::vector<glm::vec3> mainPoints);

    void Init();
    float GetDistance() const { return distance; }
    // The index of the leg holding progress p; -1 for a path without legs.
    int GetSegmentIndex(float p) const;
    glm::vec3 GetPosition(float pos) const;
    glm::vec3 GetDirection(float pos) const;
    const std::vector<Segments>& AllSegments() const { return segments; }
    bool HasLegs() const { return !segments.empty(); }

    ENG_RECORD(StraightPath)

private:
    const Segments* GetSegment(float p) const;

    float distance = 0.0f;
    std::vector<Segments> segments;
};
