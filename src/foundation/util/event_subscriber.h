#pragma once

#include <map>
#include <memory>

#include "framework/events/notice.h"
#include "framework/reference_pool.h"

namespace modara {

/// Remembers subscriptions to the framework's events, so that they can be dropped at once.
class EventSubscriber : public Poolable {
 public:
  static std::shared_ptr<EventSubscriber> Create(Ref<Tracked> owner);

  Ref<Tracked> Owner() const { return owner; }

  /// `id` is a `NoticeId`. Throws for an empty handler.
  void Subscribe(int id, const NoticeHandler& handler);
  /// Throws for a pair that wasn't subscribed through this object.
  void UnSubscribe(int id, const NoticeHandler& handler);
  void UnSubscribeAll();

  /// Forgets the subscriptions without ending them.
  void Clear() override;

 private:
  Ref<Tracked> owner;
  std::multimap<int, NoticeHandler> dicEventHandler;
};

}  // namespace modara
