/*
 * Builds a PIX payload as nested fields of identifier, two-digit length and value. The setters
 * normalise the inputs beforehand, so AsString only checks, assembles and appends the checksum,
 * which must come last.
 */
#include "boleto/core/VozuPIXQRCodeDinamico.h"

#include <cstdio>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// Campo("53", "986") gives "5303986": identifier 53, length 03, then the value.
std::string Campo(const char* id, const std::string& valor) {
  char tamanho[3];
  std::snprintf(tamanho, sizeof tamanho, "%02u", static_cast<unsigned>(valor.size() % 100));
  return std::string(id) + tamanho + valor;
}
}  // namespace

std::string CRC16PIX(const std::string& texto) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(CalcularCRC16MSB(texto, 0xFFFF, 0x1021)));
  return hex;
}

void TVozuPIXQRCodeDinamico::SetMerchantName(const std::string& value) {
  fMerchantName = LeftStrNativeString(TiraAcentos(vero::rtl::Trim(value)), 25);
}

void TVozuPIXQRCodeDinamico::SetMerchantCity(const std::string& value) {
  fMerchantCity = LeftStrNativeString(TiraAcentos(vero::rtl::Trim(value)), 15);
}

void TVozuPIXQRCodeDinamico::SetPostalCode(const std::string& value) { fPostalCode = OnlyNumber(value); }

void TVozuPIXQRCodeDinamico::SetURL(const std::string& value) {
  std::string url = vero::rtl::Trim(value);
  // The prefix is matched without regard to case, and 8 is its length.
  if (vero::rtl::StartsText("https://", url)) url.erase(0, 8);
  fURL = url;
}

std::string TVozuPIXQRCodeDinamico::AsString() const {
  if (!IgnorarErros) {
    if (fMerchantName.empty()) throw EVidoZizave("Nome do recebedor não informado");
    if (fMerchantCity.empty()) throw EVidoZizave("Cidade do recebedor não informada");
    // The limit comes from field 26: the "br.gov.bcb.pix" entry takes 18 characters and the URL's
    // own header 4, and 18 + 4 + 77 = 99.
    if (fURL.empty()) throw EVidoZizave("URL da cobrança não informada");
    // Every field length is two decimal digits.
    if (fURL.size() > 77) throw EVidoZizave("URL da cobrança com mais de 77 caracteres");
  }
  // The cut matters when IgnorarErros has skipped the length check above.
  std::string conta = Campo("00", "br.gov.bcb.pix") + Campo("25", fURL.substr(0, 77));
  std::string texto = Campo("00", "01") + Campo("26", conta) + Campo("52", "0000") + Campo("53", "986") +
                      Campo("58", "BR") + Campo("59", fMerchantName) + Campo("60", fMerchantCity);
  if (!fPostalCode.empty()) texto += Campo("61", fPostalCode);
  // Yields "62070503***", one field nested in another.
  texto += Campo("62", Campo("05", "***"));
  // The checksum also covers its own identifier and length, so they are appended before it is
  // computed.
  texto += "6304";
  return texto + CRC16PIX(texto);
}

}  // namespace vero::boleto
