#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

// Skinning runs on the CPU: it is several times faster there than in a software renderer's vertex
// shader, and the outline needs the posed vertices anyway. A palette holds, for each joint that the
// mesh uses, the matrix from the mesh's own space to the world.

namespace modara {

/// A box in the world that is sure to hold the posed mesh.
Bounds SkinnedBounds(const Mesh& mesh, std::span<const Mat4> palette);

/// Replaces `posed` with the mesh's vertices in the world.
void Skin(const Mesh& mesh, std::span<const Mat4> palette, std::vector<MeshVertex>& posed);

}  // namespace modara
