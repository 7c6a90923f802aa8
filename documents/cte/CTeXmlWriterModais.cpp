// The modal groups under infModal, billing, substitution, linked payments,
// the simplified CT-e's totals, the authorised readers, the technical
// responsible and the IBS/CBS groups of imp. The fields are the rows of
// CTeCamposModais.h; this file holds only what a row cannot say.

#include <string>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/cte/CTeCamposModais.h"
#include "documents/cte/CTeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte {

namespace {

using No = std::unique_ptr<TVozuXmlNode>;
using Nos = std::vector<No>;

// Country handed to AddCampoCNPJ and DefinirMunicipio in these groups. None of them takes a
// country from the document, so the CNPJ fields and the rail address are handled as Brazilian.
constexpr int kCodigoBrasil = 1058;
constexpr std::string_view kDescricaoChaveNFe = "Chave de acesso das NF-e referenciadas";

// Text of nothing but spaces counts as blank here. Several conditions below use empty() instead
// (TAF, xSeg, the responsible's CNPJ, cClassTrib), where a single space already counts as content,
// so swapping one test for the other changes which groups appear.
bool EmBranco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

// The layout version is the one part that varies. It travels as a number so that NaVersao can
// compare it with the versions a row covers; GerarXml must have set VersaoDF before that.
TContextoCampos Contexto(TVersaoCTe v) { return {TFormatoCampo::fcDecimal2, 1, 5, VersaoCTeToDbl(v)}; }

// One row of a table by its tag, when the layout has it.
template <typename G>
void Campo(TCTeXmlWriter& w, TVozuXmlNode& no, Tabela<G> tabela, std::string_view tag, const G& g,
           const TContextoCampos& ctx) {
  // The loop goes on after a match, so a tag with separate rows for different layouts gets the row
  // that fits the current version. When no row fits, nothing is added and no alert is raised here.
  for (const TDescricaoCampo<G>& c : tabela)
    if (c.Tag == tag && NaVersao(c, ctx.Versao)) no.AppendChild(GerarCampo(w, c, g, ctx));
}

// Hands the nodes over one by one in list order. The list holds nothing usable afterwards, which
// is why it is taken as a temporary.
void Anexar(TVozuXmlNode& no, Nos&& lista) {
  for (No& n : lista) no.AppendChild(std::move(n));
}

// A key field's check: an extracted key that fails the check digit.
void ConferirChave(TCTeXmlWriter& w, const std::string& texto, std::string_view id, std::string_view tag,
                   std::string_view descricao) {
  // Text from which no key can be extracted passes without an alert here, so a blank or malformed
  // key is left to the checks of its own field. The alert does not stop the field: the callers
  // write the field themselves.
  if (!ExtrairChaveAcesso(texto).empty() && !ValidarChaveAcesso(texto))
    w.AdicionarAlerta(id, tag, descricao, err_msg_invalido);
}

// Adds an alert and leaves the writing of the field to the caller. A blank UF is tested like any
// other; GerarVeicOS skips the call in that case because its UF may be missing.
void ConferirUF(TCTeXmlWriter& w, const std::string& uf, std::string_view id) {
  if (!UFValida(uf)) w.AdicionarAlerta(id, "UF", "Sigla da UF", err_msg_invalido);
}

// "ISENTO" as it stands, 6-6; anything else by its digits, 8-8.
template <typename G>
No GerarRNTRC(TCTeXmlWriter& w, TDescricaoCampo<G> c, const std::string& rntrc) {
  // The comparison is exact. "isento" or "ISENTO " takes the other branch, where no digit is left
  // and the field is written from an empty text.
  if (rntrc == "ISENTO") {
    // The descriptor was taken by value, so narrowing the length to 6 changes this copy and not
    // the shared table row that the next call will read.
    c.Min = c.Max = 6;
    return GerarCampoValor(w, c, rntrc);
  }
  // Punctuation is dropped before the length is checked: "12.345-678" becomes "12345678" and fits
  // the 8 positions.
  return GerarCampoValor(w, c, vero::foundation::OnlyNumber(rntrc));
}

// A list: every item written, then the count held against the maximum
// (0: none).
template <typename Lista, typename F>
Nos GerarLista(TCTeXmlWriter& w, const Lista& lista, F&& item, int maximo, std::string_view id, std::string_view tag,
               std::string_view descricao) {
  Nos r;
  r.reserve(lista.Count());
  for (const auto* i : lista) {
    // A builder may return null to drop its item, as GerarFerroEnv does for an unnamed railway.
    // Such an item leaves no gap in the result.
    No n = item(*i);
    if (n) r.push_back(std::move(n));
  }
  // The count is that of the source list, not of the nodes built. With a maximum of 10 and 12
  // items, all 12 nodes are returned and one alert is added.
  if (maximo > 0) w.AlertarOcorrencias(lista.Count(), maximo, id, tag, descricao);
  return r;
}

}  // namespace

