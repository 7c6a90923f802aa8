// The CT-e writer's groups of the transport contents (infCTeNorm and what
// it holds), the cargo's parties, the complementary and annulment groups,
// the GTV-e's own groups and the simplified CT-e's items. The fields come
// from CTeCamposNormal.h; this file says which group is written when, the
// keys, registrations, States and cities it checks, and the list counts.

#include <string>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeXmlWriter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte {

namespace {

// Builds the part of the CT-e tree that depends on the kind of document, reading it through CTe()
// and branching on VersaoDF, ModeloDF and the fields of ide. Methods for a single group return one
// node, or null when the group doesn't apply; methods for repeated groups return a TNos that the
// parent takes over with Anexar. Elements come out in the order of the calls and of the field
// tables, so moving a call moves the XML element. Doubtful keys, registrations, places and counts
// only raise an alert through AdicionarAlerta, and the element concerned stays in the tree.
constexpr std::string_view kMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kDescChaveNFe = "Chave de acesso das NF-e referenciadas";
constexpr std::string_view kDescSuframa = "Inscrição na SUFRAMA";
// Given to a party's address that comes with country 0, and used as the country when the
// municipality of a GTV-e place is resolved.
constexpr int kCodigoBrasil = 1058;

using TNos = TCTeXmlWriter::TNos;

// Text made only of spaces counts as blank, so a party whose document and name hold nothing but
// spaces is left out like an empty one.
bool EmBranco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

// The count alert with the maximum as the layout writes it ("02").
void AlertarMaximo(TCTeXmlWriter& w, int quantidade, int maximo, std::string_view textoMaximo, std::string_view id,
                   std::string_view tag, std::string_view descricao) {
  // Being exactly at the maximum raises nothing. With 3 items against a maximum of 2 and the text
  // "02", the message ends in "Máximo 02". The number and its text are separate arguments, so a
  // changed limit has to be changed in both. The surplus elements are not cut.
  if (quantidade > maximo) w.AdicionarAlerta(id, tag, descricao, std::string(kMaximo) + std::string(textoMaximo));
}

// A key written is judged as written (the 44 digits taken out).
void ConferirChave(TCTeXmlWriter& w, const std::string& chaveGravada, std::string_view id, std::string_view tag,
                   std::string_view descricao) {
  // The digits are extracted first, so a key stored with other characters around it is judged by
  // its digits. When nothing can be extracted no alert is raised here, so this check does not
  // report a missing key.
  const std::string chave = ExtrairChaveAcesso(chaveGravada);
  if (!chave.empty() && !ValidarChaveAcesso(chave)) w.AdicionarAlerta(id, tag, descricao, err_msg_invalido);
}

// Runs only with the ConferirInscricoes option on, and a blank registration passes. The number is
// tested by its check digit alone, not against any register.
void ConferirSuframa(TCTeXmlWriter& w, const std::string& inscricao, std::string_view id, std::string_view tag) {
  if (w.Opcoes().ConferirInscricoes && !EmBranco(inscricao) && !DigitoMod11NoveValido(inscricao))
    w.AdicionarAlerta(id, tag, kDescSuframa, err_msg_invalido);
}

// Takes the list by value and moves each node into the parent, so order is kept and the parent
// becomes the owner. An empty list adds nothing, which lets callers append optional groups without
// testing them first.
void Anexar(TVozuXmlNode& no, TNos nos) {
  for (auto& n : nos) no.AppendChild(std::move(n));
}

// Carries the layout version as a number to the field tables that are generated with a context. It
// is built from VersaoDF at each use, so it follows the version the writer is set to.
TContextoCampos Contexto(TVersaoCTe v) { return {TFormatoCampo::fcDecimal2, 1, 5, VersaoCTeToDbl(v)}; }

// One element per item, each of its table alone.
template <typename Lista, typename G, size_t N>
TNos GerarLista(TCTeXmlWriter& w, std::string_view tag, const Lista& lista, const TDescricaoCampo<G> (&campos)[N],
                const TContextoCampos& ctx = {}) {
  // The count is not checked here. Callers whose list has a limit call AlertarMaximo themselves
  // afterwards, while the seal lists have no such call.
  TNos r;
  for (const G* item : lista) r.push_back(GerarGrupo(w, tag, *item, campos, ctx));
  return r;
}

// The units of a document: cargo units first, then transport units.
template <typename Documento>
void GerarUnidades(TCTeXmlWriter& w, TVozuXmlNode& no, const Documento& d) {
  Anexar(no, w.GerarInfUnidCarga(d.infUnidCarga));
  Anexar(no, w.GerarInfUnidTransp(d.infUnidTransp));
}

// The address rows of a GTV-e place, as the issuer's address writes them.
std::unique_ptr<TVozuXmlNode> GerarLocalGTVe(TCTeXmlWriter& w, std::string_view tag, const TEnderEmit& e) {
  // The street decides whether the place exists: with xLgr empty the whole element is left out,
  // even if city or State are filled.
  if (e.xLgr.empty()) return nullptr;
  // The municipality is resolved once, before the rows, because code, name and State must agree
  // with each other. The rows below write this result and not the raw fields of the address.
  const TCTeXmlWriter::TMunicipio mun = w.DefinirMunicipio(kCodigoBrasil, e.UF, e.xMun, e.cMun);
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(tag);
  for (const TDescricaoCampo<TEnderEmit>& c : campos::kEnderecoLinhas<TEnderEmit>) {
    // Starts from the field as stored and replaces it for four tags: the number, completed as the
    // CompletarNro option says, and the three municipality values resolved above. The other rows
    // are written unchanged.
    TVariant valor = c.Membro.Valor(e);
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(w.Opcoes().CompletarNro, e.nro);
    else if (c.Tag == "cMun") valor = mun.cMun;
    else if (c.Tag == "xMun") valor = mun.xMun;
    else if (c.Tag == "UF") valor = mun.UF;
    // The field is written before it is judged, and the checks look at the resolved municipality,
    // so the alert speaks of the value that actually went into the XML.
    no->AppendChild(GerarCampoValor(w, c, valor));
    if (c.Tag == "cMun" && !CodigoMunicipioValido(mun.cMun))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UF" && !UFValida(mun.UF))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  // The phone has its own table because it must follow all the address rows.
  GerarCampos(w, *no, e, campos::kLocalGTVeFone);
  return no;
}

// A party: left out with neither document nor name; a foreign one gets
// the zero CNPJ; xNome is the homologation name in homologation. `extra`
// writes what follows a row (the SUFRAMA check of dest).
template <typename P, typename Extra>
std::unique_ptr<TVozuXmlNode> GerarParte(TCTeXmlWriter& w, std::string_view tag, P& parte, TEndereco& ender,
                                         std::string_view tagEndereco, Tabela<P> campos, Tabela<P> email,
                                         Extra extra) {
  // Both must be blank for the party to vanish. With a name but no document the element is still
  // written, and the document field is then left to AddCampoCNPJCPF.
  if (EmBranco(parte.CNPJCPF) && EmBranco(parte.xNome)) return nullptr;
  // Two texts exist: the 4.00 one, and the 3.00 one that also serves 2.00.
  const std::string_view homologacao = w.VersaoDF == TVersaoCTe::ve400 ? campos::kXNomeHomologacaoV400
                                                                        : campos::kXNomeHomologacaoV300;
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(tag);
  // This changes the document itself, which is why the party and its address come in as non-const
  // references. It has to happen before the test below and before GerarEndereco: with country 0
  // left in place the party would be taken for a foreign one and get the zero CNPJ.
  if (ender.cPais == 0) ender.cPais = kCodigoBrasil;
  if (ender.cPais == kCodigoBrasil)
    no->AppendChild(w.AddCampoCNPJCPF("#039", "#040", parte.CNPJCPF, true, true));
  else
    no->AppendChild(w.AddCampo(TFormatoCampo::fcTexto, "#039", "CNPJ", 14, 14, 1, "00000000000000", dsc_cnpj));
  // The State comes from the address, because the party's own fields don't supply it here.
  no->AppendChild(w.GerarCampoIE(parte.IE, ender.UF));
  for (const TDescricaoCampo<P>& c : campos) {
    // A row without a tag has no element to write. It is skipped before the `extra` call too, so
    // `extra` sees only rows that were generated.
    if (c.Tag.empty()) continue;
    if (c.Tag == "xNome" && w.CTe().ide.tpAmb == TVozuTipoAmbiente::taHomologacao)
      no->AppendChild(GerarCampoValor(w, c, std::string(homologacao)));
    else
      no->AppendChild(GerarCampo(w, c, parte));
    // Called after the row's field has been generated, so a check made by the caller comes right
    // after the field it concerns.
    extra(c);
  }
  no->AppendChild(w.GerarEndereco(tagEndereco, ender));
  // The e-mail is kept out of the main table because it comes after the address, while the other
  // rows come before it.
  GerarCampos(w, *no, parte, email);
  return no;
}

}  // namespace

// ---- infCTeNorm ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCTeNorm() {
  // Complementary and annulment CT-e stop here with null, as GerarInfCteComp, GerarInfCteCompLista
  // and GerarInfCteAnu write their contents. What follows is split by model and version, and the
  // order of the calls is the order of the elements.
  const TCTe& cte = CTe();
  const TIde& ide = cte.ide;
  if (ide.tpCTe != TvkteTipoCTe::tcNormal && ide.tpCTe != TvkteTipoCTe::tcSubstituto) return nullptr;
  const TInfCTeNorm& n = cte.infCTeNorm;
  // True for every version but 2.00, so 4.00 takes the same paths as 3.00.
  const bool v300 = VersaoDF != TVersaoCTe::ve200;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infCTeNorm");
  // A CT-e OS describes a service, with referenced documents and insurance, in place of cargo and
  // fiscal documents. Under 2.00 the test fails and the model goes through the cargo branch.
  if (v300 && ModeloDF == TModeloCTe::moCTeOS) {
    no->AppendChild(GerarInfServico());
    Anexar(*no, GerarInfDocRef());
    Anexar(*no, GerarSegCarga());
  } else {
    no->AppendChild(GerarInfCarga(n.infCarga));
    // Intermediary and multimodal services carry no infDoc. The previous documents are tested on
    // their own below, so these services can still list docAnt.
    if (ide.tpServ != TvkteTipoServico::tsIntermediario && ide.tpServ != TvkteTipoServico::tsMultimodal)
      no->AppendChild(GerarInfDoc());
    // GerarDocAnt creates its element without looking at the list, so this test is what prevents
    // an empty docAnt.
    if (n.docAnt.emiDocAnt.Count() > 0) no->AppendChild(GerarDocAnt());
    // The cargo branch writes insurance for 2.00 only; from 3.00 on, seg appears only through the
    // CT-e OS branch above.
    if (!v300) Anexar(*no, GerarSegCarga());
  }
  // The CT-e asks for the modal group whatever its modal. The CT-e OS does so only for road
  // transport that isn't transport of valuables: road with tsTranspValores gives no group, and
  // neither does any other modal.
  if (ModeloDF == TModeloCTe::moCTe ||
      (ModeloDF == TModeloCTe::moCTeOS && ide.modal == TModal::mdRodoviario &&
       ide.tpServ != TvkteTipoServico::tsTranspValores))
    no->AppendChild(GerarInfModal());
  if (ModeloDF == TModeloCTe::moCTe) {
    // Dangerous goods sit directly under infCTeNorm only in 2.00.
    if (!v300) Anexar(*no, GerarPeri(n.peri));
    Anexar(*no, GerarVeicNovos());
    no->AppendChild(GerarCobr(n.cobr));
    no->AppendChild(GerarInfCteSub(n.infCteSub));
    // The observation is what marks a global CT-e here: with xObs blank the group is left out.
    if (v300 && !EmBranco(n.infGlobalizado.xObs)) no->AppendChild(GerarInfGlobalizado());
    if (v300) no->AppendChild(GerarInfServVinc());
  }
  if (ModeloDF == TModeloCTe::moCTeOS) {
    // The order differs from the CT-e above: here the substitution group comes before the billing
    // group, with the valuables fields between them. The two blocks can't be merged without
    // changing the XML.
    no->AppendChild(GerarInfCteSub(n.infCteSub));
    // Only transport of valuables refers to a cancelled CT-e. A blank reference raises no alert,
    // since ConferirChave passes over a key with nothing to extract.
    if (ide.tpServ == TvkteTipoServico::tsTranspValores) {
      GerarCampos(*this, *no, n, campos::kRefCTeCanc);
      ConferirChave(*this, n.refCTeCanc, "#", "refCTeCanc", kDescChaveNFe);
    }
    no->AppendChild(GerarCobr(n.cobr));
    Anexar(*no, GerarInfGTVe());
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfServico() {
  const TInfServico& s = CTe().infCTeNorm.infServico;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infServico", s, campos::kInfServico);
  // The quantity group is nested after the service's own fields and only for a quantity above
  // zero, so a service without quantity has no empty infQ.
  if (s.qCarga.ToDouble() > 0) no->AppendChild(GerarInfQServico());
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfQServico() {
  // Reads the same infServico record as the parent, through another table, because the quantity is
  // stored flat but written as a nested group.
  return GerarGrupo(*this, "infQ", CTe().infCTeNorm.infServico, campos::kInfServicoQ);
}

TNos TCTeXmlWriter::GerarInfDocRef() {
  const TinfDocRefCollection& lista = CTe().infCTeNorm.infDocRef;
  TNos r;
  for (const TinfDocRefCollectionItem* item : lista) {
    // A filled BP-e key decides the form of the item: it is then written from the BP-e table
    // alone, and its key is checked. Without the key the item takes the general table, which has
    // no key check.
    if (!item->chBPe.empty()) {
      r.push_back(GerarGrupo(*this, "infDocRef", *item, campos::kInfDocRefBPe));
      ConferirChave(*this, item->chBPe, "#137", "chBPe", "Chave do BP-e");
    } else {
      r.push_back(GerarGrupo(*this, "infDocRef", *item, campos::kInfDocRef));
    }
  }
  AlertarMaximo(*this, lista.Count(), 990, "990", "#136", "infDocRef", "Informações dos documentos referenciados");
  return r;
}

TNos TCTeXmlWriter::GerarSegCarga() {
  const TSegCollection& lista = CTe().infCTeNorm.seg;
  TNos r;
  for (const TSegCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "seg", *item, campos::kSeg);
    // The kSegCTe rows are added for the CT-e only, after the common ones. A CT-e OS gets just the
    // kSeg rows.
    if (ModeloDF == TModeloCTe::moCTe) GerarCampos(*this, *no, *item, campos::kSegCTe);
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, lista.Count(), 990, "990", "#360", "seg", "Informações de seguro da carga");
  return r;
}

// ---- cargo ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCarga(const TInfCarga& Carga) {
  // The quantities have to stand between the two tables, which is why the kInfCargaAverb rows are
  // apart from the main ones. Those last rows also receive the version context.
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infCarga", Carga, campos::kInfCarga);
  Anexar(*no, GerarInfQ(Carga));
  GerarCampos(*this, *no, Carga, campos::kInfCargaAverb, Contexto(VersaoDF));
  return no;
}

TNos TCTeXmlWriter::GerarInfQ(const TInfCarga& Carga) {
  TNos r = GerarLista(*this, "infQ", Carga.infQ, campos::kInfQ);
  AlertarMaximo(*this, Carga.infQ.Count(), 990, "990", "#257", "infQ", "Informações de quantidades da Carga");
  return r;
}

// ---- documents ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfDoc() {
  const TInfDoc& d = CTe().infCTeNorm.infDoc;
  // Null only when all four lists are empty, so one item in any of them is enough for infDoc to be
  // written. The lists are not exclusive here: each filled one is appended, in the order of the
  // calls below.
  if (d.infNF.Count() == 0 && d.infNFe.Count() == 0 && d.infOutros.Count() == 0 && d.infDCe.Count() == 0)
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infDoc");
  Anexar(*no, GerarInfNF());
  Anexar(*no, GerarInfNFe(d.infNFe));
  Anexar(*no, GerarInfOutros());
  Anexar(*no, GerarInfDCe(d.infDCe));
  return no;
}

