#pragma once

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

namespace eng {

// The controllers of a screen publish themselves in a static of their class
// when they wake, so that the others reach them without a search. The one
// woken last is the published one; a destroyed one is forgotten only while it
// is still the published one, so it never clears a newer one's place.
template <class T>
void Publish(T*& published, T& self)
{
    published = &self;
}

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
    Publish(published, self);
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
