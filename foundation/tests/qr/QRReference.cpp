/*
 * Builds a symbol with libqrencode at a fixed version, level and mask, and counts the modules
 * where a matrix differs from it.
 */
#include "QRReference.h"

namespace vero::foundation::qrtest {

TQRcodePtr ReferenceSymbol(QRencodeMode mode, const std::string& data, int version, int mask, QRecLevel level) {
  QRinput* input = QRinput_new2(version, level);
  if (input == nullptr) return nullptr;
  TQRcodePtr code;
  if (QRinput_append(input, mode, static_cast<int>(data.size()),
                     reinterpret_cast<const unsigned char*>(data.data())) == 0)
    code.reset(QRcode_encodeMask(input, mask));
  // The input is freed on both paths; a failed append leaves code empty and the caller gets null.
  QRinput_free(input);
  return code;
}

int Differences(const qr::TByteMatrix& matrix, const QRcode& reference) {
  if (matrix.GetWidth() != reference.width) return -1;
  int differences = 0;
  for (int y = 0; y < reference.width; ++y)
    for (int x = 0; x < reference.width; ++x)
      if (matrix.Get(x, y) != (reference.data[y * reference.width + x] & 1)) ++differences;
  return differences;
}

}  // namespace vero::foundation::qrtest
