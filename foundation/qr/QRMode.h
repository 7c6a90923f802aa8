#pragma once
// Data modes of QR symbols: mode indicator and character-count widths for
// the version classes 1-9, 10-26 and 27-40.

namespace vero::foundation::qr {

class TVersion;

enum class TMode {
  Terminator,
  Numeric,
  Alphanumeric,
  StructuredAppend,
  Byte,
  ECI,
  Kanji,
  FNC1FirstPosition,
  FNC1SecondPosition,
  Hanzi,
};

struct TModeInfo {
  TMode Mode;
  const char* Name;
  int Bits;                     // the 4-bit mode indicator
  int CharacterCountBits[3];    // versions 1-9, 10-26, 27-40
};

const TModeInfo& GetModeInfo(TMode mode);
int GetModeBits(TMode mode);
int GetCharacterCountBits(TMode mode, const TVersion& version);

}  // namespace vero::foundation::qr
