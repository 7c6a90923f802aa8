#pragma once
// The MDF-e component's configuration tree: the family section "MDFe", the
// service-address table "VozuMDFeServicos", the layout version of new
// manifests and the folders of manifest and event files.

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vkmdfeConversaoMDFe.h"

namespace vero::documents::mdfe {

using vkmdfeConversaoMDFe::TVersaoMDFe;

class TGeralConfMDFe : public TGeralConf {
 public:
  explicit TGeralConfMDFe(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TVersaoMDFe VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoMDFe AValue) { fVersaoDF = AValue; }

 private:
  TVersaoMDFe fVersaoDF = TVersaoMDFe::ve300;
};

class TArquivosConfMDFe : public TArquivosConf {
 public:
  explicit TArquivosConfMDFe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  std::string GetPathMDFe(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");
  // With AdicionarLiteral, the event's short name is appended.
  std::string GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ = "",
                            const std::string& IE = "", vero::rtl::TDateTime Data = 0);

  bool EmissaoPathMDFe() const { return fEmissaoPathMDFe; }
  void SetEmissaoPathMDFe(bool AValue) { fEmissaoPathMDFe = AValue; }
  bool SalvarEvento() const { return fSalvarEvento; }
  void SetSalvarEvento(bool AValue) { fSalvarEvento = AValue; }
  bool SalvarApenasMDFeProcessados() const { return fSalvarApenasMDFeProcessados; }
  void SetSalvarApenasMDFeProcessados(bool AValue) { fSalvarApenasMDFeProcessados = AValue; }
  bool NormatizarMunicipios() const { return fNormatizarMunicipios; }
  void SetNormatizarMunicipios(bool AValue) { fNormatizarMunicipios = AValue; }
  const std::string& PathMDFe() const { return fPathMDFe; }
  void SetPathMDFe(const std::string& AValue) { fPathMDFe = AValue; }
  const std::string& PathEvento() const { return fPathEvento; }
  void SetPathEvento(const std::string& AValue) { fPathEvento = AValue; }
  const std::string& PathArquivoMunicipios() const { return fPathArquivoMunicipios; }
  void SetPathArquivoMunicipios(const std::string& AValue) { fPathArquivoMunicipios = AValue; }

 private:
  bool fEmissaoPathMDFe = false;
  bool fSalvarEvento = false;
  bool fSalvarApenasMDFeProcessados = false;
  bool fNormatizarMunicipios = false;
  std::string fPathMDFe, fPathEvento, fPathArquivoMunicipios;
};

class TConfiguracoesMDFe : public TConfiguracoes {
 public:
  explicit TConfiguracoesMDFe(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfMDFe& Geral() const { return static_cast<TGeralConfMDFe&>(TConfiguracoes::Geral()); }
  TArquivosConfMDFe& Arquivos() const { return static_cast<TArquivosConfMDFe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicosMDFe = "VozuMDFeServicos";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicosMDFe();

}  // namespace vero::documents::mdfe
