/*
 * Expands each template and root check pair once, then builds inactive scene objects from the
 * stored blueprint.
 */
#include "engine/content/prefab.h"

#include "engine/content/builder.h"

namespace engine {
namespace {

bool IsSameReference(const Node& a, const Node& b) {
  return &a.Raw() == &b.Raw() || (a.IsText() && b.IsText() && a.Text() == b.Text());
}

}  // namespace

const Blueprint& Templates::Expand(const Node& reference, RootCheck check) {
  for (const Entry& entry : entries) {
    // The check is part of the key, so one template used with two checks gets two entries and
    // TryAll runs both.
    if (entry.check == check && IsSameReference(entry.reference, reference)) return entry.blueprint;
  }
  // Growing a deque at its end leaves earlier elements in place, so blueprint references handed
  // out before stay valid.
  entries.push_back({reference, check, Blueprint::Expand(reference)});
  return entries.back().blueprint;
}

void Templates::TryAll() {
  // By index, since a clone may add entries.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SceneObject& root = Clone(entries[i].blueprint);
    entries[i].check(root, entries[i].reference);
    root.Destroy();
  }
  Scenes().RemoveDestroyed();
}

SceneObject& Templates::Clone(const Blueprint& blueprint) {
  SceneObject& root = *Builder::Build({&blueprint, 1}).front();
  root.SetActive(false);
  return root;
}

}  // namespace engine