// ---- infModal ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfModal() {
  const TIde& ide = cte_->ide;
  const TInfCTeNorm& n = cte_->infCTeNorm;
  No no = CreateElement("infModal");
  // The modal's version follows from both the layout and the modal, so VersaoDF has to be settled
  // before this call. Called outside GerarXml, the writer would still have its default of 2.00.
  no->SetAttribute("versaoModal", VersaoModalCTeToStr(VersaoDF, ide.modal));
  const bool cte = ModeloDF == TModeloCTe::moCTe;
  // The modal is chosen by its numeric code: a text such as "01" becomes 1. A text that is no
  // number becomes 0 and reaches the default, leaving infModal with its version attribute and no
  // group inside.
  switch (vero::rtl::StrToIntDef(VozuDFeConversao::ModalToStr(ide.modal), 0)) {
    // The model matters for the road modal alone. Any model other than moCTe gets rodoOS, which
    // GerarRodoOS reads from the document itself; the other modals use the same group for each
    // model.
    case 1: no->AppendChild(cte ? GerarRodo(n.rodo) : GerarRodoOS()); break;
    case 2: no->AppendChild(GerarAereo(n.aereo)); break;
    case 3: no->AppendChild(GerarAquav(n.aquav)); break;
    case 4: no->AppendChild(GerarFerrov(n.ferrov)); break;
    case 5: no->AppendChild(GerarDuto(n.duto)); break;
    case 6: no->AppendChild(GerarMultimodal(n.multimodal)); break;
    default: break;
  }
  return no;
}

// Takes the modal data from the document's own infModal, not from infCTeNorm, so data filled in
// the wrong place is not written. Codes 1 to 3 have a group here; rail, pipeline and multimodal
// leave the element with just its attribute.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfModalSimp() {
  const TIde& ide = cte_->ide;
  const TinfModal& m = cte_->infModal;
  No no = CreateElement("infModal");
  no->SetAttribute("versaoModal", VersaoModalCTeToStr(VersaoDF, ide.modal));
  switch (vero::rtl::StrToIntDef(VozuDFeConversao::ModalToStr(ide.modal), 0)) {
    case 1: no->AppendChild(GerarRodo(m.rodo)); break;
    case 2: no->AppendChild(GerarAereo(m.aereo)); break;
    case 3: no->AppendChild(GerarAquav(m.aquav)); break;
    default: break;
  }
  return no;
}

