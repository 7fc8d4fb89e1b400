/*
 * Draws double-line boxes at the console's cursor in its current colours. drawEdges does the top
 * and bottom lines for both kinds; drawBox then prints whole rows with blanks between the sides,
 * while drawFrame places the two sides separately to spare what stands inside.
 */
#include "screen/Boxes.h"

#include <string>

#include "platform/Cp437.h"

namespace starwrest {

namespace {

void drawEdges(Console& console, int top, int left, int bottom, int right) {
  // Both edge columns belong to the box, so columns 1 to 40 leave 38 inside. right must be greater
  // than left, or the negative difference turns into a huge length.
  const auto inner = static_cast<std::size_t>(right - left - 1);
  const std::string horizontal(inner, cp437::kDoubleHorizontal);
  console.locate(top, left);
  console.print(cp437::kDoubleTopLeft + horizontal + cp437::kDoubleTopRight);
  console.locate(bottom, left);
  console.print(cp437::kDoubleBottomLeft + horizontal + cp437::kDoubleBottomRight);
}

}  // namespace

void drawBox(Console& console, int top, int left, int bottom, int right) {
  drawEdges(console, top, left, bottom, right);
  const std::string inside = cp437::kDoubleVertical + std::string(static_cast<std::size_t>(right - left - 1), ' ') +
                             cp437::kDoubleVertical;
  // The rows top and bottom are skipped, as drawEdges has filled them.
  for (int row = top + 1; row < bottom; ++row) {
    console.locate(row, left);
    console.print(inside);
  }
}

void drawLeftBox(Console& console, int foreground) {
  console.color(foreground, 4);
  drawBox(console, 1, 1, 24, 40);
}

void drawMessageBox(Console& console) {
  console.color(15, 4);
  drawBox(console, 20, 47, 24, 80);
}

void drawFrame(Console& console, int top, int left, int bottom, int right) {
  drawEdges(console, top, left, bottom, right);
  const std::string side(1, cp437::kDoubleVertical);
  for (int row = top + 1; row < bottom; ++row) {
    console.locate(row, left);
    console.print(side);
    console.locate(row, right);
    console.print(side);
  }
}

}  // namespace starwrest
