#pragma once

// Keeps every component and data asset of the game that content files may
// name in the link, with those of the layers below. The executable calls it
// once before it loads content.
void LinkGameComponents();
