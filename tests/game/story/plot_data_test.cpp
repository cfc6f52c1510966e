/*
 * Writes plot files, loads them through SpecialPlotData and checks what is read or why a file is
 * refused. LoadPlot wraps a test's events in fixed places and a fixed boss, so a test states the
 * events alone. Faults come back as a ContentError, whose text has to name the file and point to
 * what is wrong in it.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>

#include "engine/base/error.h"
#include "modes/story/plot_data.h"
#include "support/engine_test.h"

namespace modara {
namespace {

using testing::HasSubstr;

class PlotDataTest : public EngineTest {
 protected:
  /// Each plot needs a name of its own, since loaded files are kept.
  Asset<SpecialPlotData> LoadPlot(const std::string& events, const std::string& name = "Test") {
    WriteAsset("Plots/" + name + ".asset",
               R"({"KindraTrans": {"WorldPos": [1, 0, 2], "WorldRotation": [0, 90, 0]},
        "BossTrans": {}, "CameraTrans": {}, "BossAssetId": 20010, "AllEvents": [)" +
                   events + "]}");
    return SpecialPlotData::Load("Plots/" + name);
  }
};

TEST_F(PlotDataTest, APlotReadsItsPlacesAndEventsInTheOrderWritten) {
  const Asset<SpecialPlotData> plot = LoadPlot(R"(
      {"EventType": "InitState"},
      {"EventType": "Animation", "Trigger": 0.5, "Motion": ["Laying", "None"], "postions": [[0, 0, 0], [1, 0, 0]]},
      {"EventType": "BossChangeSkin", "Trigger": 1},
      {"EventType": "PlotEnd", "Trigger": 2})");
  // The file has no name key; the plot takes its name from the file.
  EXPECT_EQ(plot->name, "Test");
  EXPECT_EQ(plot->BossAssetId, 20010);
  EXPECT_EQ(plot->KindraTrans.WorldPos, Vec3(1, 0, 2));
  EXPECT_EQ(plot->KindraTrans.WorldRotation, Vec3(0, 90, 0));
  // Stops here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(plot->AllEvents.size(), 4u);
  EXPECT_EQ(plot->AllEvents[1].Motion, (std::vector{PlotMotion::Laying, PlotMotion::None}));
  EXPECT_EQ(plot->AllEvents[1].postions.size(), 2u);
  EXPECT_EQ(plot->AllEvents[3].EventType, PlotEventType::PlotEnd);
}

TEST_F(PlotDataTest, APlotThatCouldNeverEndOrMisstatesAnEventIsRefusedByFileAndKey) {
  struct Case {
    const char* events;
    const char* fault;
  };
  // The fault is a fragment of the message. The rows that break some other rule carry a valid
  // PlotEnd as well, so that a missing end is not what gets reported for them.
  const Case cases[] = {
      {R"({"EventType": "Animation", "Motion": ["Idle", "Idle"]})", "AllEvents: has no PlotEnd"},
      // A plot end that is due at once would show the continue button before the plot starts.
      {R"({"EventType": "PlotEnd", "Trigger": 0})", "AllEvents: has no PlotEnd"},
      {R"({"EventType": "Animation", "Motion": ["Idle"]}, {"EventType": "PlotEnd", "Trigger": 1})",
       "Motion: needs the girl's and the man's"},
      {R"({"EventType": "TweenMove", "Trigger": 1, "postions": [[0, 0, 0]]}, {"EventType": "PlotEnd", "Trigger": 1})",
       "postions: needs the girl's and the man's"},
      {R"({"EventType": "Dance", "Trigger": 1}, {"EventType": "PlotEnd", "Trigger": 1})",
       "EventType"},
      {R"({"EventType": "PlotEnd", "Trigger": 1, "Motoin": []})", "Motoin"},
  };
  for (const Case& each : cases) {
    // The loop variable must stay a reference: its distance from the start of the array gives
    // Faulty0, Faulty1 and so on, a new file for each case.
    const std::string name = fmt::format("Faulty{}", &each - cases);
    try {
      LoadPlot(each.events, name);
      // Recorded without stopping, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << each.events;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Plots/" + name + ".asset")) << each.events;
      EXPECT_THAT(error.what(), HasSubstr(each.fault)) << each.events;
    }
  }
}

}  // namespace
}  // namespace modara
