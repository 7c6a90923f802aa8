#include "documents/gnre/VozuGNREConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::gnre {

// The built-in table (VozuGNREServicosRecurso.cpp, made by the build from
// recursos/VozuGNREServicos.ini).
extern const char* const cTextoServicosGNRE;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoGNRE = "GNRe";

// The replacing address file is the user's: only a regular file of bounded
// size is read, so a pipe or a huge file cannot hold the program.
class TWebServicesConfGNRE : public TWebServicesConf {
 public:
  using TWebServicesConf::TWebServicesConf;

  std::string LerParamsIni() const override {
    const std::string arquivo = vero::rtl::Trim(Configuracoes().Arquivos().IniServicos());
    if (arquivo.empty() || !vero::rtl::FileExists(arquivo)) return std::string();
    return vero::rtl::LerArquivoComum(arquivo);
  }
};

}  // namespace

void RegistrarRecursoServicosGNRE() {
  if (!RecursoExiste(cNomeRecursoServicosGNRE)) RegistrarRecurso(cNomeRecursoServicosGNRE, cTextoServicosGNRE);
}

// ---- TGeralConfGNRE ----

void TGeralConfGNRE::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  AIni.WriteInteger(cSecaoGNRE, "VersaoDF", static_cast<int>(fVersaoDF));
}

// Taken as read, also outside the enumeration: such a version has no
// number and finds no service.
void TGeralConfGNRE::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  fVersaoDF = static_cast<TVersaoGNRE>(AIni.ReadInteger(cSecaoGNRE, "VersaoDF", static_cast<int>(fVersaoDF)));
}

// ---- TArquivosConfGNRE ----

void TArquivosConfGNRE::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoGNRE, "SalvarApenasGNREProcessadas", fSalvarApenasGNREProcessadas);
  AIni.WriteBool(cSecaoGNRE, "EmissaoPathGNRE", fEmissaoPathGNRE);
  AIni.WriteString(cSecaoGNRE, "PathGNRE", fPathGNRE);
  AIni.WriteString(cSecaoGNRE, "PathArqTXT", fPathArqTXT);
  AIni.WriteBool(cSecaoGNRE, "SalvarTXT", fSalvarTXT);
}

void TArquivosConfGNRE::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  fSalvarApenasGNREProcessadas =
      AIni.ReadBool(cSecaoGNRE, "SalvarApenasGNREProcessadas", fSalvarApenasGNREProcessadas);
  fEmissaoPathGNRE = AIni.ReadBool(cSecaoGNRE, "EmissaoPathGNRE", fEmissaoPathGNRE);
  fPathGNRE = AIni.ReadString(cSecaoGNRE, "PathGNRE", fPathGNRE);
  fPathArqTXT = AIni.ReadString(cSecaoGNRE, "PathArqTXT", fPathArqTXT);
  fSalvarTXT = AIni.ReadBool(cSecaoGNRE, "SalvarTXT", fSalvarTXT);
}

std::string TArquivosConfGNRE::GetPathGNRE(vero::rtl::TDateTime Data, const std::string& CNPJ,
                                           const std::string& IE) {
  return GetPath(fPathGNRE, "GNRE", CNPJ, IE, Data);
}

// ---- TConfiguracoesGNRE ----

TConfiguracoesGNRE::TConfiguracoesGNRE(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoGNRE);
  RegistrarRecursoServicosGNRE();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosGNRE);
}

std::unique_ptr<TGeralConf> TConfiguracoesGNRE::CreateGeralConf() { return std::make_unique<TGeralConfGNRE>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesGNRE::CreateArquivosConf() {
  return std::make_unique<TArquivosConfGNRE>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesGNRE::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConfGNRE>(this);
}

}  // namespace vero::documents::gnre
