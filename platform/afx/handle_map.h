// Handle-to-object maps of the framework: permanent entries for objects that own or wrap a handle
// (Attach), temporary objects for handles met through FromHandle, deleted at idle time.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace tq::afx {

template <class H, class T> class HandleMap {
public:
    T* LookupPermanent(H h) const {
        auto it = permanent_.find(h);
        return it == permanent_.end() ? nullptr : it->second;
    }
    T* Lookup(H h) const {
        if (T* p = LookupPermanent(h)) return p;
        auto it = temporary_.find(h);
        return it == temporary_.end() ? nullptr : it->second;
    }
    // The permanent or temporary object of h; a new temporary one made by make() otherwise.
    template <class Make> T* FromHandle(H h, Make make) {
        if (!h) return nullptr;
        if (T* p = Lookup(h)) return p;
        T* p = make();
        temporary_[h] = p;
        return p;
    }
    void SetPermanent(H h, T* p) {
        auto it = temporary_.find(h);
        if (it != temporary_.end() && it->second != p) {
            // A temporary object for the same handle gives way to the permanent one.
            T* old = it->second;
            temporary_.erase(it);
            Detached(old);
            delete old;
        }
        permanent_[h] = p;
    }
    void RemoveHandle(H h) {
        permanent_.erase(h);
        temporary_.erase(h);
    }
    bool IsTemporary(H h, const T* p) const {
        auto it = temporary_.find(h);
        return it != temporary_.end() && it->second == p;
    }
    void DeleteTemp() {
        auto temps = std::move(temporary_);
        temporary_.clear();
        for (auto& [h, p] : temps) {
            Detached(p);
            delete p;
        }
    }
    void Clear() {
        permanent_.clear();
        temporary_.clear();
    }

    // Clears the object's handle so that deleting it leaves the handle alone.
    void (*Detached)(T* p) = nullptr;

private:
    std::unordered_map<H, T*> permanent_;
    std::unordered_map<H, T*> temporary_;
};

} // namespace tq::afx
