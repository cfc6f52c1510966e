#pragma once

namespace modara {

void AddActorComponents();

}  // namespace modara
