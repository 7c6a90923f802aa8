/*
 * Builds the eventoBPe request for one event and maps event types to their group names,
 * descriptions and back from their codes. GerarXml starts an empty document and calls
 * GerarInfEvento, which writes the header fields and calls GerarDetEvento for the group of the
 * event's type; excess baggage also passes through GerarIBSCBS for its taxes. These steps share
 * the writer's document and alert list, so GerarXml clears both before anything is built.
 * Generating also changes the event, because the Id computed from type, key and sequence is stored
 * back into it.
 */
#include "documents/bpe/EventoBPe.h"

#include <cstdio>

#include "documents/core/DedoVAdConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::bpe {

namespace {

using F = TFormatoCampo;
using E = TVozuTipoEvento;

// Per written type: its code, descEvento and the detEvento child.
constexpr struct {
  E tipo;
  const char* codigo;
  const char* descricao;
  // Null where a type has a description but no group of its own: detEvento then carries only its
  // versaoEvento attribute.
  const char* grupo;
} kEventos[] = {
    {E::teCCe, "110110", "Carta de Correcao", nullptr},
    {E::teCancelamento, "110111", "Cancelamento", "evCancBPe"},
    {E::teNaoEmbarque, "110115", "Nao Embarque", "evNaoEmbBPe"},
    {E::teAlteracaoPoltrona, "110116", "Alteracao Poltrona", "evAlteracaoPoltrona"},
    {E::teExcessoBagagem, "110117", "Excesso Bagagem", "evExcessoBagagem"},
    {E::teVinculoPgto, "110300", "Vinculacao do Pagamento", "evVincPgto"},
    {E::teCancVinculoPgto, "110301", "Cancelamento da vinculacao do pagamento", "evCancVincPgto"},
};

}  // namespace

// Null has two sources, a type absent from the table and a row whose group is null, such as teCCe.
// The caller cannot tell them apart, and GerarDetEvento treats both alike.
const char* GrupoEventoBPe(TVozuTipoEvento ATipo) {
  for (const auto& e : kEventos)
    if (e.tipo == ATipo) return e.grupo;
  return nullptr;
}

std::string DescricaoTipoEventoBPe(TVozuTipoEvento ATipo) {
  for (const auto& e : kEventos)
    if (e.tipo == ATipo) return e.descricao;
  return "";
}

// Asks the shared converter first and tries the two payment-link types only when it reports
// failure, so a code the converter knows wins. For example, "110300" falls through to the loop and
// comes back as teVinculoPgto.
TVozuTipoEvento TipoEventoBPeDoCodigo(const std::string& ACodigo) {
  bool ok = false;
  const E tipo = DedoVAdConversao::StrToTpEventoBPe(ok, ACodigo);
  if (ok) return tipo;
  // The converter leaves the payment-link codes out; events written with
  // them must read back as what they are.
  for (E t : {E::teVinculoPgto, E::teCancVinculoPgto})
    if (vknConversao::TpEventoToStr(t) == ACodigo) return t;
  return E::teNaoMapeado;
}

// The list owns the new item. The plain pointer is taken before the move, which leaves the local
// owner empty, and it is valid only while the item stays in the list.
TInfEventoCollectionItem* TInfEventoCollection::New() {
  auto item = std::make_unique<TInfEventoCollectionItem>();
  TInfEventoCollectionItem* result = item.get();
  Add(std::move(item));
  return result;
}

// An explicit cOrgao wins. Otherwise a key starting with "35" gives 35, and an empty or
// non-numeric start gives 0 instead of raising.
int32_t TInfEvento::GetcOrgao() const {
  if (cOrgao != 0) return cOrgao;
  return vero::rtl::StrToIntDef(chBPe.substr(0, 2), 0);
}

std::string TInfEvento::DescricaoEvento() const { return DescricaoTipoEventoBPe(tpEvento); }

