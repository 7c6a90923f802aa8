#pragma once
// The DANFC-e on a receipt printer: every printout is built as lines of the
// printer's tag language in its buffer; the printer translates the tags
// for its dialect and prints. The PDF entry points keep the base's failure.

#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

namespace vero::documents::nfe {
class TDetEvento;
class TInfEventoCollectionItem;
}  // namespace vero::documents::nfe

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFeESCPOS : public TVozuNFeDANFCEClass {
 public:
  explicit TVozuNFeDANFeESCPOS(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFeDANFeESCPOS() override;

  std::string ClassName() const override { return "TVozuNFeDANFeESCPOS"; }

  vero::devices::TVozuPosPrinter* PosPrinter() const { return fPosPrinter; }
  void SetPosPrinter(vero::devices::TVozuPosPrinter* AValue);
  bool SuportaCondensado = true;

  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  // The note with the first event of the component's batch.
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  // The component's voiding record; the caller activates the printer.
  void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr) override;
  void ImprimirCupomVerde(const std::string& AQRCode, const std::string& AMensagem,
                          const TNFe* ANFe = nullptr) override;
  using TVozuDFeDANFeReport::ImprimirDANFEPDF;
  using TVozuDFeDANFeReport::ImprimirDANFEResumidoPDF;
  using TVozuDFeDANFeReport::ImprimirINUTILIZACAOPDF;

  // Free text; the caller activates the printer.
  void ImprimirRelatorio(const std::vector<std::string>& ALinhas, int ACopias = 1, bool ACortaPapel = true,
                         bool ALogo = true);

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  std::string TagCondensado() const;
  int Colunas() const;
  bool UsarModoPagina() const;
  void AtivarPosPrinter();
  void EscolherNota(const TNFe* ANFe);
  vero::devices::TVozuPosBuffer& Buffer();

  void GerarCupom(const TNFe* ANFe, bool AResumido);
  void GerarEvento(const TInfEventoCollectionItem& AEvento);
  void GerarJustificativa(const TDetEvento& ADetalhe);
  void GerarCabecalho();
  void GerarCabecalhoLateral();
  std::string LinhaLogo() const;
  void GerarTitulo();
  void GerarItens();
  void GerarTotais();
  void GerarPagamentos();
  void GerarConsultaChave();
  void GerarSecaoQRCode();
  void GerarObservacoes();
  void GerarTributos();
  void GerarRodape();
  void Imprimir(int ACopias);

  std::string GerarConsumidor(bool ALateral);
  std::string GerarIdentificacao(bool ALateral);
  std::string GerarQRCode(const std::string& ATexto, bool AProtocolo);
  std::string GerarMensagensAmbiente(char AFill);
  std::string GerarDadosFisco();
  std::string TextoQRCode();
  std::string NumeroNota() const;

  vero::devices::TVozuPosPrinter* fPosPrinter = nullptr;
  const TNFe* fpNFe = nullptr;
};

}  // namespace vero::documents::nfe::danfe
