#pragma once
// A keyed table that enumerates in the order the game's saved data and screens rely on: insertion
// order, except that a new key takes the slot of the most recently removed entry (the slots freed by
// removals are reused last-freed-first). Replacing the value of an existing key keeps its slot.
// Use it for every table whose order shows (units, packages, bonus lists, asset tables, events, saves).
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Utility {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedTable {
    struct Slot {
        std::optional<std::pair<K, V>> entry;
        int nextFree = -1;
    };

public:
    using value_type = std::pair<K, V>;

    class iterator {
    public:
        iterator(std::vector<Slot>* slots, size_t i) : slots_(slots), i_(i) { Skip(); }
        std::pair<K, V>& operator*() const { return *(*slots_)[i_].entry; }
        std::pair<K, V>* operator->() const { return &*(*slots_)[i_].entry; }
        iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_].entry) ++i_;
        }
        std::vector<Slot>* slots_;
        size_t i_;
    };

    class const_iterator {
    public:
        const_iterator(const std::vector<Slot>* slots, size_t i) : slots_(slots), i_(i) { Skip(); }
        const std::pair<K, V>& operator*() const { return *(*slots_)[i_].entry; }
        const std::pair<K, V>* operator->() const { return &*(*slots_)[i_].entry; }
        const_iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_].entry) ++i_;
        }
        const std::vector<Slot>* slots_;
        size_t i_;
    };

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    size_t size() const { return index_.size() + denseCount_; }
    bool empty() const { return size() == 0; }
    bool contains(const K& k) const { return SlotOf(k) >= 0; }

    // Adds a new key; a key already present is an error, as the game's tables report it.
    void Add(const K& k, V v) {
        if (contains(k)) throw std::invalid_argument("An item with the same key has already been added.");
        Insert(k, std::move(v));
    }
    // Sets the value of a key: an existing key keeps its slot, a new one is inserted.
    void Set(const K& k, V v) {
        const int slot = SlotOf(k);
        if (slot >= 0) {
            slots_[size_t(slot)].entry->second = std::move(v);
            return;
        }
        Insert(k, std::move(v));
    }
    V& operator[](const K& k) {
        int slot = SlotOf(k);
        if (slot < 0) slot = Insert(k, V{});
        return slots_[size_t(slot)].entry->second;
    }
    V* Find(const K& k) {
        const int slot = SlotOf(k);
        return slot < 0 ? nullptr : &slots_[size_t(slot)].entry->second;
    }
    const V* Find(const K& k) const {
        const int slot = SlotOf(k);
        return slot < 0 ? nullptr : &slots_[size_t(slot)].entry->second;
    }
    bool TryGetValue(const K& k, V& out) const {
        auto* v = Find(k);
        if (!v) return false;
        out = *v;
        return true;
    }
    V& At(const K& k) {
        auto* v = Find(k);
        if (!v) throw std::out_of_range("The given key was not present in the dictionary.");
        return *v;
    }
    const V& At(const K& k) const {
        auto* v = Find(k);
        if (!v) throw std::out_of_range("The given key was not present in the dictionary.");
        return *v;
    }
    bool Remove(const K& k) {
        int slot;
        if (const long long d = DenseOf(k); d >= 0) {
            if (size_t(d) >= dense_.size() || dense_[size_t(d)] < 0) return false;
            slot = dense_[size_t(d)];
            dense_[size_t(d)] = -1;
            --denseCount_;
        } else {
            auto it = index_.find(k);
            if (it == index_.end()) return false;
            slot = it->second;
            index_.erase(it);
        }
        slots_[slot].entry.reset();
        slots_[slot].nextFree = freeHead_;
        freeHead_ = slot;
        return true;
    }
    void Clear() {
        // The array of enumeration keys keeps its size, emptied entry by entry: a table cleared and
        // filled again (a unit's bonuses before every duel) neither reallocates nor refills it.
        for (const Slot& s : slots_)
            if (s.entry)
                if (const long long d = DenseOf(s.entry->first); d >= 0) dense_[size_t(d)] = -1;
        slots_.clear();
        index_.clear();
        denseCount_ = 0;
        freeHead_ = -1;
    }
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (auto& [k, v] : *this) out.push_back(k);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(size());
        for (auto& [k, v] : *this) out.push_back(v);
        return out;
    }

private:
    // Enumeration keys of small values are found through a plain array of slots instead of the hash
    // index (the rule tables, the hook moments and message IDs are asked on every dispatch).
    static constexpr long long kDense = 2048;
    static long long DenseOf(const K& k) {
        if constexpr (std::is_enum_v<K> && std::is_same_v<Eq, std::equal_to<K>>) {
            const auto v = static_cast<long long>(static_cast<std::underlying_type_t<K>>(k));
            return v >= 0 && v < kDense ? v : -1;
        } else {
            return -1;
        }
    }
    // The key's slot, -1 when absent.
    int SlotOf(const K& k) const {
        if (const long long d = DenseOf(k); d >= 0) return size_t(d) < dense_.size() ? dense_[size_t(d)] : -1;
        auto it = index_.find(k);
        return it == index_.end() ? -1 : it->second;
    }
    int Insert(const K& k, V v) {
        int slot;
        if (freeHead_ >= 0) {
            slot = freeHead_;
            freeHead_ = slots_[slot].nextFree;
            slots_[slot].nextFree = -1;
        } else {
            slot = static_cast<int>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(k, std::move(v));
        if (const long long d = DenseOf(k); d >= 0) {
            if (size_t(d) >= dense_.size()) dense_.resize(size_t(d) + 1, -1);
            dense_[size_t(d)] = slot;
            ++denseCount_;
        } else {
            index_.emplace(k, slot);
        }
        return slot;
    }

    std::vector<Slot> slots_;
    std::unordered_map<K, int, Hash, Eq> index_;
    std::vector<int> dense_;  // enumeration keys below kDense: their slot, -1 for none
    size_t denseCount_ = 0;   // the keys held in dense_ (index_ holds the others)
    int freeHead_ = -1;
};

}  // namespace Ostrel::Utility
