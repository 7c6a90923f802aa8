#pragma once
// The eSocial configuration tree: the family section "eSocial", the
// service-address table "ZarpeSocialServicos", the layout version, the
// employer and sender identifiers and the folder of event files.

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial {

using vkesConversaoeSocial::TEmpregador;
using vkesConversaoeSocial::TVersaoeSocial;

class TGeralConfeSocial : public TGeralConf {
 public:
  explicit TGeralConfeSocial(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TVersaoeSocial VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoeSocial AValue) { fVersaoDF = AValue; }
  const std::string& IdEmpregador() const { return fIdEmpregador; }
  void SetIdEmpregador(const std::string& AValue) { fIdEmpregador = AValue; }
  const std::string& IdTransmissor() const { return fIdTransmissor; }
  void SetIdTransmissor(const std::string& AValue) { fIdTransmissor = AValue; }
  TEmpregador TipoEmpregador() const { return fTipoEmpregador; }
  void SetTipoEmpregador(TEmpregador AValue) { fTipoEmpregador = AValue; }

 private:
  TVersaoeSocial fVersaoDF = TVersaoeSocial::veS01_02_00;
  std::string fIdEmpregador;
  std::string fIdTransmissor;
  TEmpregador fTipoEmpregador = TEmpregador::tePessoaJuridica;
};

class TArquivosConfeSocial : public TArquivosConf {
 public:
  explicit TArquivosConfeSocial(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // The folder of event files, literal and model "eSocial"; created when
  // missing.
  std::string GetPatheSocial(vero::rtl::TDateTime Data, const std::string& CNPJ);

  bool EmissaoPatheSocial() const { return fEmissaoPatheSocial; }
  void SetEmissaoPatheSocial(bool AValue) { fEmissaoPatheSocial = AValue; }
  const std::string& PatheSocial() const { return fPatheSocial; }
  void SetPatheSocial(const std::string& AValue) { fPatheSocial = AValue; }

 private:
  bool fEmissaoPatheSocial = false;
  std::string fPatheSocial;
};

class TConfiguracoeseSocial : public TConfiguracoes {
 public:
  explicit TConfiguracoeseSocial(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfeSocial& Geral() const { return static_cast<TGeralConfeSocial&>(TConfiguracoes::Geral()); }
  TArquivosConfeSocial& Arquivos() const { return static_cast<TArquivosConfeSocial&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
  std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicoseSocial = "ZarpeSocialServicos";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicoseSocial();

}  // namespace vero::documents::esocial
