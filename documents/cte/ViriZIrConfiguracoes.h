#pragma once
// The CT-e component's configuration tree: the family section "CTe", the
// service-address table "DazoDAvOrezoziv", the model and layout version the
// component issues, and the folders of CT-e, voiding and event files.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vkteConversaoCTe.h"

namespace vero::documents::cte {

using vkteConversaoCTe::TModeloCTe;
using vkteConversaoCTe::TVersaoCTe;

class TGeralConfCTe : public TGeralConf {
 public:
  explicit TGeralConfCTe(TConfiguracoes* AConfiguracoes);

  void Assign(const TGeralConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TModeloCTe ModeloDF() const { return fModeloDF; }
  // Also stores ModeloDFCodigo (57, 64, 67; 57 for the simplified CT-e).
  void SetModeloDF(TModeloCTe AValue);
  int32_t ModeloDFCodigo() const { return fModeloDFCodigo; }
  TVersaoCTe VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoCTe AValue) { fVersaoDF = AValue; }

 private:
  TModeloCTe fModeloDF = TModeloCTe::moCTe;
  int32_t fModeloDFCodigo = 57;
  TVersaoCTe fVersaoDF = TVersaoCTe::ve400;
};

class TArquivosConfCTe : public TArquivosConf {
 public:
  explicit TArquivosConfCTe(TConfiguracoes* AConfiguracoes);

  void Assign(const TArquivosConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // Model code 0 follows the component's model; 57, 64 and 67 name their
  // model; any other code adds no model folder.
  std::string GetPathCTe(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "",
                         int32_t Modelo = 0);
  std::string GetPathInu(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");
  // With AdicionarLiteral, the event's short name is appended.
  std::string GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ = "",
                            const std::string& IE = "", vero::rtl::TDateTime Data = 0);

  bool EmissaoPathCTe() const { return fEmissaoPathCTe; }
  void SetEmissaoPathCTe(bool AValue) { fEmissaoPathCTe = AValue; }
  bool SalvarApenasCTeProcessados() const { return fSalvarApenasCTeProcessados; }
  void SetSalvarApenasCTeProcessados(bool AValue) { fSalvarApenasCTeProcessados = AValue; }
  bool NormatizarMunicipios() const { return fNormatizarMunicipios; }
  void SetNormatizarMunicipios(bool AValue) { fNormatizarMunicipios = AValue; }
  bool SalvarEvento() const { return fSalvarEvento; }
  void SetSalvarEvento(bool AValue) { fSalvarEvento = AValue; }
  const std::string& PathCTe() const { return fPathCTe; }
  void SetPathCTe(const std::string& AValue) { fPathCTe = AValue; }
  const std::string& PathInu() const { return fPathInu; }
  void SetPathInu(const std::string& AValue) { fPathInu = AValue; }
  const std::string& PathEvento() const { return fPathEvento; }
  void SetPathEvento(const std::string& AValue) { fPathEvento = AValue; }
  const std::string& PathArquivoMunicipios() const { return fPathArquivoMunicipios; }
  void SetPathArquivoMunicipios(const std::string& AValue) { fPathArquivoMunicipios = AValue; }

 private:
  bool fEmissaoPathCTe = false;
  bool fSalvarApenasCTeProcessados = false;
  bool fNormatizarMunicipios = false;
  bool fSalvarEvento = false;
  std::string fPathCTe, fPathInu, fPathEvento, fPathArquivoMunicipios;
};

class TConfiguracoesCTe : public TConfiguracoes {
 public:
  explicit TConfiguracoesCTe(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfCTe& Geral() const { return static_cast<TGeralConfCTe&>(TConfiguracoes::Geral()); }
  TArquivosConfCTe& Arquivos() const { return static_cast<TArquivosConfCTe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicosCTe = "DazoDAvOrezoziv";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicosCTe();

}  // namespace vero::documents::cte
