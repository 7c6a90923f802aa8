#pragma once
// The document validator: checks the identification numbers and codes of
// Brazilian commercial and fiscal practice (CPF, CNPJ, state registration,
// CEP, GTIN, ...) and formats them. A failed check leaves one Portuguese
// message. The free functions answer an empty text for a valid number and
// the message otherwise.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/base/VozuComponent.h"
#include "foundation/validation/CalcDigito.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::foundation {

// Callers store the ordinal: keep the order.
enum class TVozuValTipoDocto {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS,
};

// Receives the message of every failed check, as the validator keeps it
// (Windows-1252).
using TVozuValidadorMsg = std::function<void(const std::string& Mensagem)>;

class TVozuValidador : public TVozuComponent {
 public:
  explicit TVozuValidador(vero::rtl::TComponent* owner = nullptr);
  ~TVozuValidador() override;

  TVozuValTipoDocto TipoDocto() const { return fTipoDocto; }
  void SetTipoDocto(TVozuValTipoDocto value) { fTipoDocto = value; }
  const std::string& Documento() const { return fDocumento; }
  // A different text resets the state of the last check.
  void SetDocumento(const std::string& value);
  // The state abbreviation used by docInscEst and docCEP.
  const std::string& Complemento() const { return fComplemento; }
  void SetComplemento(const std::string& value) { fComplemento = value; }
  // A failed check-digit message ends with the digit(s) the number should have.
  bool ExibeDigitoCorreto() const { return fExibeDigitoCorreto; }
  void SetExibeDigitoCorreto(bool value) { fExibeDigitoCorreto = value; }
  // Characters removed from Documento before any check.
  const std::string& IgnorarChar() const { return fIgnorarChar; }
  void SetIgnorarChar(const std::string& value) { fIgnorarChar = value; }
  // The number is left-filled with '0' to the length of its type first.
  bool AjustarTamanho() const { return fAjustarTamanho; }
  void SetAjustarTamanho(bool value) { fAjustarTamanho = value; }
  bool PermiteVazio() const { return fPermiteVazio; }
  void SetPermiteVazio(bool value) { fPermiteVazio = value; }
  // A failed check raises vero::rtl::Exception with the message.
  bool RaiseExcept() const { return fRaiseExcept; }
  void SetRaiseExcept(bool value) { fRaiseExcept = value; }

  TVozuValidadorMsg OnMsgErro;

  // The message of the last check (UTF-8), empty after a pass.
  std::string GetMsgErro() const;
  std::string MsgErro() const { return GetMsgErro(); }
  // The check digit(s) the last check computed.
  const std::string& DigitoApurado() const { return fDigitoApurado; }
  const std::string& DocumentoLimpo() const { return fDocumentoLimpo; }

  bool Validar();
  // The current number with the punctuation of its type.
  std::string Formatar();
  std::string LimpaDocto(const std::string& AString) const;

 private:
  void ValidarCPF();
  void ValidarCNPJ();
  void ValidarUF();
  void ValidarIE();
  void ValidarCheque();
  void ValidarPIS();
  void ValidarCEP();
  void ValidarCartaoCredito();
  void ValidarSuframa();
  void ValidarGTIN();
  void ValidarRenavam();
  void ValidarEmail();
  void ValidarCNH();
  void ValidarPrefixoGTIN();
  void ValidarCAEPF();
  void ValidarPlacaMercosul();
  void ValidarCNS();

  // The default calculator (weights 2-9, rdModulo11) over documento.
  int DigitoPadrao(const std::string& documento);
  // The two CNPJ-style digits of the first 12 characters of DocumentoLimpo.
  void DigitosCNPJ(int& d1, int& d2);
  void AjustarPara(int tamanho);
  void FalhaDigito(const char* mensagem, const char* separador);

  TVozuValTipoDocto fTipoDocto = TVozuValTipoDocto::docCPF;
  std::string fDocumento;
  std::string fComplemento;
  bool fExibeDigitoCorreto = false;
  std::string fIgnorarChar = "./-";
  bool fAjustarTamanho = false;
  bool fPermiteVazio = false;
  bool fRaiseExcept = false;

  std::string fMsgErro;  // Windows-1252
  std::string fDigitoApurado;
  std::string fDocumentoLimpo;
  std::unique_ptr<TVozuCalcDigito> fCalcDigito;
};

std::string ValidarDocumento(TVozuValTipoDocto TipoDocto, const std::string& Documento,
                             const std::string& Complemento = "");
std::string ValidarCPF(const std::string& Documento);
std::string ValidarCNPJ(const std::string& Documento);
std::string ValidarGTIN(const std::string& Documento);
std::string ValidarPrefixoGTIN(const std::string& Documento);
std::string ValidarIE(const std::string& AIE, const std::string& AUF);
// One address or a list separated by ';', ',' or '|'.
std::string ValidarEmail(const std::string& Documento);
// CNPJ when the text holds more than 11 letters and digits, otherwise CPF.
std::string ValidarCNPJouCPF(const std::string& Documento);
// The letters and digits of a valid CNPJ or CPF; empty when it is not valid.
std::string OnlyCNPJorCPF(const std::string& Documento);

}  // namespace vero::foundation
