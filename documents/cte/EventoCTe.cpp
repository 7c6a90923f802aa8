/*
 * Turns one event of the request into an eventoCTe document. GerarXmlEvento resets the alerts and
 * the document, then GerarInfEvento writes the identification fields and GerarDetEvento the group
 * that belongs to the event type. Versao must be set beforehand: it goes into the XML, and
 * VersaoDF, derived from it on each run, decides the width of the sequence number and some EPEC
 * tags. Bad content does not stop the writing but is added to the alert list, so callers have to
 * look there after the call. The finished text is left in Xml.
 */
#include "documents/cte/EventoCTe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversao.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::cte {

namespace {

constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";
// The limit is appended right after the trailing space, as in cMaximo + "990".
constexpr const char* cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr const char* cInvalido = "Conteúdo inválido";

using F = TFormatoCampo;
using E = TVozuTipoEvento;
using vkteConversaoCTe::TVersaoCTe;

// Local date and time followed by the UTC offset of the state AUF on that date, such as
// 2024-05-10T14:30:00-03:00, which fills the 25 characters that the detail dates ask for.
std::string DataHoraUTC(vero::rtl::TDateTime AData, const std::string& AUF) {
  return vero::foundation::DateTimeTodh(AData) + vero::foundation::GetUTC(AUF, AData);
}

double Valor(const vero::rtl::Currency& AValor) { return AValor.ToDouble(); }

}  // namespace

std::unique_ptr<TVozuXmlWriterOptions> TEventoCTe::CreateOptions() {
  return std::make_unique<TVozuXmlWriterOptions>();
}

// A null child is skipped, so the result of AddCampo can be passed straight in, even when a field
// yields no node.
void TEventoCTe::Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

bool TEventoCTe::GerarXml() { return GerarXmlEvento(0); }

bool TEventoCTe::GerarXmlEvento(int AIndice) {
  bool ok = false;
  // Has to run before the nodes are built, because GerarInfEvento and GerarDetEvento both branch
  // on VersaoDF. The success flag is not looked at.
  VersaoDF = vkteConversaoCTe::StrToVersaoCTe(ok, Versao);
  // Alerts belong to one generation; without this, those of the event written before would be
  // mixed with the new ones.
  ListaDeAlertas().Clear();
  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("eventoCTe", cNameSpaceCTe);
  raiz->SetAttribute("versao", Versao);
  // The plain pointer is taken before the move, since raiz is null once the document owns the
  // node.
  TVozuXmlNode* eventoCTe = raiz.get();
  doc.SetRoot(std::move(raiz));
  // AIndice must point to an existing event; for GerarXml this means that the list holds at least
  // one.
  TInfEventoCollectionItem& item = *Evento.Items(AIndice);
  eventoCTe->AppendChild(GerarInfEvento(item.InfEvento));
  // The URI serves as the sign that the event has been signed. An event without one goes out with
  // infEvento alone.
  if (!item.Signature.URI.empty()) eventoCTe->AppendChild(GerarSignature(item.Signature));
  Xml = vero::foundation::ChangeLineBreak(doc.SaveToXml(), "");
  return true;
}

