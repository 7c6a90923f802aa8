#include "boleto/pix/VozuPIXUtil.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::boleto {

std::string ValidarTxId(std::string_view TxId, int MaxLength, int MinLength) {
  const std::string id = vero::rtl::Trim(TxId);
  const int tamanho = static_cast<int>(id.size());
  if (tamanho < MinLength) return "Chave TxId inferior a " + std::to_string(MinLength) + " Caracteres";
  if (tamanho > MaxLength) return "Chave TxId excede " + std::to_string(MaxLength) + " Caracteres";
  for (const char c : id) {
    const bool alfanumerico = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alfanumerico) return "Caracteres inválidos no TxId";
  }
  return {};
}

std::string CRC16BRCode(std::string_view Text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const unsigned crc = vero::foundation::CalcularCRC16MSB(Text, 0xFFFF, 0x1021);
  return {kHex[(crc >> 12) & 0xF], kHex[(crc >> 8) & 0xF], kHex[(crc >> 4) & 0xF], kHex[crc & 0xF]};
}

}  // namespace vero::boleto
