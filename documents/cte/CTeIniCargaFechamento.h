#pragma once
// The INI sections of the cargo, its documents and units, the previous
// documents, the modals, and the closing groups (billing, substitution,
// complemented CT-e, readers, technical responsible, supplement, the
// CT-e OS, simplified CT-e and GTV-e groups, protocol, linked payments,
// IBS/CBS). Each group is one read routine and one write routine on an
// INI document; the INI reader and writer call them in each kind's order.
//
// A list is one section per item, its number written with at least three
// digits (two for the lists that say so) and never cut: the thousandth
// item is "...1000", not a second "...100".

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/CTeClass.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::cte::secoesini {

using Ini = vero::rtl::TCustomIniFile;
using vkteConversaoCTe::TVersaoCTe;

// ---- list naming and end ----

// n with at least `largura` digits; a longer number keeps all its digits.
std::string Num(int64_t n, int largura = 3);
// The end of a list: the stop value is "FIM" or blank.
bool FimDeLista(const std::string& valor);
// The stop key's value, "FIM" when the key or the section is absent.
std::string Parada(const Ini& ini, const std::string& secao, std::string_view chave);

// A new item appended to a list, and an item by its position.
template <typename L>
auto& Novo(L& lista) {
  return *lista.New();
}
template <typename L>
const auto& Item(const L& lista, int i) {
  return *lista[i];
}

// ---- cargo and documents ----

void LerInfCarga(const Ini& ini, TInfCarga& carga);
void GravarInfCarga(Ini& ini, const TInfCarga& carga);
// The NF, NF-e, other-document and DC-e lists, each document with its units.
void LerInfDoc(const Ini& ini, TInfDoc& doc);
void GravarInfDoc(Ini& ini, const TInfDoc& doc);
// One NF-e from `secao` appended to the list, then its units under the
// prefix (the NF-e's number, or the delivery's and the NF-e's).
void LerItemNFe(const Ini& ini, const std::string& secao, const std::string& prefixo, TInfNFeCollection& lista);
void LerUnidades(const Ini& ini, const std::string& prefixo, TinfUnidTranspCollection& transp,
                 TinfUnidCargaCollection& carga);
// The document's own cargo units, then its transport units; with
// `seJaExiste` a unit whose section is already written is skipped whole.
void GravarUnidades(Ini& ini, const std::string& prefixo, const TinfUnidTranspCollection& transp,
                    const TinfUnidCargaCollection& carga, bool seJaExiste);
void LerRefCTeCanc(const Ini& ini, TInfCTeNorm& norm);
void GravarRefCTeCanc(Ini& ini, const TInfCTeNorm& norm);
// The normal-CT-e contents, in their order: cargo, documents, previous
// documents, modal, new vehicles, billing, substitution, global document,
// multimodal links.
void LerConteudoNormal(const Ini& ini, TCTe& cte, TVersaoCTe versaoDF);
void GravarConteudoNormal(Ini& ini, const TCTe& cte);

// ---- previous documents and modals ----

void LerDocAnt(const Ini& ini, TDocAnt& docAnt);
void GravarDocAnt(Ini& ini, const TDocAnt& docAnt);
// Every modal section whose presence key is filled, whatever ide.modal says.
void LerModais(const Ini& ini, TInfCTeNorm& norm, TVersaoCTe versaoDF);
// The section of the document's modal only.
void GravarModal(Ini& ini, const TInfCTeNorm& norm, VozuDFeConversao::TModal modal, double versao);
void LerModaisSimplificado(const Ini& ini, TinfModal& modal);
void GravarModaisSimplificado(Ini& ini, const TinfModal& modal, double versao);
void LerRodo(const Ini& ini, TRodo& rodo);
void GravarRodo(Ini& ini, const TRodo& rodo);
void LerAereo(const Ini& ini, TAereo& aereo);
void GravarAereo(Ini& ini, const TAereo& aereo, double versao);
void LerAquav(const Ini& ini, TAquav& aquav);
void GravarAquav(Ini& ini, const TAquav& aquav);
void LerFerrov(const Ini& ini, TFerrov& ferrov, TVersaoCTe versaoDF);
void GravarFerrov(Ini& ini, const TFerrov& ferrov, double versao);
void LerDuto(const Ini& ini, TDuto& duto);
void GravarDuto(Ini& ini, const TDuto& duto);
void LerVeicNovos(const Ini& ini, TVeicNovosCollection& lista);
void GravarVeicNovos(Ini& ini, const TVeicNovosCollection& lista);
void LerRodoOS(const Ini& ini, TRodoOS& rodoOS);
void GravarRodoOS(Ini& ini, const TRodoOS& rodoOS);
void LerInfCTeMultimodal(const Ini& ini, TInfServVinc& serv);
void GravarInfCTeMultimodal(Ini& ini, const TInfServVinc& serv);

// ---- closing groups ----

void LerCobr(const Ini& ini, TCobr& cobr);
void GravarCobr(Ini& ini, const TCobr& cobr);
// The CT-e's and the simplified CT-e's substitution, with tomaICMS.
void LerInfCteSub(const Ini& ini, TInfCteSub& sub);
void GravarInfCteSub(Ini& ini, const TInfCteSub& sub, double versao);
// The CT-e OS's: the substituted key alone.
void LerInfCteSubOS(const Ini& ini, TInfCteSub& sub);
void GravarInfCteSubOS(Ini& ini, const TInfCteSub& sub);
void LerInfGlobalizado(const Ini& ini, TInfGlobalizado& glob);
void GravarInfGlobalizado(Ini& ini, const TInfGlobalizado& glob);
void LerInfCteComp(const Ini& ini, TCTe& cte);
void GravarInfCteComp(Ini& ini, const TCTe& cte);
void LerAutXML(const Ini& ini, TautXMLCollection& lista);
void GravarAutXML(Ini& ini, const TautXMLCollection& lista);
void LerInfRespTec(const Ini& ini, TinfRespTec& resp);
void GravarInfRespTec(Ini& ini, const TinfRespTec& resp);
void LerInfCTeSupl(const Ini& ini, TinfCTeSupl& supl);
void GravarInfCTeSupl(Ini& ini, const TinfCTeSupl& supl);
// The last three of every kind: autXML, infRespTec, infCTeSupl.
void LerFecho(const Ini& ini, TCTe& cte);
void GravarFecho(Ini& ini, const TCTe& cte);
void LerToma(const Ini& ini, TToma& toma);
void GravarToma(Ini& ini, const TToma& toma);
void LerDet(const Ini& ini, TdetCollection& det);
void GravarDet(Ini& ini, const TdetCollection& det);
void LerTotal(const Ini& ini, Ttotal& total);
void GravarTotal(Ini& ini, const Ttotal& total);
void LerInfPercurso(const Ini& ini, TinfPercursoCollection& lista);
void GravarInfPercurso(Ini& ini, const TinfPercursoCollection& lista);
void LerInfServico(const Ini& ini, TInfServico& serv);
void GravarInfServico(Ini& ini, const TInfServico& serv);
void LerInfDocRef(const Ini& ini, TinfDocRefCollection& lista);
void GravarInfDocRef(Ini& ini, const TinfDocRefCollection& lista);
void LerSeg(const Ini& ini, TSegCollection& lista);
void GravarSeg(Ini& ini, const TSegCollection& lista);
void LerInfGTVe(const Ini& ini, TinfGTVeCollection& lista);
void GravarInfGTVe(Ini& ini, const TinfGTVeCollection& lista);
// "origem" and "destino" of the GTV-e.
void LerLocalGTVe(const Ini& ini, const std::string& secao, TEnderEmit& local);
void GravarLocalGTVe(Ini& ini, const std::string& secao, const TEnderEmit& local);
void LerDetGTV(const Ini& ini, TdetGTV& det);
void GravarDetGTV(Ini& ini, const TdetGTV& det);
void LerProcCTe(const Ini& ini, TProcCTe& proc);
void GravarProcCTe(Ini& ini, const TProcCTe& proc);
void LerPgtoVinc(const Ini& ini, TpgtoVinc& pgto);
void GravarPgtoVinc(Ini& ini, const TpgtoVinc& pgto);
void LerIBSCBS(const Ini& ini, TIBSCBS& ibscbs);
// The model and tpCTe choose which CSTs carry gIBSCBS.
void GravarIBSCBS(Ini& ini, const TIBSCBS& ibscbs, const TIde& ide);

}  // namespace vero::documents::cte::secoesini