TNos TCTeXmlWriter::GerarInfNF() {
  const TInfNFCollection& lista = CTe().infCTeNorm.infDoc.infNF;
  TNos r;
  for (const TInfNFCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infNF");
    // The rows are walked one by one, instead of through GerarGrupo, so that the SUFRAMA check of
    // PIN can use the row's own ID and tag.
    for (const TDescricaoCampo<TInfNFCollectionItem>& c : campos::kInfNF) {
      if (c.Tag.empty()) continue;
      no->AppendChild(GerarCampo(*this, c, *item));
      if (c.Tag == "PIN") ConferirSuframa(*this, item->PIN, c.ID, c.Tag);
    }
    // The units follow the item's own fields, so this call must stay after the loop.
    GerarUnidades(*this, *no, *item);
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, lista.Count(), 990, "990", "#262", "infNF", "Informações da Nota Fiscal");
  return r;
}

TNos TCTeXmlWriter::GerarInfNFe(const TInfNFeCollection& Lista) {
  // The simplified CT-e names the key chNFe and the other models name it chave. Both names refer
  // to the same member, item->chave, which is the one checked below.
  const std::string_view tagChave = ModeloDF == TModeloCTe::moCTeSimp ? "chNFe" : "chave";
  TNos r;
  for (const TInfNFeCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infNFe");
    for (const TDescricaoCampo<TInfNFeCollectionItem>& c : campos::kInfNFe) {
      // Of the two key tags only the one chosen above passes. For moCTeSimp a row tagged chave is
      // skipped and the chNFe row is written; for the other models it is the reverse. Without this
      // filter the key could be written twice.
      if (c.Tag.empty() || ((c.Tag == "chave" || c.Tag == "chNFe") && c.Tag != tagChave)) continue;
      no->AppendChild(GerarCampo(*this, c, *item));
      if (c.Tag == tagChave) ConferirChave(*this, item->chave, c.ID, c.Tag, kDescChaveNFe);
      else if (c.Tag == "PIN") ConferirSuframa(*this, item->PIN, c.ID, c.Tag);
    }
    GerarUnidades(*this, *no, *item);
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#297", "infNFe", "Informações da Nota Fiscal Eletrônica");
  return r;
}

// These documents have no access key, so only their count is checked. Their units are written the
// same way as those of the invoices.
TNos TCTeXmlWriter::GerarInfOutros() {
  const TInfOutrosCollection& lista = CTe().infCTeNorm.infDoc.infOutros;
  TNos r;
  for (const TInfOutrosCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infOutros", *item, campos::kInfOutros);
    GerarUnidades(*this, *no, *item);
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, lista.Count(), 990, "990", "#319", "infOutros", "informações dos demais documentos");
  return r;
}

TNos TCTeXmlWriter::GerarInfDCe(const TInfDCeCollection& Lista) {
  TNos r;
  for (const TInfDCeCollectionItem* item : Lista) {
    r.push_back(GerarGrupo(*this, "infDCe", *item, campos::kInfDCe));
    // Checked after the whole group is generated, so the ID and tag are given by hand and must be
    // kept in step with the table.
    ConferirChave(*this, item->chave, "#298", "chave", kDescChaveNFe);
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#297", "infDCe", "Informações da Nota Fiscal Eletrônica");
  return r;
}

// Serves two parents: the documents, through GerarUnidades, and the transport units, which hold
// cargo units of their own. A change here shows up in both places.
TNos TCTeXmlWriter::GerarInfUnidCarga(const TinfUnidCargaCollection& Lista) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  TNos r;
  for (const TinfUnidCargaCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infUnidCarga", *item, campos::kInfUnidCarga);
    // Seals go between the unit's identification and the apportioned quantity, hence the two
    // tables.
    Anexar(*no, GerarLacUnidCarga(item->lacUnidCarga));
    GerarCampos(*this, *no, *item, campos::kInfUnidCargaRateio, ctx);
    r.push_back(std::move(no));
  }
  return r;
}

TNos TCTeXmlWriter::GerarLacUnidCarga(const TLacreCollection& Lista) {
  return GerarLista(*this, "lacUnidCarga", Lista, campos::kLacUnidCarga);
}

// Nests one level deeper than a cargo unit: fields, then the seals of the transport unit, then its
// cargo units with their own seals, then the apportioned quantity. The apportionment must come
// last.
TNos TCTeXmlWriter::GerarInfUnidTransp(const TinfUnidTranspCollection& Lista) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  TNos r;
  for (const TinfUnidTranspCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infUnidTransp", *item, campos::kInfUnidTransp);
    Anexar(*no, GerarLacUnidTransp(item->lacUnidTransp));
    Anexar(*no, GerarInfUnidCarga(item->infUnidCarga));
    GerarCampos(*this, *no, *item, campos::kInfUnidTranspRateio, ctx);
    r.push_back(std::move(no));
  }
  return r;
}

