// The national provider's events, distribution, municipal parameters and
// DANFSe download.

#include <cctype>
#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;
using leitura::ElementoXml;

namespace {

namespace fnd = vero::foundation;
using fnd::TVozuJSONArray;
using fnd::TVozuJSONObject;
using namespace padraonacional_interno;  // NOLINT: this unit's helpers
using E = TtpEvento;

// Called below without an object, so AdicionarErro has to stay a static member function.
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// Also reported for a key that is present but holds characters unfit for a path.
constexpr std::string_view kSemChave = "Chave da NFSe não informada.";

// The event descriptions the national schemas fix (xDesc takes exactly one).
std::string_view DescricaoEsquema(E t) {
  // Some texts carry accents and others do not. They go into xDesc as they stand, so evening out
  // the spelling would change the message.
  switch (t) {
    case E::teCancelamento: return "Cancelamento de NFS-e";
    case E::teCancelamentoSubstituicao: return "Cancelamento de NFS-e por Substituicao";
    case E::teAnaliseParaCancelamento: return "Solicitacao de Analise Fiscal para Cancelamento de NFS-e";
    case E::teCancelamentoDeferido: return "Cancelamento de NFS-e Deferido por Análise Fiscal";
    case E::teCancelamentoIndeferido: return "Cancelamento de NFS-e Indeferido por Análise Fiscal";
    case E::teConfirmacaoPrestador: return "Confirmação do Prestador";
    case E::teConfirmacaoTomador: return "Confirmação do Tomador";
    case E::teConfirmacaoIntermediario: return "Confirmação do Intermediário";
    case E::teConfirmacaoTacita: return "Confirmação Tácita";
    case E::teRejeicaoPrestador: return "Rejeição do Prestador";
    case E::teRejeicaoTomador: return "Rejeição do Tomador";
    case E::teRejeicaoIntermediario: return "Rejeição do Intermediário";
    case E::teAnulacaoRejeicao: return "Anulação da Rejeição";
    case E::teCancelamentoPorOficio: return "Cancelamento de NFS-e por Ofício";
    case E::teBloqueioPorOficio: return "Bloqueio de NFS-e por Ofício";
    case E::teDesbloqueioPorOficio: return "Desbloqueio de NFS-e por Ofício";
    case E::teNenhum: break;
  }
  // Reached by teNenhum, which has no description.
  return {};
}

// The event type of an event Id's digits (the six from position 51);
// teCancelamento for a code outside the table.
E TipoDoIdEvento(const std::string& idEvento) {
  // substr(50, 6) needs 56 digits for a full code, and it would throw on a text shorter than 50.
  if (idEvento.size() < 56) return E::teCancelamento;
  bool ok = false;
  // The digits get back the "e" that the type names carry: "101101" is looked up as "e101101".
  const E t = StrTotpEvento(ok, "e" + idEvento.substr(50, 6));
  return ok ? t : E::teCancelamento;
}

// What an event document says: Id digits, sequence, processing time,
// type and the note's key.
struct TEventoLido {
  std::string idEvento;
  int32_t nSeqEvento = 0;
  // 0 when the event has no dhProc.
  TDateTime Data = 0;
  E tpEvento = E::teCancelamento;
  std::string idNota;
};

// Expects the text after ProtegerMarcacaoEscapada. The callers keep the unprotected XML for the
// response and the saved file.
TEventoLido LerEvento(const std::string& leitura) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(leitura);
  TVozuXmlNode* inf = Descendente(doc.Root(), "infEvento");
  TEventoLido e;
  // Dropping the letters, such as a leading "EVT", matters because TipoDoIdEvento counts positions
  // in digits only.
  e.idEvento = fnd::OnlyNumber(Atributo(inf, "Id"));
  // A missing or non-numeric sequence becomes 0 instead of raising an error.
  e.nSeqEvento = vero::rtl::StrToIntDef(Texto(inf, {"nSeqEvento"}), 0);
  const std::string dh = Texto(inf, {"dhProc"});
  e.Data = dh.empty() ? 0 : fnd::TextoISOParaDataHora(dh);
  e.tpEvento = TipoDoIdEvento(e.idEvento);
  e.idNota = Texto(inf, {"pedRegEvento", "infPedReg", "chNFSe"});
  return e;
}

