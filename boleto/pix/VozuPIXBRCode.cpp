#include "boleto/pix/VozuPIXBRCode.h"

#include <algorithm>

#include "boleto/pix/VozuPIXUtil.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {

constexpr int kMaxEMV = 99;
constexpr const char* kErroID = "O ID máximo para EMV é 99";
constexpr const char* kErroTamanho = "O tamanho máximo para conteúdo EMV é 99";
constexpr const char* kErroInvalida = "String EMV inválida";
constexpr const char* kErroObrigatorio = "Campo obrigatório, não informado: ";

// Blank and control characters off both ends, as the run time's Trim.
std::string_view Aparar(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

void DoisDigitos(std::string& saida, unsigned n) {
  saida += static_cast<char>('0' + n / 10);
  saida += static_cast<char>('0' + n % 10);
}

// The two characters as the run time reads an integer; plain digits, by far
// the usual case, without the general conversion.
bool LerNumero(std::string_view s, int& valor) {
  if (s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9') {
    valor = (s[0] - '0') * 10 + (s[1] - '0');
    return true;
  }
  return vero::rtl::TryStrToInt(s, valor);
}

std::string_view Trecho(std::string_view s, size_t inicio, size_t tamanho) {
  if (inicio >= s.size()) return {};
  return s.substr(inicio, tamanho);
}

}  // namespace

// ---- TVozuTLV ----

void TVozuTLV::SetValue(std::string_view value) {
  const std::string_view novo = value.substr(0, kMaxEMV);
  if (novo != fValue) fValue.assign(novo);
}

void TVozuTLV::Clear() {
  ID = 0;
  fValue.clear();
}

std::string TVozuTLV::AsString() const {
  std::string s;
  s.reserve(4 + fValue.size());
  DoisDigitos(s, ID % 100);
  DoisDigitos(s, static_cast<unsigned>(fValue.size()));
  return s + fValue;
}

// ---- TVozuEMVList ----

void TVozuEMVList::Clear() { fItens.clear(); }

std::string TVozuEMVList::AsString() {
  // The sort reorders the list itself; identifiers are unique.
  std::sort(fItens.begin(), fItens.end(), [](const TItem& a, const TItem& b) { return a.ID < b.ID; });
  std::string texto;
  size_t total = 0;
  for (const TItem& item : fItens) total += 4 + item.Valor.size();
  texto.reserve(total);
  for (const TItem& item : fItens) {
    const std::string_view valor = Aparar(item.Valor).substr(0, kMaxEMV);
    if (valor.empty()) continue;
    DoisDigitos(texto, item.ID);
    DoisDigitos(texto, static_cast<unsigned>(valor.size()));
    texto += valor;
  }
  return texto;
}

void TVozuEMVList::SetAsString(std::string_view Text) {
  Clear();
  const std::string_view texto = Aparar(Text);
  const int tamanho = static_cast<int>(texto.size());
  int posicao = 1;
  uint8_t id = 0;
  std::string valor;
  while (posicao < tamanho) {
    ReadTLV(texto, posicao, id, valor);
    SetValueByID(id, valor);
  }
}

std::string TVozuEMVList::GetValueByID(uint8_t ID) const {
  if (ID > kMaxEMV) throw EVozuPixException(kErroID);
  for (const TItem& item : fItens)
    if (item.ID == ID) return item.Valor;
  return {};
}

void TVozuEMVList::SetValueByID(uint8_t ID, std::string_view Value) {
  if (ID > kMaxEMV) throw EVozuPixException(kErroID);
  if (Value.size() > static_cast<size_t>(kMaxEMV)) throw EVozuPixException(kErroTamanho);
  for (TItem& item : fItens)
    if (item.ID == ID) {
      item.Valor.assign(Value);
      return;
    }
  fItens.push_back({ID, std::string(Value)});
}

