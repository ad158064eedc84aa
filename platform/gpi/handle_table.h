// Objects behind 32-bit handles. A handle carries its table's kind, the slot and the slot's
// generation, so a handle of another kind, a closed one or a made-up number finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace platform::gpi {

template <typename T>
class HandleTable {
 public:
  explicit HandleTable(ULONG kind) : kind_(kind & 0xF) {}

  // The new object's handle, or NULLHANDLE when the table is full.
  LHANDLE add(std::unique_ptr<T> object) {
    std::size_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      if (slots_.size() >= kMaxSlots) return NULLHANDLE;
      index = slots_.size();
      slots_.emplace_back();
    }
    slots_[index].object = std::move(object);
    return Encode(index, slots_[index].generation);
  }

  T* find(LHANDLE handle) const {
    const Slot* slot = slotOf(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Takes the object out; the handle is dead from then on.
  std::unique_ptr<T> remove(LHANDLE handle) {
    Slot* slot = const_cast<Slot*>(slotOf(handle));
    if (!slot) return nullptr;
    std::unique_ptr<T> object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    free_.push_back(static_cast<std::size_t>(slot - slots_.data()));
    return object;
  }

 private:
  static constexpr std::size_t kMaxSlots = 0xFFFF;
  static constexpr ULONG kGenerationMask = 0xFFF;

  struct Slot {
    std::unique_ptr<T> object;
    ULONG generation = 0;
  };

  LHANDLE Encode(std::size_t index, ULONG generation) const {
    return (kind_ << 28) | (generation << 16) | static_cast<ULONG>(index + 1);
  }

  const Slot* slotOf(LHANDLE handle) const {
    if ((handle >> 28) != kind_) return nullptr;
    const ULONG low = handle & 0xFFFF;
    if (low == 0 || low > slots_.size()) return nullptr;
    const Slot& slot = slots_[low - 1];
    if (!slot.object || slot.generation != ((handle >> 16) & kGenerationMask)) return nullptr;
    return &slot;
  }

  ULONG kind_;
  std::vector<Slot> slots_;
  std::vector<std::size_t> free_;
};

}  // namespace platform::gpi
