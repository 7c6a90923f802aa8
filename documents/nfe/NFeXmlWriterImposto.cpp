// The item tax groups other than ICMS (IPI, II, PIS, PIS-ST, COFINS,
// COFINS-ST, ISSQN, the interstate ICMS share), the returned-goods group,
// the item observations and the presumed-credit groups. Each group is a
// table of its fields; PIS and COFINS (and their ST forms) share one
// routine and differ only in their tables.

#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {


using campos::kCOFINS;
using campos::kCOFINSST;
using campos::kICMSUFDest;
using campos::kII;
using campos::kIPI;
using campos::kISSQN;
using campos::kPIS;
using campos::kPISST;
using campos::TLeiautePISCOFINS;
using campos::TLeiauteST;

bool Positivo(Currency v) { return v > Currency(); }

// The amounts the form of PIS and COFINS (and their ST forms) is chosen
// by, exact as the note holds them; the fields written come from the
// layouts.
struct TValores {
  // The order is part of the contract: callers fill the struct by position and both routines
  // unpack it by position. All five have the same type, so a swapped pair would compile and put
  // amounts under the wrong test.
  Currency vBC, aliquota, valor, qBCProd, vAliqProd;
};

bool IPITributado(TvknCSTIpi cst) {
  using C = TvknCSTIpi;
  // These codes write the group with base, rate and value. Any other code goes to IPINT, and only
  // when the writer's option asks for it.
  return cst == C::ipi00 || cst == C::ipi49 || cst == C::ipi50 || cst == C::ipi99;
}

// ---- PIS and COFINS ----

// The form is chosen by the code and, for the other operations, by which
// values are given: logic, so it stays here; the fields come from the
// layout.
template <typename G>
std::unique_ptr<TVozuXmlNode> GerarPISCOFINS(TNFeXmlWriter& w, const TLeiautePISCOFINS<G>& l, const G& v,
                                             const TValores& valores) {
  const TContextoCampos ctx = escrita::Contexto(w);
  const auto& [vBC, aliquota, valor, qBCProd, vAliqProd] = valores;
  const TVariant CST = l.CST.Membro.Valor(v);
  // A CST without a numeric text becomes -1, which matches none of the ranges below; the outer
  // element is then returned with no form inside.
  const int codigo = vero::rtl::StrToIntDef(CST.AsString(), -1);
  // All five amounts must be exactly zero, so a negative amount counts as given.
  const bool zerado = vBC == Currency() && aliquota == Currency() && valor == Currency() &&
                      qBCProd == Currency() && vAliqProd == Currency();
  // Only the NF-e always carries the group; an NFC-e leaves out an empty
  // taxed code.
  const bool mesmoZerado = (codigo >= 4 && codigo <= 9) || codigo == 49 || codigo == 99;
  // In an NFC-e with all amounts at zero, code 01 gives no group, while code 06 still gives one
  // with its CST, since it is in the 4 to 9 range. Codes 50 to 98 at zero are left out as well.
  if (w.NFe().ide.mod != 55 && zerado && !mesmoZerado) return nullptr;

  // The code is worked out once, for the choice and for every form.
  auto campo = [&](const TDescricaoCampo<G>& c) {
    // The CST field is recognised by its address, so campo must be called with l.CST itself. A
    // copy of it would miss the comparison and have its value worked out again.
    return &c == &l.CST ? GerarCampoValor(w, c, CST, ctx) : GerarCampo(w, c, v, ctx);
  };
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(l.grupo);
  if (codigo == 1 || codigo == 2) {
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.aliq));
    g->AppendChild(campo(l.CST));
    g->AppendChild(campo(l.vBC));
    g->AppendChild(campo(l.aliquota));
    g->AppendChild(campo(l.valor));
  } else if (codigo == 3) {
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.qtde));
    g->AppendChild(campo(l.CST));
    g->AppendChild(campo(l.qBCProd));
    g->AppendChild(campo(l.vAliqProd));
    g->AppendChild(campo(l.valor));
  } else if (codigo >= 4 && codigo <= 9) {
    // AppendChild returns the node just added, so the CST goes inside the inner group, not beside
    // it.
    no->AppendChild(w.CreateElement(l.nt))->AppendChild(campo(l.CST));
  } else if (codigo >= 49 && codigo <= 99) {
    // Each form is tested on the sum of its two amounts, so one of them is enough: a base of
    // 100.00 with a zero rate still counts as given by value.
    const bool porValor = Positivo(vBC + aliquota);
    const bool porQuantidade = Positivo(qBCProd + vAliqProd);
    if (porValor && porQuantidade) w.AdicionarAlerta(l.idAlerta, l.outr, l.descricaoAlerta, l.alerta);
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.outr));
    g->AppendChild(campo(l.CST));
    // When both forms are filled the alert has been raised and the quantity form wins. When
    // neither is, the value form is written, with its amounts at zero.
    if (porQuantidade) {
      g->AppendChild(campo(l.qBCProd));
      g->AppendChild(campo(l.vAliqProd));
    } else {
      g->AppendChild(campo(l.vBC));
      g->AppendChild(campo(l.aliquota));
    }
    g->AppendChild(campo(l.valor));
  }
  return no;
}

