#include "utility/RoutineHost.h"

#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "utility/DebugU.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

// Counts one wrapping routine as running under its tag until it ends, or until
// its frame goes because the host stopped it.
class RoutineHost::RunningUnderTag {
 public:
  RunningUnderTag(RoutineHost& host, std::string tag) : host_(&host), tag_(std::move(tag)) {
    ++host.m_tagRuns[tag_].running;
  }
  RunningUnderTag(const RunningUnderTag&) = delete;
  RunningUnderTag& operator=(const RunningUnderTag&) = delete;
  ~RunningUnderTag() {
    if (ended_) return;
    // Stopped from outside, with no finishing step: forget the run, and with the
    // last one any removal it was waiting for, since nobody is left to settle it.
    End();
    RoutineHost* host = host_.get();
    if (host == nullptr) return;
    auto it = host->m_tagRuns.find(tag_);
    if (it != host->m_tagRuns.end() && it->second.running <= 0) host->m_tagRuns.erase(it);
  }

  void End() {
    ended_ = true;
    RoutineHost* host = host_.get();
    if (host == nullptr) return;
    auto it = host->m_tagRuns.find(tag_);
    if (it == host->m_tagRuns.end()) return;
    --it->second.running;
  }

 private:
  engine::Ref<RoutineHost> host_;
  std::string tag_;
  bool ended_ = false;
};

void RoutineHost::TagHost::OnEnable() {
  transform()->set_parent(RoutineHost::instance()->transform());
}

void RoutineHost::StartClearingRoutine(engine::Routine routine, const std::string& tag,
                                       bool clearOnFinish, std::function<void()> onFinish) {
  StartRoutine(std::move(routine), tag, [tag, clearOnFinish, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
    if (!clearOnFinish) return;
    if (RoutineHost* host = Existing()) host->ClearWhenIdle(tag);
  });
}

void RoutineHost::StartRoutine(engine::Routine routine, const std::string& tag,
                               std::function<void()> onFinish) {
  if (tag.empty()) return;
  RoutineHost* host = instance();
  host->TagHostFor(tag);
  host->StartCoroutine(host->Routine(std::move(routine), tag, std::move(onFinish)));
}

void RoutineHost::StopRoutine(const std::string& tag) {
  RoutineHost* host = Existing();
  if (TagHost* tagHost = host != nullptr ? host->FindTagHost(tag) : nullptr) {
    tagHost->StopAllCoroutines();
    return;
  }
  if (DebugU::enabled()) {
    engine::Debug::LogWarning(
        ObjectExtensions::GetClassLogPrefix<RoutineHost>(EnclosingType::Brackets) + " helper[" +
        tag + "] wasn't found.");
  }
}

void RoutineHost::DisposeTagHost(const std::string& tag) {
  auto it = m_routineTags.find(tag);
  if (it == m_routineTags.end()) return;
  const engine::Ref<TagHost> tagHost = it->second;
  // Forgotten first: destroying the object ends its routines, whose finishing
  // actions run inside this call and may come back here or start the tag anew.
  m_routineTags.erase(it);
  const engine::Ref<RoutineHost> self(this);
  if (TagHost* doomed = tagHost.get()) engine::Object::DestroyImmediate(doomed->gameObject());
  if (!self) return;
  if (auto runs = m_tagRuns.find(tag); runs != m_tagRuns.end()) {
    runs->second.clearWhenIdle = false;
    if (runs->second.running <= 0) m_tagRuns.erase(runs);
  }
}

engine::Routine RoutineHost::Routine(engine::Routine routine, std::string tag,
                                     std::function<void()> onFinish) {
  RunningUnderTag running(*this, tag);
  if (TagHost* tagHost = FindTagHost(tag)) co_await tagHost->StartCoroutine(std::move(routine));
  running.End();
  const engine::Ref<RoutineHost> self(this);
  try {
    if (onFinish) onFinish();
  } catch (...) {
    if (self) Settle(tag);
    throw;
  }
  if (self) Settle(tag);
}

RoutineHost::TagHost* RoutineHost::FindTagHost(const std::string& tag) const {
  auto it = m_routineTags.find(tag);
  return it != m_routineTags.end() ? it->second.get() : nullptr;
}

RoutineHost::TagHost* RoutineHost::TagHostFor(const std::string& tag) {
  if (TagHost* existing = FindTagHost(tag)) return existing;
  // A tag whose object was destroyed from outside gets a new one rather than a dead handle.
  engine::GameObject* go = engine::GameObject::Create(tag);
  TagHost* made = go->AddComponent<TagHost>();
  m_routineTags[tag] = made;
  return made;
}

void RoutineHost::ClearWhenIdle(const std::string& tag) {
  auto runs = m_tagRuns.find(tag);
  if (runs != m_tagRuns.end() && runs->second.running > 0) {
    runs->second.clearWhenIdle = true;
    return;
  }
  DisposeTagHost(tag);
}

void RoutineHost::Settle(const std::string& tag) {
  auto runs = m_tagRuns.find(tag);
  if (runs == m_tagRuns.end() || runs->second.running > 0) return;
  const bool clear = runs->second.clearWhenIdle;
  m_tagRuns.erase(runs);
  if (clear) DisposeTagHost(tag);
}

}  // namespace Brumel
