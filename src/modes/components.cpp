/*
 * Registers the component types of the modes with ComponentTypes and their procedures with
 * ClassRegistry, after the story scenes have added their own.
 */
#include "modes/components.h"

#include "engine/scene/component_types.h"
#include "framework/class_registry.h"
#include "modes/choose/choose_clothes_manager.h"
#include "modes/connect/connect_clothes.h"
#include "modes/connect/connect_manager.h"
#include "modes/dressroom/dress_room_manager.h"
#include "modes/dressroom/dressing_room_ui.h"
#include "modes/dressroom/furniture.h"
#include "modes/mode_procedure.h"
#include "modes/other_game_ui.h"
#include "modes/pair/pair_clothes.h"
#include "modes/pair/pair_manager.h"
#include "modes/sortout/sort_out_manager.h"
#include "modes/sortout/suit_case.h"
#include "modes/story/components.h"

namespace modara {

void AddModeComponents() {
  AddStoryComponents();
  // Templates know a component class only through this registration, so a new component of a mode
  // has to join the list.
  ComponentTypes::Add<OtherGameUI, SingleClothes, PairClothes, PairBox, PairManager, ConnectClothes,
                      ConnectManager, SuitcastPosition, SuitcastClothes, SuitCase, SortOutManager,
                      ChooseClothes, ChooseClothesManager, Wardrobe, ShoeBox, DressingObject,
                      DressClothes, DressSuit, DressShoes, DressRoomManager, DressingUnlockButton,
                      DressingRoomUI, DressingRoomBtn>();
  // Procedures are not components; they go into a registry of their own, under the base class
  // Procedure.
  ClassRegistry<Procedure>::Add<ProcedurePair, ProcedureConnect, ProcedureSortOut,
                                ProcedureChooseClothes, ProcedurePuzzle, ProcedureDressroom>();
}

}  // namespace modara
