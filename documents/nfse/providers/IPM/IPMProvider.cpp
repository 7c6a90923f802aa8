/*
 * Builds the XML messages of IPM's own layouts, 1.00 and 1.01, and brings the system's PDF, JSON,
 * XML or plain-text replies into one response form. The preparing methods check the request, put
 * the message in the response and leave Path, Method or ParametrosURL in the provider;
 * CriarServiceClient reads those fields, so it has to run after them. Replies reduced to one
 * "retorno" message are read by LerRetorno, shared by emission, queries and cancellation, which
 * fills the response and updates or loads the matching notes. The DANFSe goes its own way: a GET
 * with certificate whose reply LerDANFSeIPM reads.
 */
#include "documents/nfse/providers/IPM/IPMProvider.h"

#include <exception>
#include <functional>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/IPM/IPMCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using conv::TMetodo;

// Values are given as text and converted by the field's description. ModoEnvio and
// FormatoEnvioSoap go by ordinal, so reordering either enumeration would silently change what "3"
// and "2" select. FormatoEnvioSoap is only a starting value: AjustarClienteIPM sets it again for
// each client created.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "2"),  // text
    pv::Valor<G>(TI::Inteiro, Membro<&G::MostrarDescontoOutrasRetencoes>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
// The document element and the element holding its information are the same "nfse", both for the
// RPS and for the cancellation; PrepararCancelaNFSe writes its direct cancellation under that same
// root.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "nfse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "nfse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &TDocElement::ElementoInf>(), "nfse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &TDocElement::ElementoDoc>(), "nfse"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};
constexpr TVersaoNFSe kVersoes101[] = {TVersaoNFSe::ve101};

// Points to a static member, so it is called without a provider. It returns void, which lets the
// void methods below report and leave in one statement, "return Erro(...)".
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Substituir(std::string t, std::string_view de, std::string_view para) {
  return vero::rtl::StringReplace(t, std::string(de), std::string(para), vero::rtl::rfReplaceAll);
}

// The city's TOM code.
std::string CidadeTOM(const std::string& ibge) {
  // A blank or non-numeric IBGE code reaches the conversion as 0 instead of raising an exception
  // here.
  return VozuNFSeXConversao::CodIBGEToCodTOM(static_cast<int32_t>(vero::rtl::StrToIntDef(vero::rtl::Trim(ibge), 0)));
}

}  // namespace

// The "extern" matters: a const at namespace scope has internal linkage by default, and a
// declaration of it in another file would then find nothing to link to.
extern const TDefinicaoProvedor kDefinicaoIPM{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Misto3,
    .Escritor = "TNFSeW_IPM",
    .Leitor = "TNFSeR_IPM",
    .Tabelas = ipm::kTabelas,
};
// Only the version, client, writer and reader are named; the members left out keep their default
// initialisers.
extern const TDefinicaoProvedor kDefinicaoIPM101{
    .Versoes = kVersoes101,
    .Cliente = TTipoClienteNFSe::Misto4,
    .Escritor = "TNFSeW_IPM101",
    .Leitor = "TNFSeR_IPM101",
};

// ---- replies into one form ----

std::string NormalizarRetornoIPM(const std::string& R) {
  // Drops the HTML copy of the note and whatever follows it, then closes the root again, so
  // "<retorno><a>1</a><codigo_html>...</retorno>" becomes "<retorno><a>1</a></retorno>". This
  // holds because the element sits directly under "retorno"; at a deeper level the cut would leave
  // other elements open.
  const size_t html = R.find("<codigo_html>");
  if (html != std::string::npos) return R.substr(0, html) + "</retorno>";
  if (R.find('<') != std::string::npos) return R;
  // A reply without a single "<" is taken as a bare text and becomes one message with code 999,
  // which ProcessarMensagemErros files as an error. The text is inserted as it came, without
  // escaping.
  return "<retorno><mensagem><codigo>999</codigo><Mensagem>" + R + "</Mensagem></mensagem></retorno>";
}