// Overwrites the single event fields of the response. Called in a loop, it leaves the last event's
// values there.
void Copiar(const TEventoLido& e, TNFSeWebserviceResponse& r) {
  r.IdEvento = e.idEvento;
  r.nSeqEvento = e.nSeqEvento;
  r.Data = e.Data;
  r.tpEvento = e.tpEvento;
  r.IdNota = e.idNota;
}

}  // namespace

// ======== event request ========

void TVozuNFSeProviderPadraoNacional::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty() || !TextoSeguroEmCaminho(ped.chNFSe)) Erro(r, "X118", kSemChave);
  // Errors the response already held stop the request too, not just the one for the key.
  if (r.Erros().Count() != 0) return;

  // The request number: the schemas want it, also in the Id's last three
  // digits; the first request of a kind is number 1.
  const int32_t nPed = ped.nPedRegEvento > 0 ? ped.nPedRegEvento : 1;
  // The key, the type's digits and the number in three digits, so number 1 ends in "001". The
  // result is stored in the caller's request and serves both as the Id, behind "PRE", and as the
  // file name.
  ped.ID = IdPedidoEvento(ped) + fnd::Poem_Zeros(nPed, 3);
  const std::string corpo =
      CorpoPedidoEvento(ped, DataHoraEvento(ped), DescricaoEsquema(ped.tpEvento), nPed);
  // The two flags leave out the XML declaration and keep the note's key in ChaveNFSeEvento.
  GuardarPedidoEvento(r, PedidoRegistroEvento(GetConfigMsgDados().EnviarEvento.NameSpace, ped.ID, corpo), ped.ID,
                      false, true);
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  auto o = InicioRetornoJson(r);
  if (!o) return;
  const std::string b64 = o->GetAsString("eventoXmlGZipB64");
  // An answer without this member adds no error here. X211 is for content that is present but
  // unpacks to nothing.
  if (b64.empty()) return;
  const std::string xml = DesempacotarDocumentoNacional(b64);
  if (xml.empty()) {
    Erro(r, "X211", "Não foi retornado nenhum Evento.");
    return;
  }
  const TEventoLido e = LerEvento(ProtegerMarcacaoEscapada(xml));
  Copiar(e, r);
  r.SetXmlRetorno(xml);
  // Only a plain cancellation counts. A cancellation by substitution leaves SucessoCanc false and
  // DescSituacao empty.
  r.SucessoCanc = e.tpEvento == E::teCancelamento;
  r.DescSituacao = r.SucessoCanc ? "Nota Cancelada" : "";
  r.ArquivoSalvo = SalvarXmlEvento(e.idEvento + "-procEveNFSe", xml);
}

// ======== event query ========

