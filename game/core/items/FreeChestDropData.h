#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "utility/data/AbsGameData.h"

// The rewards of the timed free chest. Row 0 is gold and row 1 gems, each given
// with the chance `rate` percent and an amount from `min` to `max`; the rows
// after them are the items, one drawn by weight (`rate`) for each further reward,
// with the quantity `min`.
class FreeChestDropData : public Brumel::AbsGameData {
  ENGINE_DATA_ASSET(FreeChestDropData, Brumel::AbsGameData)

 public:
  class FreeChestDrop {
   public:
    // Item rows: 1 is a store item found by `id`; other kinds give nothing.
    uint8_t type = 0;
    int16_t min = 0;
    int16_t max = 0;
    std::string id;
    int32_t rate = 0;

    static void DeclareFields(engine::FieldTable& fields) {
      fields.Add("type", &FreeChestDrop::type);
      fields.Add("min", &FreeChestDrop::min);
      fields.Add("max", &FreeChestDrop::max);
      fields.Add("id", &FreeChestDrop::id);
      fields.Add("rate", &FreeChestDrop::rate);
    }
  };

  // Defined beside the registration, so that code using the class also links the
  // registration that lets the data-table store read its file.
  static void DeclareFields(engine::FieldTable& fields);

  std::vector<FreeChestDrop> data;
  // Rewards per opening.
  uint8_t amount = 0;
};