// The skeleton shared by the reply treatments: it decides between PDF, JSON and XML, while the
// callbacks decide how a JSON "retorno" is written as a message and how the XML is finished.
// AFinalXml receives the text already normalised by NormalizarRetornoIPM.
std::string TratarRetornoComumIPM(const std::string& AResposta,
                                  const std::function<std::string(const std::string&)>& AExtrairBody,
                                  const std::function<std::string(fnd::TVozuJSONObject&)>& AMensagemJson,
                                  const std::function<std::string(std::string)>& AFinalXml) {
  // The PDF test comes before the conversion to UTF-8, which would alter the bytes of a binary
  // file.
  if (AResposta.find("%PDF-") != std::string::npos) return AResposta;
  const std::string t = fnd::RemoverDeclaracaoXML(fnd::ConverteANSItoUTF8(AResposta));
  // Both marks are required: an object opening with a quoted name, and a text value right after a
  // name. A brace alone inside an XML text is not enough to send the reply to the JSON parser.
  if (t.find("{\"") != std::string::npos && t.find("\":\"") != std::string::npos) {
    std::unique_ptr<fnd::TVozuJSONObject> o;
    try {
      o = fnd::TVozuJSONObject::Parse(t);
    } catch (const std::exception&) {
      // Failed parsing and a missing "retorno" both give back AResposta itself, not the converted
      // text, so a JSON of another shape reaches its reader as it was sent.
      return AResposta;
    }
    fnd::TVozuJSONObject* retorno = o ? o->GetAsJSONObject("retorno") : nullptr;
    if (retorno == nullptr) return AResposta;
    // The object belongs to "o" and dies with it on return, so the callback must build its text
    // from it and keep no reference.
    return AMensagemJson(*retorno);
  }
  return AFinalXml(NormalizarRetornoIPM(AExtrairBody(t)));
}

// A JSON code is brought to five digits, so "1" becomes "00001", one of the two codes that
// ProcessarMensagemErros files as an alert and not as an error. The empty "Correcao" keeps the
// message in the same shape as the one built for bare texts.
std::string TratarRetornoIPM(const std::string& AResposta,
                             const std::function<std::string(const std::string&)>& AExtrairBody) {
  return TratarRetornoComumIPM(
      AResposta, AExtrairBody,
      [](fnd::TVozuJSONObject& retorno) {
        // The JSON texts enter the message as text.
        return "<retorno><mensagem><codigo>" + fnd::EscaparTextoXml(fnd::Poem_Zeros(retorno.GetAsString("code"), 5)) +
               "</codigo><Mensagem>" + fnd::EscaparTextoXml(retorno.GetAsString("msg")) +
               "</Mensagem><Correcao></Correcao></mensagem></retorno>";
      },
      [](std::string r) {
        // Has to come before the steps below, which work on XML. The code is left empty here, and
        // ProcessarMensagemErros files a message with an empty code as an error.
        if (!fnd::TextoPareceXML(r))
          r = "<retorno><mensagem><codigo></codigo><Mensagem>" + r +
              "</Mensagem><Correcao></Correcao></mensagem></retorno>";
        // The order counts. Decoding entities can bring out a declaration that was escaped inside
        // the body, so the removal follows it. The "&" is escaped last because decoding would undo
        // it: "A &amp; B" becomes "A & B" and then "A &amp; B" again, which the XML reader
        // accepts.
        r = fnd::ParseText(r, true, true);
        r = fnd::RemoverDeclaracaoXML(r, true);
        r = RemoverEspacosEntreTags(r);
        r = LimparTextoRetorno(r);
        r = Substituir(r, "&", "&amp;");
        return vero::rtl::Trim(r);
      });
}

