/*
 * Inserts a range into a set one element at a time, and tests a list for null before looking
 * inside it.
 */
#pragma once

namespace modara {

/// Helpers for collections.
struct LinqExtensions {
  template <class Set, class Range>
  static void AddRange(Set& hashSet, const Range& range) {
    for (const auto& element : range) hashSet.insert(element);
  }

  template <class List>
  static bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
  }
};

}  // namespace modara
