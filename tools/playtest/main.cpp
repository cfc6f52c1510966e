/*
 * Reads the options, runs the commands from a script or from standard input through one driver,
 * and prints an answer line for each. A script stops at its first failed command, while standard
 * input carries on. The exit code is 0 or 1 for a run that got through, and kExitBadStart when an
 * exception reaches `main`.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "playtest/driver.h"

namespace modara::playtest {
namespace {

enum class OnFailure { Stop, GoOn };

/// Whether every command succeeded. The game has quit when this returns.
bool RunCommands(const SessionOptions& options, std::istream& input, OnFailure onFailure) {
  Driver driver(options);
  bool allSucceeded = true;
  for (std::string line; std::getline(input, line);) {
    if (!Driver::IsCommand(line)) continue;
    const JsonView answer = driver.Run(line);
    // The flush matters when another program feeds the commands: it can read this answer before it
    // sends the next line.
    std::cout << answer.Dump() << std::endl;
    // Once false it stays false, so one failure among many commands still decides the exit code.
    allSucceeded &= answer["ok"].As<bool>();
    if (!allSucceeded && onFailure == OnFailure::Stop) break;
  }
  return allSucceeded;
}

int Main(int argc, char** argv) {
  SessionOptions options;
  std::string scriptFile;
  CLI::App program("Plays Modara with no window, on a virtual clock. See docs/playtest.md.",
                   "playtest");
  program.add_option("--seed", options.seed, "The seed of the game's random source")
      ->type_name("N");
  program.add_option("--start", options.start, "The calendar time at the start")
      ->type_name("UNIX_SECONDS");
  program.add_option("--draw-every", options.drawEvery, "Draws every Nth frame (default: none)")
      ->type_name("N");
  program.add_option("script", scriptFile, "The commands (default: standard input)")
      ->type_name("FILE");
  const std::optional<GameOptions> game = GameOptions::Parse(program, argc, argv);
  if (!game) return 0;
  options.game = *game;

  std::ifstream script(scriptFile);
  // With no name given the stream fails to open as well, so the name is tested first; that case
  // means standard input.
  if (!scriptFile.empty() && !script) throw Error("{}: the script can't be read", scriptFile);
  const bool succeeded = scriptFile.empty() ? RunCommands(options, std::cin, OnFailure::GoOn)
                                            : RunCommands(options, script, OnFailure::Stop);
  return succeeded && TakeEscapedExceptions().empty() ? 0 : 1;
}

}  // namespace
}  // namespace modara::playtest

int main(int argc, char** argv) try {
  return modara::playtest::Main(argc, argv);
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << "\n";
  return modara::kExitBadStart;
}
