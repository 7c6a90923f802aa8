#pragma once
// The BP-e component's configuration tree: the family section "BPe", the
// service-address table "ZizaRArEvivezez", the model and layout version of
// new tickets and the folders of ticket and event files.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/DedoVAdConversao.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"

namespace vero::documents::bpe {

using DedoVAdConversao::TModeloBPe;
using DedoVAdConversao::TVersaoBPe;

// The numeric model code; moBPeTA has no code text of its own and is
// given the same 63 as the other two models.
int32_t CodigoModeloBPe(TModeloBPe AModelo);

class TGeralConfBPe : public TGeralConf {
 public:
  explicit TGeralConfBPe(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TModeloBPe ModeloDF() const { return fModeloDF; }
  // ModeloDFCodigo follows at once.
  void SetModeloDF(TModeloBPe AValue);
  int32_t ModeloDFCodigo() const { return fModeloDFCodigo; }
  TVersaoBPe VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoBPe AValue) { fVersaoDF = AValue; }

 private:
  TModeloBPe fModeloDF = TModeloBPe::moBPe;
  int32_t fModeloDFCodigo = 63;
  TVersaoBPe fVersaoDF = TVersaoBPe::ve100;
};

class TArquivosConfBPe : public TArquivosConf {
 public:
  explicit TArquivosConfBPe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // Literal and model description "BPe", or "BPeTM" for the metropolitan
  // model.
  std::string GetPathBPe(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "",
                         bool ModeloTM = false);
  // With AdicionarLiteral, the event's description is appended; the folder
  // is created when missing.
  std::string GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ = "",
                            const std::string& IE = "", vero::rtl::TDateTime Data = 0);

  bool EmissaoPathBPe() const { return fEmissaoPathBPe; }
  void SetEmissaoPathBPe(bool AValue) { fEmissaoPathBPe = AValue; }
  bool SalvarEvento() const { return fSalvarEvento; }
  void SetSalvarEvento(bool AValue) { fSalvarEvento = AValue; }
  bool SalvarApenasBPeProcessadas() const { return fSalvarApenasBPeProcessadas; }
  void SetSalvarApenasBPeProcessadas(bool AValue) { fSalvarApenasBPeProcessadas = AValue; }
  bool NormatizarMunicipios() const { return fNormatizarMunicipios; }
  void SetNormatizarMunicipios(bool AValue) { fNormatizarMunicipios = AValue; }
  const std::string& PathBPe() const { return fPathBPe; }
  void SetPathBPe(const std::string& AValue) { fPathBPe = AValue; }
  const std::string& PathEvento() const { return fPathEvento; }
  void SetPathEvento(const std::string& AValue) { fPathEvento = AValue; }
  const std::string& PathArquivoMunicipios() const { return fPathArquivoMunicipios; }
  void SetPathArquivoMunicipios(const std::string& AValue) { fPathArquivoMunicipios = AValue; }

 private:
  bool fEmissaoPathBPe = false;
  bool fSalvarEvento = false;
  bool fSalvarApenasBPeProcessadas = false;
  bool fNormatizarMunicipios = false;
  std::string fPathBPe, fPathEvento, fPathArquivoMunicipios;
};

class TConfiguracoesBPe : public TConfiguracoes {
 public:
  explicit TConfiguracoesBPe(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfBPe& Geral() const { return static_cast<TGeralConfBPe&>(TConfiguracoes::Geral()); }
  TArquivosConfBPe& Arquivos() const { return static_cast<TArquivosConfBPe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicosBPe = "ZizaRArEvivezez";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicosBPe();

}  // namespace vero::documents::bpe
