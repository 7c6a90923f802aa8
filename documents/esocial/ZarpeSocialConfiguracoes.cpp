/*
 * Builds the eSocial configuration tree and moves its settings to and from an INI file. The
 * constructor names the INI section and links the service-address table, and the Create methods
 * supply the nodes that the typed accessors Geral and Arquivos count on. Each node reads and
 * writes its inherited settings first and then its own, under the same section name.
 */
#include "documents/esocial/ZarpeSocialConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"

namespace vero::documents::esocial {

// The built-in table (ZarpeSocialServicosRecurso.cpp, made by the build from
// recursos/ZarpeSocialServicos.ini).
extern const char* const cTextoServicoseSocial;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoeSocial = "eSocial";

}  // namespace

void RegistrarRecursoServicoseSocial() {
  // Every TConfiguracoeseSocial constructor comes through here; the test lets the second and later
  // ones leave the registered table as it is.
  if (!RecursoExiste(cNomeRecursoServicoseSocial))
    RegistrarRecurso(cNomeRecursoServicoseSocial, cTextoServicoseSocial);
}

// ---- TGeralConfeSocial ----

void TGeralConfeSocial::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  // Stored as an ordinal, like TipoEmpregador below: inserting or reordering enumerators would
  // change the meaning of files already written.
  AIni.WriteInteger(cSecaoeSocial, "VersaoDF", static_cast<int>(fVersaoDF));
  AIni.WriteString(cSecaoeSocial, "IdEmpregador", fIdEmpregador);
  AIni.WriteString(cSecaoeSocial, "IdTransmissor", fIdTransmissor);
  AIni.WriteInteger(cSecaoeSocial, "TipoEmpregador", static_cast<int>(fTipoEmpregador));
}

// The enumerations are taken as read, by ordinal, as they were written.
void TGeralConfeSocial::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  // Here and in the reads below the current value is the default, so a key absent from the file
  // leaves its setting unchanged.
  SetVersaoDF(static_cast<TVersaoeSocial>(AIni.ReadInteger(cSecaoeSocial, "VersaoDF", static_cast<int>(fVersaoDF))));
  fIdEmpregador = AIni.ReadString(cSecaoeSocial, "IdEmpregador", fIdEmpregador);
  fIdTransmissor = AIni.ReadString(cSecaoeSocial, "IdTransmissor", fIdTransmissor);
  SetTipoEmpregador(
      static_cast<TEmpregador>(AIni.ReadInteger(cSecaoeSocial, "TipoEmpregador", static_cast<int>(fTipoEmpregador))));
}

// ---- TArquivosConfeSocial ----

void TArquivosConfeSocial::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  AIni.WriteBool(cSecaoeSocial, "EmissaoPatheSocial", fEmissaoPatheSocial);
  AIni.WriteString(cSecaoeSocial, "PatheSocial", fPatheSocial);
}

void TArquivosConfeSocial::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  fEmissaoPatheSocial = AIni.ReadBool(cSecaoeSocial, "EmissaoPatheSocial", fEmissaoPatheSocial);
  fPatheSocial = AIni.ReadString(cSecaoeSocial, "PatheSocial", fPatheSocial);
}

std::string TArquivosConfeSocial::GetPatheSocial(vero::rtl::TDateTime Data, const std::string& CNPJ) {
  // The date is the caller's choice; EmissaoPatheSocial is not consulted here.
  return GetPath(fPatheSocial, "eSocial", CNPJ, "", Data, "eSocial");
}

// ---- TConfiguracoeseSocial ----

TConfiguracoeseSocial::TConfiguracoeseSocial(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoeSocial);
  // The table is registered before its name goes to the web service settings, so the name already
  // has a table behind it.
  RegistrarRecursoServicoseSocial();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicoseSocial);
}

std::unique_ptr<TGeralConf> TConfiguracoeseSocial::CreateGeralConf() {
  // Geral() casts to TGeralConfeSocial without a check, so the type made here must stay in step
  // with it; the same holds for CreateArquivosConf and Arquivos().
  return std::make_unique<TGeralConfeSocial>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoeseSocial::CreateArquivosConf() {
  return std::make_unique<TArquivosConfeSocial>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoeseSocial::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConf>(this);
}

}  // namespace vero::documents::esocial
