#pragma once
// The fake device's documents: the signed CF-e it makes of a sale's
// application XML and the signed cancellation it makes of a request, both
// signed RSA-SHA256 with the test certificate as a SAT device signs them.

#include <string>

namespace satfalso {

struct TDocumentoAssinado {
  // Empty when the request was not XML of the expected root.
  std::string XML;
  std::string Chave;  // 44 digits
  std::string Valor;  // vCFe as written
  std::string CNPJCPF;
  std::string AssinaturaQRCODE;
  std::string Erro;  // why XML is empty
};

TDocumentoAssinado MontarCFe(const std::string& ADados, int ANumeroCFe);
// AVendida is the last sale this device signed (empty when none).
TDocumentoAssinado MontarCFeCanc(const std::string& ADados, int ANumeroCFe, const std::string& AVendida);

}  // namespace satfalso
