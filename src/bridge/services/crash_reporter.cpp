/*
 * Forwards each call to a static method of the Java class `com.modara.game.CrashReporter`, which
 * is looked up by name every time, so no state is kept here.
 */
#include "bridge/services/crash_reporter.h"

#include "engine/java/java_object.h"

namespace modara {
namespace {

JavaObject Service() { return JavaObject::Class("com.modara.game.CrashReporter"); }

}  // namespace

void CrashReporter::EnableExceptionHandler() { Service().CallStatic("enableExceptionHandler"); }

void CrashReporter::ReportException(std::string_view name, std::string_view message,
                                    std::string_view stackTrace) {
  Service().CallStatic("reportException", name, message, stackTrace);
}

}  // namespace modara
