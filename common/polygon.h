#pragma once
// A polygon as a singly linked list of vertices; the list owns its vertices.
// Positions are 1-based.

namespace cbl {

struct tVertex {
    tVertex(double x, double y) : x(x), y(y) {}
    double x;
    double y;
    tVertex* next = nullptr;
};

class tPolygon {
public:
    tPolygon() = default;
    explicit tPolygon(tPolygon* other); // deep copy
    ~tPolygon();
    tPolygon(const tPolygon&) = delete;
    tPolygon& operator=(const tPolygon&) = delete;

    int length() const { return count; }
    tVertex* nth(int n) const;
    bool append(tVertex* v);
    bool insert(tVertex* v, int position); // 0: as first; k: after the k-th vertex
    tVertex* remove(int n);                // unlinks, caller owns the vertex
    bool remove(tVertex* v);

    tVertex* first = nullptr;
    tVertex* last = nullptr;
    int count = 0;

private:
    void unlink(tVertex* previous, tVertex* v);
};

} // namespace cbl
