/*
 * Defines the Java classes through which the game loads and shows ads, and answers their calls
 * from one inventory keyed by unit id. The constructor registers the classes with handlers that
 * capture this, so the module has to outlive the calls. Loads go to the inventory, which answers
 * on the load callback worker. Shows take the unit's ad, change the shared Screen and report
 * through Tell on the event callback worker. A full-screen show also sets a timer that takes the
 * card down on the ui worker and then reports the close.
 */
#include "host/modules/ad_module.h"

#include "host/phone.h"

namespace modara::host {
namespace {

// In a Java binary name, $ joins a nested class to the class around it. The listener names serve
// as parameter types in the signatures below, so they are part of what tells overloads apart.
constexpr std::string_view kIncentiveFetch =
    "com.veltra.business.func.morvane.MorvaneManager$OnIncentiveMaterialFetchCallback";
constexpr std::string_view kPopupFetch =
    "com.veltra.business.func.morvane.MorvaneManager$OnPopupMaterialFetchCallback";
constexpr std::string_view kEmbeddedFetch =
    "com.veltra.business.func.morvane.MorvaneManager$OnEmbeddedMaterialFetchCallback";
constexpr std::string_view kStripFetch =
    "com.veltra.business.func.morvane.MorvaneManager$OnStripMaterialFetchCallback";
constexpr std::string_view kLoad = "com.quentari.android.mediation.api.LoadMaterialCallBack";
constexpr std::string_view kClick = "com.quentari.android.mediation.api.OnMaterialClickListener";
constexpr std::string_view kClose = "com.quentari.android.mediation.api.OnMaterialCloseListener";
constexpr std::string_view kReward =
    "com.quentari.android.mediation.api.IIncentiveMaterialListener";
constexpr std::string_view kStrategy = "com.quentari.android.mediation.api.CacheTuRequestStrategy";
constexpr std::string_view kBannerListener =
    "com.veltra.business.ad.VLAdManager$VLBannerAdListener";
constexpr std::string_view kNativeListener =
    "com.veltra.business.ad.VLAdManager$VLNativeAdListener";
constexpr std::string_view kMediationClass = "com.quentari.android.mediation.api.MediationManager";
constexpr std::string_view kMaterialClass = "com.quentari.android.mediation.api.Material";

constexpr double kCardSeconds = 1;
constexpr int kShowFailedCode = -1;
constexpr int kBannerAtTop = 0;

// Unboxes a Java list of ad units. An Integer box holds an int32_t as its state, which the last
// std::get relies on, so the type is checked first: a list with a Long in it ends in a JavaError
// that says what was expected.
std::vector<int> Units(const JavaObject& list) {
  std::vector<int> units;
  for (const JavaValue& element : std::get<Instance::Elements>(Instance::Of(list).state)) {
    if (TypeName(element) != "java.lang.Integer") throw JavaError("An ad unit is an Integer");
    const Instance& box = Instance::Of(std::get<JavaObject>(element));
    units.push_back(std::get<int32_t>(std::get<JavaValue>(box.state)));
  }
  return units;
}

}  // namespace

AdModule::AdModule(Phone& phone) : phone(phone), inventory(phone) {
  // These classes get no methods here. The listeners among them are implemented by the game and
  // called by method name through CallProxy.
  for (const std::string_view name :
       {kIncentiveFetch, kPopupFetch, kEmbeddedFetch, kStripFetch, kLoad, kClick, kClose, kReward,
        kStrategy, kBannerListener, kNativeListener, kMaterialClass}) {
    phone.machine.Add(name);
  }
  JavaClass& module = phone.machine.Add(kAdModuleClass);
  AddLoads(module);
  AddShows(module);
  AddMediation(module);
  AddHelper();
}

void AdModule::AddLoads(JavaClass& module) {
  module.Define("setTemplateSize", {kInt, kFloat, kFloat});
  // Without a listener the outcome is not reported, but a load that succeeds still shows in
  // hasCache.
  module.Define("requestMaterialBySourceName", {kInt}).Does([this](const Call& call) {
    inventory.Load(call.Int(0), [](bool) {});
  });
  module.Define("requestMaterialBySourceName", {kInt, kLoad}).Does([this](const Call& call) {
    // The listener is captured by value because the answer comes on another thread, when this call
    // may be over.
    inventory.Load(call.Int(0), [listener = call.Object(1)](bool loaded) {
      CallProxy(listener, loaded ? "onFinished" : "onFailed");
    });
  });

  // The four fetches differ only in the type of their listener, which is at index 1 in each, so
  // one handler serves them all.
  const auto fetch = [this](const Call& call) { Fetch(call); };
  module.Define("fetchIncentiveMaterialByNet", {kInt, kIncentiveFetch}).Does(fetch);
  module.Define("fetchPopupMaterialByNet", {kInt, kPopupFetch}).Does(fetch);
  module.Define("fetchEmbeddedMaterialByNet", {kInt, kEmbeddedFetch}).Does(fetch);
  module.Define("fetchStripMaterialByNet", {kInt, kStripFetch}).Does(fetch);

  module.Define("hasCache", {kInt}).Returns(JavaType::Boolean, [this](const Call& call) {
    return inventory.Has(call.Int(0));
  });
  module.Define("getHighestEcpmMaterialSpace", {kListClass})
      .Returns(JavaType::Int,
               [this](const Call& call) { return inventory.Best(Units(call.Object(0))); });
}

void AdModule::AddShows(JavaClass& module) {
  // The parameter is the index of the ad unit, and the listeners are found relative to it. With
  // the unit at 0, reward is 1, close 3 and fetch 4; the overload with an activity in front moves
  // them to 2, 4 and 5.
  const auto showIncentive = [this](size_t first) {
    return [this, first](const Call& call) {
      ShowFullScreen(call.Int(first), {.fetch = call.Object(first + 4),
                                       .close = call.Object(first + 3),
                                       .reward = call.Object(first + 1)});
    };
  };
  module.Define("showIncentive", {kInt, kReward, kClick, kClose, kIncentiveFetch, kBoolean})
      .Does(showIncentive(0));
  module
      .Define("showIncentive",
              {kActivityClass, kInt, kReward, kClick, kClose, kIncentiveFetch, kBoolean})
      .Does(showIncentive(1));
  module
      .Define("showMaterialByPopup",
              {kInt, kClick, kClose, kPopupFetch, kReward, kBoolean, kObject, kObject})
      .Does([this](const Call& call) {
        // The listeners stand in another order here than in showIncentive, with close at 2 and
        // fetch at 3, so that handler can't be shared.
        ShowFullScreen(call.Int(0),
                       {.fetch = call.Object(3), .close = call.Object(2), .reward = {}});
      });
}

void AdModule::AddMediation(JavaClass& module) {
  module.Define("getMediationManager").Returns(Instance::Make(kMediationClass));
  JavaClass& mediation = phone.machine.Add(kMediationClass);
  mediation.Define("createIncentiveSource", {kInt});
  mediation.Define("createPopupSource", {kInt});
  mediation.Define("createStripSource", {kInt});
  mediation.Define("createEmbeddedSource", {kInt, kInt});
  mediation.Define("setCacheTuList", {kListClass, kStrategy});
}

void AdModule::AddHelper() {
  JavaClass& helper = phone.machine.Add("com.veltra.business.func.morvane.VantisAdHelper");
  helper.DefineConstructor();

  helper.DefineStatic("showBannerAd", {kInt, kActivityClass, kInt, kInt, kBannerListener})
      .Does([this](const Call& call) {
        // Capturing the call by reference works because ShowView uses the function before it
        // returns and does not keep it.
        ShowView(call.Int(0), call.Object(4), [&call](Screen& screen) {
          screen.banner =
              call.Int(2) == kBannerAtTop ? Screen::Banner::Top : Screen::Banner::Bottom;
        });
      });
  helper.DefineStatic("removeBannerAd", {kActivityClass}).Does([this](const Call&) {
    phone.screen.With([](Screen& screen) { screen.banner = Screen::Banner::None; });
  });

  // Both overloads have the view id at 0, the unit at 1 and the listener at 8. Only the run of
  // left, top, width and height moves: it starts at 4 in the first, after a string, and at 3 in
  // the second, where the string follows it.
  const auto showNative = [this](size_t left) {
    return [this, left](const Call& call) {
      ShowView(call.Int(1), call.Object(8), [&call, left](Screen& screen) {
        screen.nativeAd = {call.Text(0), call.Int(left), call.Int(left + 1), call.Int(left + 2),
                           call.Int(left + 3)};
      });
    };
  };
  helper
      .DefineStatic("showNativeAd", {kString, kInt, kActivityClass, kString, kInt, kInt, kInt, kInt,
                                     kNativeListener})
      .Does(showNative(4));
  helper
      .DefineStatic("showNativeAd", {kString, kInt, kActivityClass, kInt, kInt, kInt, kInt, kString,
                                     kNativeListener, kString, kInt, kInt})
      .Does(showNative(3));
  helper.DefineStatic("showNativeAdByPopup", {kInt, kActivityClass, kString, kNativeListener})
      .Does([this](const Call& call) { ShowPopup(call.Int(0), call.Object(3)); });
  helper.DefineStatic("removeNativeAd", {kActivityClass}).Does([this](const Call&) {
    phone.screen.With([](Screen& screen) { screen.nativeAd.reset(); });
  });
  helper.DefineStatic("onNativeAdViewShown", {kString});
  helper.DefineStatic("onNativeAdViewHidden", {kString, kActivityClass})
      .Does([this](const Call& call) {
        phone.screen.With([&call](Screen& screen) {
          // Only the view with this id is taken down: a late call for view A, after view B has
          // replaced it, leaves B on the screen.
          if (screen.nativeAd && screen.nativeAd->viewId == call.Text(0)) screen.nativeAd.reset();
        });
      });

  helper.DefineStatic("fetchIconAdByNet", {kInt, kEmbeddedFetch}).Does([this](const Call& call) {
    Fetch(call);
  });
  helper.DefineStatic("getCurrentIconAdImageUrl", {kInt})
      .Returns(JavaType::String, [](const Call&) { return ""; });
  helper.DefineStatic("clickOnCurrentIconAd", {kInt, kActivityClass});
  helper.DefineStatic("destroyIconAd", {kInt}).Does([this](const Call& call) {
    // Icon ads share the inventory with the other kinds, so destroying one means taking it; the
    // result does not matter, as nothing is shown.
    inventory.Take(call.Int(0));
  });
}

void AdModule::Fetch(const Call& call) {
  inventory.Load(call.Int(0), [listener = call.Object(1)](bool loaded) {
    if (loaded) {
      CallProxy(listener, "onSuccess", {Instance::Make(kMaterialClass)});
    } else {
      CallProxy(listener, "onFailed");
    }
  });
}

// Reports at once whether the ad could be shown, and the reward and the close once the card is
// down. Both of those go to the same worker, which keeps their order, so the game gets onRewarded
// before onMaterialClose.
void AdModule::ShowFullScreen(int unit, const Listeners& listeners) {
  const auto closed = [this, listeners] {
    Tell(listeners.reward, "onRewarded", {1.0f, "reward"});
    Tell(listeners.close, "onMaterialClose");
  };
  if (PlayCard(unit, closed)) {
    Tell(listeners.fetch, "onSuccess", {Instance::Make(kMaterialClass)});
  } else {
    Tell(listeners.fetch, "onFailed");
  }
}

void AdModule::ShowPopup(int unit, const JavaObject& listener) {
  if (PlayCard(unit, [this, listener] { Tell(listener, "onClose"); })) {
    Tell(listener, "onShown");
  } else {
    Tell(listener, "onShowFailed", {kShowFailedCode});
  }
}

// Unlike a card, a view has no timer: it stays until a call removes it or another show replaces
// it. The place function runs under the screen's lock, which is not recursive, so it must use the
// Screen it is given and not go through phone.screen.
void AdModule::ShowView(int unit, const JavaObject& listener,
                        const std::function<void(Screen&)>& place) {
  if (inventory.Take(unit)) {
    phone.screen.With(place);
    Tell(listener, "onShown");
  } else {
    Tell(listener, "onShowFailed", {kShowFailedCode});
  }
}

bool AdModule::PlayCard(int unit, std::function<void()> closed) {
  // The screen is checked before the ad is taken, so a show refused because another card is up
  // does not cost the unit its ad.
  if (phone.screen.Copy().fullScreenAd || !inventory.Take(unit)) return false;
  phone.screen.With([](Screen& screen) { screen.fullScreenAd = true; });
  phone.threads.After(kCardSeconds, phone.threads.ui, [this, closed = std::move(closed)] {
    // The flag falls before closed runs, so a game that starts its next ad from the close listener
    // does not find this card in the way.
    phone.screen.With([](Screen& screen) { screen.fullScreenAd = false; });
    closed();
  });
  return true;
}

// The task holds only a view of the method name, so the name must outlive it; the callers pass
// string literals. Since the call is posted, a listener does not run inside the show that caused
// it.
void AdModule::Tell(const JavaObject& listener, std::string_view method,
                    std::vector<JavaValue> arguments) {
  phone.threads.eventCallbacks.Post([listener, method, arguments = std::move(arguments)] {
    CallProxy(listener, method, arguments);
  });
}

}  // namespace modara::host
