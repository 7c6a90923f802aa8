#pragma once
// Turns a text into the final codewords of a QR symbol (mode, bit stream,
// version, termination, Reed-Solomon blocks, interleaving) and then into its
// module matrix. A failed step marks the encoding as failed; nothing throws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qr/QRBitArray.h"
#include "foundation/qr/QRByteMatrix.h"
#include "foundation/qr/QRErrorCorrectionLevel.h"
#include "foundation/qr/QRMode.h"
#include "foundation/qr/QRVersion.h"

namespace vero::foundation::qr {

// How the encoding-mode value turns the text into data.
enum class TByteForm { None, Latin1, Utf8WithBom, Utf8 };

struct TEncodingModeInfo {
  int Value;
  bool Automatic;   // the mode is chosen from the text
  TMode Mode;
  TByteForm Bytes;  // the bytes of a byte-mode segment
};

inline constexpr TEncodingModeInfo kEncodingModes[] = {
    {0, true, TMode::Byte, TByteForm::None},
    {1, false, TMode::Numeric, TByteForm::None},
    {2, false, TMode::Alphanumeric, TByteForm::None},
    {3, false, TMode::Byte, TByteForm::Latin1},
    {4, false, TMode::Byte, TByteForm::Utf8WithBom},
    {5, false, TMode::Byte, TByteForm::Utf8},
};

// The result of one encoding.
class TQRCode {
 public:
  TMode GetMode() const { return FMode; }
  void SetMode(TMode mode) { FMode = mode; }
  const TErrorCorrectionLevel* GetECLevel() const { return FECLevel.get(); }
  void SetECLevel(std::unique_ptr<TErrorCorrectionLevel> ecLevel) { FECLevel = std::move(ecLevel); }
  int GetVersion() const { return FVersion; }
  void SetVersion(int version) { FVersion = version; }
  int GetMaskPattern() const { return FMaskPattern; }
  void SetMaskPattern(int maskPattern) { FMaskPattern = maskPattern; }
  const TByteMatrix* GetMatrix() const { return FMatrix.get(); }
  void SetMatrix(std::unique_ptr<TByteMatrix> matrix) { FMatrix = std::move(matrix); }

 private:
  TMode FMode = TMode::Terminator;
  std::unique_ptr<TErrorCorrectionLevel> FECLevel;
  int FVersion = -1;
  int FMaskPattern = -1;
  std::unique_ptr<TByteMatrix> FMatrix;
};

// Data bytes and EC bytes of one block.
struct TBlockPair {
  std::vector<uint8_t> DataBytes;
  std::vector<uint8_t> ErrorCorrectionBytes;
};

class TEncoder {
 public:
  void Encode(const std::u16string& content, int encodeOptions, const TErrorCorrectionLevel& ecLevel,
              TQRCode& qrCode);
  bool Failed() const { return FFailed; }

  // The data mode for the encoding-mode value; an automatic value is
  // replaced by the value whose bytes the text will use (1 to 4).
  static TMode ChooseMode(const std::u16string& content, int& encodeOptions);
  // The text without the characters the mode cannot carry.
  static std::u16string FilterContent(const std::u16string& content, TMode mode, int encodeOptions);
  // Value of a character in the alphanumeric set, -1 outside it.
  static int GetAlphanumericCode(int code);
  // The bytes of a byte-mode segment for the (resolved) encoding-mode value.
  static std::string ContentBytes(const std::u16string& content, int encodeOptions);

  void AppendBytes(const std::u16string& content, TMode mode, TBitArray& bits, int encodeOptions);
  void AppendLengthInfo(int numLetters, const TVersion& version, TMode mode, TBitArray& bits);
  // Smallest version whose level-L data codewords hold numInputBits; nullptr
  // (and failed) when none does.
  std::unique_ptr<TVersion> ChooseVersion(int numInputBits, const TErrorCorrectionLevel& ecLevel);
  void TerminateBits(int numDataBytes, TBitArray& bits);
  void GetNumDataBytesAndNumECBytesForBlockID(int numTotalBytes, int numDataBytes, int numRSBlocks, int blockID,
                                              int& numDataBytesInBlock, int& numECBytesInBlock);
  void InterleaveWithECBytes(const TBitArray& bits, int numTotalBytes, int numDataBytes, int numRSBlocks,
                             TBitArray& result);
  static std::vector<uint8_t> GenerateECBytes(const std::vector<uint8_t>& dataBytes, int numEcBytesInBlock);
  // Tries every mask; the lowest penalty wins, the lower number on a tie.
  // matrix is left holding the symbol under the winning mask.
  int ChooseMaskPattern(const TBitArray& bits, const TErrorCorrectionLevel& ecLevel, const TVersion& version,
                        TByteMatrix& matrix);

 private:
  void AppendNumericBytes(const std::u16string& content, TBitArray& bits);
  void AppendAlphanumericBytes(const std::u16string& content, TBitArray& bits);
  void Append8BitBytes(const std::u16string& content, TBitArray& bits, int encodeOptions);

  bool FFailed = false;
};

}  // namespace vero::foundation::qr
