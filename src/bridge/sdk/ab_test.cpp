#include "bridge/sdk/ab_test.h"

#include "bridge/sdk/java_names.h"

namespace modara {

ABTest::ABTest()
    : mABTestManager(JavaObject::Class(kVordaClass).CallStatic<JavaObject>("qvorint")) {}

std::string ABTest::GetParamStringValue(std::string_view paramName,
                                        std::string_view defaultValue) const {
  return mABTestManager.Call<std::string>("getParamStringValue", paramName, defaultValue);
}

void ABTest::triggerDiversion(std::string_view diversion) const {
  mABTestManager.Call("triggerDiversion", diversion);
}

}  // namespace modara
