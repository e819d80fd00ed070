#pragma once

#include "engine/AudioSource.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

// The players also remember where they were made: the map carries them along
// with its camera and the play screen puts them back.
template <class T>
void KeepFirstPlayer(T*& published, T& self)
{
    self.originalPosition = self.Object().WorldPosition();
    eng::KeepFirstInstance(published, self);
}

template <class T>
void ResetPlayerPosition(T& self)
{
    self.Object().SetWorldPosition(self.originalPosition);
}

template <class T>
void SetPlayerMute(T& self, bool mute)
{
    if (self.audiosource) {
        self.audiosource->SetMute(mute);
    }
}

} // namespace glimmerix
