/*
 * Runs a fresh engine over the baked files and writes a PNG for each shot of a picture file. The
 * listener must be in place before the first shot is drawn, because each file that the engine asks
 * for becomes a dependency of the job. Exceptions set aside while drawing are looked at once all
 * shots are done.
 */
#include "bake/pictures/picture_rule.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/components.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "preview/picture.h"

namespace modara::bake {
namespace {

void BakePictures(Job& job) {
  const JsonView file = job.ReadJson(job.Source());
  const std::string folder = job.Source().substr(0, job.Source().rfind('/') + 1);

  // A new engine has nothing cached, so it asks for every file that the pictures depend on.
  AddEngineComponents();
  const Engine engine({.assetsFolder = job.BakedRoot(), .seed = 0, .virtualStart = 0});
  const Tracked listener;
  Assets::FileWanted().Listen(listener,
                              [&job](const std::string& path) { job.DependOnBaked(path); });

  std::set<std::string> written;
  for (const JsonView& shot : preview::ShotsOf(file)) {
    // Without "shots" the picture takes the stem of its own source file.
    const std::string stem = file["shots"] ? folder + shot["name"].As<std::string>() : job.Stem();
    // Two shots with one stem would write the same PNG, so the second fails before it is drawn.
    if (!written.insert(stem).second) shot["name"].Fail("another shot has this name");
    std::string png = preview::DrawShot(shot, kTransparent).EncodePng();
    if (folder.starts_with("Atlases/")) {
      job.WriteSource(stem + ".png", std::move(png));
    } else {
      job.Write(stem + ".png", std::move(png));
    }
  }
  // Only the first exception is reported, and it fails the bake.
  if (const auto escaped = TakeEscapedExceptions(); !escaped.empty()) throw Error(escaped.front());
}

}  // namespace

Rule PictureRule() {
  return {
      .name = "pictures",
      .stage = Stage::Pictures,
      .code = {"tools/bake/pictures", "tools/preview", "src/engine/render", "src/engine/animation"},
      .claim = EachFile(".picture.json"),
      .bake = BakePictures,
      .onMainThread = true};
}

}  // namespace modara::bake
