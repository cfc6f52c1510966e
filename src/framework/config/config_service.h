#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/resources/packaged_data_service.h"

namespace modara {

struct ConfigLoaded : LoadNotice {};
struct ConfigFailed : LoadNotice {};

/// Parses a configuration and adds its entries to the `ConfigService`.
class ConfigHelper : public PackagedDataHelper {
 public:
  virtual bool ParseConfig(PackagedData configData) = 0;
};

/// Named values, each of which can be read as any of four types.
class ConfigService : public PackagedDataService {
 public:
  struct Entry {
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };

  void Describe(Fields& fields) override;

  void Load(const LoadRequest& request);
  /// False when the name is taken.
  bool Add(std::string_view name, Entry entry);

  bool Has(std::string_view name) const { return entries.contains(name); }

  /// These throw for a name that is absent.
  bool GetBool(std::string_view name) const { return Get(name).boolValue; }
  int GetInt(std::string_view name) const { return Get(name).intValue; }
  float GetFloat(std::string_view name) const { return Get(name).floatValue; }
  const std::string& GetString(std::string_view name) const { return Get(name).stringValue; }

  bool GetBool(std::string_view name, bool other) const {
    return Has(name) ? GetBool(name) : other;
  }
  int GetInt(std::string_view name, int other) const { return Has(name) ? GetInt(name) : other; }
  float GetFloat(std::string_view name, float other) const {
    return Has(name) ? GetFloat(name) : other;
  }
  std::string GetString(std::string_view name, const std::string& other) const {
    return Has(name) ? GetString(name) : other;
  }

 private:
  const Entry& Get(std::string_view name) const;

  Ref<ConfigHelper> helper;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace modara
