#include "QRReference.h"

namespace vero::foundation::qrtest {

TQRcodePtr ReferenceSymbol(QRencodeMode mode, const std::string& data, int version, int mask) {
  QRinput* input = QRinput_new2(version, QR_ECLEVEL_L);
  if (input == nullptr) return nullptr;
  TQRcodePtr code;
  if (QRinput_append(input, mode, static_cast<int>(data.size()),
                     reinterpret_cast<const unsigned char*>(data.data())) == 0)
    code.reset(QRcode_encodeMask(input, mask));
  QRinput_free(input);
  return code;
}

}  // namespace vero::foundation::qrtest
