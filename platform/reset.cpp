#include "platform/reset.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Entry {
  ResetLayer layer;
  ResetFn fn;
};

// A function-local table, so registrations made during static initialisation
// of other units find it constructed.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool RegisterReset(ResetLayer layer, ResetFn fn) {
  auto& entries = Entries();
  const bool known = std::any_of(entries.begin(), entries.end(),
                                 [fn](const Entry& e) { return e.fn == fn; });
  if (fn != nullptr && !known) entries.push_back({layer, fn});
  return true;
}

void ResetRegisteredState() {
  std::vector<Entry> order = Entries();
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
    return static_cast<int>(a.layer) > static_cast<int>(b.layer);
  });
  for (const Entry& e : order) e.fn();
}

}  // namespace platform