// The operations below differ only in name for the system: each drops its first argument and posts
// the message alone, with an empty action, and the root element of the XML tells the request
// apart.
std::string TVozuNFSeXWebserviceIPM::Enviar(const std::string& AMSG) {
  MensagemEnvio = AMSG;
  return Executar("", AMSG, {}, {});
}
std::string TVozuNFSeXWebserviceIPM::GerarNFSe(const std::string&, const std::string& AMSG) { return Enviar(AMSG); }
std::string TVozuNFSeXWebserviceIPM::ConsultarLoteRps(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM::ConsultarNFSePorRps(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM::ConsultarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM::CancelarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM::ObterDANFSE(const std::string&, const std::string& AMSG) { return Enviar(AMSG); }

// Sends the login as HTTP Basic, user and password joined by ":" and encoded in Base64: "u" and
// "p" give "Basic dTpw". The switch is set by AjustarClienteIPM, which turns it off for the
// DANFSe, so that request carries no such header.
void TVozuNFSeXWebserviceIPM101::DefinirHeaders(vero::foundation::THttpHeader& AHeaders) {
  if (!ConfigGeral().EnviarChaveAutorizacao) return;
  const auto& e = Conf().Geral().Emitente();
  AHeaders.AddHeader("Authorization", "Basic " + fnd::EncodeBase64(e.WSUser + ":" + e.WSSenha));
}
std::string TVozuNFSeXWebserviceIPM101::Enviar(const std::string& AMSG) {
  MensagemEnvio = AMSG;
  return Executar("", AMSG, {}, {});
}
std::string TVozuNFSeXWebserviceIPM101::GerarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM101::ConsultarLoteRps(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM101::ConsultarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM101::CancelarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebserviceIPM101::ObterDANFSE(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}

// ---- provider ----

void TVozuNFSeProviderIPM::CarregarURL() {
  // The base runs first, so the signing switches taken from the city's parameters below stand over
  // whatever it set.
  TVozuNFSeProviderIPMBase::CarregarURL();
  TConfigGeral& g = GetConfigGeral();
  TConfigAssinar& a = GetConfigAssinar();
  a.RpsGerarNFSe = g.Params.ParamTemValor("Assinar", "AssRpsGerarNfse");
  a.CancelarNFSe = g.Params.ParamTemValor("Assinar", "AssCancelarNfse");
  // The own-layout emission signs each RPS by the RPS switch: the city's
  // switch is that one here, or a signed city's RPS would go unsigned.
  a.Rps = a.RpsGerarNFSe;
  // Either signed message is enough to make the certificate required. UseCertificateHTTP is set
  // again for each client by AjustarClienteIPM, while RequerCertificado is not touched there.
  g.UseCertificateHTTP = a.RpsGerarNFSe || a.CancelarNFSe;
  g.Autenticacao.RequerCertificado = g.UseCertificateHTTP;
}

void TVozuNFSeProviderIPM101::CarregarURL() {
  TVozuNFSeProviderIPM::CarregarURL();
  TConfigGeral& g = GetConfigGeral();
  // Only the certificate on the connection is turned off. RequerCertificado keeps what the 1.00
  // method set, since a city that signs its messages still needs the certificate for the
  // signature.
  g.UseCertificateHTTP = false;
  g.ServicosDisponibilizados.EnviarUnitario = true;
  g.ServicosDisponibilizados.ConsultarLote = true;
  g.ServicosDisponibilizados.ConsultarNfse = true;
  g.ServicosDisponibilizados.CancelarNfse = true;
}

// CriarServiceClient gets its client through this method, so the 1.01 provider changes only the
// class created and shares the choice of URL, HTTP method and content type.
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderIPM::NovoCliente(TMetodo AMetodo, const std::string& AURL,
                                                                       const std::string& AMetodoHTTP,
                                                                       const std::string& AMimeType) {
  return std::make_unique<TVozuNFSeXWebserviceIPM>(&Componente(), AMetodo, AURL, AMetodoHTTP, AMimeType);
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderIPM101::NovoCliente(TMetodo AMetodo, const std::string& AURL,
                                                                          const std::string& AMetodoHTTP,
                                                                          const std::string& AMimeType) {
  return std::make_unique<TVozuNFSeXWebserviceIPM101>(&Componente(), AMetodo, AURL, AMetodoHTTP, AMimeType);
}

// Writes to the provider's configuration, which outlives the request, so all three settings are
// assigned in both cases: after a DANFSe, the next send needs the certificate off, XML and the
// authorization header back. Returns true for the DANFSe.
bool AjustarClienteIPM(TConfigGeral& g, TMetodo AMetodo) {
  const bool danfse = AMetodo == TMetodo::tmObterDANFSE;
  g.UseCertificateHTTP = danfse;
  g.FormatoEnvioSoap = danfse ? TFormatoArquivo::tfaJson : TFormatoArquivo::tfaXml;
  g.EnviarChaveAutorizacao = !danfse;
  return danfse;
}

// Depends on what the preparing method left behind: Path and Method for the DANFSe, ParametrosURL
// for the other operations. Creating the client before preparing would use the values of the
// previous request.
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderIPM::CriarServiceClient(TMetodo AMetodo) {
  std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  if (AjustarClienteIPM(GetConfigGeral(), AMetodo))
    return NovoCliente(AMetodo, url + Path, Method.empty() ? "GET" : Method, "application/json");
  // Replaces the "GET" that an earlier PrepararObterDANFSE may have left in the shared field.
  Method = "POST";
  // An address that already has its own "?pg=rest" query is left alone; appending "?eletron=1"
  // would put a second "?" in it.
  if (url.find("?pg=rest") == std::string::npos) url += ParametrosURL;
  return NovoCliente(AMetodo, url, "POST", "text/xml");
}

// Later tests win: the default "?formato_saida=2" gives way to "?eletron=1", and "nenhum" clears
// either one. The const_cast is there because GetConfigGeral is not const; the parameters are only
// read.
std::string TVozuNFSeProviderIPM::ParametrosConsulta() const {
  const TVozuNFSeXConfigParams& p = const_cast<TVozuNFSeProviderIPM*>(this)->GetConfigGeral().Params;
  std::string r = "?formato_saida=2";
  if (p.ParamTemValor("ParametroExtra", "eletron=1")) r = "?eletron=1";
  if (p.ParamTemValor("ParametroExtra", "nenhum")) r.clear();
  return r;
}

// Unlike the queries, emission and cancellation ask for "?eletron=1" by default, and only "nenhum"
// removes it.
std::string TVozuNFSeProviderIPM::ParametrosEnvio() const {
  const TVozuNFSeXConfigParams& p = const_cast<TVozuNFSeProviderIPM*>(this)->GetConfigGeral().Params;
  return p.ParamTemValor("ParametroExtra", "nenhum") ? std::string() : std::string("?eletron=1");
}

// The DANFSe is taken out before the base sees it. The cast is unchecked, so the caller must pass
// a TNFSeObterDANFSEResponse together with ObterDANFSE; TratarRetorno has the same precondition.
void TVozuNFSeProviderIPM::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return PrepararObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TVozuNFSeProviderIPMBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderIPM::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return TratarRetornoObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TVozuNFSeProviderIPMBase::TratarRetorno(AServico, AResposta);
}

// The generated XML is sent as it is, with no envelope around it.
void TVozuNFSeProviderIPM::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
  ParametrosURL = ParametrosEnvio();
}

void TVozuNFSeProviderIPM::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  if (r.Protocolo.empty()) {
    Erro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  // The protocol is the note's authenticity code: LerRetorno fills Protocolo from
  // "cod_verificador_autenticidade", and that value comes back here as the search key.
  r.SetXmlEnvio("<nfse><pesquisa>" + Elemento("codigo_autenticidade", r.Protocolo) + "</pesquisa></nfse>");
  ParametrosURL = ParametrosConsulta();
}

void TVozuNFSeProviderIPM::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  if (r.NumRPS.empty()) {
    Erro(r, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (r.Serie.empty()) {
    Erro(r, "X103", "Série do Rps não informada.");
    return;
  }
  // Series and number are reduced to their digits, so a series "A1" is searched as "1". The city
  // goes as its TOM code, not as the IBGE code of the configuration.
  r.SetXmlEnvio("<consulta_rps>" + Elemento("cidade", CidadeTOM(GetConfigGeral().CodIBGE)) +
                Elemento("serie_rps", fnd::OnlyNumber(r.Serie)) + Elemento("numero_rps", fnd::OnlyNumber(r.NumRPS)) +
                "</consulta_rps>");
  ParametrosURL = ParametrosConsulta();
}

void TVozuNFSeProviderIPM::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r) {
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  r.Metodo = TMetodo::tmConsultarNFSe;
  // A search by number needs the number, the series and the economic registration together; the
  // first one missing is reported and nothing is sent to the response. Only the initial number is
  // used.
  if (inf.tpConsulta == TtpConsulta::tcPorNumero) {
    if (inf.NumeroIniNFSe.empty()) return Erro(r, "X108", "Número da NFSe não informado.");
    if (inf.SerieNFSe.empty()) return Erro(r, "X112", "Série da NFSe não informada.");
    if (inf.CadEconomico.empty()) return Erro(r, "X121", "Cadastro Econômico não informado.");
    // The two layouts name the same series element differently.
    const char* s = GetConfigGeral().Versao == TVersaoNFSe::ve101 ? "serie_nfse" : "serie";
    r.SetXmlEnvio("<nfse><pesquisa>" + Elemento("numero", fnd::OnlyNumber(inf.NumeroIniNFSe)) +
                  Elemento(s, fnd::OnlyNumber(inf.SerieNFSe)) +
                  Elemento("cadastro", fnd::OnlyNumber(inf.CadEconomico)) +
                  "</pesquisa></nfse>");
  } else if (inf.tpConsulta == TtpConsulta::tcPorCodigoVerificacao) {
    if (inf.CodVerificacao.empty()) return Erro(r, "X117", "Código de Verificação/Validação não informado.");
    r.SetXmlEnvio("<nfse><pesquisa>" + Elemento("codigo_autenticidade", inf.CodVerificacao) + "</pesquisa></nfse>");
  } else {
    return;
  }
  ParametrosURL = ParametrosConsulta();
}

void TVozuNFSeProviderIPM::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& r) {
  const TInfCancelamento& c = r.InfCancelamento();
  if (c.NumeroNFSe.empty()) return Erro(r, "X108", "Número da NFSe não informado.");
  if (c.SerieNFSe.empty()) return Erro(r, "X112", "Série da NFSe não informada.");
  if (c.MotCancelamento.empty()) return Erro(r, "X110", "Motivo do Cancelamento não informado.");
  const std::string e = fnd::OnlyNumber(CNPJEmitente());
  const std::string cidade = CidadeTOM(GetConfigGeral().CodIBGE);
  // The mere presence of the parameter, whatever its value, turns the direct cancellation into a
  // request for one. That form takes a replacement note, written only when its number was given,
  // so no empty "substituta" is sent.
  if (GetConfigGeral().Params.TemParametro("SolicitarCancelamento")) {
    const std::string sub = c.NumeroNFSeSubst.empty() ? std::string()
                                                      : "<substituta>" + Elemento("numero", c.NumeroNFSeSubst) +
                                                            Elemento("serie", c.SerieNFSeSubst) + "</substituta>";
    r.SetXmlEnvio("<solicitacao_cancelamento><prestador>" + Elemento("cpfcnpj", e) + Elemento("cidade", cidade) +
                  "</prestador><documentos><nfse>" + Elemento("numero", c.NumeroNFSe) +
                  Elemento("serie", c.SerieNFSe) + Elemento("observacao", c.MotCancelamento) + sub +
                  "</nfse></documentos></solicitacao_cancelamento>");
  } else {
    // The identifier is written only when the cancellation is signed, giving the signature an
    // element to refer to.
    const std::string id = GetConfigAssinar().CancelarNFSe ? " Id=\"nota\"" : "";
    // The series is demanded above for both layouts, but in this form only 1.01 sends it.
    const std::string ser =
        GetConfigGeral().Versao == TVersaoNFSe::ve101 ? Elemento("serie_nfse", c.SerieNFSe) : std::string();
    r.SetXmlEnvio("<nfse" + id + "><nf>" + Elemento("numero", c.NumeroNFSe) + ser + "<situacao>C</situacao>" +
                  Elemento("observacao", c.MotCancelamento) + "</nf><prestador>" + Elemento("cpfcnpj", e) +
                  Elemento("cidade", cidade) + "</prestador></nfse>");
  }
  ParametrosURL = ParametrosEnvio();
}

void TVozuNFSeProviderIPM::PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) {
  Path = CaminhoDANFSeIPM(r.ChaveNFSe);
  // An empty path means a missing key or one CaminhoDANFSeIPM refused; both end in the same error,
  // and Method is left unchanged.
  if (Path.empty()) {
    Erro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  // A GET has no document to send, so the path stands as the request's recorded message.
  // CriarServiceClient appends the same Path to the service address.
  r.SetXmlEnvio(Path);
  r.Metodo = TMetodo::tmObterDANFSE;
  Method = "GET";
}

// ---- replies ----

void TVozuNFSeProviderIPM::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                  const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ALista.empty() ? nullptr : Filho(ARaiz, ALista);
  // When the named list is absent, the messages are looked for directly under the root, so a reply
  // without the list element is still read.
  if (lista == nullptr) lista = ARaiz;
  for (TVozuXmlNode* m : lista->ChildNodes().FindAllLocal(AMensagem)) {
    std::string texto = Texto(m, "Mensagem");
    std::string codigo = Texto(m, "codigo");
    if (codigo.empty()) codigo = Texto(m, "Codigo");
    // Without a separate text, the whole message may be inside the code and is split by position.
    // "00123 - Falha" gives code "00123" and, from position 7 on, the text "Falha". "XSD Error
    // 12345 falha" gives "12345" and "falha". Up to five characters, the code also serves as the
    // description.
    if (texto.empty()) {
      texto = codigo;
      if (texto.size() > 5) {
        if (texto.rfind("XSD Error", 0) == 0) {
          codigo = fnd::OnlyNumber(texto.substr(10, 5));
          texto = vero::rtl::Trim(texto.size() > 15 ? texto.substr(15) : std::string());
        } else {
          codigo = vero::rtl::Trim(texto.substr(0, 5));
          // The first five characters count as a code only when they are all digits; the empty
          // test is needed because an empty text would also equal its own digits. Otherwise the
          // text stays whole, and a note whose situation is "1" gets "00000", so its message
          // becomes an alert.
          if (!codigo.empty() && fnd::OnlyNumber(codigo) == codigo)
            texto = vero::rtl::Trim(texto.size() > 7 ? texto.substr(7) : std::string());
          else if (Texto(lista, "situacao_codigo_nfse") == "1")
            codigo = "00000";
        }
      }
    }
    // "00000" and "00001" go to the alerts. The distinction decides the outcome, because
    // LerRetorno sets Sucesso from the number of errors alone.
    TNFSeEventoCollectionItem& e =
        codigo == "00000" || codigo == "00001" ? *AResposta.Alertas().New() : *AResposta.Erros().New();
    e.Codigo = codigo;
    e.Descricao = texto;
  }
}