// Takes the event as non-const because the Id is computed here and stored back into it, replacing
// whatever Id was there before.
std::unique_ptr<TVozuXmlNode> TEventoCTe::GerarInfEvento(TInfEvento& ev) {
  std::string seq = std::to_string(ev.nSeqEvento);
  // The sequence number is padded to this width for the Id: event 1 becomes "001" in version 4.00
  // and "01" in the others.
  const size_t largura = VersaoDF == TVersaoCTe::ve400 ? 3 : 2;
  // The size test also keeps the unsigned subtraction from wrapping around; a number that is
  // already wide enough is left whole.
  if (seq.size() < largura) seq.insert(0, largura - seq.size(), '0');
  // With a two-digit sequence the parts add up to 2 + 6 + 44 + 2 = 54 characters, and with three
  // digits to 55. A key that is too short therefore shows up in the length test below.
  ev.Id = "ID" + ev.TipoEvento() + ExtrairChaveAcesso(ev.chCTe) + seq;
  if (ev.Id.size() < 54) AdicionarAlerta("HP07", "ID", "", "ID de Evento inválido");

  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infEvento");
  inf->SetAttribute("Id", ev.Id);
  Anexar(*inf, AddCampo(F::fcInteiro, "HP08", "cOrgao", 1, 2, 1, TVariant(ev.GetcOrgao())));
  Anexar(*inf, AddCampo(F::fcTexto, "HP09", "tpAmb", 1, 1, 1, TVariant(vknConversao::TpAmbToStr(ev.tpAmb)),
                        "Identificação do Ambiente"));
  std::string documento = ExtrairChaveAcesso(ev.CNPJ);
  // When ev.CNPJ leaves nothing, the author's document is taken out of the access key instead.
  if (documento.empty()) documento = ExtrairCNPJCPFChaveAcesso(ev.chCTe);
  // Only the length decides: 14 characters are written as CNPJ, anything else as CPF. A document
  // of the wrong length, or an empty one, is thus reported as an invalid CPF.
  if (documento.size() == 14) {
    Anexar(*inf, AddCampo(F::fcTexto, "HP10", "CNPJ", 14, 14, 1, TVariant(documento), "CNPJ(MF)"));
    // The validators return a message, so an empty result means that the number passed. The field
    // has already been added by then and stays in the XML along with the alert.
    if (!vero::foundation::ValidarCNPJ(documento).empty()) AdicionarAlerta("HP10", "CNPJ", "CNPJ(MF)", cInvalido);
  } else {
    Anexar(*inf, AddCampo(F::fcTexto, "HP11", "CPF", 11, 11, 1, TVariant(documento), "CPF"));
    if (!vero::foundation::ValidarCPF(documento).empty()) AdicionarAlerta("HP11", "CPF", "CPF", cInvalido);
  }
  Anexar(*inf, AddCampo(F::fcTexto, "HP12", "chCTe", 44, 44, 1, TVariant(ev.chCTe), "Chave do DFe"));
  if (!ValidarChaveAcesso(ev.chCTe)) AdicionarAlerta("HP12", "chCTe", "", "Chave de CT-e inválida");
  // The offset follows the state of the receiving body: its numeric code is turned into the
  // state's letters first, for instance 35 into SP.
  Anexar(*inf, AddCampo(F::fcTexto, "HP13", "dhEvento", 1, 50, 1,
                        TVariant(DataHoraUTC(ev.dhEvento, vero::foundation::CodigoUFparaUF(ev.GetcOrgao())))));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP14", "tpEvento", 6, 6, 1, TVariant(ev.TipoEvento())));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP15", "nSeqEvento", 1, 2, 1, TVariant(ev.nSeqEvento)));
  inf->AppendChild(GerarDetEvento(ev));
  return inf;
}

