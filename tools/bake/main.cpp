/*
 * Reads the folders and the thread count from the command line, hands them to `Bake` with the
 * rules from `AllRules`, and prints what comes back. Errors go to stderr and make the exit code 1,
 * whether `Bake` reports them or an exception ends the run.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <thread>

#include "bake/driver/baker.h"

namespace {

std::string Tidy(const std::string& folder) {
  // The empty last part ends the path in a slash, which `parent_path` takes off again, so "out"
  // and "out/" give the same result. "/w/content/.." becomes "/w/content/../", then "/w/", then
  // "/w".
  return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

}  // namespace

int main(int argc, char** argv) try {
  std::string content;
  std::string out;
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  CLI::App app("Bakes the content into the assets folder, redoing only what has changed.", "bake");
  app.add_option("--content", content, "The content folder, beside tools/")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "The assets folder")->required();
  app.add_option("-j,--threads", threads)->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  // The state suffix needs the tidied path: added to a bare "out/" it would name a folder inside
  // the assets.
  const modara::bake::Folders folders{.project = Tidy(content + "/.."),
                                      .content = Tidy(content),
                                      .assets = Tidy(out),
                                      .state = Tidy(out) + "-state"};
  const auto report = modara::bake::Bake(folders, modara::bake::AllRules(), threads);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  if (report.baked + report.removed > 0) {
    fmt::print("bake: {} baked, {} up to date, {} removed\n", report.baked, report.upToDate,
               report.removed);
  }
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
