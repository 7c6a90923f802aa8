// The MDF-e writer's modal groups: road (with infANTT in 3.00 and the
// older fields in 1.00), air, waterway and rail. The fields come from
// MDFeCamposModais.h; this file says which group and form is written when,
// the registrations and States it checks, and the list counts.

#include <utility>

#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/mdfe/MDFeCampos.h"
#include "documents/mdfe/MDFeCamposModais.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

using TNos = TMDFeXmlWriter::TNos;

void Anexar(TVozuXmlNode& no, TNos nos) {
  for (auto& n : nos) no.AppendChild(std::move(n));
}

TContextoCampos Contexto(TVersaoMDFe v) { return {TFormatoCampo::fcDecimal2, 1, 5, VersaoMDFeToDbl(v)}; }

// One element per item, each of its table alone, and the count alert.
template <typename Lista, typename G, size_t N>
void GerarLista(TMDFeXmlWriter& w, TVozuXmlNode& pai, std::string_view tag, const Lista& lista,
                const TDescricaoCampo<G> (&campos)[N], int maximo, std::string_view id,
                const TContextoCampos& ctx = {}) {
  for (const G* item : lista) pai.AppendChild(GerarGrupo(w, tag, *item, campos, ctx));
  w.AlertarOcorrencias(lista.Count(), maximo, id, tag);
}

// The party of a contract or a payment: a foreign identification instead
// of the CNPJ or CPF when it has one.
template <typename G>
void GerarParte(TMDFeXmlWriter& w, TVozuXmlNode& no, const G& item, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Tag != "idEstrangeiro" || !item.idEstrangeiro.empty()) no.AppendChild(GerarCampo(w, c, item));
  if (item.idEstrangeiro.empty()) no.AppendChild(w.AddCampoCNPJCPF("#26", "#26a", item.CNPJCPF, true, true));
}

void ConferirUF(TMDFeXmlWriter& w, const std::string& uf, std::string_view id) {
  if (!uf.empty() && !UFValida(uf)) w.AdicionarAlerta(id, "UF", "Sigla da UF", err_msg_invalido);
}

}  // namespace

