/*
 * Writes the first event of the list as an eventoMDFe document and leaves its text in Xml.
 * GerarXml builds the root and hands the event to GerarInfEvento, which writes the identifying
 * fields and asks GerarDetEvento for the group of the event's type; the two payment types share
 * GerarInfPag. Versao must be set before the call, since it goes into two attributes and decides
 * the date format. Problems found on the way become alerts and do not stop the writing. The
 * event's Id is computed here and stored back in the event.
 */
#include "documents/mdfe/EventoMDFe.h"

#include <cstdio>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::mdfe {

namespace {

constexpr const char* cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr const char* cInvalido = "Conteúdo inválido";

using F = TFormatoCampo;
using E = TVozuTipoEvento;

// Keeps the ASCII digits and drops the rest, so "12.345-6" gives "123456". Text without digits
// gives an empty string, which GerarInfEvento takes as "no document informed".
std::string Digitos(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

std::unique_ptr<TVozuXmlWriterOptions> TEventoMDFe::CreateOptions() {
  return std::make_unique<TVozuXmlWriterOptions>();
}

// Takes ownership of the child and ignores a null one, so the result of AddCampo can be passed
// straight in even when a field produced no node.
void TEventoMDFe::Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

bool TEventoMDFe::GerarXml() {
  // Alerts and document are cleared first, so a second call on the same object does not add to the
  // results of the first.
  ListaDeAlertas().Clear();
  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("eventoMDFe", cMDFeNameSpace);
  raiz->SetAttribute("versao", Versao);
  // The raw pointer is taken before the move, because raiz is empty once the document owns the
  // node; children are still added through it.
  TVozuXmlNode* eventoMDFe = raiz.get();
  doc.SetRoot(std::move(raiz));
  // With an empty list the document is the bare root with its versao attribute, and the result is
  // still true.
  if (Evento.Count() > 0) {
    TInfEventoCollectionItem& item = *Evento.Items(0);
    eventoMDFe->AppendChild(GerarInfEvento(item.InfEvento));
    // An empty URI marks an event that has not been signed, which is then written without a
    // signature element.
    if (!item.Signature.URI.empty()) eventoMDFe->AppendChild(GerarSignature(item.Signature));
  }
  Xml = vero::foundation::ChangeLineBreak(doc.SaveToXml(), "");
  return true;
}

std::unique_ptr<TVozuXmlNode> TEventoMDFe::GerarInfEvento(TInfEvento& ev) {
  char seq[16];
  // The precision pads to two digits: 1 gives "01" and 12 gives "12".
  std::snprintf(seq, sizeof seq, "%.2d", ev.nSeqEvento);
  // The Id is "ID" (2) + event type (6) + key digits (44) + sequence (2) = 54 characters, hence
  // the length tested below. Storing it in the event is the reason this method takes a non-const
  // reference.
  ev.Id = "ID" + ev.TipoEvento() + Digitos(ev.chMDFe) + seq;
  if (ev.Id.size() < 54) AdicionarAlerta("HP07", "ID", "", "ID de Evento inválido");

  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infEvento");
  inf->SetAttribute("Id", ev.Id);
  Anexar(*inf, AddCampo(F::fcInteiro, "HP08", "cOrgao", 1, 2, 1, TVariant(ev.GetcOrgao())));
  Anexar(*inf, AddCampo(F::fcTexto, "HP09", "tpAmb", 1, 1, 1, TVariant(vknConversao::TpAmbToStr(ev.tpAmb)),
                        "Identificação do Ambiente"));

  // The issuer's document comes from the event when it has digits there, otherwise from the access
  // key.
  std::string documento = Digitos(ev.CNPJCPF);
  if (documento.empty()) documento = ExtrairCNPJCPFChaveAcesso(ev.chMDFe);
  // A CPF issuer's key series (910 to 969) carries the CPF in a CNPJ field.
  const int serie = vero::rtl::StrToIntDef(ev.chMDFe.size() >= 25 ? ev.chMDFe.substr(22, 3) : "", -1);
  // Fourteen digits less the first three leave the eleven of the CPF, and the new length sends the
  // document to the CPF branch below.
  if (documento.size() == 14 && serie >= 910 && serie <= 969) documento = documento.substr(3);
  // Only a length of 14 counts as a CNPJ. Every other length, an empty document included, is
  // written as CPF and checked there. The validators answer with a message, so a non-empty result
  // means the number was refused.
  if (documento.size() == 14) {
    Anexar(*inf, AddCampo(F::fcTexto, "HP10", "CNPJ", 14, 14, 1, TVariant(documento), "CNPJ(MF)"));
    if (!vero::foundation::ValidarCNPJ(documento).empty()) AdicionarAlerta("HP10", "CNPJ", "CNPJ(MF)", cInvalido);
  } else {
    Anexar(*inf, AddCampo(F::fcTexto, "HP11", "CPF", 11, 11, 1, TVariant(documento), "CPF"));
    if (!vero::foundation::ValidarCPF(documento).empty()) AdicionarAlerta("HP11", "CPF", "CPF", cInvalido);
  }
  // The key is written as the event holds it, while the Id above uses only its digits.
  Anexar(*inf, AddCampo(F::fcTexto, "HP12", "chMDFe", 44, 44, 1, TVariant(ev.chMDFe), "Chave do DFe"));
  if (!ValidarChaveAcesso(ev.chMDFe)) AdicionarAlerta("HP12", "chMDFe", "", "Chave de MDF-e inválida");
  // The comparison is on the exact text "3.00". The offset is worked out from the State of the
  // event's cOrgao and from dhEvento itself, so it is the one for that moment; the wider limit of
  // 50 leaves room for it.
  if (Versao == "3.00")
    Anexar(*inf, AddCampo(F::fcTexto, "HP13", "dhEvento", 1, 50, 1,
                          TVariant(vero::foundation::DateTimeTodh(ev.dhEvento) +
                                   vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(ev.GetcOrgao()),
                                                            ev.dhEvento))));
  else
    Anexar(*inf, AddCampo(F::fcTexto, "HP13", "dhEvento", 1, 25, 1,
                          TVariant(vero::foundation::DateTimeTodh(ev.dhEvento))));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP14", "tpEvento", 6, 6, 1, TVariant(ev.TipoEvento())));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP15", "nSeqEvento", 1, 2, 1, TVariant(ev.nSeqEvento)));
  inf->AppendChild(GerarDetEvento(ev));
  return inf;
}