void TVozuNFSeProviderIPM::LerErrosJson(fnd::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta,
                                        const std::string& ANome) {
  LerErrosJsonIPM(AJson, AResposta, ANome);
}

void LerErrosJsonIPM(fnd::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta, const std::string& ANome) {
  // Accepts the member as an array or as a single object. The spelling of the code, "Codigo" or
  // "codigo", also chooses the spelling of the description and complement, so one item is read in
  // one style; an item with neither code is skipped.
  auto ler = [&](const std::string& membro, bool alerta) {
    std::vector<fnd::TVozuJSONObject*> itens;
    if (AJson.IsJSONArray(membro)) {
      fnd::TVozuJSONArray* a = AJson.GetAsJSONArray(membro);
      for (int i = 0; i < a->Count(); ++i)
        if (fnd::TVozuJSONObject* o = a->ItemAsJSONObject(i)) itens.push_back(o);
    } else if (fnd::TVozuJSONObject* o = AJson.GetAsJSONObject(membro)) {
      itens.push_back(o);
    }
    for (fnd::TVozuJSONObject* o : itens) {
      std::string codigo = o->GetAsString("Codigo");
      const bool minusculo = codigo.empty();
      if (minusculo) codigo = o->GetAsString("codigo");
      if (codigo.empty()) continue;
      TNFSeEventoCollectionItem& e = alerta ? *AResposta.Alertas().New() : *AResposta.Erros().New();
      e.Codigo = codigo;
      e.Descricao = o->GetAsString(minusculo ? "descricao" : "Descricao");
      e.Correcao = o->GetAsString(minusculo ? "complemento" : "Complemento");
    }
  };
  // Every name is read, without stopping at the first found. An ANome equal to "erros" or "erro"
  // would therefore add its items twice.
  for (const std::string& m : {ANome, std::string("erros"), std::string("erro")}) ler(m, false);
  for (const char* m : {"Alertas", "alertas"}) ler(m, true);
}

