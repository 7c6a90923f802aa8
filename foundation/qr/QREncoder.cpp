/*
 * Turns a text into a finished QR module matrix. Encode drives everything: it picks a mode, drops
 * characters the mode can't hold, packs the rest into bits, finds the smallest version that fits,
 * and adds header and padding. The codewords are then split into blocks, given error correction
 * bytes, interleaved and laid out under the mask with the lowest penalty. The steps report trouble
 * through the shared flag FFailed, which Encode clears at the start and checks between stages, so
 * a new step must set it and its caller must look at it before using the result.
 */
#include "foundation/qr/QREncoder.h"

#include "foundation/runtime/Utf8.h"
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "foundation/qr/QRMaskUtil.h"
#include "foundation/qr/QRMatrixUtil.h"
#include "foundation/qr/ReedSolomonEncoder.h"

namespace vero::foundation::qr {

namespace {

using vero::rtl::AppendUtf8;

// Alphanumeric values of the codes 0..95; -1 outside the set.
constexpr int kAlphanumericTable[96] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    36, -1, -1, -1, 37, 38, -1, -1, -1, -1, 39, 40, -1, 41, 42, 43,  // ' ' $ % * + - . /
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  44, -1, -1, -1, -1, -1,  // 0-9 :
    -1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  // A-O
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, -1, -1, -1, -1, -1,  // P-Z
};

using TModules = std::vector<std::pair<uint8_t, uint8_t>>;

// The mask as a constant, so that its formula is folded into the loop.
template <int Mask>
void ApplyMask(const TModules& modules, TByteMatrix& matrix) {
  // Inverting is an exclusive or, so the list must hold data modules only; a finder, timing or
  // format module in it would be damaged.
  for (const auto& [x, y] : modules) matrix.Invert(x, y, TMaskUtil::GetDataMaskBit(Mask, x, y));
}

// The index is the mask number that is also written into the format bits, so the order of the
// entries must not change.
constexpr void (*kApplyMask[8])(const TModules&, TByteMatrix&) = {
    ApplyMask<0>, ApplyMask<1>, ApplyMask<2>, ApplyMask<3>, ApplyMask<4>, ApplyMask<5>, ApplyMask<6>, ApplyMask<7>,
};

// Returns a pointer into the static table, or null for an unknown value; both callers test for
// null.
const TEncodingModeInfo* FindEncodingMode(int value) {
  for (const auto& info : kEncodingModes)
    if (info.Value == value) return &info;
  return nullptr;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, as the platform's
// conversion does.
std::string ToUtf8(const std::u16string& text) {
  std::string out;
  // Three bytes per UTF-16 unit is the upper bound: a surrogate pair takes four bytes for its two
  // units.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra increment
      // below skips the low half, which would otherwise be read as a lone surrogate.
      AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace

int TEncoder::GetAlphanumericCode(int code) {
  if (code >= 0 && code < 96) return kAlphanumericTable[code];
  return -1;
}

// encodeOptions goes in as the requested mode and comes out as a concrete one. A fixed mode is
// returned untouched; automatic and unknown values are replaced by 1 to 4, because FilterContent
// and ContentBytes later choose by that number. The tests run from the densest mode to the widest,
// so "123" becomes numeric although it would also pass as alphanumeric.
TMode TEncoder::ChooseMode(const std::u16string& content, int& encodeOptions) {
  const TEncodingModeInfo* info = FindEncodingMode(encodeOptions);
  if (info != nullptr && !info->Automatic) return info->Mode;

  // An empty text would pass all three tests without a single character checked; starting from
  // false sends it to option 4 instead.
  const bool notEmpty = !content.empty();
  bool canUseNumeric = notEmpty;
  bool canUseAlphanumeric = notEmpty;
  bool canUseLatin1 = notEmpty;
  for (char16_t c : content) {
    if (!IsDigit(c)) canUseNumeric = false;
    if (GetAlphanumericCode(c) == -1) canUseAlphanumeric = false;
    if (c > 255) canUseLatin1 = false;
  }
  if (canUseNumeric) {
    encodeOptions = 1;
    return TMode::Numeric;
  }
  if (canUseAlphanumeric) {
    encodeOptions = 2;
    return TMode::Alphanumeric;
  }
  encodeOptions = canUseLatin1 ? 3 : 4;
  return TMode::Byte;
}

// Characters that don't fit are dropped silently, not reported: with the numeric mode fixed,
// "A1-2" is encoded as "12". After an automatic choice nothing is dropped, since the mode was
// picked to hold every character.
std::u16string TEncoder::FilterContent(const std::u16string& content, TMode mode, int encodeOptions) {
  std::u16string result;
  result.reserve(content.size());
  for (char16_t c : content) {
    bool keep;
    switch (mode) {
      case TMode::Numeric: keep = IsDigit(c); break;
      case TMode::Alphanumeric: keep = GetAlphanumericCode(c) != -1; break;
      // Only the Latin-1 form has an upper limit; the other byte forms can write any character.
      case TMode::Byte: keep = encodeOptions != 3 || c <= 255; break;
      default: keep = true; break;
    }
    if (keep) result += c;
  }
  return result;
}

std::string TEncoder::ContentBytes(const std::u16string& content, int encodeOptions) {
  const TEncodingModeInfo* info = FindEncodingMode(encodeOptions);
  const TByteForm form = info != nullptr ? info->Bytes : TByteForm::None;
  std::string bytes;
  switch (form) {
    case TByteForm::Latin1:
      // The mask loses nothing here, as FilterContent has already removed codes above 255 for
      // option 3.
      for (char16_t c : content) bytes += static_cast<char>(c & 0xFF);
      break;
    case TByteForm::Utf8WithBom:
      bytes = "\xEF\xBB\xBF" + ToUtf8(content);
      break;
    case TByteForm::Utf8:
      bytes = ToUtf8(content);
      break;
    case TByteForm::None:
      break;
  }
  return bytes;
}

void TEncoder::AppendBytes(const std::u16string& content, TMode mode, TBitArray& bits, int encodeOptions) {
  switch (mode) {
    case TMode::Numeric: AppendNumericBytes(content, bits); break;
    case TMode::Alphanumeric: AppendAlphanumericBytes(content, bits); break;
    case TMode::Byte: Append8BitBytes(content, bits, encodeOptions); break;
    default: FFailed = true; break;
  }
}

// Packs three digits into 10 bits, a remaining pair into 7 and a single digit into 4, which is
// enough for 999, 99 and 9. "12345" becomes 123 in 10 bits and 45 in 7. There is no check for
// other characters, so the content must have gone through FilterContent.
void TEncoder::AppendNumericBytes(const std::u16string& content, TBitArray& bits) {
  const std::size_t length = content.size();
  std::size_t i = 0;
  while (i < length) {
    const int num1 = content[i] - u'0';
    if (i + 2 < length) {
      const int num2 = content[i + 1] - u'0';
      const int num3 = content[i + 2] - u'0';
      bits.AppendBits(static_cast<uint32_t>(num1 * 100 + num2 * 10 + num3), 10);
      i += 3;
    } else if (i + 1 < length) {
      const int num2 = content[i + 1] - u'0';
      bits.AppendBits(static_cast<uint32_t>(num1 * 10 + num2), 7);
      i += 2;
    } else {
      bits.AppendBits(static_cast<uint32_t>(num1), 4);
      ++i;
    }
  }
}

void TEncoder::AppendAlphanumericBytes(const std::u16string& content, TBitArray& bits) {
  const std::size_t length = content.size();
  std::size_t i = 0;
  while (i < length) {
    const int code1 = GetAlphanumericCode(content[i]);
    if (code1 == -1) {
      FFailed = true;
      return;
    }
    if (i + 1 < length) {
      const int code2 = GetAlphanumericCode(content[i + 1]);
      if (code2 == -1) {
        FFailed = true;
        return;
      }
      // The largest pair is 44 * 45 + 44 = 2024, which fits in 11 bits. "AB" gives 10 * 45 + 11 =
      // 461.
      bits.AppendBits(static_cast<uint32_t>(code1 * 45 + code2), 11);
      i += 2;
    } else {
      bits.AppendBits(static_cast<uint32_t>(code1), 6);
      ++i;
    }
  }
}

void TEncoder::Append8BitBytes(const std::u16string& content, TBitArray& bits, int encodeOptions) {
  for (unsigned char b : ContentBytes(content, encodeOptions)) bits.AppendBits(b, 8);
}

void TEncoder::AppendLengthInfo(int numLetters, const TVersion& version, TMode mode, TBitArray& bits) {
  const int numBits = GetCharacterCountBits(mode, version);
  // The field holds at most 2^numBits - 1: with 8 bits, 255 passes and 256 fails, where writing it
  // would silently cut it to 0.
  if (numLetters >= (1 << numBits)) {
    FFailed = true;
    return;
  }
  bits.AppendBits(static_cast<uint32_t>(numLetters), numBits);
}

// Returns the smallest version whose data codewords hold the bits, rounded up to whole bytes. Null
// comes back only together with FFailed, so callers must check the flag before using the pointer.
std::unique_ptr<TVersion> TEncoder::ChooseVersion(int numInputBits, const TErrorCorrectionLevel& ecLevel) {
  const int numInputBytes = (numInputBits + 7) / 8;
  for (int versionNum = 1; versionNum <= 40; ++versionNum) {
    std::unique_ptr<TVersion> version = TVersion::GetVersionForNumber(versionNum);
    const int numDataBytes =
        version->GetTotalCodewords() - version->GetECBlocksForLevel(ecLevel).GetTotalECCodewords();
    if (numDataBytes >= numInputBytes) return version;
  }
  FFailed = true;
  return nullptr;
}

// Fills the bits up to exactly numDataBytes bytes. With 41 bits and 19 bytes, four zeros make 45,
// three more reach the byte edge at 48, and 13 padding bytes complete the 152.
void TEncoder::TerminateBits(int numDataBytes, TBitArray& bits) {
  const int capacity = numDataBytes * 8;
  if (bits.GetSize() > capacity) {
    FFailed = true;
    return;
  }
  // Fewer than four zeros are written when the capacity is reached first. The capacity is a
  // multiple of 8, so the filling to a byte edge that follows can't run past it.
  for (int i = 0; i < 4 && bits.GetSize() < capacity; ++i) bits.AppendBit(false);
  const int numBitsInLastByte = bits.GetSize() & 0x07;
  if (numBitsInLastByte > 0)
    for (int i = numBitsInLastByte; i < 8; ++i) bits.AppendBit(false);
  const int numPaddingBytes = numDataBytes - bits.GetSizeInBytes();
  for (int i = 0; i < numPaddingBytes; ++i) bits.AppendBits((i & 0x01) == 0 ? 0xEC : 0x11, 8);
  if (bits.GetSize() != capacity) FFailed = true;
}

void TEncoder::GetNumDataBytesAndNumECBytesForBlockID(int numTotalBytes, int numDataBytes, int numRSBlocks,
                                                      int blockID, int& numDataBytesInBlock,
                                                      int& numECBytesInBlock) {
  // Also keeps a block count of zero away from the divisions below.
  if (blockID >= numRSBlocks || numRSBlocks <= 0) {
    FFailed = true;
    return;
  }
  // Blocks come in two sizes, one data byte apart, with equal error correction. For 134 total and
  // 62 data bytes in 4 blocks, 134 % 4 = 2 blocks are long: two blocks have 15 data bytes, two
  // have 16, and each has 18 error correction bytes.
  const int numRsBlocksInGroup2 = numTotalBytes % numRSBlocks;
  const int numRsBlocksInGroup1 = numRSBlocks - numRsBlocksInGroup2;
  const int numTotalBytesInGroup1 = numTotalBytes / numRSBlocks;
  const int numTotalBytesInGroup2 = numTotalBytesInGroup1 + 1;
  const int numDataBytesInGroup1 = numDataBytes / numRSBlocks;
  const int numDataBytesInGroup2 = numDataBytesInGroup1 + 1;
  const int numEcBytesInGroup1 = numTotalBytesInGroup1 - numDataBytesInGroup1;
  const int numEcBytesInGroup2 = numTotalBytesInGroup2 - numDataBytesInGroup2;
  if (numEcBytesInGroup1 != numEcBytesInGroup2 || numRSBlocks != numRsBlocksInGroup1 + numRsBlocksInGroup2 ||
      numTotalBytes != (numDataBytesInGroup1 + numEcBytesInGroup1) * numRsBlocksInGroup1 +
                           (numDataBytesInGroup2 + numEcBytesInGroup2) * numRsBlocksInGroup2) {
    FFailed = true;
    return;
  }
  // Short blocks come first. InterleaveWithECBytes cuts the data in this order, so it decides
  // which bytes each block gets.
  if (blockID < numRsBlocksInGroup1) {
    numDataBytesInBlock = numDataBytesInGroup1;
    numECBytesInBlock = numEcBytesInGroup1;
  } else {
    numDataBytesInBlock = numDataBytesInGroup2;
    numECBytesInBlock = numEcBytesInGroup2;
  }
}

std::vector<uint8_t> TEncoder::GenerateECBytes(const std::vector<uint8_t>& dataBytes, int numEcBytesInBlock) {
  if (dataBytes.empty() || numEcBytesInBlock <= 0) return {};
  // One field and encoder per thread: the generators it builds serve every
  // later block.
  thread_local TGenericGF field(TGenericGF::QRCodeFieldPrimitive, 256, 0);
  // The encoder is given the field's address, so the field must be declared first and live as
  // long; both last until the thread ends.
  thread_local TReedSolomonEncoder encoder(&field);
  // The data comes first, followed by one zeroed slot for each error correction byte. The encoder
  // works in place, and only those tail slots are returned.
  std::vector<int> toEncode(dataBytes.size() + static_cast<std::size_t>(numEcBytesInBlock), 0);
  std::copy(dataBytes.begin(), dataBytes.end(), toEncode.begin());
  encoder.Encode(toEncode, numEcBytesInBlock);
  return std::vector<uint8_t>(toEncode.begin() + static_cast<std::ptrdiff_t>(dataBytes.size()), toEncode.end());
}

void TEncoder::InterleaveWithECBytes(const TBitArray& bits, int numTotalBytes, int numDataBytes, int numRSBlocks,
                                     TBitArray& result) {
  // The bits must already be padded by TerminateBits, or the blocks would read past their end.
  if (bits.GetSizeInBytes() != numDataBytes) {
    FFailed = true;
    return;
  }
  int dataBytesOffset = 0;
  std::size_t maxNumDataBytes = 0;
  std::size_t maxNumEcBytes = 0;
  std::vector<TBlockPair> blocks;
  blocks.reserve(numRSBlocks);
  for (int i = 0; i < numRSBlocks; ++i) {
    int numDataBytesInBlock = 0;
    int numEcBytesInBlock = 0;
    GetNumDataBytesAndNumECBytesForBlockID(numTotalBytes, numDataBytes, numRSBlocks, i, numDataBytesInBlock,
                                           numEcBytesInBlock);
    if (FFailed) return;
    TBlockPair block;
    block.DataBytes.resize(numDataBytesInBlock);
    bits.ToBytes(8 * dataBytesOffset, block.DataBytes, 0, numDataBytesInBlock);
    block.ErrorCorrectionBytes = GenerateECBytes(block.DataBytes, numEcBytesInBlock);
    maxNumDataBytes = std::max(maxNumDataBytes, block.DataBytes.size());
    maxNumEcBytes = std::max(maxNumEcBytes, block.ErrorCorrectionBytes.size());
    dataBytesOffset += numDataBytesInBlock;
    blocks.push_back(std::move(block));
  }
  // The block sizes add up to the data size only if data and total bytes leave the same remainder
  // when divided by the block count; other figures are caught here.
  if (dataBytesOffset != numDataBytes) {
    FFailed = true;
    return;
  }
  // Takes byte i of every block before byte i + 1, skipping blocks that have run out: blocks 1 2
  // and 3 4 5 come out as 1 3 2 4 5. The error correction bytes follow in the same way.
  for (std::size_t i = 0; i < maxNumDataBytes; ++i)
    for (const TBlockPair& block : blocks)
      if (i < block.DataBytes.size()) result.AppendBits(block.DataBytes[i], 8);
  for (std::size_t i = 0; i < maxNumEcBytes; ++i)
    for (const TBlockPair& block : blocks)
      if (i < block.ErrorCorrectionBytes.size()) result.AppendBits(block.ErrorCorrectionBytes[i], 8);
  if (result.GetSizeInBytes() != numTotalBytes) FFailed = true;
}

int TEncoder::ChooseMaskPattern(const TBitArray& bits, const TErrorCorrectionLevel& ecLevel, const TVersion& version,
                                TByteMatrix& matrix) {
  // Only the data modules and the format bits differ from mask to mask:
  // the symbol is laid out once without a mask and each trial inverts the
  // data modules its mask selects.
  TMatrixUtil util;
  TByteMatrix layout(matrix.GetWidth(), matrix.GetHeight());
  util.ClearMatrix(layout);
  util.EmbedBasicPatterns(version, layout);
  // Mask 0 is a placeholder here. It marks the format modules as written, so that they are not
  // collected as data below; each trial overwrites them with its own mask number.
  util.EmbedTypeInfo(ecLevel, 0, layout);
  util.MaybeEmbedVersionInfo(version, layout);
  TModules dataModules;
  // Whatever is still unwritten at this point is a data module. The scan must come after all fixed
  // patterns and before EmbedDataBits, which fills those modules. A side is at most 177 modules,
  // so coordinates fit in a byte.
  for (int y = 0; y < layout.GetHeight(); ++y)
    for (int x = 0; x < layout.GetWidth(); ++x)
      if (layout.Get(x, y) == -1) dataModules.emplace_back(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
  util.EmbedDataBits(bits, kNoMask, layout);
  if (util.Failed()) FFailed = true;

  int minPenalty = INT_MAX;
  int bestMaskPattern = -1;
  TByteMatrix trial = layout;
  for (int maskPattern = 0; maskPattern < 8; ++maskPattern) {
    // The first trial is already a fresh copy; later ones must drop the inversions of the mask
    // before.
    if (maskPattern > 0) trial = layout;
    kApplyMask[maskPattern](dataModules, trial);
    util.EmbedTypeInfo(ecLevel, maskPattern, trial);
    if (util.Failed()) FFailed = true;
    // The penalty covers the format bits too, so they are embedded before scoring.
    const int penalty = TMaskUtil::CalculateMaskPenalty(trial);
    // The strict comparison lets the lower mask number win a tie.
    if (penalty < minPenalty) {
      minPenalty = penalty;
      bestMaskPattern = maskPattern;
      matrix = trial;
    }
  }
  return bestMaskPattern;
}

// On failure it returns without giving qrCode a matrix, which is how the caller learns of it.
// encodeOptions is a local copy, so the mode resolved by ChooseMode stays inside this call.
void TEncoder::Encode(const std::u16string& content, int encodeOptions, const TErrorCorrectionLevel& ecLevel,
                      TQRCode& qrCode) {
  FFailed = false;
  const TMode mode = ChooseMode(content, encodeOptions);
  const std::u16string filtered = FilterContent(content, mode, encodeOptions);

  TBitArray dataBits;
  AppendBytes(filtered, mode, dataBits, encodeOptions);
  if (FFailed) return;

  TBitArray headerBits;
  headerBits.AppendBits(static_cast<uint32_t>(GetModeBits(mode)), 4);

  // Two passes: the character-count width depends on the version class.
  std::unique_ptr<TVersion> version1 = TVersion::GetVersionForNumber(1);
  const int provisionalBits = headerBits.GetSize() + GetCharacterCountBits(mode, *version1) + dataBits.GetSize();
  std::unique_ptr<TVersion> provisional = ChooseVersion(provisionalBits, ecLevel);
  if (FFailed) return;
  // For 231 Latin-1 bytes at level L, the first pass counts 4 + 8 + 1848 = 1860 bits, or 233
  // bytes, one more than version 9 holds. Version 10 has a 16-bit count, so the second pass checks
  // 1868 bits, which still fit.
  const int bitsNeeded = headerBits.GetSize() + GetCharacterCountBits(mode, *provisional) + dataBits.GetSize();
  std::unique_ptr<TVersion> version = ChooseVersion(bitsNeeded, ecLevel);
  if (FFailed) return;

  TBitArray headerAndDataBits;
  headerAndDataBits.AppendBitArray(headerBits);
  // Byte mode counts encoded bytes, not characters: one "é" written as UTF-8 counts as 2. The
  // other modes count the characters left after filtering.
  const int numLetters = mode == TMode::Byte ? dataBits.GetSizeInBytes() : static_cast<int>(filtered.size());
  AppendLengthInfo(numLetters, *version, mode, headerAndDataBits);
  if (FFailed) return;
  headerAndDataBits.AppendBitArray(dataBits);

  const TECBlocks& ecBlocks = version->GetECBlocksForLevel(ecLevel);
  const int numDataBytes = version->GetTotalCodewords() - ecBlocks.GetTotalECCodewords();
  TerminateBits(numDataBytes, headerAndDataBits);
  if (FFailed) return;

  TBitArray finalBits;
  InterleaveWithECBytes(headerAndDataBits, version->GetTotalCodewords(), numDataBytes, ecBlocks.GetNumBlocks(),
                        finalBits);
  if (FFailed) return;

  qrCode.SetMode(mode);
  qrCode.SetECLevel(std::make_unique<TErrorCorrectionLevel>(ecLevel));
  qrCode.SetVersion(version->GetVersionNumber());

  const int dimension = version->GetDimensionForVersion();
  auto matrix = std::make_unique<TByteMatrix>(dimension, dimension);
  qrCode.SetMaskPattern(ChooseMaskPattern(finalBits, ecLevel, *version, *matrix));
  // Laying out the modules can fail as well, so the flag is tested once more before the matrix is
  // handed over.
  if (!FFailed) qrCode.SetMatrix(std::move(matrix));
}

}  // namespace vero::foundation::qr
