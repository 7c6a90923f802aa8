/*
 * Supplies the non-template pieces that TeSocialEventoUnidade calls to read an event from an INI
 * and to write its identification group. Overloads on the identification record select the variant
 * at compile time, so the template calls one name for all four. The event's TQuadroUnidade
 * settings decide whether indGuia and indApuracao take part.
 */
#include "documents/esocial/eSocialEventoUnidade.h"

#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::esocial {

namespace {

constexpr std::string_view cSecaoIdeEvento = "ideEvento";

// The variant's own keys (indGuia only where allowed), then procEmi and
// verProc.
template <typename G>
void LerIdeEventoVariante(const vero::rtl::TCustomIniFile &AIni, G &AIde, Tabela<G> AProprias, bool APermiteIndGuia) {
  // Rows are filtered by key name, so one table per variant serves events with and without
  // indGuia. When it is not allowed, the member keeps the value it had.
  for (const TDescricaoCampo<G> &c : AProprias)
    if (APermiteIndGuia || c.Ini.Chaves != "indGuia") LerCampoIni(AIni, cSecaoIdeEvento, AIde, c);
  // procEmi and verProc live in the TIdeEvento base, and their rows are typed for it, hence the
  // base reference.
  TIdeEvento &base = AIde;
  LerCamposIni(AIni, cSecaoIdeEvento, base, kIdeEventoIni);
}

}  // namespace

// The basic record has no indGuia row, so the flag is accepted only to keep the four signatures
// alike.
void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento &AIde, bool) {
  LerCamposIni(AIni, cSecaoIdeEvento, AIde, kIdeEventoIni);
}

void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento2 &AIde, bool APermiteIndGuia) {
  LerIdeEventoVariante<TIdeEvento2>(AIni, AIde, kIdeEventoRetificavelIni, APermiteIndGuia);
}

void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento3 &AIde, bool APermiteIndGuia) {
  LerIdeEventoVariante<TIdeEvento3>(AIni, AIde, kIdeEventoPeriodicoIni, APermiteIndGuia);
}

void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento4 &AIde, bool APermiteIndGuia) {
  LerIdeEventoVariante<TIdeEvento4>(AIni, AIde, kIdeEventoPeriodicoSimplesIni, APermiteIndGuia);
}

void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento &AIde, const TQuadroUnidade &) {
  AGrupos.GerarIdeEvento(AIde);
}

void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento2 &AIde, const TQuadroUnidade &AQuadro) {
  AGrupos.GerarIdeEvento2(AIde, true, true, AQuadro.PermiteIndGuia);
}

// Each record needs its own overload: TIdeEvento3 derives from TIdeEvento2, so without this one
// the call would still compile, bind to the base version and drop the period fields.
void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento3 &AIde, const TQuadroUnidade &AQuadro) {
  AGrupos.GerarIdeEvento3(AIde, true, AQuadro.GeraIndApuracao, AQuadro.PermiteIndGuia);
}

void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento4 &AIde, const TQuadroUnidade &AQuadro) {
  AGrupos.GerarIdeEvento4(AIde, AQuadro.GeraIndApuracao, AQuadro.PermiteIndGuia);
}

void LerSecaoEventoIni(const vero::rtl::TCustomIniFile &AIni, std::string_view ASecao, TeSocial &AEvento) {
  const std::string secao(ASecao);
  // An Id of 36 characters survives generation; an empty one, the default here, is built by
  // GerarIdEvento.
  AEvento.Id = AIni.ReadString(secao, "Id", "");
  AEvento.Sequencial = AIni.ReadInteger(secao, "Sequencial", 0);
}

void LerIdeEmpregadorIni(const vero::rtl::TCustomIniFile &AIni, TIdeEmpregador &AIde, bool ALeOrgaoPublico,
                         TEmpregador ATipoEmpregador) {
  // Without ALeOrgaoPublico the flag keeps its earlier value. With it, only teOrgaoPublico gives
  // true; teUniao, for example, gives false.
  if (ALeOrgaoPublico) AIde.OrgaoPublico = ATipoEmpregador == TEmpregador::teOrgaoPublico;
  TInscricao &inscricao = AIde;
  LerCamposIni(AIni, "ideEmpregador", inscricao, kIdeEmpregadorIni);
}

// The caller owns the returned document. If loading raises, the unique_ptr frees it.
std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniEvento(const std::string &AIniString) {
  auto ini = std::make_unique<vero::rtl::TMemIniFile>();
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, *ini);
  return ini;
}

}  // namespace vero::documents::esocial
