/*
 * Connects the synthesiser to the bake: each score is performed with the shared instruments and
 * written as a WAV.
 */
#include "bake/sounds/sound_rules.h"

#include "bake/sounds/score.h"

namespace modara::bake {
namespace {

constexpr const char* kInstruments = "Sounds/instruments.json";

}  // namespace

Rule SoundRule() {
  return {.name = "sounds",
          .code = {"tools/bake/sounds"},
          .claim = EachFile(".sound.json"),
          .bake = [](Job& job) {
            const Recording recording =
                Perform(job.ReadJson(job.Source()), job.ReadJson(kInstruments));
            job.Write(job.Stem() + ".wav", EncodeWav(recording));
          }};
}

// The full path serves as the suffix. With no `bake`, the file is claimed but makes no output.
Rule InstrumentsRule() { return {.name = "instruments", .claim = EachFile(kInstruments)}; }

}  // namespace modara::bake
