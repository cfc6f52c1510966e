/*
 * Draws the subjects named on the command line into one PNG. Run registers the component types,
 * starts a single engine, and takes each subject through Describe, ShotsOf, Turned and DrawShot;
 * the pictures pile up in order and become one sheet at the end. An error that reaches main ends
 * the program with status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/components.h"
#include "engine/base/files.h"
#include "engine/base/guard.h"
#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/scene/component_types.h"
#include "preview/picture.h"
#include "preview/subject.h"

namespace modara::preview {
namespace {

constexpr Color kBackground{0.85f, 0.93f, 1, 1};
constexpr int kColumns = 6;

struct Options {
  std::vector<std::string> subjects;
  std::string out = "preview.png";
  std::string assets = ProgramFolder() + "/../assets";
  std::string keys = "{}";
  int turns = 1;
};

// Turns a command-line subject into a picture description: a .json file is loaded, a path under
// "Scenes/" becomes a scene, and anything else is taken as a template.
JsonView Describe(const std::string& subject, const Options& options) {
  Json file = subject.ends_with(".json")       ? JsonView::Load(subject).Raw()
              : subject.starts_with("Scenes/") ? Json{{"scene", subject}}
                                               : Json{{"template", subject}};
  // A merge patch overrides the file's keys, and a null removes one. It is applied before ShotsOf
  // splits the file, so keys that a shot sets itself still win.
  file.merge_patch(JsonView::Parse(options.keys, "--with").Raw());
  return {std::move(file), subject};
}

// Adds to the shot's own yaw: with four turns and no yaw given, the views are at 180, 270, 360 and
// 450 degrees. The first turn is returned unchanged, so it gains no "camera" key, which DrawShot
// would answer with a camera of its own.
JsonView Turned(const JsonView& shot, float degrees) {
  if (degrees == 0) return shot;
  Json turned = shot.Raw();
  turned["camera"]["yaw"] = shot["camera"]["yaw"].Or(kFrontYaw) + degrees;
  return {std::move(turned), shot.File()};
}

void Run(const Options& options) {
  // The game's types are known, so that a scene's controls find their handlers, but only the
  // engine's come to life.
  AddEngineComponents();
  // Must stand between the two registrations: the names listed here are the engine's, and later
  // the game's would be among them.
  LiveOnly(ComponentTypes::Names());
  AddAllComponents();
  const Engine engine({.assetsFolder = options.assets, .seed = 0, .virtualStart = 0});
  std::vector<Image> pictures;
  int columns = kColumns;
  for (const std::string& subject : options.subjects) {
    const JsonView file = Describe(subject, options);
    // Carried from one subject to the next, since all share one sheet: the last file that sets
    // "columns" decides.
    columns = file["columns"].Or(columns);
    for (const JsonView& shot : ShotsOf(file)) {
      for (int turn = 0; turn < options.turns; ++turn) {
        // Cleared for each picture, so that the printed counts don't add up over the run.
        FrameStatistics() = {};
        pictures.push_back(DrawShot(Turned(shot, 360.0f * turn / options.turns), kBackground));
        fmt::print("{}: {} triangles, {} draws\n", shot.File(), FrameStatistics().triangles,
                   FrameStatistics().drawCalls);
      }
    }
  }
  ContactSheet(pictures, columns).SavePng(options.out);
}

}  // namespace
}  // namespace modara::preview

int main(int argc, char** argv) try {
  modara::preview::Options options;
  CLI::App app("Draws baked templates, models, scenes or picture files into one PNG.", "preview");
  app.add_option("subjects", options.subjects, "Asset paths, or picture files (*.json)")
      ->required();
  app.add_option("-o,--out", options.out, "The PNG file to write")->capture_default_str();
  app.add_option("--assets", options.assets, "The baked content");
  app.add_option("--with", options.keys, "Keys of the picture format, as a JSON object");
  app.add_option("--turns", options.turns, "Shows each from this many sides")
      ->check(CLI::PositiveNumber);
  // Returns from main by itself after a help request or a bad argument.
  CLI11_PARSE(app, argc, argv);
  modara::preview::Run(options);
  // The PNG has been written by now, so status 1 can come with a finished picture.
  return modara::TakeEscapedExceptions().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
