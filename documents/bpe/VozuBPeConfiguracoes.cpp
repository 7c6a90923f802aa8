/*
 * Saves and restores the ticket settings in the "BPe" section and ties the configuration to its
 * table of service addresses. Each class lets its base write or read first and then handles its
 * own keys. Reading passes the current value as the default, so a missing key changes nothing. The
 * configuration's constructor registers the address table before naming it to the services part.
 */
#include "documents/bpe/VozuBPeConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::bpe {

// The built-in table (ZizaRArEvivezezRecurso.cpp, made by the build from
// recursos/ZizaRArEvivezez.ini).
extern const char* const cTextoServicosBPe;

namespace {

using vero::rtl::TCustomIniFile;

// Writing and reading share this name; changing it would leave settings already saved unread.
constexpr const char* cSecaoBPe = "BPe";

}  // namespace

int32_t CodigoModeloBPe(TModeloBPe AModelo) {
  // Must come before the conversion, since StrToInt raises on text that is not a number.
  if (AModelo == TModeloBPe::moBPeTA) return 63;
  return vero::rtl::StrToInt(DedoVAdConversao::ModeloBPeToStr(AModelo));
}

void RegistrarRecursoServicosBPe() {
  // Repeated configurations do not register twice, and a table already present under this name is
  // kept.
  if (!RecursoExiste(cNomeRecursoServicosBPe)) RegistrarRecurso(cNomeRecursoServicosBPe, cTextoServicosBPe);
}

// ---- TGeralConfBPe ----

void TGeralConfBPe::SetModeloDF(TModeloBPe AValue) {
  // Model and numeric code change together here; assigning fModeloDF elsewhere would leave the
  // code behind.
  fModeloDF = AValue;
  fModeloDFCodigo = CodigoModeloBPe(AValue);
}

void TGeralConfBPe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  // Enumerations are saved as ordinals, so reordering their values would change the meaning of
  // existing files.
  AIni.WriteInteger(cSecaoBPe, "ModeloDF", static_cast<int>(fModeloDF));
  AIni.WriteInteger(cSecaoBPe, "VersaoDF", static_cast<int>(fVersaoDF));
}

// An ordinal outside its enumeration keeps the current value.
void TGeralConfBPe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  const int modelo = AIni.ReadInteger(cSecaoBPe, "ModeloDF", static_cast<int>(fModeloDF));
  // The range is tested before the cast, with moBPeTA as the upper limit: -1 is ignored. A model
  // added after it would be refused until the limit moves. SetModeloDF is used so that the numeric
  // code follows.
  if (modelo >= 0 && modelo <= static_cast<int>(TModeloBPe::moBPeTA)) SetModeloDF(static_cast<TModeloBPe>(modelo));
  const int versao = AIni.ReadInteger(cSecaoBPe, "VersaoDF", static_cast<int>(fVersaoDF));
  if (versao >= 0 && versao <= static_cast<int>(TVersaoBPe::ve100)) fVersaoDF = static_cast<TVersaoBPe>(versao);
}

// ---- TArquivosConfBPe ----

void TArquivosConfBPe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoBPe, "SalvarEvento", fSalvarEvento);
  AIni.WriteBool(cSecaoBPe, "SalvarApenasBPeProcessadas", fSalvarApenasBPeProcessadas);
  AIni.WriteBool(cSecaoBPe, "EmissaoPathBPe", fEmissaoPathBPe);
  AIni.WriteBool(cSecaoBPe, "NormatizarMunicipios", fNormatizarMunicipios);
  AIni.WriteString(cSecaoBPe, "PathBPe", fPathBPe);
  AIni.WriteString(cSecaoBPe, "PathEvento", fPathEvento);
  AIni.WriteString(cSecaoBPe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

void TArquivosConfBPe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  // The key names must match those in GravarIni, or a saved setting would silently keep its
  // current value.
  fSalvarEvento = AIni.ReadBool(cSecaoBPe, "SalvarEvento", fSalvarEvento);
  fSalvarApenasBPeProcessadas = AIni.ReadBool(cSecaoBPe, "SalvarApenasBPeProcessadas", fSalvarApenasBPeProcessadas);
  fEmissaoPathBPe = AIni.ReadBool(cSecaoBPe, "EmissaoPathBPe", fEmissaoPathBPe);
  fNormatizarMunicipios = AIni.ReadBool(cSecaoBPe, "NormatizarMunicipios", fNormatizarMunicipios);
  fPathBPe = AIni.ReadString(cSecaoBPe, "PathBPe", fPathBPe);
  fPathEvento = AIni.ReadString(cSecaoBPe, "PathEvento", fPathEvento);
  fPathArquivoMunicipios = AIni.ReadString(cSecaoBPe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

std::string TArquivosConfBPe::GetPathBPe(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE,
                                         bool ModeloTM) {
  const std::string literal = ModeloTM ? "BPeTM" : "BPe";
  // The same word goes in twice, as folder literal and as model description.
  return GetPath(fPathBPe, literal, CNPJ, IE, Data, literal);
}

std::string TArquivosConfBPe::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ,
                                            const std::string& IE, vero::rtl::TDateTime Data) {
  return PastaEventos(fPathEvento, tipoEvento, CNPJ, IE, Data);
}

// ---- TConfiguracoesBPe ----

TConfiguracoesBPe::TConfiguracoesBPe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoBPe);
  RegistrarRecursoServicosBPe();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosBPe);
}

// Geral() and Arquivos() cast without a check to the types made here and in CreateArquivosConf.
std::unique_ptr<TGeralConf> TConfiguracoesBPe::CreateGeralConf() { return std::make_unique<TGeralConfBPe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesBPe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfBPe>(this);
}

}  // namespace vero::documents::bpe