// Makes a note's XML out of the one that was sent, by adding the reply's number, series, link,
// code, date and hour to its "nf". Gives an empty text when there is no XML or no "nf", which
// AtualizarNotaRps takes as nothing to update.
std::string TVozuNFSeProviderIPM::MontarXmlNFSe(const std::string& AXml, const TNFSeWebserviceResponse& r) const {
  if (AXml.empty()) return {};
  TVozuXmlDocument doc;
  doc.LoadFromXml(AXml);
  TVozuXmlNode* nf = Filho(doc.Root(), "nf");
  if (nf == nullptr) return {};
  // One formatted text is cut in two: "05/03/2024 14:30:00" gives the date from its first 10
  // characters and the hour from position 11. In this format "mm" is the month and "nn" the
  // minutes.
  const std::string dataHora = vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", r.Data);
  const std::pair<const char*, std::string> campos[] = {
      {"cod_verificador_autenticidade", r.Protocolo}, {"link_nfse", r.Link},
      {"numero_nfse", r.NumeroNota},                  {"serie_nfse", r.SerieNota},
      {"data_nfse", dataHora.substr(0, 10)},          {"hora_nfse", dataHora.size() > 11 ? dataHora.substr(11) : ""},
  };
  for (const auto& [nome, valor] : campos) nf->AddChild(nome)->SetContent(valor);
  return doc.SaveToXml();
}

