/*
 * Reads the sections common to the events from an INI document and adds the operation wrapper of
 * the table events. The frame in the header calls these readers in a fixed order: event section,
 * ideEvento, ideContri, then the event's own data. For a table event the operation mode read in
 * the first step decides what the last step reads and what GerarInfo later writes.
 */
#include "documents/reinf/events/vknReinfUnidade.h"

#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::reinf {

namespace {
constexpr std::string_view cSecaoIdeEvento = "ideEvento";
}  // namespace

std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniEvento(const std::string& AIniString) {
  auto ini = std::make_unique<vero::rtl::TMemIniFile>();
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, *ini);
  return ini;
}

void LerSecaoEventoIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao, TReinf& AEvento) {
  const std::string secao(ASecao);
  AEvento.Id = AIni.ReadString(secao, "Id", "");
  AEvento.Sequencial = AIni.ReadInteger(secao, "Sequencial", 0);
}

TModoLancamentoReinf LerModoLancamentoIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao) {
  bool ok = false;
  return StrToModoLancamentoReinf(ok, AIni.ReadString(std::string(ASecao), "ModoLancamento", "inclusao"));
}

void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento& AIde) {
  LerCamposIni(AIni, cSecaoIdeEvento, AIde, campos::kIdeEvento);
}

// The fields of the base record are read by the base overload. The cast picks it; without the cast
// the call would choose this same function and never end.
void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento2& AIde) {
  LerCamposIni(AIni, cSecaoIdeEvento, AIde, campos::kIdeEvento2);
  LerIdeEventoIni(AIni, static_cast<TIdeEvento&>(AIde));
}

void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento3& AIde) {
  LerCamposIni(AIni, cSecaoIdeEvento, AIde, campos::kIdeEvento3);
  LerIdeEventoIni(AIni, static_cast<TIdeEvento&>(AIde));
}

void LerIdeContriIni(const vero::rtl::TCustomIniFile& AIni, TideContri& AIde, TContribuinte ATipo) {
  // The flag comes from the configuration and not from the INI, so a file cannot change it.
  AIde.OrgaoPublico = ATipo == TContribuinte::tcOrgaoPublico;
  LerCamposIni(AIni, "ideContri", static_cast<TInscricao&>(AIde), campos::kIdeContri);
}

TContribuinte TipoContribuinteDe(const TReinfEvento& AEvento) {
  return AEvento.VozuReinf().Configuracoes().Geral().TipoContribuinte();
}

void TReinfEventoTabela::GerarInfo() {
  GerarModoAbertura(ModoLancamento);
  GerarDadosTabela();
  // The new validity must be written before the wrapper closes. Existe is asked first because Get
  // on a non-const part would create it and give an empty group.
  if (ModoLancamento == TModoLancamentoReinf::mlAlteracao && NovaValidade().Existe())
    GerarIdePeriodo(NovaValidade().Get(), "novaValidade");
  GerarModoFechamento(ModoLancamento);
}

void TReinfEventoTabela::LerSecaoEventoExtraIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao) {
  ModoLancamento = LerModoLancamentoIni(AIni, ASecao);
}

// Relies on ModoLancamento already read from the event section, which LerIni does before this
// step.
void TReinfEventoTabela::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerDadosTabelaIni(AIni, ModoLancamento != TModoLancamentoReinf::mlExclusao);
  // Reading the section makes the group, even when it holds no key.
  if (ModoLancamento == TModoLancamentoReinf::mlAlteracao)
    LerCamposIni(AIni, "novaValidade", NovaValidade().Get(), campos::kIdePeriodo);
}

}  // namespace vero::documents::reinf
