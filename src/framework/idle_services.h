#pragma once

#include "framework/service.h"

// Slots of the framework that this game has no work for.

namespace modara {

class DataNodeService : public Service {};
class DebuggerService : public Service {};
class DownloadService : public Service {};
class StateMachineService : public Service {};
class NetworkService : public Service {};
class PoolService : public Service {};
class WebService : public Service {};

}  // namespace modara
