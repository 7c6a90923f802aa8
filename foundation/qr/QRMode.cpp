/*
 * Answers mode queries from one constant table: GetModeInfo finds the row by linear search, and
 * the other two functions read the indicator or the count width from it.
 */
#include "foundation/qr/QRMode.h"

#include "foundation/qr/QRVersion.h"

namespace vero::foundation::qr {

namespace {
constexpr TModeInfo kModes[] = {
    {TMode::Terminator, "TERMINATOR", 0x00, {0, 0, 0}},
    {TMode::Numeric, "NUMERIC", 0x01, {10, 12, 14}},
    {TMode::Alphanumeric, "ALPHANUMERIC", 0x02, {9, 11, 13}},
    {TMode::StructuredAppend, "STRUCTURED_APPEND", 0x03, {0, 0, 0}},
    {TMode::Byte, "BYTE", 0x04, {8, 16, 16}},
    {TMode::ECI, "ECI", 0x07, {0, 0, 0}},
    {TMode::Kanji, "KANJI", 0x08, {8, 10, 12}},
    {TMode::FNC1FirstPosition, "FNC1_FIRST_POSITION", 0x05, {0, 0, 0}},
    {TMode::FNC1SecondPosition, "FNC1_SECOND_POSITION", 0x09, {0, 0, 0}},
    {TMode::Hanzi, "HANZI", 0x0D, {8, 10, 12}},
};
}  // namespace

const TModeInfo& GetModeInfo(TMode mode) {
  for (const auto& info : kModes)
    if (info.Mode == mode) return info;
  // A mode without a row is treated as Terminator, with indicator and widths 0.
  return kModes[0];
}

int GetModeBits(TMode mode) { return GetModeInfo(mode).Bits; }

int GetCharacterCountBits(TMode mode, const TVersion& version) {
  const int number = version.GetVersionNumber();
  // Byte mode thus counts in 8 bits at version 9 but 16 at version 10.
  const int offset = number <= 9 ? 0 : (number <= 26 ? 1 : 2);
  return GetModeInfo(mode).CharacterCountBits[offset];
}

}  // namespace vero::foundation::qr
