#pragma once
// Putting a sequence in a new order in place, as the sorts give the order.
#include <cstddef>

namespace varnholt {

// Puts n items in the order given: afterwards place j holds the item that was at order[j] (order:
// each of 0 .. n-1 once, as SortedOrderAZ and SortOrderAZ give it). In place and cycle by cycle:
// swap(j, k) exchanges the items at places j and k, and each item is swapped into its place once,
// so a caller whose items are spread over several arrays (a line and its position, a row and its
// cells) swaps them all together. order is used up: it holds 0 .. n-1 afterwards. An order that is
// not a permutation leaves the items in some order, never loops.
template <class Index, class Swap> void ApplyOrder(Index* order, size_t n, Swap&& swap)
{
    for (size_t i = 0; i < n; ++i) {
        size_t j = i;
        for (;;) {
            const size_t from = size_t(order[j]);
            order[j] = Index(j);   // placed
            if (from == i || from == j || from >= n)
                break;
            swap(j, from);
            j = from;
        }
    }
}

} // namespace varnholt
