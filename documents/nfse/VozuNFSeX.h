#pragma once
// The NFS-e component: owns the configuration tree, the city's provider, the
// note list and one response of each operation; its SSL holder, log, error
// routine and transmit events serve the web-service clients.
//
// The provider comes from a factory by provider, version and own-API flag;
// by default the provider manager's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/VozuNFSeXRespostas.h"

namespace vero::documents::nfse {

class TVozuNFSeXDANFSeClass;
class TVozuNFSeX;

// Errors of the NFS-e component (the city look-up, the writer base).
class EVozuNFSeException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// One note of the list; owns its document.
class TNotaFiscal {
 public:
  TNFSe& NFSe() { return *fNFSe; }
  const TNFSe& NFSe() const { return *fNFSe; }

  // The RPS/DPS as signed and sent, and the NFS-e as the authority returned
  // it, byte for byte; the file names they were saved under.
  std::string XmlRps;
  std::string XmlNfse;
  std::string NomeArqRps;
  std::string NomeArqNfse;
  // Confirmed once the service returned its NFS-e.
  bool Confirmada = false;

 private:
  std::unique_ptr<TNFSe> fNFSe = std::make_unique<TNFSe>();
};

class TNotasFiscais {
 public:
  int Count() const { return static_cast<int>(fItens.size()); }
  TNotaFiscal& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TNotaFiscal& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  TNotaFiscal& New() { return *fItens.emplace_back(std::make_unique<TNotaFiscal>()); }
  void Clear() { fItens.clear(); }
  // The first note of that RPS number (and series when given) or NFS-e
  // number; nullptr when none.
  TNotaFiscal* FindByRps(const std::string& ANumero, const std::string& ASerie = "");
  TNotaFiscal* FindByNFSe(const std::string& ANumero);

 private:
  std::vector<std::unique_ptr<TNotaFiscal>> fItens;
};

// One response of each operation, cleared per operation, freed with the
// component.
struct TWebServices {
  TNFSeEmiteResponse Emite;
  TNFSeConsultaSituacaoResponse ConsultaSituacao;
  TNFSeConsultaLoteRpsResponse ConsultaLoteRps;
  TNFSeConsultaNFSeporRpsResponse ConsultaNFSeporRps;
  TNFSeConsultaNFSeResponse ConsultaNFSe;
  TNFSeCancelaNFSeResponse CancelaNFSe;
  TNFSeSubstituiNFSeResponse SubstituiNFSe;
  TNFSeGerarTokenResponse GerarToken;
  TNFSeEnviarEventoResponse EnviarEvento;
  TNFSeConsultarEventoResponse ConsultarEvento;
  TNFSeConsultarDFeResponse ConsultarDFe;
  TNFSeConsultarParamResponse ConsultarParam;
  TNFSeConsultarSeqRpsResponse ConsultarSeqRps;
  TNFSeConsultaLinkNFSeResponse ConsultaLinkNFSe;
  TNFSeObterDANFSEResponse ObterDANFSE;
  TNFSeAbreSessaoResponse AbreSessao;
  TNFSeFechaSessaoResponse FechaSessao;
};

// Makes the provider for a provider, version and own-API flag; nullptr when
// none serves that combination.
using TFabricaProvedorNFSe = std::function<std::unique_ptr<IVozuNFSeXProvider>(
    TVozuNFSeX& AComponente, TnfseProvedor AProvedor, TVersaoNFSe AVersao, bool AAPIPropria)>;

class TVozuNFSeX : public TVozuDFe {
 public:
  explicit TVozuNFSeX(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFSeX() override;

  TConfiguracoesNFSe& Configuracoes() { return static_cast<TConfiguracoesNFSe&>(TVozuDFe::Configuracoes()); }

  // The current provider, or nullptr before the first successful look-up.
  IVozuNFSeXProvider* Provider() const { return fProvider.get(); }
  // Drops the provider and asks the factory for a new one; with one, its
  // TabServicosExt follows the file settings and its authentication,
  // offered-service and particularity flags are copied into the
  // configuration.
  virtual void CriarProvedor();
  TFabricaProvedorNFSe FabricaProvedor;

  TNotasFiscais& NotasFiscais() { return fNotasFiscais; }
  TWebServices& WebService() { return *fWebService; }

  TVozuNFSeXDANFSeClass* DANFSE() const { return fDANFSE; }
  // Unlinks the previous report, links the new one and points it back here.
  void SetDANFSE(TVozuNFSeXDANFSeClass* AValue);

  // No design mode when running headless.
  bool EmDesign() const { return false; }

  std::string ObterNomeModeloDFe() override { return "NFSe"; }

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  // Clears DANFSE when the linked report is freed.
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  std::unique_ptr<IVozuNFSeXProvider> fProvider;
  TNotasFiscais fNotasFiscais;
  std::unique_ptr<TWebServices> fWebService = std::make_unique<TWebServices>();
  TVozuNFSeXDANFSeClass* fDANFSE = nullptr;
};

}  // namespace vero::documents::nfse
