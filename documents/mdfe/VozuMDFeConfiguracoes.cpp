#include "documents/mdfe/VozuMDFeConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::mdfe {

// The built-in table (VozuMDFeServicosRecurso.cpp, made by the build from
// recursos/VozuMDFeServicos.ini).
extern const char* const cTextoServicosMDFe;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoMDFe = "MDFe";

}  // namespace

void RegistrarRecursoServicosMDFe() {
  if (!RecursoExiste(cNomeRecursoServicosMDFe)) RegistrarRecurso(cNomeRecursoServicosMDFe, cTextoServicosMDFe);
}

// ---- TGeralConfMDFe ----

void TGeralConfMDFe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  AIni.WriteInteger(cSecaoMDFe, "VersaoDF", static_cast<int>(fVersaoDF));
}

// An ordinal outside the enumeration keeps the current value.
void TGeralConfMDFe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  const int v = AIni.ReadInteger(cSecaoMDFe, "VersaoDF", static_cast<int>(fVersaoDF));
  if (v >= 0 && v <= static_cast<int>(TVersaoMDFe::ve300)) fVersaoDF = static_cast<TVersaoMDFe>(v);
}

// ---- TArquivosConfMDFe ----

void TArquivosConfMDFe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoMDFe, "SalvarEvento", fSalvarEvento);
  AIni.WriteBool(cSecaoMDFe, "SalvarApenasMDFeProcessados", fSalvarApenasMDFeProcessados);
  AIni.WriteBool(cSecaoMDFe, "EmissaoPathMDFe", fEmissaoPathMDFe);
  AIni.WriteBool(cSecaoMDFe, "NormatizarMunicipios", fNormatizarMunicipios);
  AIni.WriteString(cSecaoMDFe, "PathMDFe", fPathMDFe);
  AIni.WriteString(cSecaoMDFe, "PathEvento", fPathEvento);
  AIni.WriteString(cSecaoMDFe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

void TArquivosConfMDFe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  fSalvarEvento = AIni.ReadBool(cSecaoMDFe, "SalvarEvento", fSalvarEvento);
  fSalvarApenasMDFeProcessados =
      AIni.ReadBool(cSecaoMDFe, "SalvarApenasMDFeProcessados", fSalvarApenasMDFeProcessados);
  fEmissaoPathMDFe = AIni.ReadBool(cSecaoMDFe, "EmissaoPathMDFe", fEmissaoPathMDFe);
  fNormatizarMunicipios = AIni.ReadBool(cSecaoMDFe, "NormatizarMunicipios", fNormatizarMunicipios);
  fPathMDFe = AIni.ReadString(cSecaoMDFe, "PathMDFe", fPathMDFe);
  fPathEvento = AIni.ReadString(cSecaoMDFe, "PathEvento", fPathEvento);
  fPathArquivoMunicipios = AIni.ReadString(cSecaoMDFe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

std::string TArquivosConfMDFe::GetPathMDFe(vero::rtl::TDateTime Data, const std::string& CNPJ,
                                           const std::string& IE) {
  return GetPath(fPathMDFe, "MDFe", CNPJ, IE, Data, "MDFe");
}

std::string TArquivosConfMDFe::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ,
                                             const std::string& IE, vero::rtl::TDateTime Data) {
  return PastaEventos(fPathEvento, tipoEvento, CNPJ, IE, Data);
}

// ---- TConfiguracoesMDFe ----

TConfiguracoesMDFe::TConfiguracoesMDFe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoMDFe);
  RegistrarRecursoServicosMDFe();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosMDFe);
}

std::unique_ptr<TGeralConf> TConfiguracoesMDFe::CreateGeralConf() { return std::make_unique<TGeralConfMDFe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesMDFe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfMDFe>(this);
}

}  // namespace vero::documents::mdfe