// ---- rodo ----

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarRodo() {
  const Trodo& rodo = mdfe_->rodo;
  const TContextoCampos ctx = Contexto(VersaoDF);
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "rodo", rodo, campos::kRodo, ctx);
  if (Leiaute300()) no->AppendChild(GerarInfANTT());
  no->AppendChild(GerarVeicTracao());
  Anexar(*no, GerarVeicReboque());
  if (!Leiaute300()) no->AppendChild(GerarValePed());
  GerarCampos(*this, *no, rodo, campos::kRodoCodAgPorto, ctx);
  if (Leiaute300()) GerarLista(*this, *no, "lacRodo", rodo.lacRodo, campos::kLacRodo, 990, "#57");
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfANTT() {
  const TinfANTT& antt = mdfe_->rodo.infANTT;
  if (antt.RNTRC.empty() && antt.infCIOT.Count() == 0 && antt.valePed.disp.Count() == 0 &&
      antt.infContratante.Count() == 0 && antt.infPag.Count() == 0)
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infANTT", antt, campos::kInfANTT);
  for (const TinfCIOTCollectionItem* c : antt.infCIOT) {
    std::unique_ptr<TVozuXmlNode> e = GerarGrupo(*this, "infCIOT", *c, campos::kInfCIOT);
    e->AppendChild(AddCampoCNPJCPF("#06", "#07", c->CNPJCPF, true, true));
    no->AppendChild(std::move(e));
  }
  AlertarOcorrencias(antt.infCIOT.Count(), 990, "#04", "infCIOT");
  no->AppendChild(GerarValePed());
  Anexar(*no, GerarInfContratante());
  Anexar(*no, GerarInfPag());
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarValePed() {
  const Trodo& rodo = mdfe_->rodo;
  if (rodo.valePed.disp.Count() == 0 && rodo.infANTT.valePed.disp.Count() == 0 &&
      rodo.infANTT.valePed.categCombVeic == TcategCombVeic::tcNenhum)
    return nullptr;
  // 3.00 takes the vouchers of infANTT, 1.00 those under rodo.
  const TvalePed& vale = Leiaute300() ? rodo.infANTT.valePed : rodo.valePed;
  const TContextoCampos ctx = Contexto(VersaoDF);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("valePed");
  for (const TdispCollectionItem* d : vale.disp) {
    std::unique_ptr<TVozuXmlNode> e = CreateElement("disp");
    for (const TDescricaoCampo<TdispCollectionItem>& c : campos::kDisp) {
      if (!NaVersao(c, ctx.Versao)) continue;
      if (Leiaute300() && (c.Tag == "CNPJPg") != (d->CNPJPg.size() == 14) && (c.Tag == "CNPJPg" || c.Tag == "CPFPg"))
        continue;
      e->AppendChild(GerarCampo(*this, c, *d, ctx));
    }
    no->AppendChild(std::move(e));
  }
  AlertarOcorrencias(vale.disp.Count(), 990, "#24", "disp");
  GerarCampos(*this, *no, vale, campos::kValePed, ctx);
  return no;
}

TNos TMDFeXmlWriter::GerarInfContratante() {
  const TinfContratanteCollection& lista = mdfe_->rodo.infANTT.infContratante;
  TNos r;
  for (const TinfContratanteCollectionItem* c : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infContratante");
    GerarParte<TinfContratanteCollectionItem>(*this, *no, *c, campos::kInfContratante);
    if (!c->infContrato.NroContrato.empty() && c->infContrato.vContratoGlobal != 0)
      no->AppendChild(GerarGrupo(*this, "infContrato", c->infContrato, campos::kInfContrato));
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(lista.Count(), 990, "#15", "infContratante");
  return r;
}

TNos TMDFeXmlWriter::GerarInfPag() {
  const TinfPagCollection& lista = mdfe_->rodo.infANTT.infPag;
  TNos r;
  for (const TinfPagCollectionItem* p : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infPag");
    GerarParte<TinfPagCollectionItem>(*this, *no, *p, campos::kInfPag);
    GerarLista(*this, *no, "Comp", p->Comp, campos::kComp, 990, "#15");
    for (const TDescricaoCampo<TinfPagCollectionItem>& c : campos::kInfPagValores)
      if (c.Tag != "indAntecipaAdiant" || p->indAntecipaAdiant == TIndicador::tiSim)
        no->AppendChild(GerarCampo(*this, c, *p));
    if (p->indPag == TIndPag::ipPrazo) GerarLista(*this, *no, "infPrazo", p->infPrazo, campos::kInfPrazo, 990, "#15");
    GerarCampos(*this, *no, *p, campos::kInfPagAntecip);
    no->AppendChild(GerarInfBanc(p->infBanc));
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(lista.Count(), 990, "#15", "infPag");
  return r;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfBanc(const TinfBanc& Banc) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infBanc");
  auto campo = [&](std::string_view tag) {
    no->AppendChild(GerarCampo(*this, campos::Linha<TinfBanc>(campos::kInfBanc, tag), Banc));
  };
  if (!Banc.PIX.empty()) {
    campo("PIX");
  } else if (!Banc.CNPJIPEF.empty()) {
    campo("CNPJIPEF");
  } else {
    campo("codBanco");
    campo("codAgencia");
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarProp(const Tprop& Prop) {
  if (Prop.CNPJCPF.empty() && Prop.RNTRC.empty() && Prop.xNome.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("prop");
  no->AppendChild(AddCampoCNPJCPF("#11", "#12", Prop.CNPJCPF, true, true));
  for (const TDescricaoCampo<Tprop>& c : campos::kProp) {
    if (c.Tag == "IE") {
      // Empty: an empty element without alert; "ISENTO" as it stands; any
      // other text by its digits.
      TDescricaoCampo<Tprop> ie = c;
      std::string valor = Prop.IE;
      if (Prop.IE.empty()) {
        ie.Descricao = "";
      } else if (Prop.IE != "ISENTO") {
        ie.Min = 2;
        valor = vero::foundation::OnlyNumber(Prop.IE);
      }
      no->AppendChild(GerarCampoValor(*this, ie, valor));
      if (Opcoes().ValidarInscricoes && !Prop.IE.empty() && !IEValida(Prop.IE, Prop.UF))
        AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
      continue;
    }
    no->AppendChild(GerarCampo(*this, c, Prop));
    if (c.Tag == "UF" && !UFValida(Prop.UF)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarVeicTracao() {
  const TveicTracao& v = mdfe_->rodo.veicTracao;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "veicTracao", v, campos::kVeicTracao);
  no->AppendChild(GerarProp(v.prop));
  GerarLista(*this, *no, "condutor", v.condutor, campos::kCondutor, 10, "#18");
  GerarCampos(*this, *no, v, campos::kVeicTracaoFim);
  ConferirUF(*this, v.UF, "#23");
  return no;
}

TNos TMDFeXmlWriter::GerarVeicReboque() {
  const TveicReboqueCollection& lista = mdfe_->rodo.veicReboque;
  TNos r;
  for (const TveicReboqueCollectionItem* v : lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "veicReboque", *v, campos::kVeicReboque);
    no->AppendChild(GerarProp(v->prop));
    GerarCampos(*this, *no, *v, campos::kVeicReboqueFim);
    ConferirUF(*this, v->UF, "#23");
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(lista.Count(), 3, "#15", "veicReboque");
  return r;
}

// ---- aereo, aquav, ferrov ----

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarAereo() {
  return GerarGrupo(*this, "aereo", mdfe_->aereo, campos::kAereo);
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarAquav() {
  const Taquav& a = mdfe_->aquav;
  const TContextoCampos ctx = Contexto(VersaoDF);
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "aquav", a, campos::kAquav, ctx);
  GerarLista(*this, *no, "infTermCarreg", a.infTermCarreg, campos::kInfTermCarreg, 5, "#12");
  GerarLista(*this, *no, "infTermDescarreg", a.infTermDescarreg, campos::kInfTermDescarreg, 5, "#15");
  GerarLista(*this, *no, "infEmbComb", a.infEmbComb, campos::kInfEmbComb, 30, "#18", ctx);
  GerarLista(*this, *no, "infUnidCargaVazia", a.infUnidCargaVazia, campos::kInfUnidCargaVazia, 990, "#20");
  if (Leiaute300())
    GerarLista(*this, *no, "infUnidTranspVazia", a.infUnidTranspVazia, campos::kInfUnidTranspVazia, 990, "#23");
  GerarCampos(*this, *no, a, campos::kAquavMMSI);
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarFerrov() {
  const TMDFe& m = *mdfe_;
  const Tferrov& f = m.ferrov;
  const TContextoCampos ctx = Contexto(VersaoDF);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ferrov");
  std::unique_ptr<TVozuXmlNode> trem = CreateElement("trem");
  for (const TDescricaoCampo<Tferrov>& c : campos::kTrem) {
    if (!NaVersao(c, ctx.Versao)) continue;
    if (c.Tag == "dhTrem") {
      if (f.dhTrem == 0) continue;
      if (Leiaute300()) {
        trem->AppendChild(GerarCampoValor(*this, c, vero::foundation::DateTimeWithTimeZone(f.dhTrem, m.ide.cUF)));
        continue;
      }
    }
    trem->AppendChild(GerarCampo(*this, c, f, ctx));
  }
  no->AppendChild(std::move(trem));
  // The wagon's weights go by the layout number itself.
  const TContextoCampos ctxVag{TFormatoCampo::fcDecimal2, 1, 5, m.infMDFe.versao};
  GerarLista(*this, *no, "vag", f.vag, campos::kVag, 990, "#08", ctxVag);
  return no;
}

}  // namespace vero::documents::mdfe