std::string TInfEvento::TipoEvento() const { return vknConversao::TpEventoToStr(tpEvento); }

std::unique_ptr<TVozuXmlWriterOptions> TEventoBPe::CreateOptions() {
  return std::make_unique<TVozuXmlWriterOptions>();
}

// Accepts null so that callers can pass on the result of AddCampo or GerarIBSCBS directly, without
// testing whether an element was produced.
void TEventoBPe::Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

bool TEventoBPe::GerarXml() {
  // Without this, alerts from an earlier run would be mixed with those of the event now being
  // written.
  ListaDeAlertas().Clear();
  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("eventoBPe", cBPeNameSpace);
  raiz->SetAttribute("versao", Versao);
  // The plain pointer is kept because SetRoot takes over ownership on the next line, while
  // children are still to be appended.
  TVozuXmlNode* eventoBPe = raiz.get();
  doc.SetRoot(std::move(raiz));
  // With an empty list the error is raised here, when alerts and document are already cleared but
  // Xml still holds the text of the previous run.
  TInfEventoCollectionItem& item = *Evento.Items(0);
  eventoBPe->AppendChild(GerarInfEvento(item.InfEvento));
  // The stored signature is written as held, not computed here. It follows infEvento, and an event
  // without a URI goes out unsigned.
  if (!item.signature.URI.empty()) eventoBPe->AppendChild(GerarSignature(item.signature));
  Xml = vero::foundation::ChangeLineBreak(doc.SaveToXml(), "");
  return true;
}

// Takes the event by non-const reference because it sets Id. For a cancellation with sequence 1
// the Id is "ID" + "110111" + the 44-character key + "01", 54 characters in all.
std::unique_ptr<TVozuXmlNode> TEventoBPe::GerarInfEvento(TInfEvento& ev) {
  char seq[16];
  // Pads to at least two digits but does not cut: 1 gives "01" and 100 gives "100", which makes
  // the Id one character longer. The buffer has room for any 32-bit value, sign included.
  std::snprintf(seq, sizeof seq, "%.2d", ev.nSeqEvento);
  ev.Id = "ID" + ev.TipoEvento() + ExtrairChaveAcesso(ev.chBPe) + seq;

  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infEvento");
  inf->SetAttribute("Id", ev.Id);
  Anexar(*inf, AddCampo(F::fcInteiro, "P05", "cOrgao", 1, 2, 1, TVariant(ev.GetcOrgao())));
  Anexar(*inf, AddCampo(F::fcTexto, "P06", "tpAmb", 1, 1, 1,
                        TVariant(VozuDFeConversao::TipoAmbienteToStr(ev.tpAmb)), "Identificação do Ambiente"));
  std::string cnpj = vero::foundation::OnlyCPFCNPJAlphaNum(ev.CNPJ);
  // An event without its own CNPJ takes the one held in the ticket's key. Only the local copy
  // changes, so ev.CNPJ stays empty.
  if (cnpj.empty()) cnpj = ExtrairCNPJCPFChaveAcesso(ev.chBPe);
  Anexar(*inf, AddCampo(F::fcTexto, "HP10", "CNPJ", 14, 14, 1, TVariant(cnpj), "CNPJ(MF)"));
  Anexar(*inf, AddCampo(F::fcTexto, "HP12", "chBPe", 44, 44, 1, TVariant(ev.chBPe), "Chave do DFe"));
  // The UTC offset is that of the State given by GetcOrgao, looked up for the event's own date, so
  // an event registered later keeps the offset of when it happened.
  Anexar(*inf, AddCampo(F::fcTexto, "HP13", "dhEvento", 1, 50, 1,
                        TVariant(vero::foundation::DateTimeTodh(ev.dhEvento) +
                                 vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(ev.GetcOrgao()),
                                                          ev.dhEvento))));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP14", "tpEvento", 6, 6, 1, TVariant(ev.TipoEvento())));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP15", "nSeqEvento", 1, 3, 1, TVariant(ev.nSeqEvento)));
  inf->AppendChild(GerarDetEvento(ev));
  // Both checks run after the elements are in place and only add alerts, so the XML comes out
  // complete even with an invalid CNPJ or key. The CNPJ tested is the one written, including one
  // taken from the key.
  if (!CNPJValido(cnpj)) AdicionarAlerta("HP10", "CNPJ", "CNPJ(MF)", "Conteúdo inválido");
  if (!ValidarChaveAcesso(ev.chBPe)) AdicionarAlerta("HP12", "chBPe", "", "Chave de BP-e inválida");
  return inf;
}

