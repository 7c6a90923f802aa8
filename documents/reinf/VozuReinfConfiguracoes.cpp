#include "documents/reinf/VozuReinfConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"

namespace vero::documents::reinf {

// The built-in table (VozuReinfServicosRecurso.cpp, made by the build from
// recursos/VozuReinfServicos.ini).
extern const char* const cTextoServicosReinf;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoReinf = "Reinf";

}  // namespace

void RegistrarRecursoServicosReinf() {
  if (!RecursoExiste(cNomeRecursoServicosReinf)) RegistrarRecurso(cNomeRecursoServicosReinf, cTextoServicosReinf);
}

// ---- TGeralConfReinf ----

void TGeralConfReinf::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  AIni.WriteInteger(cSecaoReinf, "VersaoDF", static_cast<int>(fVersaoDF));
  AIni.WriteString(cSecaoReinf, "IdTransmissor", fIdTransmissor);
  AIni.WriteString(cSecaoReinf, "IdContribuinte", fIdContribuinte);
  AIni.WriteInteger(cSecaoReinf, "TipoContribuinte", static_cast<int>(fTipoContribuinte));
}

// The enumerations are taken by ordinal, as they were written.
void TGeralConfReinf::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  SetVersaoDF(static_cast<TVersaoReinf>(AIni.ReadInteger(cSecaoReinf, "VersaoDF", static_cast<int>(fVersaoDF))));
  fIdTransmissor = AIni.ReadString(cSecaoReinf, "IdTransmissor", fIdTransmissor);
  fIdContribuinte = AIni.ReadString(cSecaoReinf, "IdContribuinte", fIdContribuinte);
  SetTipoContribuinte(static_cast<TContribuinte>(
      AIni.ReadInteger(cSecaoReinf, "TipoContribuinte", static_cast<int>(fTipoContribuinte))));
}

// ---- TArquivosConfReinf ----

void TArquivosConfReinf::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoReinf, "EmissaoPathReinf", fEmissaoPathReinf);
  AIni.WriteString(cSecaoReinf, "PathReinf", fPathReinf);
}

void TArquivosConfReinf::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  fEmissaoPathReinf = AIni.ReadBool(cSecaoReinf, "EmissaoPathReinf", fEmissaoPathReinf);
  fPathReinf = AIni.ReadString(cSecaoReinf, "PathReinf", fPathReinf);
}

std::string TArquivosConfReinf::GetPathReinf(vero::rtl::TDateTime Data, const std::string& CNPJ) {
  return GetPath(fPathReinf, "Reinf", CNPJ, "", Data, "Reinf");
}

// ---- TConfiguracoesReinf ----

TConfiguracoesReinf::TConfiguracoesReinf(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoReinf);
  RegistrarRecursoServicosReinf();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosReinf);
}

std::unique_ptr<TGeralConf> TConfiguracoesReinf::CreateGeralConf() { return std::make_unique<TGeralConfReinf>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesReinf::CreateArquivosConf() {
  return std::make_unique<TArquivosConfReinf>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesReinf::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConf>(this);
}

}  // namespace vero::documents::reinf
