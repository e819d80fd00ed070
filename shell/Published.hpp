#pragma once

// The controllers of a screen publish themselves in a static of their class
// when they wake, so that the others reach them without a search. The one
// woken last is the published one; a destroyed one is forgotten only while it
// is still the published one, so it never clears a newer one's place.
template <class T>
void Publish(T*& published, T& self)
{
    published = &self;
}

template <class T>
void Unpublish(T*& published, const T& self)
{
    if (published == &self) {
        published = nullptr;
    }
}
