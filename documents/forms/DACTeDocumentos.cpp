/*
 * Works out the organ, code and description of an event from its own fields, using a fallback
 * where a field or table entry does not settle the answer.
 */
#include "documents/forms/DACTeDocumentos.h"

#include <cstdlib>

namespace vero::documents::forms {

// An explicit cOrgao wins. Otherwise a key starting with "35" gives 35, and a key shorter than two
// characters gives 0.
int32_t TInfEventoCTe::OrgaoEvento() const {
  if (cOrgao != 0) return cOrgao;
  return chCTe.size() >= 2 ? std::atoi(chCTe.substr(0, 2).c_str()) : 0;
}

std::string TInfEventoCTe::TipoEvento() const { return VozuDFeConversao::TipoEventoToStr(tpEvento); }

namespace {
struct TDescEvento {
  TVozuTipoEvento Tipo;
  const char* Descricao;
};
constexpr TDescEvento kDescEventos[] = {
    {TVozuTipoEvento::teCCe, "Carta de Correcao"},
    {TVozuTipoEvento::teCancelamento, "Cancelamento"},
    {TVozuTipoEvento::teEPEC, "EPEC"},
    {TVozuTipoEvento::teMultiModal, "Registro Multimodal"},
    {TVozuTipoEvento::tePrestDesacordo, "Prestacao do Servico em Desacordo"},
    {TVozuTipoEvento::teGTV, "Informacoes da GTV"},
    {TVozuTipoEvento::teComprEntrega, "Comprovante de Entrega do CT-e"},
    {TVozuTipoEvento::teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e"},
    {TVozuTipoEvento::teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo"},
    {TVozuTipoEvento::teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e"},
    {TVozuTipoEvento::teCancInsucessoEntregaCTe, "Cancelamento do Insucesso na Entrega do CT-e"},
};
}  // namespace

// The local table is searched first, so its unaccented wording takes precedence; a type it does
// not list gets the conversion unit's description.
std::string TInfEventoCTe::DescEvento() const {
  for (const TDescEvento& d : kDescEventos)
    if (d.Tipo == tpEvento) return d.Descricao;
  return VozuDFeConversao::TipoEventoToDescricao(tpEvento);
}

}  // namespace vero::documents::forms