// ---- PIS-ST and COFINS-ST ----

template <typename G>
std::unique_ptr<TVozuXmlNode> GerarST(TNFeXmlWriter& w, const TLeiauteST<G>& l, const G& v, const TValores& valores) {
  const auto& [vBC, aliquota, valor, qBCProd, vAliqProd] = valores;
  // Nothing positive means the item has no ST and the group is left out without an alert.
  if (!Positivo(vBC) && !Positivo(aliquota) && !Positivo(qBCProd) && !Positivo(vAliqProd) && !Positivo(valor))
    return nullptr;
  // The same choice between forms as in GerarPISCOFINS, but the fields go straight into the group,
  // since the ST layouts have no inner form element.
  const bool porValor = Positivo(vBC + aliquota);
  const bool porQuantidade = Positivo(qBCProd + vAliqProd);
  if (porValor && porQuantidade) w.AdicionarAlerta(l.idAlerta, l.grupo, l.descricaoAlerta, l.alerta);
  // A value without its base or rate has no form to go in.
  if (!porValor && !porQuantidade) return nullptr;

  const TContextoCampos ctx = escrita::Contexto(w);
  auto campo = [&](const TDescricaoCampo<G>& c) { return GerarCampo(w, c, v, ctx); };
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(l.grupo);
  // Past the test above at least one form is present, so the else branch can rely on porValor.
  // With both given, quantity takes precedence after the alert.
  if (porQuantidade) {
    no->AppendChild(campo(l.qBCProd));
    no->AppendChild(campo(l.vAliqProd));
  } else {
    no->AppendChild(campo(l.vBC));
    no->AppendChild(campo(l.aliquota));
  }
  no->AppendChild(campo(l.valor));
  // An unset indicator has no code and is left out.
  if (w.NFe().infNFe.versao >= 4.00 && !l.indSoma.Membro.Valor(v).AsString().empty())
    no->AppendChild(campo(l.indSoma));
  return no;
}

constexpr int kMaximoGCred = 4;

}  // namespace

