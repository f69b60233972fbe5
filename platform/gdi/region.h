// A region as a list of non-overlapping rectangles (right and bottom edges excluded), used for
// clip regions, visible regions of windows and update regions.
#pragma once

#include "win/types.h"

#include <vector>

namespace tq::gdi {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r) { Add(r); }
    static Region FromRects(const std::vector<RECT>& rects);

    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    RECT Bounds() const; // {0,0,0,0} when empty
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& r) const;
    bool operator==(const Region& other) const; // same set of pixels

    void Clear() { rects_.clear(); }
    void Union(const Region& other);
    void Union(const RECT& r) { Union(Region(r)); }
    void Intersect(const Region& other);
    void Intersect(const RECT& r);
    void Subtract(const Region& other);
    void Subtract(const RECT& r);
    void Offset(int dx, int dy);

    // SIMPLEREGION/COMPLEXREGION/NULLREGION, as GetRgnBox and friends report it.
    int Complexity() const;

private:
    void Add(const RECT& r);
    std::vector<RECT> rects_;
};

bool RectEmpty(const RECT& r);
RECT RectIntersect(const RECT& a, const RECT& b);

} // namespace tq::gdi
