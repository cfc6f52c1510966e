#include "engine/render/passes/render_view.h"

#include "engine/render/draw_source.h"
#include "engine/render/gpu/context.h"
#include "engine/render/material.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/outline_batch.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace modara {

void RenderView(const View& view, const Lighting& lighting, const Backdrop& backdrop,
                RenderTexture& target) {
  target.Begin(backdrop.color, backdrop.clearsDepth);

  static OutlineBatch outlines;
  outlines.Clear();
  DrawQueue queue(view, lighting, outlines);
  DrawSource::SubmitAll(queue);
  queue.Sort();
  std::vector<const Texture*> textures;
  const auto note = [&textures](const MeshDraw& mesh) {
    if (mesh.material) textures.push_back(mesh.material->texture.get());
  };
  for (const DrawQueue::Opaque& item : queue.Broad()) note(item.mesh);
  for (const DrawQueue::Opaque& item : queue.Detailed()) note(item.mesh);
  for (const DrawQueue::Sorted& item : queue.InSortingOrder()) note(item.mesh);
  Texture::DecodeAhead(textures);

  // A software renderer has one thread for vertices and many for pixels. With the ground and the
  // sky first, their pixels are filled while it works through the figures, which saves far more
  // time than the hidden pixels cost.
  MeshPass meshes(view, lighting);
  for (const DrawQueue::Opaque& item : queue.Broad()) meshes.Add(item.mesh);
  meshes.Flush();
  if (backdrop.sky != nullptr) DrawSky(view, *backdrop.sky, lighting.fog.color);
  StartFilling();

  for (const DrawQueue::Opaque& item : queue.Detailed()) meshes.Add(item.mesh);
  if (!outlines.IsEmpty()) meshes.Add(outlines.Finish());
  for (const DrawQueue::Sorted& item : queue.InSortingOrder()) {
    if (item.draw) {
      meshes.Flush();
      item.draw();
    } else {
      meshes.Add(item.mesh);
    }
  }
  meshes.Flush();
  StartFilling();
}

}  // namespace modara
