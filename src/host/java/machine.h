#pragma once

#include <map>
#include <string>

#include "engine/java/java_runtime.h"
#include "host/java/java_class.h"

namespace modara::host {

class Journal;

/// The desktop's Java runtime: a table of classes whose methods are C++ functions. It is as strict
/// as a real one, so that a misspelt name or a wrong argument type fails here and not on a phone.
/// Classes are added before the first call and never change afterwards.
class Machine : public JavaRuntime {
 public:
  explicit Machine(Journal& journal) : journal(journal) {}

  /// Adds a class, or an interface that the game may implement.
  JavaClass& Add(std::string_view name);

  JavaObject FindClass(std::string_view name) override;
  JavaObject Construct(std::string_view className, JavaArguments arguments) override;
  JavaObject MakeProxy(std::string_view interfaceName, JavaHandler handler) override;
  JavaValue Call(const JavaObject& target, std::string_view method, JavaArguments arguments,
                 JavaType result) override;
  JavaValue CallStatic(const JavaObject& target, std::string_view method, JavaArguments arguments,
                       JavaType result) override;
  JavaValue StaticField(const JavaObject& target, std::string_view name, JavaType type) override;

 private:
  const JavaClass& Named(std::string_view name) const;
  JavaValue Run(const Method& method, const JavaObject& target, JavaArguments arguments);

  Journal& journal;
  std::map<std::string, JavaClass, std::less<>> classes;
};

}  // namespace modara::host
