#include "board/Ulti.hpp"

#include "board/JewelObj.hpp"
#include "engine/Animation.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Time.hpp"

#include <memory>

namespace glimmerix {

eng::Routine Ulti::IEDrop(eng::Ref<eng::SceneObject> obj, eng::Vec2 NewPos, float speed)
{
    if (!obj) {
        co_return;
    }
    JewelObj* jewel = obj->GetComponent<JewelObj>();
    eng::Ref<eng::Collider2D> collider = obj->GetComponent<eng::Collider2D>();
    if (collider) {
        collider->enabled = false;
    }
    // A jewel that leaves the board while it falls (destroyed or absorbed)
    // ends its fall where it is: no landing, no bounce, no rule check.
    const auto falling = [&] { return obj && (!jewel || jewel->OnBoard()); };
    // The smoothed frame time lags a pause by several frames; a paused game
    // holds the jewel where it is, so nothing lands under a pause.
    const auto paused = [] { return eng::Time::Scale() <= 0; };
    while (falling() && (paused() || obj->LocalPosition().y - NewPos.y > LANDING_TOLERANCE)) {
        if (!paused()) {
            eng::Vec3 position = obj->LocalPosition();
            position.y -= speed * eng::Time::SmoothDeltaTime();
            obj->SetLocalPosition(position);
        }
        co_await eng::NextFrame{};
    }
    if (!falling()) {
        co_return;
    }
    obj->SetLocalPosition({NewPos.x, NewPos.y, 0});
    if (jewel) {
        jewel->Bounce();
        jewel->RuleChecker();
    }
    co_await eng::WaitSeconds(JewelObj::DELAY);
    // A jewel that matched on landing is leaving: it stays untouchable.
    if (collider && (!jewel || jewel->OnBoard())) {
        collider->enabled = true;
    }
}

void Ulti::MoveTo(eng::SceneObject& obj, eng::Vec2 NewPos, float duration)
{
    obj.SetActive(true);
    eng::Animation::MoveStraight(obj, obj.LocalPosition().XY(), NewPos, duration, nullptr);
}

void Ulti::MoveTo(eng::SceneObject& obj, eng::Vec2 NewPos, float duration, float z)
{
    eng::Animation::MoveStraight(obj, obj.LocalPosition().XY(), NewPos, duration, &z);
}

void Ulti::MoveTo(eng::SceneObject& obj, eng::Vec2 startpos, eng::Vec2 NewPos, float duration, float z)
{
    eng::Animation::MoveStraight(obj, startpos, NewPos, duration, &z);
}

JewelList Ulti::ListPlus(const JewelList& l1, const JewelList& l2, JewelObj* bonus)
{
    JewelList joined;
    for (int i = l1.Count() - 1; i >= 0; --i) {
        joined.Add(l1[i]);
    }
    if (bonus) {
        joined.Add(bonus);
    }
    for (JewelObj* jewel : l2) {
        joined.Add(jewel);
    }
    return joined;
}

} // namespace glimmerix
