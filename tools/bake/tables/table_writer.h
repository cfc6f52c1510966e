#pragma once

#include <string>
#include <string_view>

namespace modara::bake {

/// The binary form of the game's table of that name, from its text form. Throws a `ContentError`
/// that names the line for what the game would refuse, and also for a spare cell and for a "#|Id|"
/// header that is not the table's.
std::string BinaryTable(std::string_view name, std::string_view text);

}  // namespace modara::bake
