/*
 * Receives SendEventStairs by name and turns its argument into one of two tutorial counts. Each
 * count has its own flag, which is cleared once the event has been sent.
 */
#include "game/dungeon/flow/StairsExit2.h"

#include "game/services/events/PlayEvents.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

ENGINE_REGISTER_COMPONENT(StairsExit2);

void StairsExit2::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_sendEventA", &StairsExit2::m_sendEventA);
  fields.Add("m_sendEventB", &StairsExit2::m_sendEventB);
}

void StairsExit2::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"SendEventStairs", &StairsExit2::SendEventStairs}});
}

void StairsExit2::SendEventStairs(bool opened) {
  // Leaves both flags untouched, so a call outside the tutorial does not use up an event.
  if (!TutorialController::tutorialOn) return;
  // A second call with true fails both conditions and counts nothing.
  if (opened && m_sendEventA) {
    PlayEvents::IncrementEvent(PlayEvents::eventTutorial03aEnteringBossRoom);
    m_sendEventA = false;
  } else if (!opened && m_sendEventB) {
    PlayEvents::IncrementEvent(PlayEvents::eventTutorial03bBossDoorLocked);
    m_sendEventB = false;
  }
}
