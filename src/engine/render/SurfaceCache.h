// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

#include <cstddef>
#include <list>
#include <map>
#include <utility>

// Cairo image surfaces under a byte budget, the least recently used given up first. The cache
// holds one reference to each surface; a surface handed out stays valid until the next
// Insert, and for as long as Cairo holds its own reference (a pattern set as source).
template <class Key>
class SurfaceCache {
 public:
  explicit SurfaceCache(size_t budgetBytes) : budget_(budgetBytes) {}
  ~SurfaceCache() { Clear(); }
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;

  // The surface kept under the key (now the most recently used), or null.
  cairo_surface_t* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.use);
    return it->second.surface;
  }
  // Takes over the caller's reference; older entries go while the total is over budget (the
  // new one always stays).
  cairo_surface_t* Insert(Key key, cairo_surface_t* surface) {
    const size_t bytes = SizeOf(surface);
    auto [it, added] = entries_.try_emplace(std::move(key));
    if (!added) {
      bytes_ -= it->second.bytes;
      cairo_surface_destroy(it->second.surface);
      order_.erase(it->second.use);
    }
    order_.push_front(it);
    it->second = {surface, bytes, order_.begin()};
    bytes_ += bytes;
    while (bytes_ > budget_ && order_.size() > 1) {
      auto oldest = order_.back();
      order_.pop_back();
      bytes_ -= oldest->second.bytes;
      cairo_surface_destroy(oldest->second.surface);
      entries_.erase(oldest);
    }
    return surface;
  }
  // Gives up the surface kept under the key, if any.
  void Erase(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    bytes_ -= it->second.bytes;
    cairo_surface_destroy(it->second.surface);
    order_.erase(it->second.use);
    entries_.erase(it);
  }
  void Clear() {
    for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.surface);
    entries_.clear();
    order_.clear();
    bytes_ = 0;
  }

  size_t Count() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }
  size_t Budget() const { return budget_; }

  static size_t SizeOf(cairo_surface_t* s) {
    return static_cast<size_t>(cairo_image_surface_get_stride(s)) *
           static_cast<size_t>(cairo_image_surface_get_height(s));
  }

 private:
  struct Entry;
  using Map = std::map<Key, Entry>;
  struct Entry {
    cairo_surface_t* surface = nullptr;
    size_t bytes = 0;
    typename std::list<typename Map::iterator>::iterator use;
  };
  Map entries_;
  std::list<typename Map::iterator> order_;  // most recently used first
  size_t budget_;
  size_t bytes_ = 0;
};