// Writes the fields shared by the groups, descEvento and nProt, and then those of the type.
// Elements appear in the order they are appended, so moving a call changes the layout of the
// document.
std::unique_ptr<TVozuXmlNode> TEventoBPe::GerarDetEvento(const TInfEvento& ev) {
  const TDetEvento& d = ev.detEvento;
  std::unique_ptr<TVozuXmlNode> det = CreateElement("detEvento");
  det->SetAttribute("versaoEvento", Versao);
  const char* grupo = GrupoEventoBPe(ev.tpEvento);
  if (grupo == nullptr) return det;

  auto texto = [&](TVozuXmlNode& g, const char* AId, const char* ATag, int AMin, int AMax,
                   const std::string& AValor, const char* ADescricao = "") {
    Anexar(g, AddCampo(F::fcTexto, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax), 1,
                       TVariant(AValor), ADescricao));
  };
  auto inteiro = [&](TVozuXmlNode& g, const char* AId, const char* ATag, int AMax, int32_t AValor) {
    Anexar(g, AddCampo(F::fcInteiro, AId, ATag, 1, static_cast<int16_t>(AMax), 1, TVariant(AValor)));
  };
  std::unique_ptr<TVozuXmlNode> g = CreateElement(grupo);
  // The text comes from the type, so a descEvento read from a document into d is not used.
  texto(*g, "EP02", "descEvento", 4, 60, ev.DescricaoEvento());
  texto(*g, "EP03", "nProt", 15, 15, d.nProt);
  switch (ev.tpEvento) {
    case E::teCancelamento:
    case E::teNaoEmbarque: texto(*g, "EP04", "xJust", 15, 255, d.xJust); break;
    case E::teAlteracaoPoltrona: inteiro(*g, "EP04", "poltrona", 3, d.poltrona); break;
    case E::teExcessoBagagem:
      inteiro(*g, "EP04", "qBagagem", 20, d.qBagagem);
      Anexar(*g, AddCampo(F::fcDecimal2, "EP05", "vTotBag", 1, 15, 1, TVariant(d.vTotBag.ToDouble())));
      // Adds nothing when the tax base is not positive, since GerarIBSCBS then returns null.
      Anexar(*g, GerarIBSCBS(d.IBSCBS));
      // Declared with minimum occurrence 0, unlike vTotBag above, which is mandatory.
      Anexar(*g, AddCampo(F::fcDecimal2, "#250", "vTotDFe", 1, 15, 0, TVariant(d.vTotDFe.ToDouble()),
                          "Valor total do documento fiscal"));
      break;
    case E::teVinculoPgto: {
      std::unique_ptr<TVozuXmlNode> p = CreateElement("pgto");
      p->SetAttribute("nPag", std::to_string(d.pgto.nPag));
      p->SetAttribute("idTransacao", d.pgto.idTransacao);
      // Taken as stored: not reduced to digits.
      texto(*p, "#44", "tpMeioPgto", 2, 2, d.pgto.tpMeioPgto, "Meio de pagamento utilizado");
      texto(*p, "#44", "CNPJReceb", 14, 14, d.pgto.CNPJReceb, "CNPJ do recebedor do pagamento");
      texto(*p, "#44", "CNPJBasePSP", 8, 8, d.pgto.CNPJBasePSP, "CNPJ base da instituição financeira");
      g->AppendChild(std::move(p));
      break;
    }
    case E::teCancVinculoPgto: texto(*g, "EP04", "nProtVincPgto", 15, 15, d.nProtVincPgto); break;
    // Each type that has a group is handled above; types without one left the method before the
    // switch.
    default: break;
  }
  det->AppendChild(std::move(g));
  return det;
}

