#pragma once
// The EFD-Reinf configuration tree: the family section "Reinf", the
// service-address table "VozuReinfServicos", the layout version, the
// transmitter and contributor, the folder of event files, and the two
// address roots the documents name (schemas and services).

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vknConversaoReinf.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf {

using vknConversaoReinf::TContribuinte;
using vknConversaoReinf::TVersaoReinf;

// The roots of the namespaces, as the published schemas and WSDLs give them.
inline constexpr const char* cURISchemasReinf = "http://www.reinf.esocial.gov.br/schemas/";
inline constexpr const char* cURIServicosReinf = "http://sped.fazenda.gov.br/";

class TGeralConfReinf : public TGeralConf {
 public:
  explicit TGeralConfReinf(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TVersaoReinf VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoReinf AValue) { fVersaoDF = AValue; }
  const std::string& IdTransmissor() const { return fIdTransmissor; }
  void SetIdTransmissor(const std::string& AValue) { fIdTransmissor = AValue; }
  const std::string& IdContribuinte() const { return fIdContribuinte; }
  void SetIdContribuinte(const std::string& AValue) { fIdContribuinte = AValue; }
  TContribuinte TipoContribuinte() const { return fTipoContribuinte; }
  void SetTipoContribuinte(TContribuinte AValue) { fTipoContribuinte = AValue; }

  // The root of every event and batch namespace, ending in "/schemas/".
  const std::string& URISchemas() const { return fURISchemas; }
  void SetURISchemas(const std::string& AValue) { fURISchemas = AValue; }
  // The SPED service namespace, ending in "/".
  const std::string& URIServicos() const { return fURIServicos; }
  void SetURIServicos(const std::string& AValue) { fURIServicos = AValue; }

 private:
  TVersaoReinf fVersaoDF = TVersaoReinf::v1_03_00;
  std::string fIdTransmissor;
  std::string fIdContribuinte;
  TContribuinte fTipoContribuinte = TContribuinte::tcPessoaJuridica;
  std::string fURISchemas = cURISchemasReinf;
  std::string fURIServicos = cURIServicosReinf;
};

class TArquivosConfReinf : public TArquivosConf {
 public:
  explicit TArquivosConfReinf(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // The folder of event files, literal and model "Reinf"; created when
  // missing.
  std::string GetPathReinf(vero::rtl::TDateTime Data, const std::string& CNPJ);

  bool EmissaoPathReinf() const { return fEmissaoPathReinf; }
  void SetEmissaoPathReinf(bool AValue) { fEmissaoPathReinf = AValue; }
  const std::string& PathReinf() const { return fPathReinf; }
  void SetPathReinf(const std::string& AValue) { fPathReinf = AValue; }

 private:
  bool fEmissaoPathReinf = false;
  std::string fPathReinf;
};

class TConfiguracoesReinf : public TConfiguracoes {
 public:
  explicit TConfiguracoesReinf(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfReinf& Geral() const { return static_cast<TGeralConfReinf&>(TConfiguracoes::Geral()); }
  TArquivosConfReinf& Arquivos() const { return static_cast<TArquivosConfReinf&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
  std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
};

// The name of the table of service addresses; the built-in text is
// registered under it once.
inline constexpr const char* cNomeRecursoServicosReinf = "VozuReinfServicos";
void RegistrarRecursoServicosReinf();

}  // namespace vero::documents::reinf