bool TNFeXmlWriter::GeraGruposClassicos() const {
  const TIde& ide = nfe_->ide;
  // A credit or debit note loses the classic tax groups unless its credit type is tcRetorno. A
  // government purchase marked togRecebimentoPag loses them whatever the note's purpose.
  const bool creditoDebito =
      (ide.finNFe == TvknFinalidadeNFe::fnCredito || ide.finNFe == TvknFinalidadeNFe::fnDebito) &&
      ide.tpNFCredito != TtpNFCredito::tcRetorno;
  return !creditoDebito && ide.gCompraGov.tpOperGov != TtpOperGov::togRecebimentoPag;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIPI(int Indice) {
  // The reference is not const because this method writes the default cEnq back into the note, so
  // the note may differ after the call.
  TIPI& ipi = nfe_->det[Indice]->imposto.IPI;
  if (nfe_->ide.mod != 55) return nullptr;
  const bool tributado = IPITributado(ipi.CST);
  // From here on an untaxed code is present only because the option asks for it; this is what
  // leads to the IPINT branch below.
  if (!tributado && !Opcoes().GerarTagIPIparaNaoTributado) return nullptr;
  const bool temValor = ipi.vBC != Currency() || ipi.qUnid != Currency() || ipi.vUnid != Currency() ||
                        ipi.pIPI != Currency() || ipi.vIPI != Currency();
  // ipi00 with no framing code and no amounts is treated as an IPI nobody filled in. This has to
  // be tested before cEnq receives its default, because afterwards the field is never empty.
  if (ipi.cEnq.empty() && ipi.CST == TvknCSTIpi::ipi00 && !temValor) return nullptr;

  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TIPI>& c) { return GerarCampo(*this, c, ipi, ctx); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("IPI");
  if (nfe_->infNFe.versao < 4.00) no->AppendChild(campo(kIPI.clEnq));
  no->AppendChild(campo(kIPI.CNPJProd));
  no->AppendChild(campo(kIPI.cSelo));
  no->AppendChild(campo(kIPI.qSelo));
  // 999 is the legal framing of an item with no particular one.
  if (ipi.cEnq.empty()) ipi.cEnq = "999";
  no->AppendChild(campo(kIPI.cEnq));

  if (tributado) {
    // The form is chosen as in PIS and COFINS: the sum of quantity and unit value decides, and
    // quantity wins if the base or the rate is also given, with an alert.
    const bool porQuantidade = Positivo(ipi.qUnid + ipi.vUnid);
    if (Positivo(ipi.vBC + ipi.pIPI) && porQuantidade)
      AdicionarAlerta("O07", "IPITrib", "IPI Tributável",
                      "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    TVozuXmlNode* trib = no->AppendChild(CreateElement("IPITrib"));
    trib->AppendChild(campo(kIPI.CST));
    if (porQuantidade) {
      trib->AppendChild(campo(kIPI.qUnid));
      trib->AppendChild(campo(kIPI.vUnid));
    } else {
      trib->AppendChild(campo(kIPI.vBC));
      trib->AppendChild(campo(kIPI.pIPI));
    }
    trib->AppendChild(campo(kIPI.vIPI));
  } else {
    // The untaxed form carries only the CST; any amounts the note holds are not written.
    no->AppendChild(CreateElement("IPINT"))->AppendChild(campo(kIPI.CST));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarII(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  const TII& ii = item.imposto.II;
  // A CFOP beginning with 3 marks an import, which takes the group even with all its amounts at
  // zero. The empty test comes first because front() on an empty string is undefined.
  const bool importacao = !item.prod.CFOP.empty() && item.prod.CFOP.front() == '3';
  if (!Positivo(ii.vBC) && !Positivo(ii.vDespAdu) && !Positivo(ii.vII) && !Positivo(ii.vIOF) && !importacao)
    return nullptr;
  return GerarGrupo(*this, "II", ii, kII, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarPIS(int Indice) {
  const TPIS& p = nfe_->det[Indice]->imposto.PIS;
  // The braces follow the order of TValores: base, rate, value, quantity, unit rate. The table
  // kPIS supplies the fields that are written; these copies only choose the form.
  return GerarPISCOFINS(*this, kPIS, p, {p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarPISST(int Indice) {
  const TPISST& p = nfe_->det[Indice]->imposto.PISST;
  return GerarST(*this, kPISST, p, {p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCOFINS(int Indice) {
  const TCOFINS& c = nfe_->det[Indice]->imposto.COFINS;
  // COFINS names its rate and value pCOFINS and vCOFINS, so this mapping is what lets it share the
  // PIS routine.
  return GerarPISCOFINS(*this, kCOFINS, c, {c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCOFINSST(int Indice) {
  const TCOFINSST& c = nfe_->det[Indice]->imposto.COFINSST;
  return GerarST(*this, kCOFINSST, c, {c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarISSQN(int Indice) {
  const TISSQN& iss = nfe_->det[Indice]->imposto.ISSQN;
  const double versao = nfe_->infNFe.versao;
  // A service code or a municipality is enough to keep the group, so a service with zero amounts
  // is still written.
  if (!Positivo(iss.vBC) && !Positivo(iss.vAliq) && !Positivo(iss.vISSQN) && iss.cMunFG <= 0 &&
      iss.cListServ.empty())
    return nullptr;

  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TISSQN>& c) { return GerarCampo(*this, c, iss, ctx); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ISSQN");
  no->AppendChild(campo(kISSQN.vBC));
  no->AppendChild(campo(kISSQN.vAliq));
  no->AppendChild(campo(kISSQN.vISSQN));
  no->AppendChild(campo(kISSQN.cMunFG));
  if (!CodigoMunicipioValido(iss.cMunFG))
    AdicionarAlerta(kISSQN.cMunFG.ID, kISSQN.cMunFG.Tag, kISSQN.cMunFG.Descricao, err_msg_invalido);

  // The chosen entry is kept because the alert below reuses it, so the ID and the description
  // match the layout that was actually written.
  const TDescricaoCampo<TISSQN>& campoLista = versao >= 3.10 ? kISSQN.cListServ310 : kISSQN.cListServ;
  no->AppendChild(campo(campoLista));
  if (Opcoes().ValidarListaServicos && !iss.cListServ.empty()) {
    // "14.01" is looked up as item 1401.
    const std::string& lista = iss.cListServ;
    // The size test guards the second substr, which would throw if it started beyond the end:
    // "14.01" has five characters and gives "14" plus "01", while a bare "14" stays "14". Before
    // 3.10 the text is used as it is.
    const std::string codigo =
        versao >= 3.10 ? lista.substr(0, 2) + (lista.size() > 3 ? lista.substr(3, 2) : std::string()) : lista;
    // A code that is not a number becomes 0 and is then looked up like the others.
    if (!ItemListaServicoValido(vero::rtl::StrToIntDef(codigo, 0)))
      AdicionarAlerta(campoLista.ID, campoLista.Tag, campoLista.Descricao, err_msg_invalido);
  }

  // The tax situation exists only from 2.00 up to, but not including, 3.00. The long list below
  // starts at 3.10, so a 3.00 note gets neither.
  if (versao >= 2.00 && versao < 3.00)
    no->AppendChild(campo(kISSQN.cSitTrib));
  if (versao >= 3.10) {
    no->AppendChild(campo(kISSQN.vDeducao));
    no->AppendChild(campo(kISSQN.vOutro));
    no->AppendChild(campo(kISSQN.vDescIncond));
    no->AppendChild(campo(kISSQN.vDescCond));
    no->AppendChild(campo(kISSQN.vISSRet));
    no->AppendChild(campo(kISSQN.indISS));
    no->AppendChild(campo(kISSQN.cServico));
    no->AppendChild(campo(kISSQN.cMun));
    no->AppendChild(campo(kISSQN.cPais));
    no->AppendChild(campo(kISSQN.nProcesso));
    no->AppendChild(campo(kISSQN.indIncentivo));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSUFDest(int Indice) {
  // No amount is tested here, so whether the item should carry the interstate share has to be
  // settled before this call.
  return GerarGrupo(*this, "ICMSUFDest", nfe_->det[Indice]->imposto.ICMSUFDest, kICMSUFDest,
                    escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarImpostoDevol(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("impostoDevol");
  no->AppendChild(GerarCampo(*this, campos::kPDevol, item, ctx));
  // The percentage sits directly under impostoDevol, while the returned value needs an IPI element
  // of its own around it.
  no->AppendChild(CreateElement("IPI"))->AppendChild(GerarCampo(*this, campos::kVIPIDevol, item, ctx));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarObsItem(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  // Without this test an item with no notes would get an empty obsItem, since the loop below only
  // skips entries one at a time.
  if (item.obsCont.xTexto.empty() && item.obsFisco.xTexto.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("obsItem");
  for (const campos::TLeiauteObs& l : campos::kObsItem) {
    // Each table row names its source through a pointer to member, so one loop handles both kinds
    // of note, and the order of the rows sets the order in the XML.
    const TobsItem& obs = item.*l.origem;
    if (obs.xTexto.empty()) continue;
    TVozuXmlNode* filho = no->AppendChild(CreateElement(l.grupo));
    filho->SetAttribute("xCampo", obs.xCampo);
    // The field name is checked after it has been set as an attribute, so a bad name is still
    // written and only raises the alert.
    escrita::AlertarXCampo(*this, l.idXCampo, obs.xCampo);
    filho->AppendChild(GerarCampo(*this, l.xTexto, obs));
  }
  return no;
}

void TNFeXmlWriter::GerarGCred(int Indice, std::vector<std::unique_ptr<TVozuXmlNode>>& Lista) {
  const TCredPresumidoCollection& creditos = nfe_->det[Indice]->prod.gCred;
  const TContextoCampos ctx = escrita::Contexto(*this);
  Lista.clear();
  // Any nodes left in the caller's list are released by the clear; resize then fills the list with
  // null pointers, and the loop gives each credit the slot of its own index.
  Lista.resize(creditos.Count());
  for (int i = 0; i < creditos.Count(); ++i) {
    Lista[i] = GerarGrupo(*this, "gCred", *creditos[i], campos::kGCred, ctx);
  }
  // The count is handed over after all the groups are built, so credits beyond the limit stay in
  // the list.
  AlertarMaximo("I05g", "gCred", creditos.Count(), kMaximoGCred, "Quantidade de Documento Fiscal");
}

}  // namespace vero::documents::nfe
