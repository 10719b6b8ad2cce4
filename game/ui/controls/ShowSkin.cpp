/*
 * Works out a grid of toggle cells, one per style name, each time OnGUI runs. The window comes
 * from the screen size and the cells from the element size, fixed gaps and the skin's paddings,
 * filled left to right and then row by row. The results replace the previous ones in window_ and
 * toggles_.
 */
#include "game/ui/controls/ShowSkin.h"

#include <cctype>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/input/Screen.h"

void ShowSkin::OnGUI() {
  const float screenWidth = static_cast<float>(engine::Screen::width());
  const float screenHeight = static_cast<float>(engine::Screen::height());
  // Margins are 30 at each side and 20 above and below: an 800 by 600 screen gives a window of 740
  // by 560.
  window_ = engine::Rect(30.0f, 20.0f, screenWidth - 60.0f, screenHeight - 40.0f);
  toggles_.clear();
  const float cellWidth = static_cast<float>(elemWidth) + 20.0f;
  const float cellHeight = static_cast<float>(elemHeight) + 15.0f;
  // A row ends where the next cell would pass the window's right edge.
  const float rowEnd = screenWidth - static_cast<float>(elemWidth) - 40.0f -
                       static_cast<float>(skin.windowPaddingRight);
  int32_t column = 0;
  int32_t row = 0;
  for (const std::string& style : skin.styles) {
    std::string text = style;
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const engine::Rect cell(static_cast<float>(skin.windowPaddingLeft) + cellWidth * column,
                            static_cast<float>(skin.windowPaddingTop) + cellHeight * row,
                            static_cast<float>(elemWidth), static_cast<float>(elemHeight));
    toggles_.push_back({std::move(text), cell});
    ++column;
    // Tested after the cell is placed, so a row holds at least one. With elements 100 wide, a
    // screen of 800 and no right padding, rowEnd is 660: five cells give 600 and the row goes on,
    // the sixth gives 720 and ends it.
    if (cellWidth * static_cast<float>(column) > rowEnd) {
      column = 0;
      ++row;
    }
  }
}

void ShowSkin::Skin::DeclareFields(engine::FieldTable& fields) {
  fields.Add("name", &Skin::name);
  fields.Add("styles", &Skin::styles);
  fields.Add("windowPaddingLeft", &Skin::windowPaddingLeft);
  fields.Add("windowPaddingRight", &Skin::windowPaddingRight);
  fields.Add("windowPaddingTop", &Skin::windowPaddingTop);
}

void ShowSkin::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skin", &ShowSkin::skin);
  fields.Add("testIcon", &ShowSkin::testIcon);
  fields.Add("testBool", &ShowSkin::testBool);
  fields.Add("elemWidth", &ShowSkin::elemWidth);
  fields.Add("elemHeight", &ShowSkin::elemHeight);
}

ENGINE_REGISTER_COMPONENT(ShowSkin);