// Used when the reply has only the note's data, not the note itself. The note is found by the RPS
// number when the reply has one, otherwise by the note number that lerNf has just put in the
// response, so it must run after that.
void TVozuNFSeProviderIPM::AtualizarNotaRps(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                            TNFSeResumoCollectionItem* AResumo) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  const std::string numRps = Texto(Filho(ARaiz, "rps"), "nro_recibo_provisorio");
  TNotaFiscal* nota = !numRps.empty() ? notas.FindByRps(numRps) : notas.FindByNFSe(r.NumeroNota);
  // The first note stands in only when it is the only one: another
  // list's first note is not this reply's.
  if (nota == nullptr && notas.Count() == 1) nota = &notas.Items(0);
  if (nota == nullptr) return;
  // The RPS as sent is preferred as the base; the note's XML serves only when no RPS text is kept.
  const std::string src = nota->XmlRps.empty() ? nota->GetXmlNfse() : nota->XmlRps;
  const std::string xml = MontarXmlNFSe(src, r);
  if (xml.empty()) return;
  nota->SetXmlNfse(xml);
  const std::string caminho = SalvarXmlNfse(*nota, fnd::OnlyNumber(r.NumeroNota));
  if (AResumo != nullptr) AResumo->NomeArq = caminho;
}

// Reads every own-layout reply in a fixed order: messages, then Sucesso, then the notes or their
// data. AServico must match the real type of the response, because the verification code's field
// is reached by an unchecked cast.
void TVozuNFSeProviderIPM::LerRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& r) {
  if (r.XmlRetorno().empty()) {
    Erro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // The literal tag tells the two kinds of reply apart: with it, the reply carries whole notes to
  // load; without it, only a note's data, which is merged into the XML already held.
  const bool comNfse = r.XmlRetorno().find("<nfse>") != std::string::npos;
  TVozuXmlDocument doc;
  doc.LoadFromXml(r.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  TVozuXmlNode* no = raiz;
  // A cancellation reply may nest its content in "documentos"; from here on "no" is the level
  // where messages and notes are looked for.
  if (AServico == TServicoNFSe::CancelaNFSe)
    if (TVozuXmlNode* d = Filho(raiz, "documentos")) no = d;
  ProcessarMensagemErros(no, r, "", "mensagem");
  if (AServico == TServicoNFSe::ConsultaLoteRps)
    ProcessarMensagemErros(no, r, "ListaMensagemRetorno", "MensagemRetorno");
  // A cancellation may also report its messages inside the note; those of the first one are read
  // too, before Sucesso is decided.
  if (AServico == TServicoNFSe::CancelaNFSe)
    if (TVozuXmlNode* primeira = Filho(no, "nfse")) ProcessarMensagemErros(primeira, r, "", "mensagem");
  r.Sucesso = r.Erros().Count() == 0;

  // The verification code's field of each response.
  auto codigo = [&]() -> std::string* {
    switch (AServico) {
      case TServicoNFSe::Emitir: return &static_cast<TNFSeEmiteResponse&>(r).CodigoVerificacao;
      case TServicoNFSe::ConsultaLoteRps: return &static_cast<TNFSeConsultaLoteRpsResponse&>(r).CodigoVerificacao;
      case TServicoNFSe::ConsultaNFSeporRps: return &static_cast<TNFSeConsultaNFSeporRpsResponse&>(r).CodVerificacao;
      case TServicoNFSe::CancelaNFSe: return &static_cast<TNFSeCancelaNFSeResponse&>(r).CodVerificacao;
      default: return &r.CodigoVerificacao;
    }
  };
  const bool porRps = AServico == TServicoNFSe::ConsultaNFSeporRps;
  // Copies one note's data to the response and to a new summary item. The response's own fields
  // are overwritten on each call, so after several notes they hold the last one, while Resumos
  // keeps an item for each note read. The returned pointer refers to the item inside the
  // response's collection.
  auto lerNf = [&](TVozuXmlNode* n) -> TNFSeResumoCollectionItem* {
    r.NumeroNota = Texto(n, "numero_nfse");
    r.SerieNota = Texto(n, "serie_nfse");
    const TVozuXmlNode* d = Filho(n, "data_nfse");
    const TVozuXmlNode* h = Filho(n, "hora_nfse");
    // Date and hour come in separate elements and are added, the date being whole days and the
    // hour a fraction of one: 12:00 adds 0.5. A missing element counts as 0.
    r.Data = (d ? LerConteudoTag(d, TFormatoCampo::fcDataBr).AsDateTime() : 0) +
             (h ? LerConteudoTag(h, TFormatoCampo::fcHora).AsDateTime() : 0);
    r.Link = Substituir(Texto(n, "link_nfse"), "&amp;", "&");
    r.Protocolo = Texto(n, "cod_verificador_autenticidade");
    r.Situacao = Texto(n, "situacao_codigo_nfse");
    r.DescSituacao = Texto(n, "situacao_descricao_nfse");
    // The query by RPS may name the same data differently. The second names fill only what is
    // still empty, with a date of 0 standing for a missing one.
    if (porRps) {
      if (r.NumeroNota.empty()) r.NumeroNota = Texto(n, "numero_nfe");
      if (r.SerieNota.empty()) r.SerieNota = Texto(n, "serie_nfe");
      if (r.Data == 0)
        if (const TVozuXmlNode* c = Filho(n, "data_hora_conversao"))
          r.Data = LerConteudoTag(c, TFormatoCampo::fcDataBr).AsDateTime();
      if (r.DescSituacao.empty()) r.DescSituacao = Texto(n, "situacao");
      if (r.Protocolo.empty()) r.Protocolo = Texto(n, "codigo_autenticidade");
    }
    *codigo() = r.Protocolo;
    if (AServico == TServicoNFSe::ConsultaNFSe) r.CodigoVerificacao = r.Protocolo;
    TNFSeResumoCollectionItem& s = *r.Resumos().New();
    s.NumeroNota = r.NumeroNota;
    s.SerieNota = r.SerieNota;
    s.Data = r.Data;
    s.Link = r.Link;
    s.Protocolo = r.Protocolo;
    s.CodigoVerificacao = r.Protocolo;
    s.Situacao = r.Situacao;
    s.DescSituacao = r.DescSituacao;
    return &s;
  };

  if (comNfse) {
    std::vector<TVozuXmlNode*> elementos;
    // Emission and cancellation may bring several notes below "no"; in the queries the root itself
    // is treated as the note.
    if (AServico == TServicoNFSe::Emitir || AServico == TServicoNFSe::CancelaNFSe) {
      elementos = no->ChildNodes().FindAllLocal("nfse");
      if (elementos.empty()) {
        // Reported only when no error was read, so the system's own message is not joined by a
        // second, less precise one.
        if (r.Sucesso) Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
        return;
      }
    } else {
      elementos.push_back(raiz);
    }
    TNotasFiscais& notas = Componente().NotasFiscais();
    for (TVozuXmlNode* e : elementos) {
      const std::string numRps = Texto(Filho(e, "rps"), "nro_recibo_provisorio");
      TVozuXmlNode* nf = Filho(e, "nf");
      // In a cancellation an "nfse" may carry messages alone, with no note data to load.
      if (nf == nullptr && AServico == TServicoNFSe::CancelaNFSe) continue;
      lerNf(nf);
      if (AServico == TServicoNFSe::ConsultaNFSe) r.IdNota = Texto(nf, "chave_acesso_nfse_nacional");
      TNotaFiscal* nota = numRps.empty() ? nullptr : notas.FindByRps(numRps);
      // The search by note number is the second choice, and it is not used by the queries by RPS
      // or of notes: there, a note not matched by its RPS goes to CarregarXmlNfse as a null
      // pointer.
      if (nota == nullptr && !porRps && AServico != TServicoNFSe::ConsultaNFSe) nota = notas.FindByNFSe(r.NumeroNota);
      TNotaFiscal& carregada = CarregarXmlNfse(nota, *e);
      SalvarXmlNfse(carregada, fnd::OnlyNumber(r.NumeroNota));
    }
    return;
  }
  TVozuXmlNode* fonte = no;
  // The query by RPS puts the data one level down, in "rps". The root is still what
  // AtualizarNotaRps receives below, because that method looks for the "rps" child itself.
  if (porRps)
    if (TVozuXmlNode* rps = Filho(raiz, "rps")) fonte = rps;
  TNFSeResumoCollectionItem* resumo = lerNf(fonte);
  AtualizarNotaRps(AServico == TServicoNFSe::CancelaNFSe ? no : raiz, r, resumo);
}

void TVozuNFSeProviderIPM::TratarRetornoEmitir(TNFSeEmiteResponse& r) { LerRetorno(TServicoNFSe::Emitir, r); }
void TVozuNFSeProviderIPM::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  LerRetorno(TServicoNFSe::ConsultaLoteRps, r);
}
void TVozuNFSeProviderIPM::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  LerRetorno(TServicoNFSe::ConsultaNFSeporRps, r);
}
void TVozuNFSeProviderIPM::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) {
  LerRetorno(TServicoNFSe::ConsultaNFSe, r);
}
void TVozuNFSeProviderIPM::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r) {
  LerRetorno(TServicoNFSe::CancelaNFSe, r);
}

