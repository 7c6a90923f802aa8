#pragma once
// The GNRE component's configuration tree: the family section "GNRe", the
// service-address table "VozuGNREServicos", the guide layout version and
// the folders of guide, result-guide and result-line files.

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vkgnreConversaoGNRE.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::gnre {

using vkgnreConversaoGNRE::TVersaoGNRE;

// The namespace of every GNRE message, both layouts.
inline constexpr const char* cNameSpaceGNRE = "http://www.gnre.pe.gov.br";

class TGeralConfGNRE : public TGeralConf {
 public:
  explicit TGeralConfGNRE(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TVersaoGNRE VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoGNRE AValue) { fVersaoDF = AValue; }

 private:
  TVersaoGNRE fVersaoDF = TVersaoGNRE::ve100;
};

class TArquivosConfGNRE : public TArquivosConf {
 public:
  explicit TArquivosConfGNRE(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // The folder of saved guides and result guides, literal "GNRE"; created
  // when missing.
  std::string GetPathGNRE(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");

  bool EmissaoPathGNRE() const { return fEmissaoPathGNRE; }
  void SetEmissaoPathGNRE(bool AValue) { fEmissaoPathGNRE = AValue; }
  bool SalvarApenasGNREProcessadas() const { return fSalvarApenasGNREProcessadas; }
  void SetSalvarApenasGNREProcessadas(bool AValue) { fSalvarApenasGNREProcessadas = AValue; }
  const std::string& PathGNRE() const { return fPathGNRE; }
  void SetPathGNRE(const std::string& AValue) { fPathGNRE = AValue; }
  const std::string& PathArqTXT() const { return fPathArqTXT; }
  void SetPathArqTXT(const std::string& AValue) { fPathArqTXT = AValue; }
  bool SalvarTXT() const { return fSalvarTXT; }
  void SetSalvarTXT(bool AValue) { fSalvarTXT = AValue; }

 private:
  bool fEmissaoPathGNRE = false;
  bool fSalvarApenasGNREProcessadas = false;
  std::string fPathGNRE;
  std::string fPathArqTXT;
  bool fSalvarTXT = false;
};

class TConfiguracoesGNRE : public TConfiguracoes {
 public:
  explicit TConfiguracoesGNRE(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfGNRE& Geral() const { return static_cast<TGeralConfGNRE&>(TConfiguracoes::Geral()); }
  TArquivosConfGNRE& Arquivos() const { return static_cast<TArquivosConfGNRE&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
  std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicosGNRE = "VozuGNREServicos";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicosGNRE();

}  // namespace vero::documents::gnre
