#pragma once
// What the CT-e INI reader and writer share with the section steps kept in
// other files: how list sections are named and where a list ends, and the
// steps each document kind's sequence calls. A read step fills the model
// from the INI document; a write step writes the model into it. Neither
// keeps state between calls.

#include <string>
#include <string_view>

#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/cte/CTeClass.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::cte::ini {

using vero::rtl::TCustomIniFile;

// The reader's settings a step may need.
struct TOpcoesLeituraIni {
  TVersaoCTe VersaoDF = TVersaoCTe::ve200;
};

// The document kind by the model (57 when none is known) and tpCTe; the
// reader and the writer run that kind's sequence of sections.
enum class TTipoDocumentoIni : uint8_t { CTe, Simplificado, CTeOS, GTVe, Outro };
TTipoDocumentoIni TipoDocumentoIni(const TIde& ide);
// tpCTe normal or substitute: the kinds that carry their normal contents.
bool ConteudoNormal(const TIde& ide);
bool Complemento(const TIde& ide);

// The row of one of the tables whose INI key is chave, or null.
template <typename G>
const TDescricaoCampo<G>* LinhaIni(std::initializer_list<Tabela<G>> tabelas, std::string_view chave) {
  for (Tabela<G> t : tabelas)
    for (const TDescricaoCampo<G>& c : t)
      if (c.Ini.Chaves == chave) return &c;
  return nullptr;
}

// ---- list sections ----

// A list number with leading zeros up to the width; a longer number keeps
// all its digits, so item 1000 never lands on item 100.
std::string NumeroLista(int numero, int largura = 3);
// The section of a list item: the prefix and the numbers of its parents and
// its own, outermost first, each three digits or more.
std::string SecaoLista(std::string_view prefixo, int n1);
std::string SecaoLista(std::string_view prefixo, int n1, int n2);
std::string SecaoLista(std::string_view prefixo, int n1, int n2, int n3);
// A stop value ends the list when it is "FIM" (absent key or section) or
// nothing but blanks.
bool FimDeLista(const std::string& valor);
// The stop key of a section, read with the default "FIM".
std::string ValorDeParada(const TCustomIniFile& ini, const std::string& secao, std::string_view chave);

// Reads items for n = 1, 2, ... while the stop key of nomeDe(n) has a
// value: lerItem(secao) appends and fills one item. The first missing
// number ends the list.
template <typename FNome, typename FItem>
void PercorrerListaIni(const TCustomIniFile& ini, FNome nomeDe, std::string_view chave, FItem lerItem) {
  for (int n = 1;; ++n) {
    const std::string secao = nomeDe(n);
    if (FimDeLista(ValorDeParada(ini, secao, chave))) return;
    lerItem(secao);
  }
}

// A plain list: each item's keys are one table.
template <typename Item>
void LerListaIni(const TCustomIniFile& ini, std::string_view prefixo, std::string_view chave, TCTeLista<Item>& lista,
                 Tabela<Item> campos) {
  PercorrerListaIni(
      ini, [&](int n) { return SecaoLista(prefixo, n); }, chave,
      [&](const std::string& secao) { LerCamposIni(ini, secao, *lista.New(), campos); });
}
template <typename Item>
void GravarListaIni(TCustomIniFile& ini, std::string_view prefixo, const TCTeLista<Item>& lista, Tabela<Item> campos) {
  for (int p = 0; p < lista.Count(); ++p) GravarCamposIni(ini, SecaoLista(prefixo, p + 1), *lista[p], campos);
}

// ---- section steps of cargo, documents, previous documents and modals
// (CTeIniSecoesCarga.cpp) ----

// Simplified CT-e: "infCarga" and "infQ" from TCTe.infCarga.
void LerCargaSimplificado(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarCargaSimplificado(TCustomIniFile& ini, const TCTe& cte);
// Simplified CT-e: "Rodo", "aereo" and "aquav".
void LerModaisSimplificado(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarModaisSimplificado(TCustomIniFile& ini, const TCTe& cte);
// CT-e normal or substitute: the normal-CT-e contents.
void LerConteudoNormal(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarConteudoNormal(TCustomIniFile& ini, const TCTe& cte);
// CT-e OS: key "refCTeCanc" of "infCTeNorm".
void LerRefCTeCanc(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarRefCTeCanc(TCustomIniFile& ini, const TCTe& cte);
// CT-e OS: "RodoOS".
void LerRodoOS(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarRodoOS(TCustomIniFile& ini, const TCTe& cte);

// ---- closing, substitution, simplified CT-e, CT-e OS, GTV-e, protocol,
// payment and IBS/CBS (CTeIniSecoesFechamento.cpp) ----

// CT-e OS: "infPercurso" list.
void LerInfPercurso(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfPercurso(TCustomIniFile& ini, const TCTe& cte);
// CT-e OS and simplified CT-e: the taker "toma".
void LerToma(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarToma(TCustomIniFile& ini, const TCTe& cte);
// Simplified CT-e: "det" and "total".
void LerDet(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarDet(TCustomIniFile& ini, const TCTe& cte);
void LerTotal(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarTotal(TCustomIniFile& ini, const TCTe& cte);
// "cobr" and "infCteSub".
void LerCobr(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarCobr(TCustomIniFile& ini, const TCTe& cte);
void LerInfCteSub(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfCteSub(TCustomIniFile& ini, const TCTe& cte);
// The IBS/CBS groups of TImp, inside the tax step.
void LerIBSCBS(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarIBSCBS(TCustomIniFile& ini, const TCTe& cte);
// "pgtoVinc".
void LerPgtoVinc(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarPgtoVinc(TCustomIniFile& ini, const TCTe& cte);
// Complement CT-e: the "infCteComp01" and "infCteComp" lists.
void LerComplementados(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarComplementados(TCustomIniFile& ini, const TCTe& cte);
// CT-e OS normal or substitute: "infServico", "infDocRef", "seg", "infGTVe".
void LerInfServico(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfServico(TCustomIniFile& ini, const TCTe& cte);
void LerInfDocRef(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfDocRef(TCustomIniFile& ini, const TCTe& cte);
void LerSeg(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarSeg(TCustomIniFile& ini, const TCTe& cte);
void LerInfGTVe(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfGTVe(TCustomIniFile& ini, const TCTe& cte);
// GTV-e: "origem", "destino", "detGTV".
void LerOrigem(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarOrigem(TCustomIniFile& ini, const TCTe& cte);
void LerDestino(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarDestino(TCustomIniFile& ini, const TCTe& cte);
void LerDetGTV(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarDetGTV(TCustomIniFile& ini, const TCTe& cte);
// Every kind: "autXML", "infRespTec", "infCTeSupl", then "procCTe".
void LerAutXML(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarAutXML(TCustomIniFile& ini, const TCTe& cte);
void LerInfRespTec(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfRespTec(TCustomIniFile& ini, const TCTe& cte);
void LerInfCTeSupl(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarInfCTeSupl(TCustomIniFile& ini, const TCTe& cte);
void LerProcCTe(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o);
void GravarProcCTe(TCustomIniFile& ini, const TCTe& cte);

}  // namespace vero::documents::cte::ini
