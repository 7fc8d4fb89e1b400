#pragma once

namespace starwrest {

// The planet nearest to p by `measure` of those whose owner, as `ownerOf`
// tells it, is not p's; of equally near ones the first, 0 with none.
template <class OwnerOf, class Measure>
int nearestOther(int planetCount, int p, OwnerOf ownerOf, Measure measure) {
  int nearest = 0;
  for (int t = 1; t <= planetCount; ++t) {
    if (t == p || ownerOf(t) == ownerOf(p)) continue;
    if (nearest == 0 || measure(p, t) < measure(p, nearest)) nearest = t;
  }
  return nearest;
}

}  // namespace starwrest
