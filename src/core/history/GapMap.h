#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

// Ordered maps of the history study: keys are draw rows or gap values, values are counts, rows
// or gaps, all signed 16-bit (rows stay below 29,500).
//
// The subscript inserts an absent key with 0 before it reads or writes, for a read too: later
// Contains tests and iterations see the key. Code that relies on that says so; every other
// read goes through Contains, Find or ValueOr, which never insert.
class GapMap {
public:
    using Storage = std::map<int16_t, int16_t>;
    using const_iterator = Storage::const_iterator;

    GapMap() = default;
    GapMap(std::initializer_list<std::pair<const int16_t, int16_t>> entries) : m_map(entries) {}

    int16_t& operator[](int key) { return m_map[static_cast<int16_t>(key)]; }

    bool Contains(int key) const { return m_map.find(static_cast<int16_t>(key)) != m_map.end(); }
    std::optional<int16_t> Find(int key) const {
        const auto it = m_map.find(static_cast<int16_t>(key));
        if (it == m_map.end()) return std::nullopt;
        return it->second;
    }
    int16_t ValueOr(int key, int16_t fallback) const { return Find(key).value_or(fallback); }

    int Count() const { return static_cast<int>(m_map.size()); }
    bool IsEmpty() const { return m_map.empty(); }
    void Clear() { m_map.clear(); }
    // Both need an entry.
    int16_t FirstKey() const { return m_map.begin()->first; }
    int16_t LastKey() const { return m_map.rbegin()->first; }

    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    // The first entry whose key is key or above.
    const_iterator LowerBound(int key) const { return m_map.lower_bound(static_cast<int16_t>(key)); }

    bool operator==(const GapMap&) const = default;

private:
    Storage m_map;
};

// Ordered map from a 16-bit key to a GapMap; the subscript creates an absent key's inner map
// empty, for a read too.
class GapMapMap {
public:
    using Storage = std::map<int16_t, GapMap>;
    using const_iterator = Storage::const_iterator;

    GapMapMap() = default;
    GapMapMap(std::initializer_list<std::pair<const int16_t, GapMap>> entries) : m_map(entries) {}

    GapMap& operator[](int key) { return m_map[static_cast<int16_t>(key)]; }

    bool Contains(int key) const { return m_map.find(static_cast<int16_t>(key)) != m_map.end(); }
    // Nothing when the key is absent.
    const GapMap* Find(int key) const {
        const auto it = m_map.find(static_cast<int16_t>(key));
        return it == m_map.end() ? nullptr : &it->second;
    }

    int Count() const { return static_cast<int>(m_map.size()); }
    bool IsEmpty() const { return m_map.empty(); }
    void Clear() { m_map.clear(); }
    int16_t FirstKey() const { return m_map.begin()->first; }
    int16_t LastKey() const { return m_map.rbegin()->first; }

    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }

    bool operator==(const GapMapMap&) const = default;

private:
    Storage m_map;
};