// ---- road ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarRodo(const TRodo& Rodo) {
  using campos::kRodo;
  const TContextoCampos ctx = Contexto(VersaoDF);
  const bool v200 = VersaoDF == TVersaoCTe::ve200;
  No no = CreateElement("rodo");
  // RNTRC is written outside the version filter, in all layouts, because its length depends on the
  // content and a plain table row cannot express that.
  no->AppendChild(GerarRNTRC(*this, CampoDe(kRodo, "RNTRC"), Rodo.RNTRC));
  // The order of this list is the order of the elements in the XML. Tags whose rows do not cover
  // the current layout are passed over.
  for (std::string_view tag : {"dPrev", "lota", "CIOT"}) Campo<TRodo>(*this, *no, kRodo, tag, Rodo, ctx);
  Anexar(*no, GerarOcc(Rodo.occ));
  if (v200) {
    // Vehicles and drivers belong to a full load in 2.00. With any other lota their lists are
    // skipped without an alert, while toll vouchers and seals are written either way. The two
    // tests stay apart because the seals stand between vehicles and drivers.
    const bool lotacao = Rodo.lota == TvkteLotacao::ltSim;
    Anexar(*no, GerarValePed(Rodo.valePed));
    if (lotacao) Anexar(*no, GerarVeic(Rodo.veic));
    Anexar(*no, GerarLacRodo(Rodo.lacRodo));
    if (lotacao) Anexar(*no, GerarMoto(Rodo.moto));
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarOcc(const TOccCollection& Occ) {
  return GerarLista(
      *this, Occ,
      [&](const TOccCollectionItem& i) {
        // The issuer follows the order's own fields and is built even when it is empty, so a
        // missing issuer shows up through the checks of its fields instead of vanishing.
        No no = GerarGrupo(*this, "occ", i, campos::kOcc);
        no->AppendChild(GerarEmiOcc(i.emiOcc));
        return no;
      },
      10, "#06", "occ", "Ordens de Coleta associados");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEmiOcc(const TEmiOCC& EmiOcc) {
  using campos::kEmiOcc;
  No no = CreateElement("emiOcc");
  // The CNPJ precedes the table rows and is written by its own helper, so it is not to be added to
  // kEmiOcc as well.
  no->AppendChild(AddCampoCNPJ("#11", EmiOcc.CNPJ, kCodigoBrasil, true));
  for (const TDescricaoCampo<TEmiOCC>& c : kEmiOcc) {
    no->AppendChild(GerarCampo(*this, c, EmiOcc));
    // The state registration is checked against the same issuer's UF, read from the structure; it
    // does not matter that the UF element is written later. The check runs only when
    // ConferirInscricoes is on.
    if (c.Tag == "IE" && Opcoes().ConferirInscricoes && !IEValida(EmiOcc.IE, EmiOcc.UF))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    if (c.Tag == "UF") ConferirUF(*this, EmiOcc.UF, c.ID);
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarValePed(const TValePedCollection& ValePed) {
  return GerarLista(
      *this, ValePed, [&](const TValePedCollectionItem& i) { return GerarGrupo(*this, "valePed", i, campos::kValePed); },
      990, "#16", "valePed", "Valor do Vale-Pedagio");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarVeic(const TVeicCollection& Veic) {
  return GerarLista(
      *this, Veic,
      [&](const TVeicCollectionItem& i) {
        No no = CreateElement("veic");
        // Walks the rows by hand instead of calling GerarGrupo, so that the UF alert carries the
        // ID of its row and comes right after the field.
        for (const TDescricaoCampo<TVeicCollectionItem>& c : campos::kVeic) {
          no->AppendChild(GerarCampo(*this, c, i));
          if (c.Tag == "UF") ConferirUF(*this, i.UF, c.ID);
        }
        no->AppendChild(GerarProp(i.prop));
        return no;
      },
      4, "#21", "veic", "Veiculos");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarProp(const TProp& Prop) {
  // Any one of document number, RNTRC or name brings in the whole owner group; a UF, IE or owner
  // type alone does not. The null result goes straight into AppendChild, as with other optional
  // groups here, so AppendChild has to accept null.
  if (EmBranco(Prop.CNPJCPF) && EmBranco(Prop.RNTRC) && EmBranco(Prop.xNome)) return nullptr;
  No no = CreateElement("prop");
  no->AppendChild(AddCampoCNPJCPF("#34", "#35", Prop.CNPJCPF, true, true));
  // The rows are picked one at a time from two tables because the IE, which GerarCampoIE treats
  // specially, stands between the name and the UF.
  no->AppendChild(GerarRNTRC(*this, CampoDe(campos::kPropRNTRC, "RNTRC"), Prop.RNTRC));
  no->AppendChild(GerarCampo(*this, CampoDe(campos::kPropRNTRC, "xNome"), Prop));
  no->AppendChild(GerarCampoIE(Prop.IE, Prop.UF));
  no->AppendChild(GerarCampo(*this, CampoDe(campos::kProp, "UF"), Prop));
  ConferirUF(*this, Prop.UF, "#39");
  no->AppendChild(GerarCampo(*this, CampoDe(campos::kProp, "tpProp"), Prop));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarLacRodo(const TLacreCollection& LacRodo) {
  return GerarLista(
      *this, LacRodo, [&](const TLacreCollectionItem& i) { return GerarGrupo(*this, "lacRodo", i, campos::kLacRodo); },
      990, "#41", "lacRodo", "Grupo de lacres");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarMoto(const TMotoCollection& Moto) {
  return GerarLista(
      *this, Moto, [&](const TMotoCollectionItem& i) { return GerarGrupo(*this, "moto", i, campos::kMoto); }, 990,
      "#43", "moto", "Motoristas");
}

// ---- road of the CT-e OS ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarRodoOS() {
  using campos::kRodoOS;
  const TRodoOS& r = cte_->infCTeNorm.rodoOS;
  No no = CreateElement("rodoOS");
  // Exactly one of the two registrations is written. A filled TAF wins even when NroRegEstadual is
  // filled too; with both empty, the NroRegEstadual row is the one used.
  no->AppendChild(GerarCampo(*this, r.TAF.empty() ? CampoDe(kRodoOS, "NroRegEstadual") : CampoDe(kRodoOS, "TAF"), r));
  no->AppendChild(GerarVeicOS(r.veic));
  no->AppendChild(GerarInfFretamento(r.infFretamento));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarVeicOS(const TVeicOS& Veic) {
  // A blank plate drops the whole vehicle, including its owner and UF, even if those are filled.
  if (EmBranco(Veic.placa)) return nullptr;
  No no = GerarGrupo(*this, "veic", Veic, campos::kVeicOS);
  no->AppendChild(GerarPropOS(Veic.prop));
  // The UF has a table of its own because the owner group comes between it and the other vehicle
  // fields.
  GerarCampos(*this, *no, Veic, campos::kVeicOSUF);
  if (!Veic.UF.empty()) ConferirUF(*this, Veic.UF, "#16");
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarPropOS(const TPropOS& Prop) {
  using campos::kPropOS;
  // Here the name or the document number decides; a TAF or state registration alone does not open
  // the owner group.
  if (EmBranco(Prop.CNPJCPF) && EmBranco(Prop.xNome)) return nullptr;
  No no = CreateElement("prop");
  no->AppendChild(AddCampoCNPJCPF("#08", "#09", Prop.CNPJCPF, true, true));
  no->AppendChild(
      GerarCampo(*this, Prop.TAF.empty() ? CampoDe(kPropOS, "NroRegEstadual") : CampoDe(kPropOS, "TAF"), Prop));
  no->AppendChild(GerarCampo(*this, CampoDe(kPropOS, "xNome"), Prop));
  no->AppendChild(GerarCampoIE(Prop.IE, Prop.UF));
  no->AppendChild(GerarCampo(*this, CampoDe(campos::kPropOSFim, "UF"), Prop));
  ConferirUF(*this, Prop.UF, "#14");
  no->AppendChild(GerarCampo(*this, CampoDe(campos::kPropOSFim, "tpProp"), Prop));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfFretamento(const TinfFretamento& Fretamento) {
  // Needs both passenger transport and a charter kind. A charter kind left in a document for
  // another service is ignored.
  if (cte_->ide.tpServ != TvkteTipoServico::tsTranspPessoas || Fretamento.tpFretamento == TtpFretamento::tfNenhum)
    return nullptr;
  No no = GerarGrupo(*this, "infFretamento", Fretamento, campos::kInfFretamento);
  // Only the occasional charter carries the trip's date and time. The fixed length of 25 is a date
  // of 10 characters, the T, a time of 8 and an offset such as -03:00 of 6; the offset comes from
  // the issuing state's code in ide.cUF.
  if (Fretamento.tpFretamento == TtpFretamento::tfEventual)
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#19", "dhViagem", 25, 25, 0,
                             vero::foundation::DateTimeWithTimeZone(Fretamento.dhViagem, cte_->ide.cUF),
                             "Data / Hora da Viagem"));
  return no;
}

// ---- air ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarAereo(const TAereo& Aereo) {
  No no = GerarGrupo(*this, "aereo", Aereo, campos::kAereo, Contexto(VersaoDF));
  // The layouts disagree on order: 2.00 puts the tariff before the cargo nature, later ones put it
  // after and add the dangerous goods. Merging the branches would put elements out of sequence in
  // one of them.
  if (VersaoDF == TVersaoCTe::ve200) {
    no->AppendChild(GerarTarifa(Aereo.tarifa));
    no->AppendChild(GerarNatCarga(Aereo.natCarga, 1));
  } else {
    no->AppendChild(GerarNatCarga(Aereo.natCarga, -1));
    no->AppendChild(GerarTarifa(Aereo.tarifa));
    for (auto& p : GerarPeri(Aereo.peri)) no->AppendChild(std::move(p));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarNatCarga(const TNatCarga& NatCarga, int Ocorrencias) {
  // A cIMP alone opens the group only when Ocorrencias is 1. The same document with nothing but
  // cIMP filled therefore gets natCarga in 2.00 and none in 3.00 or 4.00.
  if (EmBranco(NatCarga.xDime) && NatCarga.cInfManu.Count() == 0 && !(Ocorrencias == 1 && !EmBranco(NatCarga.cIMP)))
    return nullptr;
  const TContextoCampos ctx = Contexto(VersaoDF);
  No no = GerarGrupo(*this, "natCarga", NatCarga, campos::kNatCarga);
  for (const TpInfManuCollectionItem* i : NatCarga.cInfManu) GerarCampos(*this, *no, *i, campos::kCInfManu, ctx);
  // Works on a copy of the row, so the occurrence rule set for this call does not leak into later
  // documents through the shared table.
  TDescricaoCampo<TNatCarga> cimp = CampoDe(campos::kNatCargaCIMP, "cIMP");
  cimp.Ocorrencias = static_cast<int16_t>(Ocorrencias);
  no->AppendChild(GerarCampo(*this, cimp, NatCarga));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarTarifa(const TTarifa& Tarifa) {
  return GerarGrupo(*this, "tarifa", Tarifa, campos::kTarifa);
}

// ---- water ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarAquav(const TAquav& Aquav) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  // The fields are split over three tables because the barges and the containers stand between
  // them. A new field must go into the table that matches its position.
  No no = GerarGrupo(*this, "aquav", Aquav, campos::kAquav, ctx);
  Anexar(*no, GerarBalsa(Aquav.balsa));
  GerarCampos(*this, *no, Aquav, campos::kAquavViagem, ctx);
  Anexar(*no, GerarDetCont(Aquav.detCont));
  GerarCampos(*this, *no, Aquav, campos::kAquavTpNav, ctx);
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarBalsa(const TBalsaCollection& Balsa) {
  return GerarLista(
      *this, Balsa, [&](const TBalsaCollectionItem& i) { return GerarGrupo(*this, "balsa", i, campos::kBalsa); }, 3,
      "#07", "balsa", "Identificador da Balsa");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarDetCont(const TdetContCollection& DetCont) {
  return GerarLista(
      *this, DetCont,
      [&](const TdetContCollectionItem& i) {
        No no = GerarGrupo(*this, "detCont", i, campos::kDetCont);
        // Seals are counted for one container at a time: two containers with four seals each give
        // two alerts against the maximum of 3, whereas three seals in each give none.
        Anexar(*no, GerarLacre(i.lacre));
        no->AppendChild(GerarInfDocAquav(i.infDoc));
        return no;
      },
      999, "#16", "detCont", "Detalhamento dos Containers");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarLacre(const TLacreCollection& Lacre) {
  return GerarLista(
      *this, Lacre, [&](const TLacreCollectionItem& i) { return GerarGrupo(*this, "lacre", i, campos::kLacreAquav); },
      3, "#18", "lacre", "Número dos Lacres");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfDocAquav(const TInfDocAquav& InfDoc) {
  // Without this test a container that lists no document would get an empty infDoc. When both
  // kinds are present both are written, paper notes first.
  if (InfDoc.infNF.Count() == 0 && InfDoc.infNFe.Count() == 0) return nullptr;
  No no = CreateElement("infDoc");
  Anexar(*no, GerarInfNFAquav(InfDoc.infNF));
  Anexar(*no, GerarInfNFeAquav(InfDoc.infNFe));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarInfNFAquav(const TInfNFAquavCollection& InfNF) {
  return GerarLista(
      *this, InfNF, [&](const TInfNFAquavCollectionItem& i) { return GerarGrupo(*this, "infNF", i, campos::kInfNFAquav); },
      999, "#21", "infNF", "Informações da Nota Fiscal");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarInfNFeAquav(const TInfNFeAquavCollection& InfNFe) {
  return GerarLista(
      *this, InfNFe,
      [&](const TInfNFeAquavCollectionItem& i) {
        No no = CreateElement("infNFe");
        for (const TDescricaoCampo<TInfNFeAquavCollectionItem>& c : campos::kInfNFeAquav) {
          no->AppendChild(GerarCampo(*this, c, i));
          if (c.Tag == "chave") ConferirChave(*this, i.chave, c.ID, c.Tag, c.Descricao);
        }
        return no;
      },
      999, "#25", "infNFe", "Informações da Nota Fiscal");
}

// ---- rail ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarFerrov(const TFerrov& Ferrov) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  No no = GerarGrupo(*this, "ferrov", Ferrov, campos::kFerrovTpTraf);
  // Mutual traffic decides more than this one group. After 2.00 the railways are written inside
  // trafMut, so a document with another traffic type leaves out its ferroEnv list altogether.
  if (Ferrov.tpTraf == TvkteTipoTrafego::ttMutuo) no->AppendChild(GerarTrafMut(Ferrov));
  GerarCampos(*this, *no, Ferrov, campos::kFerrov, ctx);
  // In 2.00 the railways and the wagons are direct children of ferrov, after its fields. Wagons
  // are written for this layout alone.
  if (VersaoDF == TVersaoCTe::ve200) {
    Anexar(*no, GerarFerroEnv(Ferrov.ferroEnv));
    Anexar(*no, GerarDetVag(Ferrov.detVag));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarTrafMut(const TFerrov& Ferrov) {
  const TContextoCampos ctx = Contexto(VersaoDF);
  const TTrafMut& t = Ferrov.trafMut;
  No no = CreateElement("trafMut");
  for (const TDescricaoCampo<TTrafMut>& c : campos::kTrafMut) {
    // Skipping comes before the key check, so a filled chCTeFerroOrigem raises no alert in a
    // layout that does not have the field.
    if (!NaVersao(c, ctx.Versao)) continue;
    no->AppendChild(GerarCampo(*this, c, t, ctx));
    if (c.Tag == "chCTeFerroOrigem") ConferirChave(*this, t.chCTeFerroOrigem, c.ID, c.Tag, c.Descricao);
  }
  // Counterpart of the 2.00 branch in GerarFerrov. The two conditions exclude each other, which
  // keeps the railways from being written twice.
  if (VersaoDF != TVersaoCTe::ve200) Anexar(*no, GerarFerroEnv(Ferrov.ferroEnv));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarFerroEnv(const TFerroEnvCollection& FerroEnv) {
  return GerarLista(
      *this, FerroEnv,
      [&](const TFerroEnvCollectionItem& i) -> No {
        if (EmBranco(i.CNPJ) && EmBranco(i.xNome)) return nullptr;
        No no = CreateElement("ferroEnv");
        no->AppendChild(AddCampoCNPJ("#10", i.CNPJ, kCodigoBrasil, true));
        for (const TDescricaoCampo<TFerroEnvCollectionItem>& c : campos::kFerroEnv) {
          if (c.Tag == "IE") {
            // A blank IE is left out before its row is applied, so it causes neither an element
            // nor an alert. The other rows are written whatever they hold.
            if (EmBranco(i.IE)) continue;
            no->AppendChild(GerarCampo(*this, c, i));
            // The state for this check comes from the railway's address as entered, not from the
            // UF that GerarEnderFerro may complete.
            if (Opcoes().ConferirInscricoes && !IEValida(i.IE, i.enderFerro.UF))
              AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
            continue;
          }
          no->AppendChild(GerarCampo(*this, c, i));
        }
        no->AppendChild(GerarEnderFerro(i.enderFerro));
        return no;
      },
      0, "", "", "");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEnderFerro(const TEnderFerro& Ender) {
  // The city is settled once, before the loop. The elements and their checks below use this result
  // and not the raw address, so an alert refers to what was actually written.
  const TMunicipio mun = DefinirMunicipio(kCodigoBrasil, Ender.UF, Ender.xMun, Ender.cMun);
  No no = CreateElement("enderFerro");
  for (const TDescricaoCampo<TEnderFerro>& c : campos::kEnderecoLinhas<TEnderFerro>) {
    TVariant valor = c.Membro.Valor(Ender);
    // With CompletarNro on, "7" becomes "007" and "45" becomes "045".
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(Opcoes().CompletarNro, Ender.nro);
    else if (c.Tag == "cMun") valor = mun.cMun;
    else if (c.Tag == "xMun") valor = mun.xMun;
    else if (c.Tag == "UF") valor = mun.UF;
    no->AppendChild(GerarCampoValor(*this, c, valor));
    if (c.Tag == "cMun" && !CodigoMunicipioValido(mun.cMun)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    if (c.Tag == "UF" && !UFValida(mun.UF)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarDetVag(const TDetVagCollection& DetVag) {
  return GerarLista(
      *this, DetVag, [&](const TDetVagCollectionItem& i) { return GerarGrupo(*this, "detVag", i, campos::kDetVag); },
      990, "#23", "detVag", "Identificação do vagão");
}

// ---- pipeline, multimodal ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarDuto(const TDuto& Duto) {
  return GerarGrupo(*this, "duto", Duto, campos::kDuto);
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarMultimodal(const TMultimodal& Multimodal) {
  No no = GerarGrupo(*this, "multimodal", Multimodal, campos::kMultimodal);
  // The insurance group hangs on the insurer's name. With xSeg empty, the insurer's CNPJ and the
  // remaining insurance fields are left out even if filled.
  if (VersaoDF != TVersaoCTe::ve200 && !Multimodal.xSeg.empty()) no->AppendChild(GerarSeg(Multimodal));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarSeg(const TMultimodal& Multimodal) {
  No no = CreateElement("seg");
  no->AppendChild(GerarInfSeg(Multimodal));
  GerarCampos(*this, *no, Multimodal, campos::kSegMultimodal);
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfSeg(const TMultimodal& Multimodal) {
  No no = GerarGrupo(*this, "infSeg", Multimodal, campos::kInfSeg);
  no->AppendChild(AddCampoCNPJ("#07", Multimodal.CNPJ, kCodigoBrasil, true));
  return no;
}

// ---- billing ----

namespace {
// One filled item is enough: an invoice number or an amount above zero. GerarCobr and GerarFat
// share this test, so they cannot disagree about whether an invoice exists.
bool TemFatura(const TFat& f) {
  return !EmBranco(f.nFat) || f.vOrig.ToDouble() > 0 || f.vDesc.ToDouble() > 0 || f.vLiq.ToDouble() > 0;
}
}  // namespace

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarCobr(const TCobr& Cobr) {
  if (!TemFatura(Cobr.fat) && Cobr.dup.Count() == 0) return nullptr;
  No no = CreateElement("cobr");
  no->AppendChild(GerarFat(Cobr));
  Anexar(*no, GerarDup(Cobr.dup));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarFat(const TCobr& Cobr) {
  // Tested again because GerarCobr also goes on when there are instalments alone. Two instalments
  // and no invoice give a cobr with two dup and no fat.
  if (!TemFatura(Cobr.fat)) return nullptr;
  return GerarGrupo(*this, "fat", Cobr.fat, campos::kFat);
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarDup(const TDupCollection& Dup) {
  return GerarLista(
      *this, Dup, [&](const TDupCollectionItem& i) { return GerarGrupo(*this, "dup", i, campos::kDup); }, 0, "", "",
      "");
}

// ---- substitution ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCteSub(const TInfCteSub& InfCteSub) {
  using campos::kInfCteSub;
  const TvkteTipoCTe tp = cte_->ide.tpCTe;
  // Other document types get no group, even if a substituted key was left filled in.
  if (tp != TvkteTipoCTe::tcSubstituto && tp != TvkteTipoCTe::tcSubstCTeSimpl) return nullptr;
  No no = CreateElement("infCteSub");
  no->AppendChild(GerarCampo(*this, CampoDe(kInfCteSub, "chCte"), InfCteSub));
  ConferirChave(*this, InfCteSub.chCte, "#395", "chCte", kDescricaoChaveNFe);
  // Each layout keeps the annulment key elsewhere: 2.00 inside tomaNaoICMS, 3.00 directly in
  // infCteSub, and 4.00 writes none. In the first two, a blank key means the taker is an ICMS
  // payer and tomaICMS is written in its place.
  switch (VersaoDF) {
    case TVersaoCTe::ve200:
      if (EmBranco(InfCteSub.tomaNaoICMS.refCteAnu))
        no->AppendChild(GerarTomaICMS(InfCteSub.tomaICMS));
      else
        no->AppendChild(GerarTomaNaoICMS(InfCteSub.tomaNaoICMS));
      break;
    case TVersaoCTe::ve300:
      if (EmBranco(InfCteSub.refCteAnu)) {
        no->AppendChild(GerarTomaICMS(InfCteSub.tomaICMS));
      } else {
        no->AppendChild(GerarCampo(*this, CampoDe(kInfCteSub, "refCteAnu"), InfCteSub));
        ConferirChave(*this, InfCteSub.refCteAnu, "#372", "refCteAnu", kDescricaoChaveNFe);
      }
      break;
    case TVersaoCTe::ve400: break;
  }
  // Written for tiSim only. A negative answer is expressed by leaving the element out, not by a
  // value.
  if (VersaoDF != TVersaoCTe::ve200 && InfCteSub.indAlteraToma == TIndicador::tiSim)
    no->AppendChild(GerarCampo(*this, CampoDe(kInfCteSub, "indAlteraToma"), InfCteSub));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarTomaICMS(const TTomaICMS& TomaICMS) {
  using campos::kTomaICMS;
  No no = CreateElement("tomaICMS");
  // The first reference found wins: the electronic note, then the paper note, recognised by its
  // issuer's number, then the CT-e. The last branch has no test, so with all three blank refCte is
  // still handed to its row.
  if (!EmBranco(TomaICMS.refNFe)) {
    no->AppendChild(GerarCampo(*this, CampoDe(kTomaICMS, "refNFe"), TomaICMS));
    ConferirChave(*this, TomaICMS.refNFe, "#397", "refNFe", kDescricaoChaveNFe);
  } else if (!EmBranco(TomaICMS.refNF.CNPJCPF)) {
    no->AppendChild(GerarRefNF(TomaICMS.refNF));
  } else {
    no->AppendChild(GerarCampo(*this, CampoDe(kTomaICMS, "refCte"), TomaICMS));
    ConferirChave(*this, TomaICMS.refCte, "#407", "refCte", kDescricaoChaveNFe);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarRefNF(const TRefNF& RefNF) {
  No no = CreateElement("refNF");
  no->AppendChild(AddCampoCNPJCPF("#399", "#400", RefNF.CNPJCPF, true, true));
  GerarCampos(*this, *no, RefNF, campos::kRefNF);
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarTomaNaoICMS(const TTomaNaoICMS& TomaNaoICMS) {
  No no = GerarGrupo(*this, "tomaNaoICMS", TomaNaoICMS, campos::kTomaNaoICMS);
  ConferirChave(*this, TomaNaoICMS.refCteAnu, "#409", "refCteAnu", kDescricaoChaveNFe);
  return no;
}

// ---- linked payments, totals, readers, responsible ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarPgtoVinc() {
  const TpgtoCollection& pgto = cte_->pgtoVinc.pgto;
  if (pgto.Count() == 0) return nullptr;
  No no = CreateElement("pgtoVinc");
  Anexar(*no, GerarPgto(pgto));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarPgto(const TpgtoCollection& Pgto) {
  return GerarLista(
      *this, Pgto,
      [&](const TpgtoCollectionItem& i) {
        No no = CreateElement("pgto");
        // These two are attributes and are set as they stand, without a table row, so their
        // content gets none of the checks that the fields of kPgto get.
        no->SetAttribute("nPag", std::to_string(i.nPag));
        no->SetAttribute("idTransacao", i.idTransacao);
        GerarCampos(*this, *no, i, campos::kPgto);
        return no;
      },
      99, "#42", "pgto", "");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarTotal() {
  No no = GerarGrupo(*this, "total", cte_->total, campos::kTotal);
  // The simplified CT-e has these tax totals under total, though their values live in imp. The
  // call therefore passes a different source object from the group above it.
  if (VersaoDF == TVersaoCTe::ve400 && ModeloDF == TModeloCTe::moCTeSimp)
    GerarCampos(*this, *no, cte_->imp, campos::kTotalDFe, Contexto(VersaoDF));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarAutXML() {
  return GerarLista(
      *this, cte_->autXML,
      [&](const TautXMLCollectionItem& i) {
        No no = CreateElement("autXML");
        no->AppendChild(AddCampoCNPJCPF("F02", "F03", i.CNPJCPF, true, true));
        return no;
      },
      10, "F01", "autXML", "");
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfRespTec() {
  const TinfRespTec& r = cte_->infRespTec;
  if (r.CNPJ.empty()) return nullptr;
  No no = CreateElement("infRespTec");
  no->AppendChild(AddCampoCNPJ("#82", r.CNPJ, kCodigoBrasil, true));
  GerarCampos(*this, *no, r, campos::kInfRespTec);
  // The identifier and the hash go together: if either setting is missing, both elements are left
  // out and the contact data stands alone.
  if (IdCSRT != 0 && !CSRT.empty()) {
    no->AppendChild(AddCampo(TFormatoCampo::fcInteiro, "#086", "idCSRT", 3, 3, 1, IdCSRT,
                             "Identificador do código de segurança do responsável técnico"));
    // The hash depends on the access key, so ChaveCTe must already be built. Calling this method
    // before that would hash the token with an empty key.
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#087", "hashCSRT", 28, 28, 1, CalcularHashCSRT(CSRT, ChaveCTe),
                             "Hash do token do código de segurança do responsável técnico"));
  }
  return no;
}

// ---- IBS/CBS ----

namespace {

// gIBSUF, gIBSMun and gCBS: the rate, the three optional groups, the value.
template <typename G>
No GrupoTributo(TCTeXmlWriter& w, std::string_view tag, const G& g, Tabela<G> tabela, double pRedutor) {
  No no = w.CreateElement(tag);
  // Rows are taken by position: the table's first must be the rate and its second the value.
  // Reordering or inserting rows in one of the three tables would swap elements without any
  // compile error.
  no->AppendChild(GerarCampo(w, tabela[0], g));
  if (g.gDif.pDif > 0) no->AppendChild(w.GerarGDif(g.gDif));
  if (g.gDevTrib.vDevTrib > 0) no->AppendChild(w.GerarGDevTrib(g.gDevTrib));
  // A government purchase reduction forces this group even when the tax has no reduction of its
  // own: with pRedAliq 0, pAliqEfet 0 and pRedutor 10, gRed is still added.
  if (g.gRed.pRedAliq > 0 || g.gRed.pAliqEfet > 0 || pRedutor > 0) no->AppendChild(w.GerarGRed(g.gRed));
  no->AppendChild(GerarCampo(w, tabela[1], g));
  return no;
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarIBSCBS(const TIBSCBS& IBSCBS) {
  using C = TCSTIBSCBS;
  // Both the situation code and the classification are required; with one of them missing the
  // whole IBSCBS group is left out without an alert from here.
  if (IBSCBS.CST == C::cstNenhum || IBSCBS.cClassTrib.empty()) return nullptr;
  No no = GerarGrupo(*this, "IBSCBS", IBSCBS, campos::kIBSCBS);
  const C cst = IBSCBS.CST;
  // Code 000 carries the calculation group in every model. Code 222 does so in the CT-e OS alone,
  // and 200 everywhere but there; a CT-e OS with 200 gets the situation fields without gIBSCBS.
  const bool grupo = ModeloDF == TModeloCTe::moCTeOS ? (cst == C::cst000 || cst == C::cst222)
                                                     : (cst == C::cst000 || cst == C::cst200);
  if (grupo) no->AppendChild(GerarGIBSCBS(IBSCBS.gIBSCBS));
  const TgEstornoCred& e = IBSCBS.gEstornoCred;
  // Independent of the code tested above: a reversed credit in either tax, IBS or CBS, is enough
  // to add the group.
  if (e.vIBSEstCred > 0 || e.vCBSEstCred > 0) no->AppendChild(GerarGEstornoCred(e));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGIBSCBS(const TgIBSCBS& G) {
  using campos::kGIBSCBS;
  const TgCompraGovReduzido& gov = cte_->ide.gCompraGov;
  No no = CreateElement("gIBSCBS");
  no->AppendChild(GerarCampo(*this, CampoDe(kGIBSCBS, "vBC"), G));
  no->AppendChild(GerarGIBSUF(G.gIBSUF));
  no->AppendChild(GerarGIBSMun(G.gIBSMun));
  // vIBS stands after the state and municipal groups and before the CBS, so this table is read by
  // tag and not written in one pass.
  no->AppendChild(GerarCampo(*this, CampoDe(kGIBSCBS, "vIBS"), G));
  no->AppendChild(GerarGCBS(G.gCBS));
  if (G.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum) no->AppendChild(GerarGTribRegular(G.gTribRegular));
  // Two sources must agree: a state rate above zero in the item's values and a kind of government
  // body in ide. Municipal or CBS rates alone do not open the group.
  if (G.gTribCompraGov.pAliqIBSUF > 0 && gov.tpEnteGov != TtpEnteGov::tcgNenhum)
    no->AppendChild(GerarGTribCompraGov(G.gTribCompraGov));
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGIBSUF(const TgIBSUFValores& G) {
  // The reduction comes from the document's identification, not from the tax group, and the state,
  // municipal and CBS groups all receive the same one.
  return GrupoTributo(*this, "gIBSUF", G, campos::kGIBSUF, cte_->ide.gCompraGov.pRedutor);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGIBSMun(const TgIBSMunValores& G) {
  return GrupoTributo(*this, "gIBSMun", G, campos::kGIBSMun, cte_->ide.gCompraGov.pRedutor);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGCBS(const TgCBSValores& G) {
  return GrupoTributo(*this, "gCBS", G, campos::kGCBS, cte_->ide.gCompraGov.pRedutor);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGDif(const TgDif& G) {
  return GerarGrupo(*this, "gDif", G, campos::kGDif);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGDevTrib(const TgDevTrib& G) {
  return GerarGrupo(*this, "gDevTrib", G, campos::kGDevTrib);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGRed(const TgRed& G) {
  return GerarGrupo(*this, "gRed", G, campos::kGRed);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGTribRegular(const TgTribRegular& G) {
  return GerarGrupo(*this, "gTribRegular", G, campos::kGTribRegular);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGTribCompraGov(const TgTribCompraGov& G) {
  return GerarGrupo(*this, "gTribCompraGov", G, campos::kGTribCompraGov);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGEstornoCred(const TgEstornoCred& G) {
  return GerarGrupo(*this, "gEstornoCred", G, campos::kGEstornoCred);
}

}  // namespace vero::documents::cte
