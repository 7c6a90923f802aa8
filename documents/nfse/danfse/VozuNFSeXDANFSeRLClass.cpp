#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"

#include <ostream>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLISSNet.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLPadraoNacional.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLRetrato.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLSimplISS.h"
#include "documents/report/RLPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::danfse {

TVozuNFSeXDANFSeRL::TVozuNFSeXDANFSeRL(vero::rtl::TComponent* AOwner) : TVozuNFSeXDANFSeClass(AOwner) {}

TVozuNFSeXDANFSeRL::~TVozuNFSeXDANFSeRL() = default;

TfrlXDANFSeRL::TCriarForm TVozuNFSeXDANFSeRL::EscolherFormulario() {
  if (FormularioPadraoNacional())
    return [] { return std::unique_ptr<TfrlXDANFSeRL>(std::make_unique<TfrlXDANFSeRLPadraoNacional>()); };
  if (Provedor == TnfseProvedor::proISSNet)
    return [] { return std::unique_ptr<TfrlXDANFSeRL>(std::make_unique<TfrlXDANFSeRLISSnet>()); };
  if (Provedor == TnfseProvedor::proSimplISS)
    return [] { return std::unique_ptr<TfrlXDANFSeRL>(std::make_unique<TfrlXDANFSeRLSimplISS>()); };
  return [] { return std::unique_ptr<TfrlXDANFSeRL>(std::make_unique<TfrlXDANFSeRLRetrato>()); };
}

TfrlXDANFSeRL::TCriarForm TVozuNFSeXDANFSeRL::Preparar() {
  // Reads list item 0: an empty list fails here, before any form exists.
  CarregarDadosPrestador();
  Provedor = VozuNFSe()->Configuracoes().Geral().Provedor();
  TfrlXDANFSeRL::TCriarForm criar = EscolherFormulario();
  IVozuNFSeXProvider* provedor = VozuNFSe()->Provider();
  if (provedor == nullptr) throw vero::rtl::Exception("Nenhum provedor selecionado");
  criar()->DefinirQuebraLinha(provedor->GetConfigGeral().QuebradeLinha);
  return criar;
}

std::vector<const TNFSe*> TVozuNFSeXDANFSeRL::Notas(const TNFSe* ANFSe) {
  if (ANFSe != nullptr) return {ANFSe};
  std::vector<const TNFSe*> notas;
  TNotasFiscais& lista = VozuNFSe()->NotasFiscais();
  for (int i = 0; i < lista.Count(); ++i) notas.push_back(&lista.Items(i).NFSe());
  return notas;
}

std::string TVozuNFSeXDANFSeRL::NomeArquivo(const TNFSe& ANFSe) {
  return foundation::DefinirNomeArquivo(PathPDF(), VozuNFSe()->GerarChaveNFSe(&ANFSe) + "-nfse.pdf",
                                        NomeDocumento(), "pdf");
}

void TVozuNFSeXDANFSeRL::ImprimirDANFSe(const TNFSe* NFSe) {
  if (MostraPreview() && !report::TRLPrinter::HasDisplay()) {
    ImprimirDANFSePDF(NFSe);
    return;
  }
  TfrlXDANFSeRL::TCriarForm criar = Preparar();
  if (NFSe != nullptr) CarregarDadosTomador(0);
  TfrlXDANFSeRL::Imprimir(*this, Notas(NFSe), criar);
}

void TVozuNFSeXDANFSeRL::ImprimirDANFSePDF(const TNFSe* NFSe) {
  TfrlXDANFSeRL::TCriarForm criar = Preparar();
  if (NFSe != nullptr) {
    CarregarDadosTomador(0);
    SetArquivoPDF(NomeArquivo(*NFSe));
    TfrlXDANFSeRL::SalvarPDF(*this, *NFSe, ArquivoPDF(), criar);
    return;
  }
  TNotasFiscais& lista = VozuNFSe()->NotasFiscais();
  if (!NomeDocumento().empty()) {
    // One name for every note: one file that holds them all, rather than
    // each note replacing the one before.
    CarregarDadosTomador(0);
    SetArquivoPDF(NomeArquivo(lista.Items(0).NFSe()));
    TfrlXDANFSeRL::SalvarPDF(*this, Notas(nullptr), ArquivoPDF(), criar);
    return;
  }
  for (int i = 0; i < lista.Count(); ++i) {
    CarregarDadosTomador(i);
    SetArquivoPDF(NomeArquivo(lista.Items(i).NFSe()));
    TfrlXDANFSeRL::SalvarPDF(*this, lista.Items(i).NFSe(), ArquivoPDF(), criar);
  }
}

void TVozuNFSeXDANFSeRL::ImprimirDANFSePDF(std::ostream& AStream, const TNFSe* NFSe) {
  TfrlXDANFSeRL::TCriarForm criar = Preparar();
  CarregarDadosTomador(0);
  // One document for every note: PDFs written one after another in a
  // stream read as the first alone.
  TfrlXDANFSeRL::SalvarPDFStream(*this, Notas(NFSe), AStream, criar);
}

}  // namespace vero::documents::nfse::danfse
