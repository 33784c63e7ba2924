#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace engine {

/// The record in `content/<T::kFolder>/<name>.yaml`. It is read on first use and lives as long as the run.
template <class T>
T& LoadAsset(const std::string& name, const Node& wantedBy = {}) {
  std::unique_ptr<T>& loaded = Shared<std::map<std::string, std::unique_ptr<T>>>()[name];
  if (!loaded) {
    auto record = std::make_unique<T>();
    ReadValue(Source{Shared<Content>().Yaml(std::string(T::kFolder) + "/" + name + ".yaml", wantedBy)}, *record);
    loaded = std::move(record);
  }
  return *loaded;
}

/// A field that names such a record. Everything that gives the same name shares it.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(T& record) : record(&record) {}

  explicit operator bool() const { return record != nullptr; }
  T* Get() const { return record; }
  T& operator*() const { return *record; }
  T* operator->() const { return record; }

 private:
  T* record = nullptr;
};

template <class T>
void ReadValue(const Source& source, Asset<T>& asset) {
  asset = Asset<T>(LoadAsset<T>(source.node.Text(), source.node));
}

}  // namespace engine
