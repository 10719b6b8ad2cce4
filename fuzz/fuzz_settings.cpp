// The deployment settings and the project file, read from the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzContent.h"
#include "platform/engine/content/Project.h"
#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Statics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::FuzzContent& content = fuzz::FuzzContent::Get();
  content.Write("settings.json", data, size);
  // Overwrites the copy that FuzzContent made, so both readers get the same bytes.
  content.Write("project.json", data, size);
  // Comes after the writes and before the reads, so that state from the previous input does not
  // answer for this one.
  engine::Statics::ResetAll();
  (void)engine::Settings::GetString("api_key", "");
  engine::Project::Load();
  (void)engine::Project::scenes();
  engine::Statics::ResetAll();
  return 0;
}
