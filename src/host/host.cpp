/*
 * Runs the simulated phone beside the engine. `Start` builds the parts once and applies the
 * settings; from then on each Deliver phase advances the phone's threads, reports their failures,
 * delivers their messages and updates the overlay, in that order. Every change of settings ends in
 * `Apply`, which updates both the device's facts and the copy that the phone's side reads.
 */
#include "host/host.h"

#include "engine/base/guard.h"
#include "engine/base/guid.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/java/java_messages.h"
#include "engine/platform/device.h"
#include "host/locale.h"
#include "host/modules/ad_module.h"
#include "host/modules/modules.h"
#include "host/overlay.h"
#include "host/phone.h"

namespace modara {
namespace {

std::string MakeUpToken() {
  RandomStream random = Random::Branch();
  return NewGuid(random);
}

}  // namespace

struct Host::Parts {
  explicit Parts(const Options& options)
      : lockstep(options.lockstep),
        defaultLanguage(host::LanguageOfLocale(options.locale)),
        phone(options.lockstep, options.journal),
        ads(phone) {
    // The class table is filled before the runtime is installed, since classes must not be added
    // once calls can arrive.
    host::AddJavaLibrary(phone);
    host::AddAndroid(phone);
    host::AddSdkCore(phone);
    JavaRuntime::Install(&phone.machine);
  }

  ~Parts() {
    // The threads stop first, while the runtime and the members that their work may use still
    // exist.
    phone.threads.Stop();
    JavaRuntime::Install(nullptr);
  }

  const bool lockstep;
  // What stands in for a setting that is unset.
  const std::string defaultToken = MakeUpToken();
  const std::string defaultLanguage;
  // Declared before `ads`, which is built from it and so has to be destroyed before it.
  host::Phone phone;
  host::AdModule ads;
  host::Overlay overlay;
};

Host::Host() = default;

Host::~Host() = default;

Host& Host::Start(HostSettings settings, Options options) {
  Host& host = Systems::Get<Host>();
  if (host.parts) throw Error("The host has already been started.");
  // `Apply` reads `parts`, so they have to be in place before it is called.
  host.parts = std::make_unique<Parts>(options);
  host.Apply(std::move(settings));
  if (options.journal) {
    Device::Facts().openUrl = [self = Ref(host)](const std::string& url) {
      if (self) self->parts->phone.journal.Add("openUrl", std::vector<JavaValue>{url});
    };
  }
  return host;
}

void Host::Set(std::string_view key, const JsonView& value) {
  // Works on a copy: if the key or the value is refused, the exception leaves the current settings
  // as they were.
  HostSettings settings = parts->phone.settings.Copy();
  settings.Set(key, value);
  Apply(std::move(settings));
}

void Host::Send(std::string object, std::string method, std::string text) {
  PostJavaMessage(std::move(object), std::move(method), std::move(text));
}

std::vector<JournalEntry> Host::TakeJournal() { return parts->phone.journal.Take(); }

bool Host::IsShowingAd() const { return parts->phone.screen.Copy().fullScreenAd; }

void Host::Run(Phase phase) {
  if (phase != Phase::Deliver) return;
  host::Threads& threads = parts->phone.threads;
  threads.Advance(Time::Real());
  if (parts->lockstep) threads.Finish();
  for (const std::exception_ptr& failure : threads.TakeFailures()) {
    Guarded([&failure] { std::rethrow_exception(failure); });
  }
  // Comes after the threads have advanced, so that messages they have posted by now still arrive
  // in this frame.
  DeliverJavaMessages();

  const host::Screen screen = parts->phone.screen.Copy();
  Input::SetBlocked(screen.fullScreenAd);
  parts->overlay.Show(screen);
}

void Host::OnAppPause(bool paused) {
  // Only a pause moves the mark, so a pause reports 0 seconds and a resume the time since. With a
  // mark at 10.0 and a resume at 14.9999, the slack gives 5.0009, which is cut to 5.
  if (paused) pausedAt = Time::Real();
  // A millisecond of slack, so that five seconds summed from frames don't read as four.
  const auto seconds = static_cast<int64_t>(Time::Real() - pausedAt + 0.001);
  Send("AdManager", "OnAppForeground",
       fmt::format(R"({{"isForeground":{},"duration":{}}})", !paused, seconds));
}

void Host::Apply(HostSettings settings) {
  if (!settings.token) settings.token = parts->defaultToken;
  DeviceFacts& device = Device::Facts();
  device.hasNetwork = settings.network;
  device.language = settings.language.empty() ? parts->defaultLanguage : settings.language;
  device.settings = settings.named;

  // Read now, because `settings` is moved from in the next step.
  const bool noAds = settings.ads == HostSettings::Ads::None;
  parts->phone.settings.With([&settings](HostSettings& current) { current = std::move(settings); });
  if (noAds) parts->ads.DropLoadedAds();
}

}  // namespace modara
