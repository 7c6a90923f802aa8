#pragma once
// The PIX BR Code: the EMV merchant-presented payload as a run of items
// (two-digit identifier, two-digit length, value), templates whose value is
// itself such a run, and a closing CRC-16 item 63.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/VozuException.h"

namespace vero::boleto {

// Every failure of the BR Code classes.
class EVozuPixException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// One item and its text form.
class TVozuTLV {
 public:
  uint8_t ID = 0;
  const std::string& Value() const { return fValue; }
  // Keeps at most the first 99 bytes.
  void SetValue(std::string_view value);
  void Clear();
  // Identifier and length as two digits each, then the value.
  std::string AsString() const;

 private:
  std::string fValue;
};

// Items keyed by identifier, each in the place it was first set. An item
// set empty stays in the list but is left out of the text.
class TVozuEMVList {
 public:
  TVozuEMVList() = default;
  TVozuEMVList(const TVozuEMVList&) = delete;
  TVozuEMVList& operator=(const TVozuEMVList&) = delete;
  virtual ~TVozuEMVList() = default;

  virtual void Clear();
  // Sorts the items by identifier and writes the non-empty ones.
  virtual std::string AsString();
  // Clears the list and reads the items of Text.
  virtual void SetAsString(std::string_view Text);

  int Count() const { return static_cast<int>(fItens.size()); }
  std::string GetValueByID(uint8_t ID) const;
  void SetValueByID(uint8_t ID, std::string_view Value);
  // Reads the item at Position (1-based) and moves Position past it.
  void ReadTLV(std::string_view Text, int& Position, uint8_t& ID, std::string& Value) const;

 private:
  struct TItem {
    uint8_t ID;
    std::string Valor;
  };
  std::vector<TItem> fItens;
};

class TVozuBRCode : public TVozuEMVList {
 public:
  TVozuBRCode();

  // When true, missing mandatory fields and a refused TxId do not raise.
  bool IgnoreErrors = false;
  TVozuEMVList AdditionalDataField;               // template 62
  TVozuEMVList MerchantAccountInformation;        // template 26
  TVozuEMVList OtherMerchantAccountInformation;   // template 27
  TVozuEMVList UnreservedTemplate;                // template 80

  void Clear() override;
  // The checked code with its CRC; raises on a missing mandatory field
  // unless IgnoreErrors.
  std::string AsString() override;
  // Reads a whole code, its templates too; the CRC is not verified.
  void SetAsString(std::string_view Text) override;

  uint8_t PayloadFormatIndicator() const;
  void SetPayloadFormatIndicator(uint8_t value);
  void SetPointOfInitiationMethod(uint8_t value);
  std::string InfoAdicional() const;
  void SetInfoAdicional(std::string_view value);
  std::string URL() const;
  // Trimmed; a leading lower-case "https://" is dropped.
  void SetURL(std::string_view value);
  // 0 or 100 to 9999, whatever IgnoreErrors says.
  void SetMerchantCategoryCode(int value);
  int TransactionCurrency() const;
  void SetTransactionCurrency(int value);
  std::string CountryCode() const;
  void SetCountryCode(std::string_view value);
  std::string MerchantName() const;
  // Trimmed, its first 25 characters, accents removed.
  void SetMerchantName(std::string_view value);
  std::string MerchantCity() const;
  // Trimmed, its first 15 characters, accents removed.
  void SetMerchantCity(std::string_view value);
  // Digits only.
  void SetPostalCode(std::string_view value);
  // Empty or "***" stores "***"; anything else passes ValidateTxId first.
  void SetTxId(std::string_view value);

  void DoError(const std::string& Message) const;
  // Writes item 63 and returns the code ending in "6304" and the CRC.
  std::string AddCRC();

 protected:
  virtual void ValidateTxId(std::string_view Value);
  virtual void SetDefaultValues();
};

// The dynamic code: its payload is fetched from URL; point of initiation 12.
class TVozuPIXQRCodeDinamico : public TVozuBRCode {
 public:
  TVozuPIXQRCodeDinamico();
  std::string AsString() override;

 protected:
  void ValidateTxId(std::string_view Value) override;
  void SetDefaultValues() override;
};

}  // namespace vero::boleto
