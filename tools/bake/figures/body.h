#pragma once

#include <string>

#include "bake/figures/physique.h"
#include "bake/modelling/model.h"

// The skin's colour is in its material, where the game can change it.

namespace modara::bake {

/// All skin below the head that some outfit leaves bare. Closed shoes need no feet.
ModelMesh BuildSkin(const Physique& body, const std::string& color, bool withFeet);

/// Neck and hands, for a figure that never shows more.
ModelMesh BuildNeckAndHands(const Physique& body, const std::string& color);

/// `face` names a picture under Textures/Faces.
ModelMesh BuildHead(const Physique& body, const std::string& color, const std::string& face);

/// Both eyebrows, from the right one's points of (x, y, half thickness), `lift` above the face.
ModelMesh BuildEyebrows(const Physique& body, const JsonView& points, const std::string& color,
                        float lift);

}  // namespace modara::bake
