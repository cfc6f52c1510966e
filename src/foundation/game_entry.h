#pragma once

#include "engine/base/ref.h"

namespace modara {

class BuiltinDataComponent;
class ConfigService;
class DataNodeService;
class DebuggerService;
class DownloadService;
class EntityService;
class EventService;
class LocalizationService;
class NetworkService;
class PoolService;
class ProcedureService;
class ResourceService;
class RootService;
class SceneService;
class SettingService;
class SoundService;
class StateMachineService;
class TableService;
class UIComponent;
class WebService;

/// The slots through which the game reaches the framework: `GameEntry::Config->GetInt(name)`.
/// Include the header of the service that you use. A slot is null, and using it throws, until the
/// entry component has started and once the app has quit.
struct GameEntry {
  static inline Ref<RootService> Base;
  static inline Ref<ConfigService> Config;
  static inline Ref<DataNodeService> DataNode;
  static inline Ref<TableService> DataTable;
  static inline Ref<DebuggerService> Debugger;
  static inline Ref<DownloadService> Download;
  static inline Ref<EntityService> Entity;
  static inline Ref<EventService> Event;
  static inline Ref<StateMachineService> Fsm;
  static inline Ref<LocalizationService> Localization;
  static inline Ref<NetworkService> Network;
  static inline Ref<PoolService> ObjectPool;
  static inline Ref<ProcedureService> Procedure;
  static inline Ref<ResourceService> Resource;
  static inline Ref<SceneService> Scene;
  static inline Ref<SettingService> Setting;
  static inline Ref<SoundService> Sound;
  static inline Ref<UIComponent> UI;
  static inline Ref<WebService> WebRequest;
  static inline Ref<BuiltinDataComponent> BuiltinData;

  /// Fills every slot but `BuiltinData`, which is the game's own, from the live services.
  static void InitBuiltinComponents();
};

}  // namespace modara
