#pragma once
// The CF-e receipts on a POS printer: each receipt is written as lines of
// the printer's tag language into its buffer, laid out for its column
// counts and for whether its dialect has page mode and Code 128 C, then
// printed in one call.

#include <functional>
#include <iosfwd>
#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/sat/VozuSATExtratoClass.h"

namespace vero::documents::sat {

enum class TAutoSimNao { rAuto, rSim, rNao };

class TVozuSATExtratoESCPOS : public TVozuSATExtratoClass {
 public:
  explicit TVozuSATExtratoESCPOS(vero::rtl::TComponent* AOwner = nullptr);

  vero::devices::TVozuPosPrinter* PosPrinter() const { return fPosPrinter; }
  // Cleared when the printer is freed.
  void SetPosPrinter(vero::devices::TVozuPosPrinter* AValue);
  TAutoSimNao ImprimeChaveEmUmaLinha = TAutoSimNao::rAuto;
  bool AjusteDeAlturaLogoLateral = false;

  void ImprimirExtrato(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoResumido(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr) override;
  // A POS printer takes no stream: these refuse.
  void ImprimirExtrato(std::ostream& AStream, TCFe* ACFe = nullptr) override;
  void ImprimirExtratoResumido(std::ostream& AStream, TCFe* ACFe = nullptr) override;
  void ImprimirExtratoCancelamento(std::ostream& AStream, TCFe* ACFe = nullptr,
                                   TCFeCanc* ACFeCanc = nullptr) override;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  // The generators, in the order the receipts call them.
  void GerarCabecalho(bool Cancelamento);
  void GerarItens();
  void GerarTotais(bool Resumido);
  void GerarPagamentos();
  void GerarObservacoesFisco();
  void GerarEnderecoEntrega();
  void GerarObservacoesContribuinte(bool Resumido);
  void GerarRodape(bool Cancelamento);
  void GerarRodapeCancelamento();
  void GerarFechamento();

  void VerificarPosPrinter();
  void EnviarImpressao();
  // Generates and prints; a failure takes the lines this print added back
  // out of the buffer, so the next print does not carry a half receipt.
  void Imprimir(const std::function<void()>& AGerar);

  bool QRCodeAoLado() const;
  bool LogoAoLado() const;
  bool Suporta(const std::string& ATag) const;
  int ColunasN() const;
  int ColunasC() const;
  int ColunasE() const;
  void Adicionar(const std::string& ALinha);
  std::string MontarEndereco() const;
  std::string MontarTagQRCode(const std::string& AQRCode) const;
  // The key as text and as barcode lines.
  void GerarChave(const std::string& AID, bool APermiteMetades);
  void GerarCodigoBarras(const std::string& AID, bool AUmaLinha);
  // The QR code in the left region of page mode and the text beside it.
  void GerarQRCodeLateral(const std::string& AQRCode, const std::string& ATexto);

  vero::devices::TVozuPosPrinter* fPosPrinter = nullptr;
};

}  // namespace vero::documents::sat
