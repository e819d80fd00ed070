#pragma once

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

// The navigation object and the music and sound players live for the whole
// run: the first one made is published and survives screen loads; a later
// copy, arriving with a reloaded screen, removes its own object.
template <class T>
bool KeepFirstInstance(T*& published, T& self)
{
    if (published && published != &self) {
        eng::Engine::Current().GetWorld().Destroy(&self.Object());
        return false;
    }
    published = &self;
    self.Object().SurviveScreenLoads();
    return true;
}

template <class T>
void ForgetInstance(T*& published, const T& self)
{
    if (published == &self) {
        published = nullptr;
    }
}

// The players also remember where they were made: the map carries them along
// with its camera and the play screen puts them back.
template <class T>
void KeepFirstPlayer(T*& published, T& self)
{
    self.originalPosition = self.Object().WorldPosition();
    KeepFirstInstance(published, self);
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
