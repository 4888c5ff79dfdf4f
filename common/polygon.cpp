#include "common/polygon.h"

namespace cbl {

tPolygon::tPolygon(tPolygon* other)
{
    if (!other)
        return;
    for (const tVertex* v = other->first; v; v = v->next)
        append(new tVertex(v->x, v->y));
}

tPolygon::~tPolygon()
{
    while (first) {
        tVertex* next = first->next;
        delete first;
        first = next;
    }
}

tVertex* tPolygon::nth(int n) const
{
    if (n < 1 || n > count)
        return nullptr;
    tVertex* v = first;
    while (--n > 0)
        v = v->next;
    return v;
}

bool tPolygon::append(tVertex* v)
{
    v->next = nullptr;
    if (last)
        last->next = v;
    else
        first = v;
    last = v;
    ++count;
    return true;
}

bool tPolygon::insert(tVertex* v, int position)
{
    if (position < 0 || position > count)
        return false;
    if (position == 0) {
        v->next = first;
        first = v;
        if (!last)
            last = v;
    } else {
        tVertex* before = nth(position);
        v->next = before->next;
        before->next = v;
        if (before == last)
            last = v;
    }
    ++count;
    return true;
}

void tPolygon::unlink(tVertex* previous, tVertex* v)
{
    if (previous)
        previous->next = v->next;
    else
        first = v->next;
    if (v == last)
        last = previous;
    v->next = nullptr;
    --count;
}

tVertex* tPolygon::remove(int n)
{
    if (n < 1 || n > count)
        return nullptr;
    tVertex* previous = n > 1 ? nth(n - 1) : nullptr;
    tVertex* v = previous ? previous->next : first;
    unlink(previous, v);
    return v;
}

bool tPolygon::remove(tVertex* v)
{
    tVertex* previous = nullptr;
    for (tVertex* p = first; p; previous = p, p = p->next) {
        if (p == v) {
            unlink(previous, v);
            return true;
        }
    }
    return false;
}

} // namespace cbl