TNos TCTeXmlWriter::GerarLacUnidTransp(const TLacreCollection& Lista) {
  return GerarLista(*this, "lacUnidTransp", Lista, campos::kLacUnidTransp);
}

// ---- previous documents ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarDocAnt() {
  // Writes the element even for an empty list; GerarInfCTeNorm makes the count test before
  // calling.
  std::unique_ptr<TVozuXmlNode> no = CreateElement("docAnt");
  Anexar(*no, GerarEmiDocAnt(CTe().infCTeNorm.docAnt.emiDocAnt));
  return no;
}

TNos TCTeXmlWriter::GerarEmiDocAnt(const TEmiDocAntCollection& Lista) {
  TNos r;
  for (const TEmiDocAntCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("emiDocAnt");
    no->AppendChild(AddCampoCNPJCPF("#346", "#347", item->CNPJCPF, true, true));
    // Document and registration come before the table rows. The registration needs the issuer's
    // State, although the UF element itself is only written later in the loop.
    no->AppendChild(GerarCampoIE(item->IE, item->UF));
    for (const TDescricaoCampo<TEmiDocAntCollectionItem>& c : campos::kEmiDocAnt) {
      if (c.Tag.empty()) continue;
      no->AppendChild(GerarCampo(*this, c, *item));
      // An invalid State is reported under the row's own ID and description, after the field has
      // been written.
      if (c.Tag == "UF" && !UFValida(item->UF)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    }
    Anexar(*no, GerarIdDocAnt(item->idDocAnt));
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#345", "emiDocAnt", "Emissor do documento anterior");
  return r;
}

TNos TCTeXmlWriter::GerarIdDocAnt(const TIdDocAntCollection& Lista) {
  TNos r;
  for (const TIdDocAntCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("idDocAnt");
    // Paper and electronic documents may both be filled. Both lists are appended, paper first, and
    // nothing here makes one exclude the other.
    Anexar(*no, GerarIdDocAntPap(item->idDocAntPap));
    Anexar(*no, GerarIdDocAntEle(item->idDocAntEle));
    r.push_back(std::move(no));
  }
  // The maximum is small because it counts idDocAnt groups, not documents: each group holds its
  // own lists, with limits of 990. A third group raises the alert and is still written.
  AlertarMaximo(*this, Lista.Count(), 2, "02", "#351", "idDocAnt", "Documentos de transporte anterior");
  return r;
}

TNos TCTeXmlWriter::GerarIdDocAntPap(const TIdDocAntPapCollection& Lista) {
  TNos r = GerarLista(*this, "idDocAntPap", Lista, campos::kIdDocAntPap);
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#352", "idDocAntPap", "Documentos de transporte anterior de Papel");
  return r;
}

TNos TCTeXmlWriter::GerarIdDocAntEle(const TIdDocAntEleCollection& Lista) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  const bool v300 = VersaoDF != TVersaoCTe::ve200;
  TNos r;
  for (const TIdDocAntEleCollectionItem* item : Lista) {
    r.push_back(GerarGrupo(*this, "idDocAntEle", *item, campos::kIdDocAntEle, ctx));
    // The key has a separate member for each layout: 2.00 uses chave, later versions use chCTe.
    // The check must read the member of the version in use, or it would judge a key that belongs
    // to the other layout.
    ConferirChave(*this, v300 ? item->chCTe : item->chave, "#359", v300 ? "chCTe" : "chave",
                  "Chave de acesso do CT-e referenciado");
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#358", "idDocAntEle", "Documentos de transporte anterior eletrônicos");
  return r;
}

// ---- dangerous goods, new vehicles, global CT-e, linked services ----

TNos TCTeXmlWriter::GerarPeri(const TPeriCollection& Lista) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  TNos r;
  // Goes by index because GerarInfTotAP takes the item's position and not the item. From 3.00 on,
  // each peri ends with its own infTotAP group; 2.00 uses a single flat table.
  for (int i = 0; i < Lista.Count(); ++i) {
    const TPeriCollectionItem& item = *Lista.Items(i);
    if (VersaoDF != TVersaoCTe::ve200) {
      std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "peri", item, campos::kPeri, ctx);
      no->AppendChild(GerarInfTotAP(i, Lista));
      r.push_back(std::move(no));
    } else {
      r.push_back(GerarGrupo(*this, "peri", item, campos::kPeriV200, ctx));
    }
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#369", "peri", "Produtos Perigosos");
  return r;
}

// Item is a zero-based position in Lista, dereferenced without a range check, so the caller must
// pass 0 to Count() - 1.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfTotAP(int Item, const TPeriCollection& Lista) {
  return GerarGrupo(*this, "infTotAP", *Lista.Items(Item), campos::kInfTotAP);
}

