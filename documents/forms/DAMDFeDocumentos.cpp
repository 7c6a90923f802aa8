/*
 * Works out the issuing body, code and description of an MDF-e event from its fields. OrgaoEvento
 * falls back to the key, while DescEvento falls back to the shared conversion table.
 */
#include "documents/forms/DAMDFeDocumentos.h"

#include <cstdlib>

namespace vero::documents::forms {

using VozuDFeConversao::TVozuTipoEvento;

int32_t TInfEventoMDFe::OrgaoEvento() const {
  if (cOrgao != 0) return cOrgao;
  // A key starting "35" gives 35; one shorter than two characters gives 0, which also guards
  // substr and atoi.
  return chMDFe.size() >= 2 ? std::atoi(chMDFe.substr(0, 2).c_str()) : 0;
}

std::string TInfEventoMDFe::TipoEvento() const { return VozuDFeConversao::TipoEventoToStr(tpEvento); }

namespace {
struct TDescEvento {
  TVozuTipoEvento Tipo;
  const char* Descricao;
};
constexpr TDescEvento kDescEventos[] = {
    {TVozuTipoEvento::teCancelamento, "Cancelamento"},
    {TVozuTipoEvento::teEncerramento, "Encerramento"},
    {TVozuTipoEvento::teInclusaoCondutor, "Inclusao Condutor"},
    {TVozuTipoEvento::teInclusaoDFe, "Inclusao DF-e"},
    {TVozuTipoEvento::tePagamentoOperacao, "Pagamento Operacao MDF-e"},
    {TVozuTipoEvento::teConfirmaServMDFe, "Confirmacao Servico Transporte"},
    {TVozuTipoEvento::teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"},
};
}  // namespace

std::string TInfEventoMDFe::DescEvento() const {
  // The form's own wording wins; types not listed in kDescEventos take the general description.
  for (const TDescEvento& d : kDescEventos)
    if (d.Tipo == tpEvento) return d.Descricao;
  return VozuDFeConversao::TipoEventoToDescricao(tpEvento);
}

}  // namespace vero::documents::forms