void TVozuEMVList::ReadTLV(std::string_view Text, int& Position, uint8_t& ID, std::string& Value) const {
  const size_t p = static_cast<size_t>(Position - 1);
  int id = 0;
  if (!LerNumero(Trecho(Text, p, 2), id)) throw EVozuPixException(kErroInvalida);
  int tamanho = 0;
  if (!LerNumero(Trecho(Text, p + 2, 2), tamanho)) tamanho = 0;
  if (tamanho < 1 || tamanho > kMaxEMV) throw EVozuPixException(kErroInvalida);
  // A one-byte identifier keeps the low byte, as a negative or large number
  // would: the store then refuses it.
  ID = static_cast<uint8_t>(id);
  Value.assign(Trecho(Text, p + 4, static_cast<size_t>(tamanho)));
  Position += 4 + tamanho;
}

// ---- TVozuBRCode ----

TVozuBRCode::TVozuBRCode() { Clear(); }

void TVozuBRCode::Clear() {
  TVozuEMVList::Clear();
  MerchantAccountInformation.Clear();
  OtherMerchantAccountInformation.Clear();
  AdditionalDataField.Clear();
  UnreservedTemplate.Clear();
  SetDefaultValues();
}

void TVozuBRCode::SetDefaultValues() {
  SetPayloadFormatIndicator(1);
  SetMerchantCategoryCode(0);
  SetTransactionCurrency(986);
  SetCountryCode("BR");
  SetTxId("***");
}

void TVozuBRCode::DoError(const std::string& Message) const {
  if (!IgnoreErrors) throw EVozuPixException(Message);
}

void TVozuBRCode::ValidateTxId(std::string_view) {}

uint8_t TVozuBRCode::PayloadFormatIndicator() const {
  return static_cast<uint8_t>(vero::rtl::StrToIntDef(GetValueByID(0), 0));
}

void TVozuBRCode::SetPayloadFormatIndicator(uint8_t value) {
  SetValueByID(0, vero::foundation::IntToStrZero(value, 2));
}

void TVozuBRCode::SetPointOfInitiationMethod(uint8_t value) {
  SetValueByID(1, vero::foundation::IntToStrZero(value, 2));
}

std::string TVozuBRCode::InfoAdicional() const { return MerchantAccountInformation.GetValueByID(2); }

void TVozuBRCode::SetInfoAdicional(std::string_view value) {
  MerchantAccountInformation.SetValueByID(2, Aparar(value));
}

std::string TVozuBRCode::URL() const { return MerchantAccountInformation.GetValueByID(25); }

void TVozuBRCode::SetURL(std::string_view value) {
  std::string_view url = Aparar(value);
  // Only the lower-case prefix, at the very start.
  if (url.substr(0, 8) == "https://") url.remove_prefix(8);
  MerchantAccountInformation.SetValueByID(25, url);
}

void TVozuBRCode::SetMerchantCategoryCode(int value) {
  if ((value != 0 && value < 100) || value > 9999) throw EVozuPixException("MCC fora da Faixa, 0100-9999");
  SetValueByID(52, vero::foundation::IntToStrZero(value, 4));
}

int TVozuBRCode::TransactionCurrency() const { return vero::rtl::StrToIntDef(GetValueByID(53), 0); }

void TVozuBRCode::SetTransactionCurrency(int value) { SetValueByID(53, vero::foundation::IntToStrZero(value, 3)); }

std::string TVozuBRCode::CountryCode() const { return GetValueByID(58); }

void TVozuBRCode::SetCountryCode(std::string_view value) {
  SetValueByID(58, vero::rtl::UpperCase(vero::foundation::PadRight(value, 2)));
}

std::string TVozuBRCode::MerchantName() const { return GetValueByID(59); }

void TVozuBRCode::SetMerchantName(std::string_view value) {
  SetValueByID(59, vero::foundation::TiraAcentos(vero::foundation::LeftStrNativeString(Aparar(value), 25)));
}

std::string TVozuBRCode::MerchantCity() const { return GetValueByID(60); }

void TVozuBRCode::SetMerchantCity(std::string_view value) {
  SetValueByID(60, vero::foundation::TiraAcentos(vero::foundation::LeftStrNativeString(Aparar(value), 15)));
}

