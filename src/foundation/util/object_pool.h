#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace modara {

/// A stack of elements that are costly to make. They move in and out, so a list keeps its capacity
/// and nothing can be released twice.
template <class T>
class ObjectPool {
 public:
  using Callback = std::function<void(T&)>;

  /// Either callback may be empty.
  ObjectPool(Callback actionOnGet, Callback actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  T Get() {
    if (m_Stack.empty()) {
      m_Stack.emplace_back();
      ++created;
    }
    T element = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(element);
    return element;
  }

  void Release(T&& element) {
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(std::move(element));
  }

  int countAll() const { return created; }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<T> m_Stack;
  Callback m_ActionOnGet;
  Callback m_ActionOnRelease;
  int created = 0;
};

/// Empty lists for code that runs often and would rather not allocate.
template <class T>
class ListPool {
 public:
  static std::vector<T> Get() { return s_ListPool.Get(); }
  static void Release(std::vector<T>&& list) { s_ListPool.Release(std::move(list)); }
  static void Clear(std::vector<T>& list) { list.clear(); }

 private:
  static inline ObjectPool<std::vector<T>> s_ListPool{nullptr, Clear};
};

}  // namespace modara