std::unique_ptr<TVozuXmlNode> TEventoBPe::GerarIBSCBS(const TIBSCBSEvento& ibs) {
  const TgIBSCBS& gi = ibs.gIBSCBS;
  // The base decides for the whole group: with vBC at 0, CST and cClassTrib are not written
  // either, even when filled.
  if (!(gi.vBC > 0)) return nullptr;
  TVozuXmlDocument& doc = Document();
  auto campo = [&](TVozuXmlNode& n, F AFormato, const char* AId, const char* ATag, int AMin, int AMax,
                   int AOcorre, const TVariant& AValor, const char* ADescricao) {
    Anexar(n, AddCampo(AFormato, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax),
                       static_cast<int16_t>(AOcorre), AValor, ADescricao));
  };
  auto dec2 = [&](TVozuXmlNode& n, const char* AId, const char* ATag, double AValor, const char* ADescricao) {
    campo(n, F::fcDecimal2, AId, ATag, 1, 15, 1, TVariant(AValor), ADescricao);
  };
  auto dec4 = [&](TVozuXmlNode& n, const char* AId, const char* ATag, double AValor, const char* ADescricao) {
    campo(n, F::fcDecimal4, AId, ATag, 1, 7, 1, TVariant(AValor), ADescricao);
  };
  // gIBSUF, gIBSMun and gCBS share one shape.
  auto aliquota = [&](const char* ATag, const char* AIdP, const char* ATagP, double AP, const char* ADescP,
                      const TgDif& dif, const TgDevTrib& dev, const TgRed& red,
                      const char* AIdV, const char* ATagV, double AV, const char* ADescV) {
    // Fixed order: rate, gDif, gDevTrib, gRed, then the tax value. With a deferral of 0, no
    // returned tax and a reduction of 60, the result is the rate, gRed and the value.
    std::unique_ptr<TVozuXmlNode> n = doc.CreateElement(ATag);
    dec4(*n, AIdP, ATagP, AP, ADescP);
    // The percentage alone opens the group, so a vDif without a pDif is not written.
    if (dif.pDif > 0) {
      std::unique_ptr<TVozuXmlNode> s = doc.CreateElement("gDif");
      dec4(*s, "#10", "pDif", dif.pDif, "Percentual de diferimento");
      dec2(*s, "#11", "vDif", dif.vDif, "Valor do Diferimento");
      n->AppendChild(std::move(s));
    }
    // Unlike its neighbours, this group has no percentage and depends on the amount itself.
    if (dev.vDevTrib > 0) {
      std::unique_ptr<TVozuXmlNode> s = doc.CreateElement("gDevTrib");
      dec2(*s, "#13", "vDevTrib", dev.vDevTrib, "Valor do tributo devolvido");
      n->AppendChild(std::move(s));
    }
    if (red.pRedAliq > 0) {
      std::unique_ptr<TVozuXmlNode> s = doc.CreateElement("gRed");
      dec4(*s, "#15", "pRedAliq", red.pRedAliq, "Percentual da redução de alíquota");
      // Copied from the model, not worked out from the rate and the reduction; the caller must
      // supply a matching value.
      dec4(*s, "#16", "pAliqEfet", red.pAliqEfet,
           "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo");
      n->AppendChild(std::move(s));
    }
    dec2(*n, AIdV, ATagV, AV, ADescV);
    return n;
  };

  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("IBSCBS");
  campo(*raiz, F::fcTexto, "#1", "CST", 3, 3, 1, TVariant(VozuDFeConversao::CSTIBSCBSToStr(ibs.CST)),
        "Código da situação tributária ");
  campo(*raiz, F::fcTexto, "#2", "cClassTrib", 6, 6, 1, TVariant(ibs.cClassTrib),
        "Código de Classificação Tributária do IBS e CBS");
  campo(*raiz, F::fcTexto, "#3", "indDoacao", 1, 1, 0, TVariant(vknConversao::IndicadorExFlagToStr(ibs.indDoacao)),
        "Informar quando doação");
  std::unique_ptr<TVozuXmlNode> g = doc.CreateElement("gIBSCBS");
  dec2(*g, "#4", "vBC", gi.vBC, "Valor da BC do ICMS");
  // The three tax groups are appended whatever their rates, so a zero rate still produces its
  // group.
  g->AppendChild(aliquota("gIBSUF", "#6", "pIBSUF", gi.gIBSUF.pIBSUF, "Alíquota do IBS de competência das UF",
                          gi.gIBSUF.gDif, gi.gIBSUF.gDevTrib, gi.gIBSUF.gRed, "#23", "vIBSUF", gi.gIBSUF.vIBSUF,
                          "Valor do IBS de competência da UF"));
  g->AppendChild(aliquota("gIBSMun", "#6", "pIBSMun", gi.gIBSMun.pIBSMun,
                          "Alíquota do IBS de competência do Município", gi.gIBSMun.gDif, gi.gIBSMun.gDevTrib,
                          gi.gIBSMun.gRed, "#23", "vIBSMun", gi.gIBSMun.vIBSMun,
                          "Valor do IBS de competência do Município"));
  g->AppendChild(aliquota("gCBS", "#44", "pCBS", gi.gCBS.pCBS, "Alíquota da CBS", gi.gCBS.gDif, gi.gCBS.gDevTrib,
                          gi.gCBS.gRed, "#61", "vCBS", gi.gCBS.vCBS, "Valor da CBS"));
  const TgTribRegular& r = gi.gTribRegular;
  // The State rate alone decides whether the group appears; the municipal and CBS values are
  // written only along with it.
  if (r.pAliqEfetRegIBSUF > 0) {
    std::unique_ptr<TVozuXmlNode> t = doc.CreateElement("gTribRegular");
    campo(*t, F::fcTexto, "#56", "CSTReg", 3, 3, 1, TVariant(VozuDFeConversao::CSTIBSCBSToStr(r.CSTReg)),
          "Código da situação tributária ");
    campo(*t, F::fcTexto, "#57", "cClassTribReg", 6, 6, 1, TVariant(r.cClassTribReg),
          "Código de Classificação Tributária do IBS e CBS");
    dec4(*t, "#58", "pAliqEfetRegIBSUF", r.pAliqEfetRegIBSUF, "Valor da alíquota");
    dec2(*t, "#59", "vTribRegIBSUF", r.vTribRegIBSUF, "Valor do Tributo");
    dec4(*t, "#60", "pAliqEfetRegIBSMun", r.pAliqEfetRegIBSMun, "Valor da alíquota");
    dec2(*t, "#61", "vTribRegIBSMun", r.vTribRegIBSMun, "Valor do Tributo");
    dec4(*t, "#62", "pAliqEfetRegCBS", r.pAliqEfetRegCBS, "Valor da alíquota");
    dec2(*t, "#63", "vTribRegCBS", r.vTribRegCBS, "Valor do Tributo");
    g->AppendChild(std::move(t));
  }
  raiz->AppendChild(std::move(g));
  return raiz;
}

// Decides by the argument, not by the events in the list. Batch 15 gives "15-can-eve.xml" for a
// cancellation; other types raise EventoException.
std::string TEventoBPe::ObterNomeArquivo(TVozuTipoEvento tpEvento) const {
  if (tpEvento == E::teCancelamento) return std::to_string(idLote) + "-can-eve.xml";
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

}  // namespace vero::documents::bpe