void TVozuBRCode::SetPostalCode(std::string_view value) { SetValueByID(61, vero::foundation::OnlyNumber(value)); }

void TVozuBRCode::SetTxId(std::string_view value) {
  const std::string_view id = Aparar(value);
  if (id.empty() || id == "***") {
    AdditionalDataField.SetValueByID(5, "***");
    return;
  }
  ValidateTxId(id);
  AdditionalDataField.SetValueByID(5, id);
}

void TVozuBRCode::SetAsString(std::string_view Text) {
  TVozuEMVList::SetAsString(Text);
  MerchantAccountInformation.SetAsString(GetValueByID(26));
  OtherMerchantAccountInformation.SetAsString(GetValueByID(27));
  AdditionalDataField.SetAsString(GetValueByID(62));
  UnreservedTemplate.SetAsString(GetValueByID(80));
}

std::string TVozuBRCode::AsString() {
  // The stored texts, untrimmed, decide.
  if (PayloadFormatIndicator() == 0) DoError(std::string(kErroObrigatorio) + "PayloadFormatIndicator");
  if (GetValueByID(52).empty()) DoError(std::string(kErroObrigatorio) + "MerchantCategoryCode");
  if (TransactionCurrency() == 0) DoError(std::string(kErroObrigatorio) + "TransactionCurrency");
  if (GetValueByID(58).empty()) DoError(std::string(kErroObrigatorio) + "CountryCode");
  if (GetValueByID(59).empty()) DoError(std::string(kErroObrigatorio) + "MerchantName");
  if (GetValueByID(60).empty()) DoError(std::string(kErroObrigatorio) + "MerchantCity");

  if (MerchantAccountInformation.Count() == 0) {
    SetValueByID(26, "");
  } else {
    MerchantAccountInformation.SetValueByID(0, "br.gov.bcb.pix");
    std::string conta = MerchantAccountInformation.AsString();
    if (conta.size() > static_cast<size_t>(kMaxEMV)) {
      // The free text gives way so that the key or location fits.
      const size_t excesso = conta.size() - kMaxEMV;
      const std::string info = InfoAdicional();
      SetInfoAdicional(info.size() > excesso ? std::string_view(info).substr(0, info.size() - excesso) : "");
      conta = MerchantAccountInformation.AsString();
    }
    SetValueByID(26, conta);
  }

  if (OtherMerchantAccountInformation.Count() == 0) {
    SetValueByID(27, "");
  } else {
    OtherMerchantAccountInformation.SetValueByID(0, "br.com.other");
    SetValueByID(27, OtherMerchantAccountInformation.AsString());
  }

  SetValueByID(62, AdditionalDataField.Count() > 0 ? AdditionalDataField.AsString() : std::string());

  if (UnreservedTemplate.Count() == 0) {
    SetValueByID(80, "");
  } else {
    UnreservedTemplate.SetValueByID(0, "br.com.other");
    SetValueByID(80, UnreservedTemplate.AsString());
  }
  return AddCRC();
}

std::string TVozuBRCode::AddCRC() {
  SetValueByID(63, "");
  std::string texto = TVozuEMVList::AsString();
  texto += "6304";
  const std::string crc = CRC16BRCode(texto);
  SetValueByID(63, crc);
  return texto + crc;
}

// ---- TVozuPIXQRCodeDinamico ----

// The base's constructor ran the base's defaults only.
TVozuPIXQRCodeDinamico::TVozuPIXQRCodeDinamico() { Clear(); }

void TVozuPIXQRCodeDinamico::SetDefaultValues() {
  TVozuBRCode::SetDefaultValues();
  SetPointOfInitiationMethod(12);
}

void TVozuPIXQRCodeDinamico::ValidateTxId(std::string_view Value) {
  const std::string erro = ValidarTxId(Value, 35, 26);
  if (!erro.empty()) DoError(erro);
}

std::string TVozuPIXQRCodeDinamico::AsString() {
  if (URL().empty()) DoError(std::string(kErroObrigatorio) + "URL");
  return TVozuBRCode::AsString();
}

}  // namespace vero::boleto