// Appends one infPag per payment to the event group g, in list order. Within a payment the order
// of the calls is the order of the elements in the XML, so moving a line moves an element.
void TEventoMDFe::GerarInfPag(TVozuXmlNode& g, const TinfPagCollection& pagamentos) {
  auto texto = [&](TVozuXmlNode& n, const char* AId, const char* ATag, int AMin, int AMax, int AOcorre,
                   const std::string& AValor, const char* ADescricao = "") {
    Anexar(n, AddCampo(F::fcTexto, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax),
                       static_cast<int16_t>(AOcorre), TVariant(AValor), ADescricao));
  };
  auto decimal = [&](TVozuXmlNode& n, const char* AId, const char* ATag, int AOcorre, double AValor,
                     const char* ADescricao) {
    Anexar(n, AddCampo(F::fcDecimal2, AId, ATag, 1, 15, static_cast<int16_t>(AOcorre), TVariant(AValor), ADescricao));
  };
  for (int i = 0; i < pagamentos.Count(); ++i) {
    const TinfPagCollectionItem& p = *pagamentos.Items(i);
    std::unique_ptr<TVozuXmlNode> pag = CreateElement("infPag");
    texto(*pag, "HP07", "xNome", 2, 60, 0, p.xNome, "Razão social ou Nome");
    // A foreign identification takes precedence: when it is filled, CNPJCPF is not written at all.
    if (!p.idEstrangeiro.empty())
      texto(*pag, "HP07", "idEstrangeiro", 2, 20, 0, p.idEstrangeiro, "Identificação do Estrangeiro");
    else
      Anexar(*pag, AddCampoCNPJCPF("EP11", "EP12", p.CNPJCPF, true, false));
    for (int c = 0; c < p.Comp.Count(); ++c) {
      const TCompCollectionItem& comp = *p.Comp.Items(c);
      std::unique_ptr<TVozuXmlNode> n = CreateElement("Comp");
      texto(*n, "HP07", "tpComp", 2, 2, 1, vkmdfeConversaoMDFe::TpCompMDFeToStr(comp.tpComp),
            "Tipo de Componente de Pagamento do Frete");
      decimal(*n, "HP08", "vComp", 1, comp.vComp, "Valor do Componente de Pagamento do Frete");
      texto(*n, "HP09", "xComp", 2, 60, 0, comp.xComp, "Descrição do Componente de Pagamento do Frete (Outros)");
      pag->AppendChild(std::move(n));
    }
    // List limits are checked after the loop and only raise an alert: 990 entries pass in silence,
    // 991 are all written and reported.
    if (p.Comp.Count() > 990) AdicionarAlerta("#1", "Comp", "", std::string(cMaximo) + "990");
    decimal(*pag, "HP08", "vContrato", 1, p.vContrato, "Valor do Contrato");
    texto(*pag, "HP09", "indPag", 1, 1, 1, vkmdfeConversaoMDFe::IndPagMDFeToStr(p.indPag),
          "Indicador da forma de pagamento");
    decimal(*pag, "HP08", "vAdiant", 0, p.vAdiant, "Valor do Adiantamento");
    // The indicator is present with "1" or absent; a "no" is never written.
    if (p.indAntecipaAdiant == TIndicador::tiSim) texto(*pag, "HP08", "indAntecipaAdiant", 1, 1, 1, "1");
    // Instalments belong to payment by term only; with any other indPag those in the list are
    // neither written nor counted.
    if (p.indPag == TIndPag::ipPrazo) {
      for (int c = 0; c < p.infPrazo.Count(); ++c) {
        const TInfPrazoCollectionItem& prazo = *p.infPrazo.Items(c);
        std::unique_ptr<TVozuXmlNode> n = CreateElement("infPrazo");
        // The field is exactly three characters long, so instalment 1 goes out as "001".
        texto(*n, "HP07", "nParcela", 3, 3, 1, vero::foundation::IntToStrZero(prazo.nParcela, 3), "Numero da Parcela");
        Anexar(*n, AddCampo(F::fcData, "HP08", "dVenc", 10, 10, 1, TVariant(prazo.dVenc), "Data de vencimento"));
        decimal(*n, "HP09", "vParcela", 1, prazo.vParcela, "Valor da Parcela");
        pag->AppendChild(std::move(n));
      }
      if (p.infPrazo.Count() > 990) AdicionarAlerta("#1", "infPrazo", "", std::string(cMaximo) + "990");
    }
    texto(*pag, "HP08", "tpAntecip", 1, 1, 0, vkmdfeConversaoMDFe::TpAntecipToStr(p.tpAntecip),
          "Tipo de Permissão de Antecipação das parcelas");
    // Exactly one way of payment is written: PIX first, then CNPJIPEF, then bank and branch. The
    // last is also the fallback when nothing is filled, so the missing data shows up in its two
    // required fields.
    std::unique_ptr<TVozuXmlNode> banc = CreateElement("infBanc");
    if (!p.infBanc.PIX.empty()) {
      texto(*banc, "HP19", "PIX", 2, 60, 1, p.infBanc.PIX);
    } else if (!p.infBanc.CNPJIPEF.empty()) {
      texto(*banc, "HP19", "CNPJIPEF", 14, 14, 1, p.infBanc.CNPJIPEF,
            "CNPJ da Instituição de pagamento Eletrônico do Frete");
    } else {
      texto(*banc, "HP19", "codBanco", 3, 5, 1, p.infBanc.codBanco, "Código do Banco");
      texto(*banc, "HP19", "codAgencia", 1, 10, 1, p.infBanc.codAgencia, "Código da Agência");
    }
    pag->AppendChild(std::move(banc));
    g.AppendChild(std::move(pag));
  }
  if (pagamentos.Count() > 990) AdicionarAlerta("#1", "infPag", "", std::string(cMaximo) + "990");
}