// An empty result is the refusal, which PrepararObterDANFSE turns into an error; otherwise key
// "123" gives "/danfse/123".
std::string CaminhoDANFSeIPM(const std::string& AChave) {
  // The key goes in the path: it may not leave it.
  if (AChave.empty() || !TVozuNFSeXProvider::NomeDeArquivoSeguro(AChave)) return {};
  return "/danfse/" + fnd::EncodeURLElement(AChave);
}

// Saving and error reporting are passed in, so the reading does not depend on one provider class.
// A reply is either the PDF or a JSON whose errors LerErrosJsonIPM collects.
void LerDANFSeIPM(TNFSeObterDANFSEResponse& r, const std::function<std::string(const std::string&)>& ASalvarPdf,
                  const std::function<void(const std::string&, const std::string&)>& AErro) {
  const std::string& resposta = r.XmlRetorno();
  if (resposta.empty()) return AErro("X201", "WebService retornou um XML vazio.");
  // Tested before parsing because this JSON has none of the error members LerErrosJsonIPM looks
  // for and would otherwise count as a success.
  if (resposta.find("\"title\":\"Not Found\",\"status\":404") != std::string::npos)
    return AErro("X214", "Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.");
  // Covers both the parsing and the saving: a reply that is not JSON, or a failure in ASalvarPdf,
  // becomes error X999 instead of an exception to the caller.
  try {
    if (resposta.find("%PDF-") != std::string::npos) {
      r.Sucesso = true;
      r.ArquivoSalvo = ASalvarPdf(resposta);
      return;
    }
    std::unique_ptr<fnd::TVozuJSONObject> o = fnd::TVozuJSONObject::Parse(resposta);
    LerErrosJsonIPM(*o, r, "Erros");
    r.Sucesso = r.Erros().Count() == 0;
    if (r.Sucesso) r.ArquivoSalvo = ASalvarPdf(resposta);
  } catch (const std::exception& e) {
    AErro("X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// The callbacks hold the response by reference, which is valid because LerDANFSeIPM calls them
// before returning and does not store them. The PDF is saved under the note's key.
void TVozuNFSeProviderIPM::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r) {
  LerDANFSeIPM(
      r, [&](const std::string& APdf) { return SalvarPDFNfse(r.ChaveNFSe, APdf); },
      [&](const std::string& ACodigo, const std::string& ADescricao) { Erro(r, ACodigo, ADescricao); });
}

}  // namespace vero::documents::nfse
