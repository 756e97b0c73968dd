/*
 * Builds a controller from JSON and tells which clip a state plays, with or without overrides.
 * FromJson hashes names and resolves those used by transitions into indexes, so parameters and
 * states must be stored first, and reordering either list afterwards would make those indexes
 * wrong. An override controller leaves its base untouched and looks in its own map by clip key
 * before falling back to the base's clips.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

// Works bit by bit without a table: 0u - (crc & 1u) is all ones when the low bit is set and zero
// otherwise, so the polynomial is mixed in without a branch. The result can be negative:
// "123456789" gives 0xCBF43926, which is -873187034 as an int.
int AnimatorStringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return int(~crc);
}

// A linear scan; FromJson relies on -1 both to refuse duplicates and to report unknown names.
int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return int(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return int(i);
    return -1;
}

namespace {
AnimatorParameterType ParseType(const std::string& t) {
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    throw std::runtime_error("unknown parameter type \"" + t + "\"");
}
ConditionMode ParseMode(const std::string& m) {
    if (m == "if") return ConditionMode::If;
    if (m == "ifNot") return ConditionMode::IfNot;
    if (m == "greater") return ConditionMode::Greater;
    if (m == "less") return ConditionMode::Less;
    if (m == "equals") return ConditionMode::Equals;
    if (m == "notEqual") return ConditionMode::NotEqual;
    throw std::runtime_error("unknown condition mode \"" + m + "\"");
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& j,
                                                                 const ClipLoader& clips) {
    if (!j.is_object()) throw std::runtime_error("controller is not an object");
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    if (auto it = j.find("parameters"); it != j.end())
        for (auto& pj : *it) {
            AnimatorParameter p;
            p.name = pj.at("name").get<std::string>();
            p.hash = AnimatorStringToHash(p.name);
            p.type = ParseType(pj.value("type", std::string("bool")));
            if (auto d = pj.find("default"); d != pj.end())
                p.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
            // A trigger starts unset, whatever default the JSON gives.
            if (p.type == AnimatorParameterType::Trigger) p.defaultValue = 0;
            // Compared by hash because lookups go by hash alone: two different names with the same
            // CRC are refused too, as the second could never be found.
            if (c->FindParameter(p.hash) >= 0) throw std::runtime_error("parameter \"" + p.name + "\" appears twice");
            c->parameters.push_back(p);
        }
    auto states = j.find("states");
    if (states == j.end() || !states->is_array() || states->empty())
        throw std::runtime_error("\"states\" is missing or empty");
    for (auto& sj : *states) {
        AnimatorState s;
        s.name = sj.at("name").get<std::string>();
        s.hash = AnimatorStringToHash(s.name);
        s.clipKey = sj.value("clip", std::string());
        s.speed = sj.value("speed", 1.0f);
        // Without a loader the clip stays null but the key is kept, so an override can still
        // supply one.
        if (!s.clipKey.empty() && clips) s.clip = clips(s.clipKey);
        if (c->FindState(s.hash) >= 0) throw std::runtime_error("state \"" + s.name + "\" appears twice");
        c->states.push_back(std::move(s));
    }
    auto stateIndex = [&](const std::string& n) {
        int i = c->FindState(AnimatorStringToHash(n));
        if (i < 0) throw std::runtime_error("unknown state \"" + n + "\"");
        return i;
    };
    // When left out, the default stays 0, the first state, which exists because an empty list was
    // refused above.
    if (auto d = j.find("defaultState"); d != j.end()) c->defaultState = stateIndex(d->get<std::string>());
    if (auto it = j.find("transitions"); it != j.end())
        for (auto& tj : *it) {
            AnimatorTransition t;
            std::string from = tj.value("from", std::string("any"));
            // The word "any" is tested before the lookup, so a state of that name cannot be chosen
            // as a source.
            t.from = from == "any" ? -1 : stateIndex(from);
            t.to = stateIndex(tj.at("to").get<std::string>());
            t.hasExitTime = tj.value("hasExitTime", false);
            t.exitTime = tj.value("exitTime", 1.0f);
            t.offset = tj.value("offset", 0.0f);
            t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
            if (auto cs = tj.find("conditions"); cs != tj.end())
                for (auto& cj : *cs) {
                    AnimatorCondition cond;
                    std::string pn = cj.at("parameter").get<std::string>();
                    cond.parameter = c->FindParameter(AnimatorStringToHash(pn));
                    if (cond.parameter < 0) throw std::runtime_error("unknown parameter \"" + pn + "\"");
                    cond.mode = ParseMode(cj.value("mode", std::string("if")));
                    cond.threshold = cj.value("threshold", 0.0f);
                    t.conditions.push_back(cond);
                }
            // The message can index the states directly because stateIndex has already checked
            // t.to.
            if (t.conditions.empty() && !t.hasExitTime)
                throw std::runtime_error("a transition to \"" + c->states[size_t(t.to)].name +
                                         "\" has neither conditions nor an exit time");
            c->transitions.push_back(std::move(t));
        }
    return c;
}

AnimationClipPtr AnimatorOverrideController::ClipOf(const AnimatorState& s) const {
    // Keyed by clip, not by state, so one replacement reaches each state that shares the key.
    auto it = overrides_.find(s.clipKey);
    return it != overrides_.end() ? it->second : s.clip;
}

void AnimatorOverrideController::SetClip(const std::string& key, AnimationClipPtr clip) {
    // Null erases instead of being stored, so a found entry is never null and ClipOf and GetClip
    // return it unchecked.
    if (clip)
        overrides_[key] = std::move(clip);
    else
        overrides_.erase(key);
}

AnimationClipPtr AnimatorOverrideController::GetClip(const std::string& key) const {
    auto it = overrides_.find(key);
    if (it != overrides_.end()) return it->second;
    // Without a replacement, the first base state using the key answers.
    for (auto& s : base_->states)
        if (s.clipKey == key) return s.clip;
    return nullptr;
}

}  // namespace engine
