#pragma once

namespace modara {

void AddFormComponents();

}  // namespace modara