// Builds detEvento around a single group chosen by tpEvento. The small lambdas hold the field
// rules shared by the groups, and each adds its node to the parent at the moment it is called.
std::unique_ptr<TVozuXmlNode> TEventoCTe::GerarDetEvento(const TInfEvento& ev) {
  const TDetEvento& d = ev.detEvento;
  std::unique_ptr<TVozuXmlNode> det = CreateElement("detEvento");
  // The version of the whole request is used here, not the versaoEvento kept in the event.
  det->SetAttribute("versaoEvento", Versao);
  const std::string desc = ev.DescricaoEvento();
  // Starts a group with descEvento as its first child, so the cases only have to add what comes
  // after it.
  auto grupo = [&](const char* ATag, const char* AIdDesc) {
    std::unique_ptr<TVozuXmlNode> g = CreateElement(ATag);
    Anexar(*g, AddCampo(F::fcTexto, AIdDesc, "descEvento", 4, 60, 1, TVariant(desc)));
    return g;
  };
  // AOcorre is 1 for a field that must be present and 0 for one that may be left out. The sizes
  // come in as int to keep the calls short and are narrowed to what AddCampo takes.
  auto texto = [&](TVozuXmlNode& g, const char* AId, const char* ATag, int AMin, int AMax, int AOcorre,
                   const std::string& AValor, const char* ADescricao = "") {
    Anexar(g, AddCampo(F::fcTexto, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax),
                       static_cast<int16_t>(AOcorre), TVariant(AValor), ADescricao));
  };
  auto decimal = [&](TVozuXmlNode& g, F AFormato, const char* AId, const char* ATag, int AMax, int AOcorre,
                     double AValor, const char* ADescricao = "") {
    Anexar(g, AddCampo(AFormato, AId, ATag, 1, static_cast<int16_t>(AMax), static_cast<int16_t>(AOcorre),
                       TVariant(AValor), ADescricao));
  };
  // The IE as the groups write it: ISENTO as it stands, else its digits.
  auto ie = [&](TVozuXmlNode& g, const char* AId, const std::string& AIE, const std::string& AUF) {
    // An empty IE gives neither a field nor an alert.
    if (AIE.empty()) return;
    // Trim serves only the comparison. A formatted number such as 12.345-6 is reduced to 123456,
    // and that same reduced value is then checked against the state.
    const std::string valor = vero::rtl::Trim(AIE) == "ISENTO" ? AIE : vero::foundation::OnlyNumber(AIE);
    texto(g, AId, "IE", 0, 14, 1, valor, "Inscrição Estadual");
    if (!IEValida(valor, AUF)) AdicionarAlerta(AId, "IE", "Inscrição Estadual", cInvalido);
  };
  // Writes the state first and checks it afterwards, so an unknown one stays in the XML and raises
  // an alert under its own field id.
  auto uf = [&](TVozuXmlNode& g, const char* AId, const char* ATag, const std::string& AUF) {
    texto(g, AId, ATag, 2, 2, 1, AUF, "Sigla da UF");
    if (!UFValida(AUF)) AdicionarAlerta(AId, ATag, "Sigla da UF", cInvalido);
  };
  // Writes one infEntrega per delivered invoice, for both the delivery proof and the failed
  // delivery.
  auto entregas = [&](TVozuXmlNode& g) {
    for (int i = 0; i < d.infEntrega.Count(); ++i) {
      std::unique_ptr<TVozuXmlNode> e = CreateElement("infEntrega");
      texto(*e, "EP12", "chNFe", 44, 44, 1, d.infEntrega.Items(i)->chNFe);
      g.AppendChild(std::move(e));
    }
    // The limit is only reported; the items above it have already been written.
    if (d.infEntrega.Count() > 2000) AdicionarAlerta("#1", "infEntrega", "", std::string(cMaximo) + "2000");
  };
  // Dates inside the detail take their offset from this state, whereas dhEvento uses the one of
  // cOrgao.
  const std::string ufData = d.UF;

  std::unique_ptr<TVozuXmlNode> g;
  // Within each case the children appear in the order of the calls, so moving a call changes the
  // XML even though the field ids stay the same.
  switch (ev.tpEvento) {
    case E::teCCe: {
      g = grupo("evCCeCTe", "HP19");
      for (int i = 0; i < d.infCorrecao.Count(); ++i) {
        const TInfCorrecaoCollectionItem& c = *d.infCorrecao.Items(i);
        std::unique_ptr<TVozuXmlNode> ic = CreateElement("infCorrecao");
        texto(*ic, "EP04", "grupoAlterado", 1, 20, 1, c.grupoAlterado);
        texto(*ic, "EP05", "campoAlterado", 1, 20, 1, c.campoAlterado);
        texto(*ic, "EP06", "valorAlterado", 1, 500, 1, c.valorAlterado);
        // The item number is the one optional field of a correction; a correction outside an item
        // list has none.
        Anexar(*ic, AddCampo(F::fcInteiro, "EP07", "nroItemAlterado", 2, 2, 0, TVariant(c.nroItemAlterado)));
        g->AppendChild(std::move(ic));
      }
      // Tested once after the loop, so a list of 991 corrections gives one alert and is still
      // written whole.
      if (d.infCorrecao.Count() > 990) AdicionarAlerta("#1", "infCorrecao", "", std::string(cMaximo) + "990");
      texto(*g, "HP20a", "xCondUso", 1, 5000, 1, d.xCondUso());
      break;
    }
    case E::teCancelamento:
      g = grupo("evCancCTe", "EP02");
      texto(*g, "EP03", "nProt", 15, 15, 1, d.nProt);
      texto(*g, "EP04", "xJust", 15, 255, 1, d.xJust);
      break;
    case E::teEPEC: {
      g = grupo("evEPECCTe", "EP02");
      texto(*g, "EP04", "xJust", 15, 255, 1, d.xJust);
      decimal(*g, F::fcDecimal2, "EP05", "vICMS", 15, 1, Valor(d.vICMS), "Valor do ICMS");
      decimal(*g, F::fcDecimal2, "EP05", "vICMSST", 15, 1, Valor(d.vICMSST), "Valor do ICMS");
      decimal(*g, F::fcDecimal2, "EP06", "vTPrest", 15, 1, Valor(d.vTPrest), "Valor total da prestação do serviço");
      decimal(*g, F::fcDecimal2, "EP07", "vCarga", 15, 1, Valor(d.vCarga), "Valor total da mercadoria");
      // The tag of the taker group depends on the version: toma04 in 2.00, toma4 in the others.
      std::unique_ptr<TVozuXmlNode> toma = CreateElement(VersaoDF == TVersaoCTe::ve200 ? "toma04" : "toma4");
      texto(*toma, "EP09", "toma", 1, 1, 1, vkteConversaoCTe::TpTomadorToStr(d.toma), "Tomador do Serviço");
      uf(*toma, "EP10", "UF", d.UF);
      // The two ids are for the two possible outcomes, CNPJ or CPF, of the one document field.
      Anexar(*toma, AddCampoCNPJCPF("EP11", "EP12", d.CNPJCPF, true, true));
      ie(*toma, "EP13", d.IE, d.UF);
      g->AppendChild(std::move(toma));
      texto(*g, "EP14", "modal", 2, 2, 1, VozuDFeConversao::ModalToStr(d.modal), "Tipo de Modal");
      uf(*g, "EP15", "UFIni", d.UFIni);
      uf(*g, "EP16", "UFFim", d.UFFim);
      // Version 2.00 ends the group at UFFim; the type and the issue date belong to the later
      // layouts.
      if (VersaoDF != TVersaoCTe::ve200) {
        texto(*g, "EP17", "tpCTe", 1, 1, 1, "0", "Tipo do Conhecimento");
        texto(*g, "EP18", "dhEmi", 25, 25, 1, DataHoraUTC(d.dhEmi, ufData), "Data de emissão");
      }
      break;
    }
    case E::teMultiModal:
      g = grupo("evRegMultimodal", "HP19");
      texto(*g, "EP03", "xRegistro", 15, 1000, 1, d.xRegistro);
      texto(*g, "EP04", "nDoc", 1, 43, 0, d.nDoc);
      break;
    case E::tePrestDesacordo:
      g = grupo("evPrestDesacordo", "EP02");
      texto(*g, "EP03", "indDesacordoOper", 1, 1, 1, "1");
      texto(*g, "EP04", "xObs", 15, 255, 1, d.xObs);
      break;
    case E::teCancPrestDesacordo:
      g = grupo("evCancPrestDesacordo", "EP02");
      // The protocol of the disagreement event being cancelled is carried in nProt; it has no
      // field of its own in the detail.
      texto(*g, "EP03", "nProtEvPrestDes", 1, 15, 1, d.nProt);
      break;
    case E::teGTV: {
      g = grupo("evGTV", "EP02");
      // Sender and recipient share one layout and differ only in the tag and the field ids, which
      // are therefore passed in. The node is returned, not attached, leaving its position to the
      // caller.
      auto pessoa = [&](const char* ATag, const TInfRemDest& p, const char* AIdCNPJ, const char* AIdCPF,
                        const char* AIdIE, const char* AIdUF, const char* AIdNome) {
        std::unique_ptr<TVozuXmlNode> n = CreateElement(ATag);
        Anexar(*n, AddCampoCNPJCPF(AIdCNPJ, AIdCPF, p.CNPJCPF, true, true));
        ie(*n, AIdIE, p.IE, p.UF);
        texto(*n, AIdUF, "UF", 2, 2, 1, p.UF);
        texto(*n, AIdNome, "xNome", 2, 60, 1, p.xNome);
        return n;
      };
      for (int i = 0; i < d.infGTV.Count(); ++i) {
        const TInfGTVCollectionItem& gtv = *d.infGTV.Items(i);
        std::unique_ptr<TVozuXmlNode> n = CreateElement("infGTV");
        texto(*n, "EP04", "nDoc", 20, 20, 1, gtv.nDoc);
        texto(*n, "EP05", "id", 20, 20, 1, gtv.id);
        texto(*n, "EP06", "serie", 3, 3, 0, gtv.serie);
        texto(*n, "EP07", "subserie", 3, 3, 0, gtv.subserie);
        Anexar(*n, AddCampo(F::fcData, "EP08", "dEmi", 10, 10, 1, TVariant(gtv.dEmi)));
        Anexar(*n, AddCampo(F::fcInteiro, "EP09", "nDV", 1, 1, 1, TVariant(gtv.nDV)));
        decimal(*n, F::fcDecimal4, "EP10", "qCarga", 15, 1, Valor(gtv.qCarga));
        // The species come between the load quantity and the sender; each one is a node of its own
        // under the same infGTV.
        for (int j = 0; j < gtv.infEspecie.Count(); ++j) {
          const TInfEspecieCollectionItem& esp = *gtv.infEspecie.Items(j);
          std::unique_ptr<TVozuXmlNode> e = CreateElement("infEspecie");
          texto(*e, "EP12", "tpEspecie", 1, 1, 1, vkteConversaoCTe::EspecieToStr(esp.tpEspecie));
          decimal(*e, F::fcDecimal2, "EP13", "vEspecie", 15, 0, Valor(esp.vEspecie));
          n->AppendChild(std::move(e));
        }
        n->AppendChild(pessoa("rem", gtv.rem, "EP15", "EP16", "EP17", "EP18", "EP19"));
        n->AppendChild(pessoa("dest", gtv.dest, "EP21", "EP22", "EP23", "EP24", "EP25"));
        texto(*n, "EP26", "placa", 7, 7, 0, gtv.placa);
        texto(*n, "EP27", "UF", 2, 2, 0, gtv.UF);
        texto(*n, "EP28", "RNTRC", 6, 8, 0, gtv.RNTRC);
        g->AppendChild(std::move(n));
      }
      if (d.infGTV.Count() > 990) AdicionarAlerta("#1", "infGTV", "", std::string(cMaximo) + "990");
      break;
    }
    case E::teComprEntrega:
      g = grupo("evCECTe", "EP02");
      texto(*g, "EP03", "nProt", 15, 15, 1, d.nProt);
      // The delivery time precedes nDoc although its id is the higher one; the ids label alerts
      // and do not set the order.
      texto(*g, "EP05", "dhEntrega", 25, 25, 1, DataHoraUTC(d.dhEntrega, ufData), "Data de emissão");
      texto(*g, "EP04", "nDoc", 2, 20, 1, d.nDoc);
      texto(*g, "EP06", "xNome", 2, 60, 1, d.xNome);
      decimal(*g, F::fcDecimal6, "EP07", "latitude", 10, 0, d.latitude);
      // With six decimals a longitude like -123.456789 takes 11 characters, one more than a
      // latitude like -23.550520, hence the different maximum.
      decimal(*g, F::fcDecimal6, "EP08", "longitude", 11, 0, d.longitude);
      texto(*g, "EP09", "hashEntrega", 28, 28, 1, d.hashEntrega);
      texto(*g, "EP10", "dhHashEntrega", 25, 25, 1, DataHoraUTC(d.dhHashEntrega, ufData), "Data de emissão");
      entregas(*g);
      break;
    case E::teCancComprEntrega:
      g = grupo("evCancCECTe", "IP02");
      texto(*g, "IP03", "nProt", 15, 15, 1, d.nProt);
      // Two protocols are needed here: nProt, as in the other groups, and nProtCE for the delivery
      // proof that is being cancelled.
      texto(*g, "IP04", "nProtCE", 15, 15, 1, d.nProtCE);
      break;
    case E::teInsucessoEntregaCTe:
      g = grupo("evIECTe", "EP02");
      texto(*g, "EP03", "nProt", 15, 15, 1, d.nProt);
      texto(*g, "EP05", "dhTentativaEntrega", 25, 25, 1, DataHoraUTC(d.dhTentativaEntrega, ufData),
            "Data de emissão");
      Anexar(*g, AddCampo(F::fcInteiro, "EP04", "nTentativa", 3, 3, 0, TVariant(d.nTentativa)));
      texto(*g, "EP06", "tpMotivo", 1, 1, 1, vkteConversaoCTe::TpMotivoToStr(d.tpMotivo));
      // The free text goes along only with the reason tmOutro; for other reasons a filled
      // xJustMotivo is ignored.
      if (d.tpMotivo == TtpMotivo::tmOutro) texto(*g, "EP07", "xJustMotivo", 25, 250, 0, d.xJustMotivo);
      decimal(*g, F::fcDecimal6, "EP08", "latitude", 10, 0, d.latitude);
      decimal(*g, F::fcDecimal6, "EP09", "longitude", 11, 0, d.longitude);
      texto(*g, "EP10", "hashTentativaEntrega", 28, 28, 1, d.hashTentativaEntrega);
      // Zero stands for a date that was not set. It has to be tested here because texto receives
      // finished text and cannot tell an unset date from a real one.
      if (d.dhHashTentativaEntrega != 0)
        texto(*g, "EP11", "dhHashTentativaEntrega", 25, 25, 0, DataHoraUTC(d.dhHashTentativaEntrega, ufData));
      entregas(*g);
      break;
    case E::teCancInsucessoEntregaCTe:
      g = grupo("evCancIECTe", "IP02");
      texto(*g, "IP03", "nProt", 15, 15, 1, d.nProt);
      texto(*g, "IP04", "nProtIE", 15, 15, 1, d.nProtIE);
      break;
    case E::teVinculoPgto: {
      g = grupo("evVincPgto", "EP02");
      texto(*g, "EP03", "nProt", 15, 15, 1, d.nProt);
      std::unique_ptr<TVozuXmlNode> pg = CreateElement("pgto");
      pg->SetAttribute("nPag", std::to_string(d.pgto.nPag));
      pg->SetAttribute("idTransacao", d.pgto.idTransacao);
      texto(*pg, "#44", "tpMeioPgto", 2, 2, 1, d.pgto.tpMeioPgto, "Meio de pagamento utilizado");
      // Punctuation is dropped but letters are kept, so 12.ABC.345/01DE-35 becomes the 14
      // characters 12ABC34501DE35.
      texto(*pg, "#44", "CNPJReceb", 14, 14, 1, vero::foundation::OnlyCPFCNPJAlphaNum(d.pgto.CNPJReceb),
            "CNPJ do recebedor do pagamento");
      texto(*pg, "#44", "CNPJBasePSP", 8, 8, 1, vero::foundation::OnlyCPFCNPJAlphaNum(d.pgto.CNPJBasePSP),
            "CNPJ base da instituição financeira");
      g->AppendChild(std::move(pg));
      break;
    }
    case E::teCancVinculoPgto:
      g = grupo("evCancVincPgto", "EP02");
      texto(*g, "EP03", "nProt", 15, 15, 1, d.nProt);
      texto(*g, "EP04", "nProtVincPgto", 15, 15, 1, d.nProtVincPgto);
      break;
    default: break;
  }
  // A type without a case leaves g null, and detEvento then goes out with its version attribute
  // and no group.
  if (g) det->AppendChild(std::move(g));
  return det;
}

}  // namespace vero::documents::cte
