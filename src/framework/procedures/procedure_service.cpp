/*
 * Runs the game's flow as a state machine with one current procedure. The instances are built from
 * the class names in the scene's fields, at the end of the starting frame, and live on until the
 * service goes. Frame and physics hooks reach just the current one, and a change runs the old
 * one's leave hook before the new one's enter hook.
 */
#include "framework/procedures/procedure_service.h"

#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "framework/class_registry.h"

namespace modara {

void ProcedureService::Describe(Fields& fields) {
  fields.Optional("procedures", procedureNames);
  fields.Optional("entrance", entrance);
}

void ProcedureService::OnStart() {
  if (!procedureNames.empty()) StartRoutine(EnterAtEndOfFrame());
}

Routine ProcedureService::EnterAtEndOfFrame() {
  // Until this resumes and the entrance is entered, current is empty and the frame hooks do
  // nothing.
  co_await EndOfFrame();

  Ref<Procedure> first;
  for (const std::string& name : procedureNames) {
    std::unique_ptr<Procedure> procedure = ClassRegistry<Procedure>::Make(name);
    if (!procedure) throw ContentError("There is no procedure class '{}'.", name);
    if (name == entrance) first = *procedure;
    procedures.push_back(std::move(procedure));
  }
  // Checked before any OnInit, so a wrong entrance name stops the start with no procedure
  // initialised.
  if (!first) throw ContentError("The entrance '{}' is not among the procedures.", entrance);

  // A separate loop after all are built, so that an OnInit can get any other procedure. Guarded
  // keeps one that throws from stopping the rest.
  for (const auto& procedure : procedures) Guarded([&] { procedure->OnInit(*this); });
  ChangeTo(*first);
}

void ProcedureService::OnFrame() {
  if (current) current->OnUpdate(Time::Delta(), Time::UnscaledDelta());
}

void ProcedureService::OnPhysicsStep() {
  if (current) current->OnPhysicsStep();
}

void ProcedureService::OnAppQuit() {
  if (current) Guarded([&] { current->OnLeave(/*isShutdown=*/true); });
  // Cleared before the destroy hooks, so no later frame updates a destroyed procedure.
  current = nullptr;
  for (const auto& procedure : procedures) Guarded([&] { procedure->OnDestroy(); });
}

Procedure& ProcedureService::Get(const std::type_info& type) const {
  for (const auto& owned : procedures) {
    // Compares the object's dynamic type exactly; asking for a base class doesn't find a subclass.
    if (Procedure& procedure = *owned; typeid(procedure) == type) return procedure;
  }
  throw Error("{} is not among the procedures.", TypeName(type));
}

void ProcedureService::ChangeTo(Procedure& next) {
  if (current) Guarded([&] { current->OnLeave(/*isShutdown=*/false); });
  // Set before OnEnter, so if that hook changes procedure again, the one being entered gets its
  // OnLeave.
  current = next;
  Guarded([&] { next.OnEnter(*this); });
}

UserData ProcedureService::Data(const std::string& name) const {
  const auto found = data.find(name);
  // An unknown name gives empty user data, not an error.
  return found == data.end() ? UserData() : found->second;
}

}  // namespace modara