TNos TCTeXmlWriter::GerarVeicNovos() {
  const TVeicNovosCollection& lista = CTe().infCTeNorm.veicNovos;
  TNos r = GerarLista(*this, "veicNovos", lista, campos::kVeicNovos);
  AlertarMaximo(*this, lista.Count(), 990, "990", "#377", "veicNovos", "Veículos Novos");
  return r;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfGlobalizado() {
  return GerarGrupo(*this, "infGlobalizado", CTe().infCTeNorm.infGlobalizado, campos::kInfGlobalizado);
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfServVinc() {
  // Without linked CT-e the wrapper is left out altogether, so infServVinc is never written empty.
  if (CTe().infCTeNorm.infServVinc.infCTeMultimodal.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infServVinc");
  Anexar(*no, GerarInfCTeMultimodal());
  return no;
}

TNos TCTeXmlWriter::GerarInfCTeMultimodal() {
  const TInfCTeMultimodalCollection& lista = CTe().infCTeNorm.infServVinc.infCTeMultimodal;
  TNos r = GerarLista(*this, "infCTeMultimodal", lista, campos::kInfCTeMultimodal);
  AlertarMaximo(*this, lista.Count(), 999, "999", "#389", "infCTeMultimodal", "Informações do CT-e Multimodal");
  return r;
}

TNos TCTeXmlWriter::GerarInfGTVe() {
  const TinfGTVeCollection& lista = CTe().infCTeNorm.infGTVe;
  TNos r;
  for (const TinfGTVeCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infGTVe", *item, campos::kInfGTVe);
    // The components are nested after the GTV-e's own fields, within the same infGTVe element.
    Anexar(*no, GerarInfGTVeComp(item->Comp));
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, lista.Count(), 999, "999", "#", "infGTVe", "Informações do GTVe");
  return r;
}

TNos TCTeXmlWriter::GerarInfGTVeComp(const TinfGTVeCompCollection& Lista) {
  TNos r;
  // A component of value zero is left out. The test is for difference from zero, so a negative
  // value would still be written.
  for (const TinfGTVeCompCollectionItem* item : Lista)
    if (item->vComp.ToDouble() != 0) r.push_back(GerarGrupo(*this, "Comp", *item, campos::kInfGTVeComp));
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#211", "Comp", "");
  return r;
}

// ---- parties ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarRem() {
  // Taken as a non-const reference because GerarParte may fill in the address's country. The same
  // holds for the other three parties. This one needs no check after its rows, so its function
  // does nothing.
  TRem& r = CTe().rem;
  return GerarParte(*this, "rem", r, r.enderReme, "enderReme", campos::kRem, campos::kRemEmail,
                    [](const TDescricaoCampo<TRem>&) {});
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarExped() {
  TExped& e = CTe().exped;
  return GerarParte(*this, "exped", e, e.enderExped, "enderExped", campos::kExped, campos::kExpedEmail,
                    [](const TDescricaoCampo<TExped>&) {});
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarReceb() {
  TReceb& r = CTe().receb;
  return GerarParte(*this, "receb", r, r.enderReceb, "enderReceb", campos::kReceb, campos::kRecebEmail,
                    [](const TDescricaoCampo<TReceb>&) {});
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarDest() {
  TDest& d = CTe().dest;
  // The recipient is the only party with a SUFRAMA number, checked when GerarParte reaches the
  // ISUF row. The lambda keeps a reference to d, which is enough because it is used only during
  // this call.
  return GerarParte(*this, "dest", d, d.enderDest, "enderDest", campos::kDest, campos::kDestEmail,
                    [this, &d](const TDescricaoCampo<TDest>& c) {
                      if (c.Tag == "ISUF") ConferirSuframa(*this, d.ISUF, c.ID, c.Tag);
                    });
}

// ---- complementary and annulment CT-e ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCteComp() {
  const TCTe& cte = CTe();
  // Gives null unless the document is a complementary one. This method writes the single
  // infCteComp record, and GerarInfCteCompLista writes the list from the same document.
  if (cte.ide.tpCTe != TvkteTipoCTe::tcComplemento) return nullptr;
  std::unique_ptr<TVozuXmlNode> no =
      GerarGrupo(*this, "infCteComp", cte.infCteComp, campos::kInfCteComp, Contexto(VersaoDF));
  // The member read is chCTe in every version; only the tag named in the alert changes, to chave
  // in 2.00.
  ConferirChave(*this, cte.infCteComp.chCTe, "#411", VersaoDF == TVersaoCTe::ve200 ? "chave" : "chCTe", kDescChaveNFe);
  return no;
}

TNos TCTeXmlWriter::GerarInfCteCompLista() {
  const TCTe& cte = CTe();
  TNos r;
  // An empty list, not null, is the answer for other kinds of CT-e, so the result can be appended
  // as it is.
  if (cte.ide.tpCTe != TvkteTipoCTe::tcComplemento) return r;
  for (const TInfCteCompCollectionItem* item : cte.infCteCompLista) {
    r.push_back(GerarGrupo(*this, "infCteComp", *item, campos::kInfCteCompLista));
    ConferirChave(*this, item->chCTe, "#383", "chCTe", kDescChaveNFe);
  }
  AlertarMaximo(*this, cte.infCteCompLista.Count(), 10, "10", "#382", "infCteComp", "");
  return r;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCteAnu() {
  const TCTe& cte = CTe();
  if (cte.ide.tpCTe != TvkteTipoCTe::tcAnulacao) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infCteAnu");
  for (const TDescricaoCampo<TInfCteAnu>& c : campos::kInfCteAnu) {
    no->AppendChild(GerarCampo(*this, c, cte.infCteAnu));
    // The check sits inside the loop to use the ID and tag of the row, and runs only if the table
    // has a row tagged chCte, spelled exactly so.
    if (c.Tag == "chCte") ConferirChave(*this, cte.infCteAnu.chCte, c.ID, c.Tag, kDescChaveNFe);
  }
  return no;
}

// ---- GTV-e ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarOrigem() { return GerarLocalGTVe(*this, "origem", CTe().origem); }

// Origin and destination share GerarLocalGTVe, so both follow the same rule: no street, no
// element.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarDestino() {
  return GerarLocalGTVe(*this, "destino", CTe().destino);
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarDetGTV() {
  // The element is always created, even with both lists empty. The species come before the group's
  // own fields and the vehicles after them.
  std::unique_ptr<TVozuXmlNode> no = CreateElement("detGTV");
  Anexar(*no, GerarInfEspecie());
  GerarCampos(*this, *no, CTe().detGTV, campos::kDetGTV);
  Anexar(*no, GerarInfVeiculo());
  return no;
}

TNos TCTeXmlWriter::GerarInfEspecie() {
  const TinfEspecieCollection& lista = CTe().detGTV.infEspecie;
  TNos r = GerarLista(*this, "infEspecie", lista, campos::kInfEspecie);
  AlertarMaximo(*this, lista.Count(), 999, "999", "#138", "infEspecie", "");
  return r;
}

TNos TCTeXmlWriter::GerarInfVeiculo() {
  const TinfVeiculoCollection& lista = CTe().detGTV.infVeiculo;
  TNos r = GerarLista(*this, "infVeiculo", lista, campos::kInfVeiculo);
  AlertarMaximo(*this, lista.Count(), 999, "999", "#148", "infVeiculo", "");
  return r;
}

// ---- simplified CT-e ----

TNos TCTeXmlWriter::GerarDet() {
  const TdetCollection& lista = CTe().det;
  TNos r;
  int n = 0;
  for (const TdetCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("det");
    // Item numbers start at 1 and follow the list's order, as the counter is raised before use:
    // the first det gets "1", the second "2". They are not read from the item, so reordering the
    // list renumbers it.
    no->SetAttribute("nItem", std::to_string(++n));
    for (const TDescricaoCampo<TdetCollectionItem>& c : campos::kDet) {
      no->AppendChild(GerarCampo(*this, c, *item));
      const bool inicio = c.Tag == "cMunIni";
      // One test serves both cities, with `inicio` choosing the member that matches the row just
      // written. Other rows end at the first part of the condition.
      if ((inicio || c.Tag == "cMunFim") && !CodigoMunicipioValido(inicio ? item->cMunIni : item->cMunFim))
        AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    }
    Anexar(*no, GerarComp(item->Comp));
    // Reuses the method of infDoc, which switches the key's tag to chNFe when the model is
    // moCTeSimp.
    Anexar(*no, GerarInfNFe(item->infNFe));
    Anexar(*no, GerarInfDocAnt(item->infDocAnt));
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, lista.Count(), 999, "999", "#148", "det", "");
  return r;
}

TNos TCTeXmlWriter::GerarInfDocAnt(const TinfDocAntCollection& Lista) {
  TNos r;
  for (const TinfDocAntCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infDocAnt");
    for (const TDescricaoCampo<TinfDocAntCollectionItem>& c : campos::kInfDocAnt) {
      no->AppendChild(GerarCampo(*this, c, *item));
      if (c.Tag == "chCTe") ConferirChave(*this, item->chCTe, c.ID, c.Tag, kDescChaveNFe);
    }
    // The partially carried invoices belong to the previous document they came with, so they are
    // nested in it after its fields.
    Anexar(*no, GerarInfNFeTranspParcial(item->infNFeTranspParcial));
    r.push_back(std::move(no));
  }
  AlertarMaximo(*this, Lista.Count(), 990, "990", "#345", "infDocAnt", "Emissor do documento anterior");
  return r;
}

TNos TCTeXmlWriter::GerarInfNFeTranspParcial(const TinfNFeTranspParcialCollection& Lista) {
  TNos r;
  for (const TinfNFeTranspParcialCollectionItem* item : Lista) {
    r.push_back(GerarGrupo(*this, "infNFeTranspParcial", *item, campos::kInfNFeTranspParcial));
    // Each invoice key is judged on its own, so one list can raise several alerts, one for each
    // invalid key.
    ConferirChave(*this, item->chNFe, "#298", "chNFe", kDescChaveNFe);
  }
  AlertarMaximo(*this, Lista.Count(), 999, "999", "#351", "infNFeTranspParcial", "Documentos de transporte anterior");
  return r;
}

}  // namespace vero::documents::cte
