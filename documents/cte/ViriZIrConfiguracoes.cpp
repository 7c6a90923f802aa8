/*
 * Builds, copies, saves and loads the settings that the CT-e component adds to the common
 * configuration tree. TConfiguracoesCTe fixes the section and the address table and supplies the
 * CT-e versions of the general and file settings. Both of these let their base class handle the
 * common part first and then treat their own fields, in the same "CTe" section. The folder methods
 * combine a configured root with the model, issuer and date to give the place of a file.
 */
#include "documents/cte/ViriZIrConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte {

// The built-in table (DazoDAvOrezozivRecurso.cpp, made by the build from
// recursos/DazoDAvOrezoziv.ini).
extern const char* const cTextoServicosCTe;

namespace {

using vero::rtl::TCustomIniFile;

// Shared by the general and the file settings, so their key names must not collide. Changing it
// would leave values saved earlier unread.
constexpr const char* cSecaoCTe = "CTe";

template <typename E>
int Ordinal(E v) {
  return static_cast<int>(v);
}

// An ordinal outside the enumeration keeps the current value.
template <typename E>
E LerOrdinal(const TCustomIniFile& AIni, const char* AChave, E AAtual, E AUltimo) {
  // The current value is also the default, so a missing key changes nothing. The range test
  // assumes ordinals that start at 0 and run without gaps up to AUltimo.
  const int v = AIni.ReadInteger(cSecaoCTe, AChave, Ordinal(AAtual));
  return v >= 0 && v <= Ordinal(AUltimo) ? static_cast<E>(v) : AAtual;
}

}  // namespace

// Runs for each configuration built. The test keeps a table already registered under this name in
// place and makes later calls do nothing.
void RegistrarRecursoServicosCTe() {
  if (!RecursoExiste(cNomeRecursoServicosCTe)) RegistrarRecurso(cNomeRecursoServicosCTe, cTextoServicosCTe);
}

// ---- TGeralConfCTe ----

TGeralConfCTe::TGeralConfCTe(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {
  SetModeloDF(TModeloCTe::moCTe);
}

// Model and numeric code are changed together here alone, so Assign and LerIni go through this
// method to keep the two in step.
void TGeralConfCTe::SetModeloDF(TModeloCTe AValue) {
  fModeloDF = AValue;
  switch (AValue) {
    case TModeloCTe::moGTVe: fModeloDFCodigo = 64; break;
    case TModeloCTe::moCTeOS: fModeloDFCodigo = 67; break;
    default: fModeloDFCodigo = 57; break;
  }
}

void TGeralConfCTe::Assign(const TGeralConf& Source) {
  TGeralConf::Assign(Source);
  const auto* origem = dynamic_cast<const TGeralConfCTe*>(&Source);
  // A source of another type still passes on its common settings; only the CT-e fields stay as
  // they were.
  if (origem == nullptr) return;
  SetModeloDF(origem->fModeloDF);
  fVersaoDF = origem->fVersaoDF;
}

void TGeralConfCTe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  // Both values are saved as ordinals, so reordering the enumerators would change the meaning of
  // existing files.
  AIni.WriteInteger(cSecaoCTe, "ModeloDF", Ordinal(fModeloDF));
  AIni.WriteInteger(cSecaoCTe, "VersaoDF", Ordinal(fVersaoDF));
}

void TGeralConfCTe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  // The last argument is the highest ordinal accepted. An enumerator added after it would be
  // rejected on reading until this bound moves too.
  SetModeloDF(LerOrdinal(AIni, "ModeloDF", fModeloDF, TModeloCTe::moCTeSimp));
  SetVersaoDF(LerOrdinal(AIni, "VersaoDF", fVersaoDF, TVersaoCTe::ve400));
}

// ---- TArquivosConfCTe ----

TArquivosConfCTe::TArquivosConfCTe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

// One row per setting: the key in the file and a pointer to either a bool or a text member, with
// the other left null. Assign, GravarIni and LerIni all walk this table, so a new field needs a
// row here to be copied, saved and loaded.
const TCampoArquivos<TArquivosConfCTe> TArquivosConfCTe::kCampos[] = {
    {"SalvarEvento", &TArquivosConfCTe::fSalvarEvento, nullptr},
    {"SalvarApenasCTeProcessados", &TArquivosConfCTe::fSalvarApenasCTeProcessados, nullptr},
    {"EmissaoPathCTe", &TArquivosConfCTe::fEmissaoPathCTe, nullptr},
    {"NormatizarMunicipios", &TArquivosConfCTe::fNormatizarMunicipios, nullptr},
    {"PathCTe", nullptr, &TArquivosConfCTe::fPathCTe},
    {"PathInu", nullptr, &TArquivosConfCTe::fPathInu},
    {"PathEvento", nullptr, &TArquivosConfCTe::fPathEvento},
    {"PathArquivoMunicipios", nullptr, &TArquivosConfCTe::fPathArquivoMunicipios},
};

void TArquivosConfCTe::Assign(const TArquivosConf& Source) {
  TArquivosConf::Assign(Source);
  const auto* origem = dynamic_cast<const TArquivosConfCTe*>(&Source);
  if (origem == nullptr) return;
  CopiarCampos(*this, *origem, kCampos);
}

void TArquivosConfCTe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  GravarCampos(*this, AIni, cSecaoCTe, kCampos);
}

void TArquivosConfCTe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  LerCampos(*this, AIni, cSecaoCTe, kCampos);
}

std::string TArquivosConfCTe::GetPathCTe(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE,
                                         int32_t Modelo) {
  // Differs from the parameter Modelo only in case: this one is the folder name, the other the
  // numeric code.
  std::string modelo;
  if (Modelo == 0) {
    // Asks the component that owns the configuration, so the folder follows the model now set
    // there. A tree without a component falls back to "CTe".
    TVozuDFe* dfe = Configuracoes().DFe();
    modelo = dfe != nullptr ? dfe->ObterNomeModeloDFe() : "CTe";
  } else if (Modelo == 57) {
    modelo = "CTe";
  } else if (Modelo == 64) {
    modelo = "GTVe";
  } else if (Modelo == 67) {
    modelo = "CTeOS";
  }
  // The name goes in twice, as the folder literal and as the model. Code 67 passes "CTeOS" for
  // both, while a code such as 55 passes two empty texts.
  return GetPath(fPathCTe, modelo, CNPJ, IE, Data, modelo);
}

std::string TArquivosConfCTe::GetPathInu(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE) {
  // Voiding files use the fixed literal "Inu" and no model, so those of every model share one
  // tree.
  return GetPath(fPathInu, "Inu", CNPJ, IE, Data, "");
}

std::string TArquivosConfCTe::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ,
                                            const std::string& IE, vero::rtl::TDateTime Data) {
  return PastaEventos(fPathEvento, tipoEvento, CNPJ, IE, Data);
}

// ---- TConfiguracoesCTe ----

TConfiguracoesCTe::TConfiguracoesCTe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoCTe);
  // Registered before the name is set, so that the name already has a table behind it.
  RegistrarRecursoServicosCTe();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosCTe);
}

// Geral() casts to TGeralConfCTe without a check, so this must return that type or one derived
// from it. The same bond ties CreateArquivosConf to Arquivos().
std::unique_ptr<TGeralConf> TConfiguracoesCTe::CreateGeralConf() { return std::make_unique<TGeralConfCTe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesCTe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfCTe>(this);
}

}  // namespace vero::documents::cte
