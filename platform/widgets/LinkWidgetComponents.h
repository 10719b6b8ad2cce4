#pragma once

// Keeps every widget that content files may name in the link, with its
// registration, and the engine's components too. Each layer's list calls the
// one below it, so the executable calls only the topmost before it loads content.
void LinkWidgetComponents();
