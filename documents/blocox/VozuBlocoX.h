#pragma once
// The Bloco X component: the establishment, PAF-ECF and fiscal-printer
// records the files carry, the configuration on the document core, the
// Z-reduction and stock files and the eight request files, all owned, and
// the signer every file goes through, and the nine operations' container.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/blocox/BlocoXConfiguracoes.h"
#include "documents/blocox/BlocoXWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/base/VozuException.h"

namespace vero::documents::blocox {

class TRivaVivudE_ReducaoZ;
class TRivaVivudE_Estoque;
class TRivaVivudE_Requisicao;
class TRivaVivudE_ConsultarProcessamentoArquivo;
class TRivaVivudE_ReprocessarArquivo;
class TRivaVivudE_ConsultarHistoricoArquivo;
class TRivaVivudE_ListarArquivos;
class TRivaVivudE_DownloadArquivo;
class TRivaVivudE_CancelarArquivo;
class TRivaVivudE_ConsultarPendenciasContribuinte;
class TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf;

// Raised by the files for what a file class does not do.
class ERivaVivudEException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// The identification records: texts the files write unchanged.
struct TRivaVivudE_Estabelecimento {
  std::string Cnpj;
  std::string Ie;
  std::string NomeEmpresarial;
};

struct TRivaVivudE_PafECF {
  std::string Versao;
  std::string NumeroCredenciamento;
  std::string NomeComercial;
  std::string NomeEmpresarialDesenvolvedor;
  std::string CnpjDesenvolvedor;
};

struct TRivaVivudE_ECF {
  std::string Versao;
  std::string NumeroCredenciamento;
  std::string NumeroFabricacao;
  std::string Modelo;
  std::string Marca;
  std::string Caixa;
  std::string Tipo;
};

// The request files by kind, one to one with the operations that take them;
// the order is the one the fiscal-printer commands use.
enum class TTipoRequisicaoBlocoX : uint8_t {
  ConsultarProcessamentoArquivo,
  ReprocessarArquivo,
  CancelarArquivo,
  ConsultarHistoricoArquivo,
  DownloadArquivo,
  ListarArquivos,
  ConsultarPendenciasContribuinte,
  ConsultarPendenciasDesenvolvedorPafEcf,
};

// The service's addresses and namespace: the "BlocoX" section of the
// built-in "VozuBlocoXServicos" text, or of the file of that name plus
// ".ini" in the program's home when there is one; empty keys when neither
// names them.
TEnderecosBlocoX LerEnderecosBlocoX();

class TRivaVivudE : public TVozuDFe, public IComponenteBlocoXWS {
 public:
  explicit TRivaVivudE(vero::rtl::TComponent* AOwner = nullptr);
  ~TRivaVivudE() override;

  TConfiguracoesBlocoX& Configuracoes() { return static_cast<TConfiguracoesBlocoX&>(TVozuDFe::Configuracoes()); }
  // The owned configuration takes the given one's settings; the given
  // object stays the caller's.
  void SetConfiguracoes(const TConfiguracoesBlocoX& AValue) { Configuracoes().Assign(AValue); }

  TRivaVivudE_Estabelecimento& Estabelecimento() { return *fEstabelecimento; }
  TRivaVivudE_PafECF& PafECF() { return *fPafECF; }
  TRivaVivudE_ECF& ECF() { return *fECF; }

  TRivaVivudE_WebServices& WebServices() { return *fWebServices; }

  // What the operations take of the component.
  TVozuDFe& DFe() override { return *this; }
  TEnderecosBlocoX EnderecosBlocoX() override { return LerEnderecosBlocoX(); }

  TRivaVivudE_ReducaoZ& ReducaoZ() { return *fReducaoZ; }
  TRivaVivudE_Estoque& Estoque() { return *fEstoque; }
  TRivaVivudE_ConsultarProcessamentoArquivo& ConsultarProcessamentoArquivo() { return *fConsultarProcessamento; }
  TRivaVivudE_ReprocessarArquivo& ReprocessarArquivo() { return *fReprocessar; }
  TRivaVivudE_ConsultarHistoricoArquivo& ConsultarHistoricoArquivo() { return *fConsultarHistorico; }
  TRivaVivudE_ListarArquivos& ListarArquivos() { return *fListarArquivos; }
  TRivaVivudE_DownloadArquivo& DownloadArquivo() { return *fDownload; }
  TRivaVivudE_CancelarArquivo& CancelarArquivo() { return *fCancelar; }
  TRivaVivudE_ConsultarPendenciasContribuinte& ConsultarPendenciasContribuinte() { return *fPendContribuinte; }
  TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf& ConsultarPendenciasDesenvolvedorPafEcf() {
    return *fPendDesenvolvedor;
  }
  // The request file of a kind.
  TRivaVivudE_Requisicao& Requisicao(TTipoRequisicaoBlocoX ATipo);

  // The signer of every file: an enveloped signature of "Mensagem" under
  // the file's root element.
  std::string AssinarArquivo(const std::string& AXML, const std::string& ARaiz);

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

 private:
  std::unique_ptr<TRivaVivudE_Estoque> fEstoque;
  std::unique_ptr<TRivaVivudE_ReducaoZ> fReducaoZ;
  std::unique_ptr<TRivaVivudE_PafECF> fPafECF;
  std::unique_ptr<TRivaVivudE_Estabelecimento> fEstabelecimento;
  std::unique_ptr<TRivaVivudE_ECF> fECF;
  std::unique_ptr<TRivaVivudE_WebServices> fWebServices;
  std::unique_ptr<TRivaVivudE_ConsultarProcessamentoArquivo> fConsultarProcessamento;
  std::unique_ptr<TRivaVivudE_ReprocessarArquivo> fReprocessar;
  std::unique_ptr<TRivaVivudE_ConsultarHistoricoArquivo> fConsultarHistorico;
  std::unique_ptr<TRivaVivudE_ListarArquivos> fListarArquivos;
  std::unique_ptr<TRivaVivudE_DownloadArquivo> fDownload;
  std::unique_ptr<TRivaVivudE_CancelarArquivo> fCancelar;
  std::unique_ptr<TRivaVivudE_ConsultarPendenciasContribuinte> fPendContribuinte;
  std::unique_ptr<TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf> fPendDesenvolvedor;
};

}  // namespace vero::documents::blocox
