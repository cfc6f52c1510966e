#pragma once

#include <vector>

namespace modara {

class Texture;

/// The pictures that the level about to be played shows as it is built: those of the pooled pieces
/// that its layout places, the faces of its girls and those that pop up over them. Random clothes
/// and diamonds are left out, since they are drawn as the level is built. None unless the current
/// entry of the sequence is a runner level.
std::vector<const Texture*> LevelPictures();

/// Starts reading `LevelPictures` on threads of their own. The frame that builds a level also draws
/// it first, and would otherwise wait there for every picture that the runner has not shown
/// before; a scene change into the runner calls this as it begins, so that the frames of the
/// change read them and send them to the GPU, and a level switch in the runner a frame ahead.
void ReadLevelPicturesAhead();

}  // namespace modara
