/*
 * Reads a plot from its JSON asset and turns away content that the events could not act on. The
 * lengths of the lists are checked here because AnimationEvent indexes its motions, and
 * TweenMoveEvent its places, without looking.
 */
#include "modes/story/plot_data.h"

#include <algorithm>

#include "engine/base/json.h"
#include "framework/resources/text_asset.h"

namespace modara {
namespace {

PlotTransform ReadPlace(const JsonView& json) {
  // Only known keys pass, so a misspelt one does not quietly become a zero place.
  json.AllowOnly({"WorldPos", "WorldRotation"});
  return {.WorldPos = json["WorldPos"].Or(Vec3(0)),
          .WorldRotation = json["WorldRotation"].Or(Vec3(0))};
}

PlotEventData ReadEvent(const JsonView& json) {
  json.AllowOnly({"EventType", "Trigger", "Motion", "postions"});
  PlotEventData event{.EventType = json["EventType"].As<PlotEventType>(),
                      .Trigger = json["Trigger"].Or(0.f),
                      .Motion = json["Motion"].Or(std::vector<PlotMotion>{}),
                      .postions = json["postions"].Or(std::vector<Vec3>{})};
  const bool needsTwoMotions = event.EventType == PlotEventType::Animation;
  if (needsTwoMotions && event.Motion.size() != 2)
    json["Motion"].Fail("needs the girl's and the man's");
  // An Animation may come without places: AnimationEvent moves the actors only when there are
  // exactly two.
  if (event.EventType == PlotEventType::TweenMove && event.postions.size() != 2)
    json["postions"].Fail("needs the girl's and the man's");
  return event;
}

}  // namespace

Asset<SpecialPlotData> SpecialPlotData::Load(const std::string& path) {
  const JsonView json = JsonView::Parse(Assets::Load<TextAsset>(path)->text, path + ".asset");
  json.AllowOnly({"CameraTrans", "KindraTrans", "BossTrans", "BossAssetId", "AllEvents"});
  auto plot = std::make_shared<SpecialPlotData>();
  // "Plots/Beach" gives "Beach". Without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  plot->name = path.substr(path.find_last_of('/') + 1);
  plot->CameraTrans = ReadPlace(json["CameraTrans"]);
  plot->KindraTrans = ReadPlace(json["KindraTrans"]);
  plot->BossTrans = ReadPlace(json["BossTrans"]);
  plot->BossAssetId = json["BossAssetId"].As<int>();
  for (const JsonView& event : json["AllEvents"].Elements())
    plot->AllEvents.push_back(ReadEvent(event));
  // Without it the continue button never shows, and the player is stuck in the scene.
  const bool ends = std::ranges::any_of(plot->AllEvents, [](const PlotEventData& event) {
    // A trigger of 0 does not count, as it fires while the scene is being created and the plot
    // form may not have reported in yet.
    return event.EventType == PlotEventType::PlotEnd && event.Trigger > 0;
  });
  if (!ends) json["AllEvents"].Fail("has no PlotEnd after the start");
  return plot;
}

}  // namespace modara
