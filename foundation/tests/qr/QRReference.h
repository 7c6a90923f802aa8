#pragma once
// Test helpers around libqrencode, used only as an independent judge of our
// tables, Reed-Solomon codewords and module matrices.

#include <qrencode.h>

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/qr/QRByteMatrix.h"

// Exported by libqrencode but missing from its public header.
extern "C" {
int RSECC_encode(size_t data_length, size_t ecc_length, const unsigned char* data, unsigned char* ecc);
QRcode* QRcode_encodeMask(QRinput* input, int mask);
}

namespace vero::foundation::qrtest {

struct TQRcodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};
using TQRcodePtr = std::unique_ptr<QRcode, TQRcodeFree>;

// One segment of the given mode at the given version, level and mask.
TQRcodePtr ReferenceSymbol(QRencodeMode mode, const std::string& data, int version, int mask,
                           QRecLevel level = QR_ECLEVEL_L);

// Number of modules where the matrix and the reference differ (-1 for
// different sizes).
int Differences(const qr::TByteMatrix& matrix, const QRcode& reference);

}  // namespace vero::foundation::qrtest
