/*
 * Hands the level's component classes to the `ComponentTypes` registry, in four calls that only
 * group them by kind. Each class named here needs its header above. Among them are `LevelConfg`
 * and `PlayerCameraSetting`, which `GameManager` looks for in the assets it loads, throwing a
 * `ContentError` when a level's layout or the camera setting isn't found.
 */
#include "runner/level/components.h"

#include "engine/scene/component_types.h"
#include "runner/level/drag_with_mouse.h"
#include "runner/level/game_manager.h"
#include "runner/level/gc.h"
#include "runner/level/level_confg.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/pieces/diamond.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "runner/pieces/hazards.h"
#include "runner/pieces/level_pieces.h"
#include "runner/pieces/piece_parts.h"
#include "runner/pieces/road.h"

namespace modara {

void AddLevelComponents() {
  ComponentTypes::Add<DragWithMouse, GameManager, GC, LevelConfg, Level, MoveHelper,
                      PlayerCameraSetting>();
  ComponentTypes::Add<TUnit, Road, RoadChildTrigger, LastStage, Wall, Stairs, RotatingTable,
                      ChangeLengthItem>();
  ComponentTypes::Add<FlatClothes, Gate, Diamond, Trash, Banana, Glass, ClampSlipRoad>();
  ComponentTypes::Add<AutoTileMaterialByScale, AnimationUV, Delay, AdsPoint, UnitGroup,
                      TurningTrigger, SmileIcon>();
}

}  // namespace modara
