#pragma once
// The query text of a ticket's QR code: the State's QR address with the
// access key and the environment; a contingency ticket (emission type in
// the key other than 1) also carries the key's signature.

#include <functional>
#include <string>

#include "documents/bpe/BPeClass.h"

namespace vero::documents::bpe::dabpe {

// AAssinar gives the Base64 signature of the 44-digit key (SHA-1 with the
// certificate's private key); it is called only for a contingency ticket.
std::string MontarURLQRCodeBPe(const std::string& AEndereco, const TBPe& ABPe,
                               const std::function<std::string(const std::string&)>& AAssinar);

}  // namespace vero::documents::bpe::dabpe
