#pragma once

#include <functional>
#include <string>

#include "framework/events/event_service.h"
#include "framework/resources/packaged_data.h"

namespace modara {

/// Asks for a table, the configuration or a dictionary.
struct LoadRequest {
  std::string name;
  std::string assetName;
  int priority = 0;
  UserData userData = {};
};

/// A service that fills itself from packaged files, and posts exactly one event for each request.
/// Bytes are parsed inside the call, a text on a later frame.
class PackagedDataService : public Service {
 protected:
  /// Throws when the data is malformed.
  using Parser = std::function<void(PackagedData)>;

  template <class Succeeded, class Failed>
  void Fetch(const LoadRequest& request, Parser parse) {
    Fetch(request, std::move(parse), [](LoadNotice notice) {
      EventService& events = Services::Get<EventService>();
      if (notice.error.empty()) {
        events.Post(Succeeded{std::move(notice)});
      } else {
        events.Post(Failed{std::move(notice)});
      }
    });
  }

 private:
  void Fetch(const LoadRequest& request, Parser parse, void (*report)(LoadNotice));
};

/// A component that knows the format of a packaged file; the scene chooses one for each service.
class PackagedDataHelper : public Component {
 public:
  /// Why the last parse answered false.
  const std::string& Problem() const { return problem; }

 protected:
  /// Runs a parse that reports by throwing, and answers whether it came to its end.
  bool Attempt(const std::function<void()>& parse);

 private:
  std::string problem;
};

}  // namespace modara
