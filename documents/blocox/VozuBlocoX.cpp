/*
 * Builds and owns the parts of the Bloco X component: the documents, the request objects and the
 * web service operations. Most parts receive the component itself and reach shared services, such
 * as configuration and signing, through it. Requisicao picks the request object for a kind of
 * query, while AssinarArquivo signs a finished text.
 */
#include "documents/blocox/VozuBlocoX.h"

#include "documents/blocox/BlocoXArquivos.h"
#include "documents/blocox/BlocoXRequisicoes.h"

namespace vero::documents::blocox {

// The TVozuDFe base is complete before these members are made, so the web services can already
// call DFe() in their constructors. A constructor given *this must not reach for members that are
// built after it.
TRivaVivudE::TRivaVivudE(vero::rtl::TComponent* AOwner)
    : TVozuDFe(AOwner),
      fEstoque(std::make_unique<TRivaVivudE_Estoque>(*this)),
      fReducaoZ(std::make_unique<TRivaVivudE_ReducaoZ>(*this)),
      fPafECF(std::make_unique<TRivaVivudE_PafECF>()),
      fEstabelecimento(std::make_unique<TRivaVivudE_Estabelecimento>()),
      fECF(std::make_unique<TRivaVivudE_ECF>()),
      fWebServices(std::make_unique<TRivaVivudE_WebServices>(*this)),
      fConsultarProcessamento(std::make_unique<TRivaVivudE_ConsultarProcessamentoArquivo>(*this)),
      fReprocessar(std::make_unique<TRivaVivudE_ReprocessarArquivo>(*this)),
      fConsultarHistorico(std::make_unique<TRivaVivudE_ConsultarHistoricoArquivo>(*this)),
      fListarArquivos(std::make_unique<TRivaVivudE_ListarArquivos>(*this)),
      fDownload(std::make_unique<TRivaVivudE_DownloadArquivo>(*this)),
      fCancelar(std::make_unique<TRivaVivudE_CancelarArquivo>(*this)),
      fPendContribuinte(std::make_unique<TRivaVivudE_ConsultarPendenciasContribuinte>(*this)),
      fPendDesenvolvedor(std::make_unique<TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf>(*this)) {}

// Releases the parts in a fixed order, documents first and web services before the request
// objects, while the TVozuDFe base is still alive.
TRivaVivudE::~TRivaVivudE() {
  fEstoque.reset();
  fReducaoZ.reset();
  fPafECF.reset();
  fEstabelecimento.reset();
  fECF.reset();
  fWebServices.reset();
  fConsultarProcessamento.reset();
  fReprocessar.reset();
  fConsultarHistorico.reset();
  fListarArquivos.reset();
  fDownload.reset();
  fCancelar.reset();
  fPendContribuinte.reset();
  fPendDesenvolvedor.reset();
}

// The object returned belongs to the component and is the same one on each call, so values set on
// it earlier are still there. Transmission has no case here.
TRivaVivudE_Requisicao& TRivaVivudE::Requisicao(TTipoRequisicaoBlocoX ATipo) {
  using R = TTipoRequisicaoBlocoX;
  switch (ATipo) {
    case R::ConsultarProcessamentoArquivo: return *fConsultarProcessamento;
    case R::ReprocessarArquivo: return *fReprocessar;
    case R::CancelarArquivo: return *fCancelar;
    case R::ConsultarHistoricoArquivo: return *fConsultarHistorico;
    case R::DownloadArquivo: return *fDownload;
    case R::ListarArquivos: return *fListarArquivos;
    case R::ConsultarPendenciasContribuinte: return *fPendContribuinte;
    case R::ConsultarPendenciasDesenvolvedorPafEcf: return *fPendDesenvolvedor;
  }
  // Reached by a value without a case above, such as one cast from an integer.
  throw ERivaVivudEException("Requisição do Bloco X desconhecida");
}

// Callers choose only the text and its root name; the other arguments are the same for each file.
// The signed text is the return value, and AXML stays unchanged.
std::string TRivaVivudE::AssinarArquivo(const std::string& AXML, const std::string& ARaiz) {
  return SSL().Assinar(AXML, ARaiz, "Mensagem", "", "", "");
}

// A virtual call made while the TVozuDFe constructor runs would not arrive here, so the settings
// object has to be requested after that.
std::unique_ptr<TConfiguracoes> TRivaVivudE::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesBlocoX>(this);
}

}  // namespace vero::documents::blocox
