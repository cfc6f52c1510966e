#include "engine/render/passes/render_view.h"

#include "engine/render/draw_source.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/outline_batch.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/render_texture.h"

namespace modara {

void RenderView(const View& view, const Lighting& lighting, const Backdrop& backdrop,
                RenderTexture& target) {
  target.Begin(backdrop.color, backdrop.clearsDepth);

  static OutlineBatch outlines;
  outlines.Clear();
  DrawQueue queue(view, lighting, outlines);
  DrawSource::SubmitAll(queue);

  MeshPass meshes(view, lighting);
  for (const DrawQueue::Opaque& item : queue.OpaqueInOrder()) meshes.Add(item.mesh);
  if (!outlines.IsEmpty()) meshes.Add(outlines.Finish());
  meshes.Flush();
  if (backdrop.sky != nullptr) DrawSky(view, *backdrop.sky, lighting.fog.color);
  for (const DrawQueue::Sorted& item : queue.SortedInOrder()) {
    if (item.draw) {
      meshes.Flush();
      item.draw();
    } else {
      meshes.Add(item.mesh);
    }
  }
  meshes.Flush();
}

}  // namespace modara
