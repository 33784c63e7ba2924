#pragma once

#include <algorithm>
#include <vector>

#include "game/foundation/prelude.h"

namespace game {

/// The base of a component T that forms a tree with others of its kind. Each attaches itself when it wakes: to the T
/// of its nearest ancestor or, while it ignores the hierarchy, to an authored one.
template <class T>
class Relatable : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("permanentParent", m_PermanentParent);
    fields.Optional("ignoreHierarchy", m_IgnoreHierarchy);
  }
  void Wake() override { Attach(); }
  void Destroyed() override { SetParent(nullptr); }
  void ParentChanged() override { Attach(); }

  Handle<T> Parent() const { return m_RuntimeParent; }
  /// In the order they attached.
  const std::vector<Handle<T>>& Children() const { return m_Children; }
  SceneObject& CachedTransform() const { return Object(); }

  bool IgnoreHierarchy() const { return m_IgnoreHierarchy; }
  void SetIgnoreHierarchy(bool flag) {
    if (std::exchange(m_IgnoreHierarchy, flag) != flag) Attach();
  }

  void SetParent(T* parent) {
    T* self = static_cast<T*>(this);
    if (parent != m_RuntimeParent && parent != self) {
      if (m_RuntimeParent) {
        std::erase_if(m_RuntimeParent->m_Children, [self](const Handle<T>& child) { return !child || child == self; });
      }
      m_RuntimeParent = parent;
    }
    if (!m_RuntimeParent) return;
    std::vector<Handle<T>>& siblings = m_RuntimeParent->m_Children;
    if (std::find(siblings.begin(), siblings.end(), self) == siblings.end()) siblings.emplace_back(self);
  }

 private:
  void Attach() {
    if (m_IgnoreHierarchy) {
      SetParent(m_PermanentParent);
      return;
    }
    m_PermanentParent = nullptr;
    const SceneObject* above = Object().Parent();
    SetParent(above != nullptr ? above->GetAbove<T>() : nullptr);
  }

  Handle<T> m_RuntimeParent;
  Handle<T> m_PermanentParent;
  std::vector<Handle<T>> m_Children;
  bool m_IgnoreHierarchy = false;
};

}  // namespace game
