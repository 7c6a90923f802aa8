#pragma once
// What the CT-e XML reader's two units share: look-ups by local or exact
// name, the tables walked by local name, a walk that leaves some rows to
// the code, and the group readers one unit calls in the other.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposModais.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeClass.h"

namespace vero::documents::cte::leitura {

inline const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view tag) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(tag);
}
inline const TVozuXmlNode* FilhoExato(const TVozuXmlNode* pai, std::string_view tag) {
  return pai == nullptr ? nullptr : pai->ChildNodes().Find(tag);
}
inline std::vector<TVozuXmlNode*> Filhos(const TVozuXmlNode* pai, std::string_view tag) {
  return pai == nullptr ? std::vector<TVozuXmlNode*>{} : pai->ChildNodes().FindAllLocal(tag);
}
inline std::vector<TVozuXmlNode*> FilhosExatos(const TVozuXmlNode* pai, std::string_view tag) {
  return pai == nullptr ? std::vector<TVozuXmlNode*>{} : pai->ChildNodes().FindAll(tag);
}

inline const TVozuXmlNode* Busca(const TVozuXmlNode* pai, std::string_view tag, TBuscaCampo busca) {
  return busca == TBuscaCampo::Nome ? FilhoExato(pai, tag) : Filho(pai, tag);
}
inline std::string Texto(const TVozuXmlNode* pai, std::string_view tag, TBuscaCampo busca = TBuscaCampo::NomeLocal) {
  return LerConteudoTag(Busca(pai, tag, busca), TFormatoCampo::fcTexto).AsString();
}
inline vero::rtl::TDateTime DataHora(const TVozuXmlNode* pai, std::string_view tag) {
  return LerConteudoTag(Filho(pai, tag), TFormatoCampo::fcDataHora).AsDateTime();
}
inline vero::rtl::TDateTime Hora(const TVozuXmlNode* pai, std::string_view tag) {
  return LerConteudoTag(Filho(pai, tag), TFormatoCampo::fcHora).AsDateTime();
}

// The CT-e is read by local name unless a group says otherwise.
template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela, TBuscaCampo busca = TBuscaCampo::NomeLocal) {
  LerCampos(g, no, tabela, busca);
}
// The table's rows but the named ones, which the code reads by its rules.
template <typename G>
void LerSem(G& g, const TVozuXmlNode* no, Tabela<G> tabela, std::initializer_list<std::string_view> fora,
            TBuscaCampo busca = TBuscaCampo::NomeLocal) {
  for (const TDescricaoCampo<G>& c : tabela) {
    if (c.Tag.empty() || c.Membro.Atribuir == nullptr) continue;
    bool pular = false;
    for (std::string_view f : fora) pular = pular || c.Tag == f;
    if (!pular) LerCampo(g, no, c, busca);
  }
}

void LerEndereco(TEndereco& e, const TVozuXmlNode* no);
void LerEnderEmit(TEnderEmit& e, const TVozuXmlNode* no);
// A text that must hold an integer (EConvertError otherwise).
int TextoInteiro(const TVozuXmlNode* pai, std::string_view tag);
// The "Comp" children into the emptied list.
void LerComp(TCompCollection& lista, const TVozuXmlNode* pai);

void LerInfCarga(TInfCarga& c, const TVozuXmlNode* no);
void LerInfCTeNorm(TInfCTeNorm& n, const TVozuXmlNode* no);
void LerInfCteComp(TCTe& cte, const TVozuXmlNode* infCte);
void LerInfCteAnu(TInfCteAnu& a, const TVozuXmlNode* no);
void LerDet(TdetCollection& det, const TVozuXmlNode* infCte);
void LerInfModalSimp(TinfModal& m, const TVozuXmlNode* no);
void LerCobr(TCobr& c, const TVozuXmlNode* no);
void LerInfCteSub(TInfCteSub& s, const TVozuXmlNode* no);
void LerDetGTV(TdetGTV& d, const TVozuXmlNode* no);

}  // namespace vero::documents::cte::leitura