// Builds detEvento with one group chosen by tpEvento. Only the fields of that group are read from
// detEvento; others that happen to be filled are ignored.
std::unique_ptr<TVozuXmlNode> TEventoMDFe::GerarDetEvento(const TInfEvento& ev) {
  const TDetEvento& d = ev.detEvento;
  std::unique_ptr<TVozuXmlNode> det = CreateElement("detEvento");
  det->SetAttribute("versaoEvento", Versao);
  // Each group starts with descEvento, so this lambda creates the group with that field already in
  // place and the cases add what follows.
  auto grupo = [&](const char* ATag) {
    std::unique_ptr<TVozuXmlNode> g = CreateElement(ATag);
    Anexar(*g, AddCampo(F::fcTexto, "EP02", "descEvento", 4, 60, 1, TVariant(ev.DescricaoEvento())));
    return g;
  };
  auto texto = [&](TVozuXmlNode& g, const char* AId, const char* ATag, int AMin, int AMax, int AOcorre,
                   const std::string& AValor) {
    Anexar(g, AddCampo(F::fcTexto, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax),
                       static_cast<int16_t>(AOcorre), TVariant(AValor)));
  };
  auto inteiro = [&](TVozuXmlNode& g, const char* AId, const char* ATag, int AMin, int AMax, int32_t AValor) {
    Anexar(g, AddCampo(F::fcInteiro, AId, ATag, static_cast<int16_t>(AMin), static_cast<int16_t>(AMax), 1,
                       TVariant(AValor)));
  };
  auto protocolo = [&](TVozuXmlNode& g) { texto(g, "EP03", "nProt", 15, 15, 1, d.nProt); };

  // Stays null for a type without a case below; detEvento then carries only its versaoEvento
  // attribute.
  std::unique_ptr<TVozuXmlNode> g;
  switch (ev.tpEvento) {
    case E::teCancelamento:
      g = grupo("evCancMDFe");
      protocolo(*g);
      texto(*g, "EP04", "xJust", 15, 255, 1, d.xJust);
      break;
    case E::teEncerramento:
      g = grupo("evEncMDFe");
      protocolo(*g);
      Anexar(*g, AddCampo(F::fcData, "EP04", "dtEnc", 10, 10, 1, TVariant(d.dtEnc)));
      inteiro(*g, "EP05", "cUF", 2, 2, d.cUF);
      inteiro(*g, "EP06", "cMun", 7, 7, d.cMun);
      if (d.indEncPorTerceiro == TIndicador::tiSim) texto(*g, "EP07", "indEncPorTerceiro", 1, 1, 1, "1");
      break;
    // The driver group has no protocol number, unlike the other groups here. The braces limit the
    // scope of c, since a switch may not jump past its initialisation into a later case.
    case E::teInclusaoCondutor: {
      g = grupo("evIncCondutorMDFe");
      std::unique_ptr<TVozuXmlNode> c = CreateElement("condutor");
      texto(*c, "EP04", "xNome", 1, 60, 1, d.xNome);
      texto(*c, "EP05", "CPF", 11, 11, 1, d.CPF);
      g->AppendChild(std::move(c));
      break;
    }
    case E::teInclusaoDFe:
      g = grupo("evIncDFeMDFe");
      protocolo(*g);
      inteiro(*g, "HP04", "cMunCarrega", 7, 7, d.cMunCarrega);
      texto(*g, "HP05", "xMunCarrega", 2, 60, 1, d.xMunCarrega);
      for (int i = 0; i < d.infDoc.Count(); ++i) {
        const TInfDocCollectionItem& doc = *d.infDoc.Items(i);
        std::unique_ptr<TVozuXmlNode> n = CreateElement("infDoc");
        inteiro(*n, "HP07", "cMunDescarga", 7, 7, doc.cMunDescarga);
        texto(*n, "HP08", "xMunDescarga", 2, 60, 1, doc.xMunDescarga);
        texto(*n, "HP09", "chNFe", 44, 44, 1, doc.chNFe);
        g->AppendChild(std::move(n));
      }
      if (d.infDoc.Count() > 990) AdicionarAlerta("#1", "infDoc", "", std::string(cMaximo) + "990");
      break;
    // The trips come between the protocol and the payments; the payment change event below has the
    // same layout without them.
    case E::tePagamentoOperacao: {
      g = grupo("evPagtoOperMDFe");
      protocolo(*g);
      std::unique_ptr<TVozuXmlNode> v = CreateElement("infViagens");
      inteiro(*v, "EP04", "qtdViagens", 5, 5, d.infViagens.qtdViagens);
      inteiro(*v, "EP04", "nroViagem", 5, 5, d.infViagens.nroViagem);
      g->AppendChild(std::move(v));
      GerarInfPag(*g, d.infPag);
      break;
    }
    case E::teAlteracaoPagtoServMDFe:
      g = grupo("evAlteracaoPagtoServMDFe");
      protocolo(*g);
      GerarInfPag(*g, d.infPag);
      break;
    case E::teConfirmaServMDFe:
      g = grupo("evConfirmaServMDFe");
      protocolo(*g);
      break;
    default: break;
  }
  if (g) det->AppendChild(std::move(g));
  return det;
}

}  // namespace vero::documents::mdfe
