#pragma once
// A headless stand-in for the battle presentation: plays a composed duel in the presentation's
// calling order without pictures (battle skips, hook moments 23 to 29, the hit roll and the damage,
// the HP loss, the damage totals and the weapon wear), and a random source whose draws a test writes
// down in advance. Rule tests compose and play duels through it.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Feature/EM_HitState.h"

namespace Marovane::Runtime {
class Feature_Duel;
class Role;
}  // namespace Marovane::Runtime

namespace testing_support {

// Replaces the rules' random source while it lives (the newest one made wins): draws come from the
// script in order, then from a generator seeded with the given seed. Every draw is counted.
class ScriptedRandom {
public:
    explicit ScriptedRandom(uint32_t seed = 1);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Push(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
    // Draws made since the last call.
    int TakeCount();
    int count() const { return count_; }
    size_t left() const { return script_.size(); }

private:
    int Draw(int min, int maxExclusive);

    std::deque<int> script_;
    uint32_t state_;
    int count_ = 0;
};

struct AttackRecord {
    int battle = 0;
    int attack = 0;
    std::string attacker;
    std::string defender;
    Marovane::Runtime::EM_HitState state = Marovane::Runtime::EM_HitState::Hit;
    int damage = 0;
};

struct DuelPlay {
    std::vector<AttackRecord> attacks;
    // Indices of the battles the presentation passed over.
    std::vector<int> skipped;
};

class DuelRunner {
public:
    explicit DuelRunner(Marovane::Runtime::Feature_Duel& duel) : duel_(duel) {}

    // Sets the two units and their distance (the challenger on the left) and composes the duel.
    void Compose(const std::shared_ptr<Marovane::Runtime::Role>& challenger,
                 const std::shared_ptr<Marovane::Runtime::Role>& acceptor, int distance);
    // Plays the composed queue to its end. Each battle fires moment 23 first; it is then passed over
    // (without moment 28) when its defender is dead, its attacker's duel weapon is missing or used
    // up, or it may not attack; also when its attacker has fallen meanwhile (a fallen unit does not
    // strike back). A battle ends early when its defender dies.
    DuelPlay Play();

private:
    Marovane::Runtime::Feature_Duel& duel_;
};

}  // namespace testing_support
