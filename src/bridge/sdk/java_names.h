#pragma once

#include <string_view>

namespace modara {

/// The SDK's class for its A/B manager, its channel code and the privacy consent.
inline constexpr std::string_view kVordaClass = "com.veltra.business.vorda";

}  // namespace modara
