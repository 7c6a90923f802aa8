#pragma once
// The base of every cheque-printer driver: keeps the cheque data for the
// component, converts texts to the printer's code page, sends through the
// component's device, and gives each operation a default body.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::rtl {
class TComponent;
}

namespace vero::devices {

class TVozuDevice;
class TVozuECFCheque;
class TReviRIVModelos;

class TReviRIVClass {
 public:
  // AOwner must be the cheque-printer component.
  explicit TReviRIVClass(vero::rtl::TComponent* AOwner);
  virtual ~TReviRIVClass() = default;
  TReviRIVClass(const TReviRIVClass&) = delete;
  TReviRIVClass& operator=(const TReviRIVClass&) = delete;

  virtual bool GetChequePronto() { return true; }
  virtual void SetBomPara(vero::rtl::TDateTime AValue) { fBomPara = AValue; }
  virtual void Ativar();
  virtual void Desativar();
  virtual void ImprimirLinha(const std::string& AString);
  virtual void ImprimirVerso(const vero::rtl::TStringList& AStringList);
  virtual void ImprimirCheque() {}
  virtual void TravarCheque() {}
  virtual void DestravarCheque() {}

  bool Ativo() const { return fAtivo; }
  const std::string& ModeloStr() const { return fModeloStr; }
  uint16_t PaginaDeCodigo() const { return fPaginaDeCodigo; }
  void SetPaginaDeCodigo(uint16_t AValue) { fPaginaDeCodigo = AValue; }
  const std::string& ComandoEnviado() const { return fComandoEnviado; }
  const std::string& RespostaComando() const { return fRespostaComando; }

  double Valor() const { return fValor; }
  void SetValor(double AValue) { fValor = AValue; }
  const std::string& Cidade() const { return fCidade; }
  void SetCidade(const std::string& AValue);
  const std::string& Favorecido() const { return fFavorecido; }
  void SetFavorecido(const std::string& AValue);
  const std::string& Banco() const { return fBanco; }
  void SetBanco(const std::string& AValue);
  vero::rtl::TDateTime Data() const { return fData; }
  void SetData(vero::rtl::TDateTime AValue) { fData = AValue; }
  const std::string& Observacao() const { return fObservacao; }
  void SetObservacao(const std::string& AValue);
  const std::string& CMC7() const { return fCMC7; }
  vero::rtl::TDateTime BomPara() const { return fBomPara; }

  TVozuECFCheque* ECF() const { return fECF; }
  void SetECF(TVozuECFCheque* AValue) { fECF = AValue; }

  std::string CodificarPaginaDeCodigo(const std::string& ATexto) const;

 protected:
  // Sends and pauses 100 ms; a failed send reaches the caller after the pause.
  void EnviarStr(const std::string& AString);
  // "requer ... Porta Serial (COMn) ou Paralela (LPTn)" when no port is set.
  void VerificarPortaDefinida() const;
  // "não está pronta." when the device does not answer within ASegundos.
  void VerificarImpressoraPronta(int32_t ASegundos) const;
  // The device's own send (failures reach the caller), then 100 ms.
  void EnviarDireto(const std::string& AString);
  // The amount in cents (halves to even) as ADigitos digits.
  std::string ValorCentavos(int ADigitos) const;
  // 11 digits of cents with "," before the last two (000000150,00).
  std::string Valor9mais2() const;
  // The date in the mask, with the system's date separator replaced by ASeparador.
  static std::string FormatarData(vero::rtl::TDateTime AData, const std::string& AMascara,
                                  const std::string& ASeparador);

  TVozuDevice& fpDevice;
  TVozuECFCheque* fECF = nullptr;
  TReviRIVModelos& fpModelos;
  bool fAtivo = false;
  std::string fModeloStr = "Não Definida";
  uint16_t fPaginaDeCodigo = 0;
  std::string fComandoEnviado;
  std::string fRespostaComando;
  double fValor = 0;
  std::string fCidade;
  std::string fFavorecido;
  std::string fBanco;
  vero::rtl::TDateTime fData;
  std::string fObservacao;
  std::string fCMC7;
  vero::rtl::TDateTime fBomPara = 0;
};

}  // namespace vero::devices
