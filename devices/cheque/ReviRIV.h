#pragma once
// The cheque-printer component: the data of one cheque, the device it
// prints through, an optional fiscal printer with a cheque station, the
// bank layouts and exactly one driver, chosen by Modelo.

#include <cstdint>
#include <memory>
#include <string>

#include "devices/cheque/ReviRIVModelos.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

class TVozuDevice;
class TVozuECFCheque;
class TReviRIVClass;

enum class TReviRIVModelo : uint8_t {
  chqNenhuma, chqImpressoraECF, chqImpressoraComum, chqBematech, chqChronos, chqSchalter, chqPerto, chqSotomaq,
  chqUrano, chqElgin, chqMenno
};
// "chqNenhuma", "chqImpressoraECF" …
const char* ReviRIVModeloNome(TReviRIVModelo AValue);

class TReviRIV : public vero::foundation::TVozuComponent {
 public:
  explicit TReviRIV(vero::rtl::TComponent* AOwner = nullptr);
  ~TReviRIV() override;

  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool AValue);
  void Ativar();
  void Desativar();

  TReviRIVModelo Modelo() const { return fModelo; }
  void SetModelo(TReviRIVModelo AValue);
  std::string Porta() const;
  void SetPorta(const std::string& AValue);
  uint16_t PaginaDeCodigo() const;
  void SetPaginaDeCodigo(uint16_t AValue);
  std::string Banco() const;
  void SetBanco(const std::string& AValue);
  double Valor() const;
  void SetValor(double AValue);
  vero::rtl::TDateTime Data() const;
  void SetData(vero::rtl::TDateTime AValue);
  std::string Cidade() const;
  void SetCidade(const std::string& AValue);
  std::string Favorecido() const;
  void SetFavorecido(const std::string& AValue);
  std::string Observacao() const;
  void SetObservacao(const std::string& AValue);
  vero::rtl::TDateTime BomPara() const;
  void SetBomPara(vero::rtl::TDateTime AValue);
  std::string ModeloStr() const;
  std::string CMC7() const;
  const std::string& ArquivoBemaFiINI() const { return fModelos->ArquivoBemaFiINI(); }
  void SetArquivoBemaFiINI(const std::string& AValue) { fModelos->SetArquivoBemaFiINI(AValue); }

  TVozuDevice& Device() const { return *fDevice; }
  TVozuECFCheque* ECF() const { return fECF; }
  void SetECF(TVozuECFCheque* AValue);
  TReviRIVModelos& Modelos() const { return *fModelos; }
  TReviRIVClass& RIV() const { return *fRIV; }

  bool ChequePronto();
  void ImprimirCheque();
  void ImprimirLinha(const std::string& AString);
  virtual void ImprimirVerso(const vero::rtl::TStringList& AStringList);
  void TravarCheque();
  void DestravarCheque();

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) override;

 private:
  // Runs AOperacao with the component active, then restores the state it found.
  template <typename F>
  void Temporariamente(F AOperacao);

  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<TReviRIVModelos> fModelos;
  std::unique_ptr<TReviRIVClass> fRIV;
  TVozuECFCheque* fECF = nullptr;
  TReviRIVModelo fModelo = TReviRIVModelo::chqNenhuma;
  bool fAtivo = false;
};

}  // namespace vero::devices
