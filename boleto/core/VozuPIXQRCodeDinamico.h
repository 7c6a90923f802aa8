#pragma once
// The BR Code payload of a dynamic PIX charge: the location URL in the
// merchant-account template (26.25), the merchant's name and city, and the
// CRC16/CCITT-FALSE of the whole text in field 63.

#include <string>

namespace vero::boleto {

class TVozuPIXQRCodeDinamico {
 public:
  // Missing mandatory fields do not raise when set; the payload is then
  // built from what there is.
  bool IgnorarErros = false;

  const std::string& MerchantName() const { return fMerchantName; }
  // First 25 characters, accents removed.
  void SetMerchantName(const std::string& value);
  const std::string& MerchantCity() const { return fMerchantCity; }
  // First 15 characters, accents removed.
  void SetMerchantCity(const std::string& value);
  const std::string& PostalCode() const { return fPostalCode; }
  // Digits only.
  void SetPostalCode(const std::string& value);
  const std::string& URL() const { return fURL; }
  // A leading "https://" is dropped: the payload holds the location alone.
  void SetURL(const std::string& value);

  // The complete payload with its CRC; EVidoZizave when a mandatory field
  // is missing (unless IgnorarErros).
  std::string AsString() const;

 private:
  std::string fMerchantName, fMerchantCity, fPostalCode, fURL;
};

// CRC16/CCITT-FALSE (polynomial 1021, start FFFF) as four upper-case hex digits.
std::string CRC16PIX(const std::string& texto);

}  // namespace vero::boleto
