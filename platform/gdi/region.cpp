/*
 * Does set arithmetic on pixel areas held as a list of half-open rectangles. Union and Subtract
 * cut rectangles into pieces through SubtractRect, which keeps the list disjoint, while Intersect
 * and the queries go rectangle by rectangle. Empty rectangles are dropped before they are stored,
 * so an empty list is the one form of an empty region, and Bounds and Complexity rely on that. The
 * same pixels can still be split in different ways, so equality is decided by subtraction and not
 * by comparing lists.
 */
#include "gdi/region.h"

#include <algorithm>

namespace tq::gdi {

bool RectEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

RECT RectIntersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Inverted or zero-width results become {0,0,0,0}: {0,0,10,10} and {10,0,20,10} only touch,
    // since right edges are excluded, and give the zero rectangle.
    if (RectEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

// The input may overlap or hold empty rectangles; going through Union instead of Add is what makes
// the result disjoint.
Region Region::FromRects(const std::vector<RECT>& rects) {
    Region out;
    for (const RECT& r : rects)
        out.Union(r);
    return out;
}

void Region::Add(const RECT& r) {
    if (!RectEmpty(r)) rects_.push_back(r);
}

RECT Region::Bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_[0];
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::Contains(int x, int y) const {
    for (const RECT& r : rects_)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

bool Region::Intersects(const RECT& q) const {
    for (const RECT& r : rects_)
        if (!RectEmpty(RectIntersect(r, q))) return true;
    return false;
}

// The parts of a that lie outside b: at most four bands.
static void SubtractRect(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    RECT i = RectIntersect(a, b);
    if (RectEmpty(i)) {
        out.push_back(a);
        return;
    }
    // The bands above and below take a's full width and the side pieces only the overlap's height,
    // so no two pieces overlap. Taking {4,4,6,6} out of {0,0,10,10} leaves {0,0,10,4},
    // {0,6,10,10}, {0,4,4,6} and {6,4,10,6}.
    if (a.top < i.top) out.push_back(RECT{a.left, a.top, a.right, i.top});
    if (i.bottom < a.bottom) out.push_back(RECT{a.left, i.bottom, a.right, a.bottom});
    if (a.left < i.left) out.push_back(RECT{a.left, i.top, i.left, i.bottom});
    if (i.right < a.right) out.push_back(RECT{i.right, i.top, a.right, i.bottom});
}

void Region::Subtract(const RECT& b) {
    if (RectEmpty(b)) return;
    std::vector<RECT> out;
    out.reserve(rects_.size() + 4);
    for (const RECT& a : rects_)
        SubtractRect(a, b, out);
    rects_.swap(out);
}

void Region::Subtract(const Region& other) {
    for (const RECT& b : other.rects_)
        Subtract(b);
}

void Region::Union(const Region& other) {
    for (const RECT& b : other.rects_) {
        // Keep the rectangles disjoint: add only what is not covered yet.
        std::vector<RECT> fragments{b};
        for (const RECT& a : rects_) {
            std::vector<RECT> next;
            for (const RECT& p : fragments)
                SubtractRect(p, a, next);
            fragments.swap(next);
            if (fragments.empty()) break;
        }
        for (const RECT& p : fragments)
            rects_.push_back(p);
    }
    // Merge horizontal neighbours of the same band, which the splitting produces often.
    bool merged = true;
    // Only pairs that share a whole edge are joined, so their bounding box covers exactly the same
    // pixels. The search restarts after a merge because the grown rectangle may now fit one
    // already passed; each merge shortens the list by one, so the loop ends.
    while (merged && rects_.size() > 1) {
        merged = false;
        for (size_t i = 0; i < rects_.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                RECT& a = rects_[i];
                const RECT& c = rects_[j];
                bool sideBySide = a.top == c.top && a.bottom == c.bottom &&
                                  (a.right == c.left || c.right == a.left);
                bool stacked = a.left == c.left && a.right == c.right &&
                               (a.bottom == c.top || c.bottom == a.top);
                if (sideBySide || stacked) {
                    a = RECT{std::min(a.left, c.left), std::min(a.top, c.top),
                             std::max(a.right, c.right), std::max(a.bottom, c.bottom)};
                    rects_.erase(rects_.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
            }
    }
}

void Region::Intersect(const RECT& q) {
    std::vector<RECT> out;
    for (const RECT& r : rects_) {
        RECT i = RectIntersect(r, q);
        if (!RectEmpty(i)) out.push_back(i);
    }
    rects_.swap(out);
}

void Region::Intersect(const Region& other) {
    std::vector<RECT> out;
    // Both lists are disjoint, so the pairwise overlaps are disjoint too and need no Union.
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            RECT i = RectIntersect(a, b);
            if (!RectEmpty(i)) out.push_back(i);
        }
    rects_.swap(out);
}

void Region::Offset(int dx, int dy) {
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool Region::operator==(const Region& other) const {
    // Equal means that neither side has a pixel left once the other is taken away; one direction
    // alone would accept a subset.
    Region a = *this;
    a.Subtract(other);
    if (!a.Empty()) return false;
    Region b = other;
    b.Subtract(*this);
    return b.Empty();
}

int Region::Complexity() const {
    if (rects_.empty()) return 1; // NULLREGION
    // Counts stored rectangles, so the merging in Union shows here: two halves of a rectangle
    // joined there report 2, not 3.
    return rects_.size() == 1 ? 2 : 3;
}

} // namespace tq::gdi