void TVozuNFSeProviderPadraoNacional::PrepararConsultarEvento(TNFSeConsultarEventoResponse& r) {
  const std::string chave = r.ChaveNFSe;
  if (chave.empty() || !TextoSeguroEmCaminho(chave)) {
    Erro(r, "X118", kSemChave);
    return;
  }
  const std::string codigo = fnd::OnlyNumber(tpEventoToStr(r.tpEvento));
  // A sequence number takes precedence and selects the most specific query: 2 ends the path in
  // "/002". TipoConsultaEvento outlives this call, and TratarRetornoConsultarEvento reads it, so
  // both must run on the same provider in this order.
  if (r.nSeqEvento != 0) {
    TipoConsultaEvento = 3;
    Path = "/nfse/" + chave + "/eventos/" + codigo + "/" + fnd::Poem_Zeros(r.nSeqEvento, 3);
  } else if (r.tpEvento == E::teNenhum) {
    // Without type and sequence the path asks for all events of the note.
    TipoConsultaEvento = 1;
    Path = "/nfse/" + chave + "/eventos";
  } else {
    TipoConsultaEvento = 2;
    Path = "/nfse/" + chave + "/eventos/" + codigo;
  }
  // A GET has no message body, so the path is recorded as what was sent.
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& r) {
  auto o = InicioRetornoJson(r);
  // An answer without an "eventos" array leaves the summaries as they were and adds no error here.
  if (!o || !o->IsJSONArray("eventos")) return;
  TVozuJSONArray* eventos = o->GetAsJSONArray("eventos");
  for (int i = 0; i < eventos->Count(); ++i) {
    TVozuJSONObject* ev = eventos->ItemAsJSONObject(i);
    if (ev == nullptr) continue;
    // The summary is added before its document is unpacked. If unpacking gives nothing, the
    // summary stays in the list and the remaining events are not read.
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.ChaveAcesso = ev->GetAsString("chaveAcesso");
    resumo.TipoEvento = "e" + ev->GetAsString("tipoEvento");
    bool ok = false;
    const E tipo = StrTotpEvento(ok, resumo.TipoEvento);
    // A type outside the table leaves the description at "Evento de ", while TipoEvento still
    // shows the received code.
    resumo.TipoDocumento = "Evento de " + (ok ? tpEventoToDesc(tipo) : std::string());
    // The flag tells the unpacking that the answer belongs to a query for one numbered event.
    const std::string xml = DesempacotarDocumentoNacional(ev->GetAsString("arquivoXml"), TipoConsultaEvento == 3);
    if (xml.empty()) {
      Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    const TEventoLido e = LerEvento(ProtegerMarcacaoEscapada(xml));
    // Every event gets its own file, but these response fields are replaced in each round, so
    // after the loop they describe the last event.
    Copiar(e, r);
    r.SetXmlRetorno(xml);
    r.SucessoCanc = e.tpEvento == E::teCancelamento;
    r.ArquivoSalvo = SalvarXmlEvento(e.idEvento + "-procEveNFSe", xml);
  }
}

// ======== distribution ========

void TVozuNFSeProviderPadraoNacional::PrepararConsultarDFe(TNFSeConsultarDFeResponse& r) {
  // The key wins over the document, and the document over the bare NSU. With a key the NSU is not
  // used at all. With a document both go into the request.
  if (!r.ChaveNFSe.empty()) {
    if (!TextoSeguroEmCaminho(r.ChaveNFSe)) {
      Erro(r, "X118", kSemChave);
      return;
    }
    Path = "/NFSe/" + r.ChaveNFSe + "/Eventos";
  } else if (!r.CNPJConsulta.empty()) {
    // Percent-encoded: the document never adds a parameter or a fragment.
    std::string cnpj;
    // unsigned char keeps the value within what std::isalnum accepts and the shift below
    // non-negative, even for bytes above 127.
    for (unsigned char ch : r.CNPJConsulta) {
      if (std::isalnum(ch)) {
        cnpj += static_cast<char>(ch);
      } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        // The high and the low four bits each pick a hex digit: "/" is 0x2F and becomes "%2F".
        cnpj += {'%', kHex[ch >> 4], kHex[ch & 15]};
      }
    }
    Path = "/DFe/" + std::to_string(r.NSU) + "?cnpjConsulta=" + cnpj;
  } else {
    Path = "/DFe/" + std::to_string(r.NSU);
  }
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& r) {
  auto o = InicioRetornoJson(r, "DataHoraProcessamento");
  if (!o) return;
  r.Situacao = o->GetAsString("StatusProcessamento");
  // With any other status only Situacao is filled, and no note is touched.
  if (r.Situacao != "DOCUMENTOS_LOCALIZADOS" || !o->IsJSONArray("LoteDFe")) return;
  TVozuJSONArray* lote = o->GetAsJSONArray("LoteDFe");
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (int i = 0; i < lote->Count(); ++i) {
    TVozuJSONObject* d = lote->ItemAsJSONObject(i);
    if (d == nullptr) continue;
    // As in the event query, the summary precedes the unpacking, so it stays when an empty
    // document ends the loop.
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.NSU = d->GetAsInt64("NSU");
    resumo.ChaveAcesso = d->GetAsString("ChaveAcesso");
    resumo.TipoDocumento = d->GetAsString("TipoDocumento");
    resumo.TipoEvento = d->GetAsString("TipoEvento");
    const std::string xml = DesempacotarDocumentoNacional(d->GetAsString("ArquivoXml"));
    if (xml.empty()) {
      Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    const std::string leitura = ProtegerMarcacaoEscapada(xml);
    // Whatever is not marked "NFSE" is read as an event. The response's own fields keep the last
    // event of the batch, while each summary keeps its own values.
    if (resumo.TipoDocumento != "NFSE") {
      const TEventoLido e = LerEvento(leitura);
      r.IdEvento = e.idEvento;
      r.nSeqEvento = e.nSeqEvento;
      r.Data = e.Data;
      r.tpEvento = e.tpEvento;
      r.IdNota = e.idNota;
      r.ArquivoSalvo = SalvarXmlEvento(e.idEvento + "-procEveNFSe", xml);
      resumo.nSeqEvento = e.nSeqEvento;
      resumo.Data = e.Data;
      resumo.idEvento = e.idEvento;
      resumo.tpEvento = e.tpEvento;
      resumo.idNota = e.idNota;
      continue;
    }
    TVozuXmlDocument doc;
    doc.LoadFromXml(leitura);
    TVozuXmlNode* inf = Descendente(doc.Root(), "infNFSe");
    TVozuXmlNode* infDPS = Caminho(inf, {"DPS", "infDPS"});
    const std::string nDPS = Texto(infDPS, {"nDPS"});
    const std::string serie = Texto(infDPS, {"serie"});
    std::string prest = Texto(infDPS, {"prest", "CNPJ"});
    // A provider who is a natural person has a CPF in place of the CNPJ.
    if (prest.empty()) prest = Texto(infDPS, {"prest", "CPF"});
    TNotaFiscal* achada = nullptr;
    // Provider, series and number must all match, since a number alone repeats between series and
    // providers. The search ends at the first match.
    for (int n = 0; n < notas.Count() && achada == nullptr; ++n) {
      TNFSe& nf = notas.Items(n).NFSe();
      if (fnd::OnlyNumber(nf.Prestador.IdentificacaoPrestador.CNPJCPF) == prest &&
          MesmoNumero(nf.IdentificacaoRps.Serie, serie) && MesmoNumero(nf.IdentificacaoRps.Numero, nDPS))
        achada = &notas.Items(n);
    }
    // achada is null when no loaded note matches. Either way CarregarXmlNfse returns the note that
    // is then saved, so the code below needs no distinction.
    TNotaFiscal& nota = CarregarXmlNfse(achada, xml, leitura);
    SalvarXmlNfse(nota, NomeArquivoNFSe(inf, nota));
  }
}

// ======== municipal parameters ========

namespace {

// Nine digits as 2.2.2.3 ("010101001"); a tenth is dropped.
std::string CodigoServicoComPontos(const std::string& codigo) {
  const std::string d = fnd::OnlyNumber(codigo);
  auto parte = [&d](size_t i, size_t n) { return i < d.size() ? d.substr(i, n) : std::string(); };
  return parte(0, 2) + "." + parte(2, 2) + "." + parte(4, 2) + "." + parte(6, 3);
}

// A date read as 0 gives an empty text, so the line keeps its label without a value.
std::string DataCurta(TVozuJSONObject& o, const char* membro) {
  const TDateTime d = o.GetAsISODate(membro);
  return d == 0 ? std::string() : fnd::FormatDateBr(d);
}

// Appends to the caller's list right behind the owner's lines. The list is flat, so position alone
// shows what a period belongs to.
void Historico(TVozuJSONObject& o, vero::rtl::TStringList& linhas) {
  if (!o.IsJSONArray("historico")) return;
  TVozuJSONArray* h = o.GetAsJSONArray("historico");
  for (int i = 0; i < h->Count(); ++i) {
    TVozuJSONObject* item = h->ItemAsJSONObject(i);
    if (item == nullptr) continue;
    linhas.Add("Data Inicial: " + DataCurta(*item, "dataInicioVigencia"));
    linhas.Add("Data Final: " + DataCurta(*item, "dataFimVigencia"));
  }
}

// Runs f at once for every object in the array and skips other entries. Because f is not kept, the
// callers' lambdas may capture locals by reference and nest further calls.
template <typename F>
void CadaItem(TVozuJSONObject& o, const char* membro, F&& f) {
  if (!o.IsJSONArray(membro)) return;
  TVozuJSONArray* a = o.GetAsJSONArray(membro);
  for (int i = 0; i < a->Count(); ++i)
    if (TVozuJSONObject* item = a->ItemAsJSONObject(i)) f(*item);
}

}  // namespace

void TVozuNFSeProviderPadraoNacional::PrepararConsultarParam(TNFSeConsultarParamResponse& r) {
  const std::string base = "/parametrizacao/" + std::to_string(r.CodigoMunicipio);
  const std::string servico = fnd::EncodeURLElement(CodigoServicoComPontos(r.CodigoServico));
  // Month first, as a path segment: 5 March 2025 becomes "03-05-2025".
  const std::string data = vero::rtl::FormatDateTime("mm-dd-yyyy", r.Competencia);
  switch (r.tpParamMunic) {
    case TParamMunic::pmAliquota: Path = base + "/" + servico + "/" + data + "/aliquota"; break;
    case TParamMunic::pmHistoricoAliquota: Path = base + "/" + servico + "/historicoaliquotas"; break;
    case TParamMunic::pmConvenio: Path = base + "/convenio"; break;
    case TParamMunic::pmRegimesEspeciais: Path = base + "/" + servico + "/" + data + "/regimes_especiais"; break;
    case TParamMunic::pmRetencoes: Path = base + "/" + data + "/retencoes"; break;
    case TParamMunic::pmBeneficios:
      // An unfit number returns before Path, the sent text and Method are changed, so the error in
      // r is the only sign.
      if (!TextoSeguroEmCaminho(r.NumeroBeneficio)) {
        Erro(r, "X999", "Número do Benefício não informado.");
        return;
      }
      Path = base + "/" + fnd::EncodeURLElement(r.NumeroBeneficio) + "/" + data + "/beneficio";
      break;
    // Path is a member, so it is emptied here. Otherwise the path of an earlier request would be
    // sent again.
    default: Path.clear(); break;
  }
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoConsultarParam(TNFSeConsultarParamResponse& r) {
  auto o = InicioRetornoJson(r, "dataHoraProcessamento", true);
  if (!o) return;
  vero::rtl::TStringList& linhas = r.Parametros();
  // Removes the lines of an earlier answer, as everything below only appends.
  linhas.Clear();
  linhas.Add("Mensagem: " + o->GetAsString("mensagem"));
  if (o->IsJSONObject("aliquotas")) {
    TVozuJSONObject& aliquotas = *o->GetAsJSONObject("aliquotas");
    // The rates sit under a member named after the dotted service code, so r.CodigoServico must
    // still hold the code that was asked for. The temporary behind c_str() lives until CadaItem
    // returns.
    CadaItem(aliquotas, CodigoServicoComPontos(r.CodigoServico).c_str(), [&](TVozuJSONObject& a) {
      linhas.Add("Insidencia: " + a.GetAsString("Incidencia"));
      linhas.Add("Alíquota: " + a.GetAsString("Aliq"));
      linhas.Add("Data Inicial: " + DataCurta(a, "DtIni"));
      linhas.Add("Data Final: " + DataCurta(a, "DtFim"));
    });
  }
  if (o->IsJSONObject("parametrosConvenio")) {
    TVozuJSONObject& c = *o->GetAsJSONObject("parametrosConvenio");
    // Only the exact text "1" reads as yes: "1" gives "1 - Sim", "0" gives "0 - Não". Any other
    // value counts as no, with the received text in front.
    auto simNao = [&c](const char* m) {
      const std::string v = c.GetAsString(m);
      return v + (v == "1" ? " - Sim" : " - Não");
    };
    linhas.Add("Aderente ao Ambiente Nacional: " + simNao("aderenteAmbienteNacional"));
    linhas.Add("Aderente ao Emissor Nacional: " + simNao("aderenteEmissorNacional"));
    linhas.Add("Aderente ao MAN: " + simNao("aderenteMAN"));
    linhas.Add("orig Cad: " + c.GetAsString("origCad"));
    linhas.Add("Permite Aproveitameto de Créditos: " + c.GetAsString("permiteAproveitametoDeCreditos"));
  }
  if (o->IsJSONObject("retencoes")) {
    TVozuJSONObject& ret = *o->GetAsJSONObject("retencoes");
    if (ret.IsJSONObject("artigoSexto")) {
      TVozuJSONObject& art = *ret.GetAsJSONObject("artigoSexto");
      linhas.Add("Habilitado: " + art.GetAsString("habilitado"));
      Historico(art, linhas);
    }
    // Each retention writes its own lines, then its services and then its responsible parties,
    // each followed by its history. Changing the order of these calls would attach periods to the
    // wrong entry.
    CadaItem(ret, "retencoesMunicipais", [&](TVozuJSONObject& m) {
      linhas.Add("Descrição: " + m.GetAsString("descricao"));
      linhas.Add("Data Inicial: " + DataCurta(m, "dataInicioVigencia"));
      linhas.Add("Data Final: " + DataCurta(m, "dataFimVigencia"));
      CadaItem(m, "servicos", [&](TVozuJSONObject& s) {
        linhas.Add("Código: " + s.GetAsString("codigoCompleto"));
        Historico(s, linhas);
      });
      CadaItem(m, "respTrib", [&](TVozuJSONObject& t) {
        linhas.Add("Tipo Inscrição: " + t.GetAsString("tpInsc"));
        linhas.Add("Inscrição: " + t.GetAsString("insc"));
        Historico(t, linhas);
      });
    });
  }
}

// ======== DANFSe ========

void TVozuNFSeProviderPadraoNacional::PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) {
  // The key goes into the path unencoded and later into the name of the PDF file, hence the check
  // for both uses.
  if (r.ChaveNFSe.empty() || !TextoSeguroEmCaminho(r.ChaveNFSe)) {
    Erro(r, "X118", kSemChave);
    return;
  }
  Path = "/danfse/" + r.ChaveNFSe;
  r.Metodo = TMetodo::tmObterDANFSE;
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r) {
  const std::string& resposta = r.XmlRetorno();
  constexpr std::string_view kNaoRetornado = "Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.";
  if (resposta.empty()) {
    Erro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // Matches this exact text, with no spaces between the members. A 404 written in another form
  // falls through to the JSON handling below.
  if (resposta.find("\"title\":\"Not Found\",\"status\":404") != std::string::npos) {
    Erro(r, "X214", kNaoRetornado);
    return;
  }
  // The mark is accepted anywhere in the answer, not just at its start. This has to come before
  // the JSON parsing, as a PDF is no JSON text.
  if (resposta.find("%PDF-") != std::string::npos) {
    r.Sucesso = true;
    r.ArquivoSalvo = SalvarPDFNfse(r.ChaveNFSe, resposta);
    return;
  }
  std::unique_ptr<TVozuJSONObject> o = TVozuJSONObject::Parse(resposta);
  // Both calls may add errors, so the count is taken only after them.
  ProcessarMensagemErrosJson(*o, r, "Erros");
  ErroDaPlataforma(*o, r);
  // JSON without errors is still no PDF: nothing to save.
  if (r.Erros().Count() == 0) Erro(r, "X214", kNaoRetornado);
  r.Sucesso = r.Erros().Count() == 0;
}

// ======== the parts every event request shares ========

namespace padraonacional_interno {

std::string AutorEvento(const std::string& ADocumento, std::string_view APrefixo) {
  const std::string p(APrefixo);
  // The length is taken as given, so punctuation counts: a CPF has 11 digits but 14 characters
  // with its dots and dash, and would be written as a CNPJ. Pass the document stripped, as
  // AutorDoEmitente does.
  return ElementoXml(p + (ADocumento.size() > 13 ? "CNPJAutor" : "CPFAutor"), ADocumento);
}

std::string MotivoEvento(const TpedRegEvento& APedido, std::string_view APrefixo, bool ASoCancelamentos) {
  const std::string p(APrefixo);
  const std::string xMotivo = Elemento(p + "xMotivo", APedido.xMotivo);
  // The cancellations are settled first because they carry a motive whatever ASoCancelamentos
  // says. The second switch is reached by the other types only.
  switch (APedido.tpEvento) {
    case E::teCancelamento: return ElementoXml(p + "cMotivo", std::to_string(APedido.cMotivo)) + xMotivo;
    case E::teCancelamentoSubstituicao:
      // Two digits here, unlike the plain cancellation: motive 1 is "01" in this case and "1" in
      // the one above.
      return ElementoXml(p + "cMotivo", fnd::Poem_Zeros(APedido.cMotivo, 2)) + xMotivo +
             Elemento(p + "chSubstituta", APedido.chSubstituta);
    default: break;
  }
  if (ASoCancelamentos) return {};
  switch (APedido.tpEvento) {
    case E::teAnaliseParaCancelamento: return ElementoXml(p + "cMotivo", std::to_string(APedido.cMotivo)) + xMotivo;
    case E::teRejeicaoPrestador:
    case E::teRejeicaoTomador:
    case E::teRejeicaoIntermediario:
      return ElementoXml(p + "infRej", ElementoXml(p + "cMotivo", std::to_string(APedido.cMotivo)) + xMotivo);
    default: return {};
  }
}

std::string IdPedidoEvento(const TpedRegEvento& APedido) {
  // With a key of 50 digits the type's six digits start at position 51, where TipoDoIdEvento looks
  // for them. The caller appends the sequence.
  return APedido.chNFSe + fnd::OnlyNumber(tpEventoToStr(APedido.tpEvento));
}

}  // namespace padraonacional_interno

bool TVozuNFSeProviderPadraoNacional::VerificarChaveEvento(TNFSeEnviarEventoResponse& r) {
  if (r.InfEvento().pedRegEvento().chNFSe.empty()) Erro(r, "X004", "Nenhum Evento adicionado ao componente");
  // False also when r held errors before this call.
  return r.Erros().Count() == 0;
}

// The zone rules must be assigned before GetUTC is called, or the offset would follow whatever was
// configured earlier.
std::string TVozuNFSeProviderPadraoNacional::DataHoraEvento(const TpedRegEvento& APedido) {
  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string& uf = conf.WebServices().UF();
  // The offset follows the configured zone rules, as the documents' do.
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  // In this format "nn" is the minutes, as "mm" is the month, and the quoted T is literal. The
  // offset is worked out for the event's own date, not for today.
  return vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", APedido.dhEvento) + fnd::GetUTC(uf, APedido.dhEvento);
}

std::string TVozuNFSeProviderPadraoNacional::AutorDoEmitente(std::string_view APrefixo) {
  // Punctuation goes but letters stay, so a CNPJ with letters keeps its 14 characters and is still
  // told apart from a CPF.
  return AutorEvento(fnd::OnlyAlphaNum(Componente().Configuracoes().Geral().Emitente().CNPJ), APrefixo);
}

std::string TVozuNFSeProviderPadraoNacional::CorpoPedidoEvento(const TpedRegEvento& ped, const std::string& ADataHora,
                                                               std::string_view ADescricao,
                                                               std::optional<int32_t> ANumeroPedido,
                                                               bool ASoCancelamentos) {
  const std::string autor = AutorDoEmitente();
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  // The elements are sequenced as concatenated here, so the order must not change. nPedRegEvento
  // is left out altogether when no number is given. The last element takes the type's name with
  // its "e", such as "e101101", and holds the description before the motive.
  return ElementoXml("tpAmb", std::to_string(ped.tpAmb)) + Elemento("verAplic", ped.verAplic) +
         ElementoXml("dhEvento", ADataHora) + autor + Elemento("chNFSe", ped.chNFSe) +
         (ANumeroPedido ? ElementoXml("nPedRegEvento", std::to_string(*ANumeroPedido)) : std::string()) +
         ElementoXml(codigo, Elemento("xDesc", std::string(ADescricao)) + MotivoEvento(ped, {}, ASoCancelamentos));
}

std::string TVozuNFSeProviderPadraoNacional::PedidoRegistroEvento(std::string_view ANameSpace, const std::string& AId,
                                                                  const std::string& ACorpo) {
  // An empty namespace leaves out the attribute instead of writing xmlns="".
  const std::string ns = ANameSpace.empty() ? std::string() : " xmlns=\"" + std::string(ANameSpace) + "\"";
  // "PRE" is added here, so AId comes without it. ACorpo goes in unescaped and must already be
  // well-formed XML.
  return "<pedRegEvento" + ns + " versao=\"" + GetConfigWebServices().VersaoAtributo + "\"><infPedReg Id=\"PRE" +
         fnd::EscaparTextoXml(AId) + "\">" + ACorpo + "</infPedReg></pedRegEvento>";
}

std::string TVozuNFSeProviderPadraoNacional::EventoDoPedido(const TpedRegEvento& APedido, const TEventoDoPedido& e,
                                                            const std::string& APedidoXml) {
  // Given attributes replace the namespace and the version together, so they must bring both if
  // both are wanted. They also need a leading space, as they follow "<evento" directly.
  const std::string atributos = !e.Atributos.empty() ? e.Atributos
                                                     : " xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace +
                                                           "\" versao=\"" + GetConfigWebServices().VersaoAtributo + "\"";
  // "EVT" is added here, so e.Id comes without it. The request is embedded as finished XML behind
  // the event's own fields.
  return "<evento" + atributos + "><infEvento Id=\"EVT" + fnd::EscaparTextoXml(e.Id) + "\">" +
         Elemento("verAplic", APedido.verAplic) + ElementoXml("ambGer", e.AmbGer) +
         ElementoXml("nSeqEvento", e.Sequencia) + ElementoXml("dhProc", e.DataHora) + ElementoXml("nDFSe", e.Numero) +
         APedidoXml + "</infEvento></evento>";
}

void TVozuNFSeProviderPadraoNacional::GuardarPedidoEvento(TNFSeEnviarEventoResponse& r, std::string AXml,
                                                          const std::string& ANome, bool ADeclaracao,
                                                          bool AGuardarChave) {
  AXml = fnd::NativeStringToUTF8(AXml);
  if (ADeclaracao) AXml = fnd::ConverteXMLtoUTF8(AXml);
  // Line breaks are removed after the conversions, so one that a conversion brings goes too. The
  // text sent and the text saved are then the same.
  std::erase(AXml, '\r');
  std::erase(AXml, '\n');
  r.SetXmlEnvio(AXml);
  // Without the flag the key of an earlier request stays in ChaveNFSeEvento.
  if (AGuardarChave) ChaveNFSeEvento = r.InfEvento().pedRegEvento().chNFSe;
  r.ArquivoSalvo = SalvarXmlEvento(ANome + "-pedRegEvento", AXml);
}

std::string NumeroDocumentoDaChave(const std::string& AChave) {
  // Nine characters from index 27, passed through an integer to lose the leading zeros:
  // "000000123" becomes "123". Nine digits fit in 32 bits. The size check keeps substr from
  // throwing on a short key.
  const std::string trecho = AChave.size() > 27 ? AChave.substr(27, 9) : std::string();
  return std::to_string(vero::rtl::StrToInt(trecho));
}

}  // namespace vero::documents::nfse
