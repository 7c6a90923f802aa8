#pragma once
// Free helpers of the BR Code: the transaction-identifier rule and the CRC.

#include <string>
#include <string_view>

namespace vero::boleto {

// Empty when the trimmed identifier is MinLength to MaxLength letters and
// digits; otherwise the message of the first rule it breaks.
std::string ValidarTxId(std::string_view TxId, int MaxLength, int MinLength);

// CRC-16/CCITT-FALSE of the bytes of Text as 4 upper-case hexadecimal digits.
std::string CRC16BRCode(std::string_view Text);

}  // namespace vero::boleto
