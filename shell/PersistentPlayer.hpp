#pragma once

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

// The music and sound players live for the whole run: the first one made is
// published and survives screen loads; a later copy removes its own object.
template <class T>
void KeepFirstPlayer(T*& published, T& self)
{
    self.originalPosition = self.Object().WorldPosition();
    if (published && published != &self) {
        eng::Engine::Current().GetWorld().Destroy(&self.Object());
        return;
    }
    published = &self;
    self.Object().SurviveScreenLoads();
}

template <class T>
void ForgetPlayer(T*& published, const T& self)
{
    if (published == &self) {
        published = nullptr;
    }
}

template <class T>
void ResetPlayerPosition(T& self)
{
    self.Object().SetWorldPosition(self.originalPosition);
}
