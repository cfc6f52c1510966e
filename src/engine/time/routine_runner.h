#pragma once

#include "engine/time/routine.h"

namespace modara {

class Component;

enum class ResumePoint { AfterPhysicsStep, AfterUpdates, EndOfFrame };

/// Keeps the started routines, and resumes them in the order in which they were started.
class RoutineRunner {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void Resume(ResumePoint point);
  static void Clear();
};

}  // namespace modara
