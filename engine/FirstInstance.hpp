#pragma once

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

namespace eng {

// An object that lives for the whole run: the first one made is published and
// survives screen loads; a later copy, arriving with a reloaded screen,
// removes its own object.
template <class T>
bool KeepFirstInstance(T*& published, T& self)
{
    if (published && published != &self) {
        Engine::Current().GetWorld().Destroy(&self.Object());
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

} // namespace eng
