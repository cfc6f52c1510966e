#pragma once

#include <functional>
#include <string_view>

#include "host/java/java_class.h"
#include "host/modules/ad_inventory.h"
#include "host/screen.h"

namespace modara::host {

/// The business SDK's ad module and its helper class: loads, the cache and shows.
class AdModule {
 public:
  /// Adds the module's classes to the phone's Java side.
  explicit AdModule(Phone& phone);

  void DropLoadedAds() { inventory.Clear(); }

 private:
  /// The game's listeners for one full-screen ad.
  struct Listeners {
    JavaObject fetch;
    JavaObject close;
    JavaObject reward;
  };

  void AddLoads(JavaClass& module);
  void AddShows(JavaClass& module);
  void AddMediation(JavaClass& module);
  void AddHelper();

  void Fetch(const Call& call);
  void ShowFullScreen(int unit, const Listeners& listeners);
  void ShowPopup(int unit, const JavaObject& listener);
  void ShowView(int unit, const JavaObject& listener, const std::function<void(Screen&)>& place);
  /// Puts the card up and takes it down again after a moment. False when that can't be done.
  bool PlayCard(int unit, std::function<void()> closed);
  /// Calls a listener back on the thread of ad events.
  void Tell(const JavaObject& listener, std::string_view method,
            std::vector<JavaValue> arguments = {});

  Phone& phone;
  AdInventory inventory;
};

}  // namespace modara::host
