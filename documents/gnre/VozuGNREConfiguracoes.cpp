#include "documents/gnre/VozuGNREConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"

namespace vero::documents::gnre {

// The built-in table (VozuGNREServicosRecurso.cpp, made by the build from
// recursos/VozuGNREServicos.ini).
extern const char* const cTextoServicosGNRE;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoGNRE = "GNRe";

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
  return std::make_unique<TWebServicesConf>(this);
}

}  // namespace vero::documents::gnre
