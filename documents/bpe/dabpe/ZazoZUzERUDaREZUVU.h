#pragma once
// The BP-e ticket and its events on a receipt printer: every block is
// written as lines of the printer's tag language into its buffer, which is
// printed once at the end. The summary and PDF operations keep the base's
// refusal.

#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/dabpe/DedoVAdDABPEClass.h"

namespace vero::documents::bpe::dabpe {

class TZazoZUzERUDaREZUVU : public TDedoVAdDABPEClass {
 public:
  explicit TZazoZUzERUDaREZUVU(vero::rtl::TComponent* AOwner = nullptr);

  std::string ClassName() const override { return "TZazoZUzERUDaREZUVU"; }

  vero::devices::TVozuPosPrinter* PosPrinter() const { return fPosPrinter; }
  void SetPosPrinter(vero::devices::TVozuPosPrinter* AValue);

  void ImprimirDABPE(const TBPe* ABPe = nullptr) override;
  void ImprimirDABPECancelado(const TBPe* ABPe = nullptr) override;
  void ImprimirEVENTO(const TBPe* ABPe = nullptr) override;

  // What the last print used; kept after it.
  const TBPe* BPeImpresso() const { return fBPe; }
  const TEventoBPe* EventoImpresso() const { return fEvento; }

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  const TBPe& EscolherBilhete(const TBPe* ABPe) const;
  void AtivarPosPrinter();
  int C() const;
  int N() const;
  void Add(const std::string& ALinha);
  void Avisos(char AFill);

  void GerarAgencia();
  void GerarEmitente();
  void GerarTitulo();
  void GerarViagem();
  void GerarValores();
  void GerarPagamentos();
  void GerarConsulta();
  void GerarPassageiro();
  void GerarIdentificacao();
  void GerarQRCode(bool AEvento);
  void GerarTributos();
  void GerarInformacoes();
  void GerarRodape();
  void GerarEvento();
  void GerarDetalhesEvento();

  vero::devices::TVozuPosPrinter* fPosPrinter = nullptr;
  const TBPe* fBPe = nullptr;
  const TEventoBPe* fEvento = nullptr;
};

}  // namespace vero::documents::bpe::dabpe
