#include "documents/cte/ViriZIrConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte {

// The built-in table (DazoDAvOrezozivRecurso.cpp, made by the build from
// recursos/DazoDAvOrezoziv.ini).
extern const char* const cTextoServicosCTe;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoCTe = "CTe";

template <typename E>
int Ordinal(E v) {
  return static_cast<int>(v);
}

// An ordinal outside the enumeration keeps the current value.
template <typename E>
E LerOrdinal(const TCustomIniFile& AIni, const char* AChave, E AAtual, E AUltimo) {
  const int v = AIni.ReadInteger(cSecaoCTe, AChave, Ordinal(AAtual));
  return v >= 0 && v <= Ordinal(AUltimo) ? static_cast<E>(v) : AAtual;
}

}  // namespace

void RegistrarRecursoServicosCTe() {
  if (!RecursoExiste(cNomeRecursoServicosCTe)) RegistrarRecurso(cNomeRecursoServicosCTe, cTextoServicosCTe);
}

// ---- TGeralConfCTe ----

TGeralConfCTe::TGeralConfCTe(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {
  SetModeloDF(TModeloCTe::moCTe);
}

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
  if (origem == nullptr) return;
  SetModeloDF(origem->fModeloDF);
  fVersaoDF = origem->fVersaoDF;
}

void TGeralConfCTe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  AIni.WriteInteger(cSecaoCTe, "ModeloDF", Ordinal(fModeloDF));
  AIni.WriteInteger(cSecaoCTe, "VersaoDF", Ordinal(fVersaoDF));
}

void TGeralConfCTe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  SetModeloDF(LerOrdinal(AIni, "ModeloDF", fModeloDF, TModeloCTe::moCTeSimp));
  SetVersaoDF(LerOrdinal(AIni, "VersaoDF", fVersaoDF, TVersaoCTe::ve400));
}

// ---- TArquivosConfCTe ----

TArquivosConfCTe::TArquivosConfCTe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

void TArquivosConfCTe::Assign(const TArquivosConf& Source) {
  TArquivosConf::Assign(Source);
  const auto* origem = dynamic_cast<const TArquivosConfCTe*>(&Source);
  if (origem == nullptr) return;
  fEmissaoPathCTe = origem->fEmissaoPathCTe;
  fSalvarApenasCTeProcessados = origem->fSalvarApenasCTeProcessados;
  fNormatizarMunicipios = origem->fNormatizarMunicipios;
  fSalvarEvento = origem->fSalvarEvento;
  fPathCTe = origem->fPathCTe;
  fPathInu = origem->fPathInu;
  fPathEvento = origem->fPathEvento;
  fPathArquivoMunicipios = origem->fPathArquivoMunicipios;
}

void TArquivosConfCTe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoCTe, "SalvarEvento", fSalvarEvento);
  AIni.WriteBool(cSecaoCTe, "SalvarApenasCTeProcessados", fSalvarApenasCTeProcessados);
  AIni.WriteBool(cSecaoCTe, "EmissaoPathCTe", fEmissaoPathCTe);
  AIni.WriteBool(cSecaoCTe, "NormatizarMunicipios", fNormatizarMunicipios);
  AIni.WriteString(cSecaoCTe, "PathCTe", fPathCTe);
  AIni.WriteString(cSecaoCTe, "PathInu", fPathInu);
  AIni.WriteString(cSecaoCTe, "PathEvento", fPathEvento);
  AIni.WriteString(cSecaoCTe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

void TArquivosConfCTe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  fSalvarEvento = AIni.ReadBool(cSecaoCTe, "SalvarEvento", fSalvarEvento);
  fSalvarApenasCTeProcessados = AIni.ReadBool(cSecaoCTe, "SalvarApenasCTeProcessados", fSalvarApenasCTeProcessados);
  fEmissaoPathCTe = AIni.ReadBool(cSecaoCTe, "EmissaoPathCTe", fEmissaoPathCTe);
  fNormatizarMunicipios = AIni.ReadBool(cSecaoCTe, "NormatizarMunicipios", fNormatizarMunicipios);
  fPathCTe = AIni.ReadString(cSecaoCTe, "PathCTe", fPathCTe);
  fPathInu = AIni.ReadString(cSecaoCTe, "PathInu", fPathInu);
  fPathEvento = AIni.ReadString(cSecaoCTe, "PathEvento", fPathEvento);
  fPathArquivoMunicipios = AIni.ReadString(cSecaoCTe, "PathArquivoMunicipios", fPathArquivoMunicipios);
}

std::string TArquivosConfCTe::GetPathCTe(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE,
                                         int32_t Modelo) {
  std::string modelo;
  if (Modelo == 0) {
    TVozuDFe* dfe = Configuracoes().DFe();
    modelo = dfe != nullptr ? dfe->ObterNomeModeloDFe() : "CTe";
  } else if (Modelo == 57) {
    modelo = "CTe";
  } else if (Modelo == 64) {
    modelo = "GTVe";
  } else if (Modelo == 67) {
    modelo = "CTeOS";
  }
  return GetPath(fPathCTe, modelo, CNPJ, IE, Data, modelo);
}

std::string TArquivosConfCTe::GetPathInu(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE) {
  return GetPath(fPathInu, "Inu", CNPJ, IE, Data, "");
}

std::string TArquivosConfCTe::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ,
                                            const std::string& IE, vero::rtl::TDateTime Data) {
  std::string dir = GetPath(fPathEvento, "Evento", CNPJ, IE, Data, "");
  if (AdicionarLiteral())
    dir = vero::rtl::IncludeTrailingPathDelimiter(dir) + vknConversao::TpEventoToDescStr(tipoEvento);
  if (!vero::rtl::DirectoryExists(dir) && !vero::rtl::ForceDirectories(dir))
    throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {dir}));
  return dir;
}

// ---- TConfiguracoesCTe ----

TConfiguracoesCTe::TConfiguracoesCTe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoCTe);
  RegistrarRecursoServicosCTe();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosCTe);
}

std::unique_ptr<TGeralConf> TConfiguracoesCTe::CreateGeralConf() { return std::make_unique<TGeralConfCTe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesCTe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfCTe>(this);
}

}  // namespace vero::documents::cte
