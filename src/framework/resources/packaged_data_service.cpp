/*
 * Turns a load request into a parse and a report: the loader's callback wraps the asset's text and
 * hands it to the parser, and what goes wrong travels on as an error string, empty for success.
 */
#include "framework/resources/packaged_data_service.h"

#include "engine/base/log.h"
#include "framework/resources/resource_service.h"
#include "framework/resources/text_asset.h"

namespace modara {

void PackagedDataService::Fetch(const LoadRequest& request, Parser parse,
                                void (*report)(LoadNotice)) {
  // Copies the request, because the callbacks can run after the caller's reference has gone.
  const auto finish = [request, report](std::string error) {
    report({{request.userData}, request.name, request.assetName, std::move(error)});
  };
  LoadCallbacks callbacks;
  callbacks.failure = [finish](const LoadFailure& failure) { finish(failure.message); };
  callbacks.success = [self = Ref(*this), finish, parse](const LoadSuccess& loaded) {
    if (!self) return;
    std::string problem;
    try {
      const Asset<TextAsset> asset = loaded.As<TextAsset>();
      // Thrown inside the try, so that a wrong type of asset is logged and reported like a parse
      // failure.
      if (!asset) throw ContentError("it is neither text nor bytes");
      parse(PackagedData::OfAsset(loaded.name, asset->text));
    } catch (const std::exception& error) {
      problem = fmt::format("{}: {}", loaded.name, error.what());
      Log::Alert(LogType::Error, problem);
    }
    // Outside the try, so that an exception from the report isn't mistaken for a parse failure and
    // reported twice.
    finish(std::move(problem));
  };

  ResourceLoader& loader = Services::Get<ResourceService>().Loader();
  if (loader.HasAsset(request.assetName) == AssetKind::Binary) {
    loader.LoadBinary(request.assetName, callbacks);
  } else {
    loader.LoadAsset(request.assetName, std::move(callbacks), {.priority = request.priority});
  }
}

// A success leaves the older `problem` in place, so the text means something only after a false.
bool PackagedDataHelper::Attempt(const std::function<void()>& parse) {
  try {
    parse();
    return true;
  } catch (const std::exception& error) {
    problem = error.what();
    return false;
  }
}

}  // namespace modara
