// Primitive meshes generated in code, sized like the usual mobile-engine primitives: a unit box,
// a sphere and cylinder of radius 0.5, a capsule and cylinder 2 tall, a 10x10 plane facing +y and
// a unit quad facing -z (towards a camera looking along +z). Vertex colours are white. Round
// shapes use 20 segments: llvmpipe shades vertices on the calling thread, and 300 of them at
// 24 segments cost a 60 fps frame its budget.
#pragma once

#include "engine/render/MeshData.h"

#include <string_view>

namespace eng {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kPrimitiveShapeCount = 6;

MeshData MakeBox();
MeshData MakeSphere(int segments = 20, int rings = 12);
MeshData MakeCapsule(int segments = 20, int ringsPerCap = 6);
MeshData MakeCylinder(int segments = 20);
MeshData MakePlane(int cells = 10);
MeshData MakeQuad();
MeshData MakePrimitive(PrimitiveShape shape);

const char* PrimitiveName(PrimitiveShape shape);
// "box", "sphere", ... case-insensitive; false for an unknown name.
bool ParsePrimitiveShape(std::string_view name, PrimitiveShape& shape);

}  // namespace eng
