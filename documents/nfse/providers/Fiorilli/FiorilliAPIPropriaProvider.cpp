/*
 * Sends national DPS documents to a city system as SOAP messages and reads back the notes it
 * returns, leaving the other national services on JSON. Constant tables choose SOAP or REST for a
 * method, adjust its message and name the elements expected in a reply; the methods do what the
 * tables cannot. An emission is validated, then its DPS are written, signed, saved and joined in
 * XmlEnvio, which GerarMsgDadosEmitir wraps for a batch. Reply handlers read the messages first
 * and the notes after them, and match the notes to the component's own. Path, Method and the
 * configuration are shared between requests, so their values must be set or restored around a run.
 */
#include "documents/nfse/providers/Fiorilli/FiorilliAPIPropriaProvider.h"

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Atributo;
using leitura::DataHoraISO;
using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;
using leitura::Atributo;
using leitura::DataHoraISO;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using conv::TMetodo;

// The four formats are stored as enum ordinals, so "0" depends on the order of the enum.
// PrepararEnviarEvento switches all four to JSON for an event, and EnviarEvento puts these values
// back.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::Adicional>(), "1"),
};
// The DPS keeps the national namespace even though the messages around it use the system's own, so
// the two constants are not interchangeable.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::NameSpace>(), kNameSpaceNFSeNacional),
};
// GerarListaDps reads this switch for the batch modes only. Single sends follow RpsGerarNFSe,
// which has no row here.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Every message loses its line breaks; the event also travels packed in
// its JSON member, by POST to the note's events.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmTodos, TP::RemoverQuebras, {}, {}, true},
    {TMetodo::tmEnviarEvento, TP::GZipBase64},
    {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedidoRegistroEventoXmlGZipB64"},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, "/nfse/{ChaveNFSeEvento}/eventos"},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

// The XML operations: the message in a "fio" element of the system's
// namespace (the batch query: the message itself), no header, the whole
// reply.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view acao) {
  // An empty element name marks a message that brings its own root. The batch query passes ""
  // because PrepararConsultaLoteRps already writes "fio:ConsultarLoteDpsEnvio"; the emission rows
  // give a name, and the message goes inside that element.
  return {.Metodo = m, .Operacao = elemento, .Prefixo = "fio", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = elemento.empty() ? TFormaMensagem::Direta : TFormaMensagem::Inline, .Acao = TFormaAcao::Texto,
          .TextoAcao = acao};
}
// 1.01's query by RPS and by key: the message alone, nothing declared.
constexpr TOperacaoSoap kConsultarNfse101(TMetodo m) {
  // ConsultaNfse writes the root and declares "fio" on it, so the envelope has nothing to add.
  // Both queries share one action, and their content alone tells them apart.
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta,
          .Acao = TFormaAcao::Texto, .TextoAcao = "consultarNfse"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteDpsEnvio", "recepcionarLoteDps"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteDpsSincronoEnvio", "recepcionarLoteDpsSincrono"),
    Op(TMetodo::tmGerar, "RecepcionarDpsEnvio", "recepcionarDPS"),
    Op(TMetodo::tmConsultarLote, "", "consultarLoteDps"),
};
// The first four rows repeat kOperacoes, so a change to an emission or batch query row has to be
// made in both tables.
constexpr TOperacaoSoap kOperacoes101[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteDpsEnvio", "recepcionarLoteDps"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteDpsSincronoEnvio", "recepcionarLoteDpsSincrono"),
    Op(TMetodo::tmGerar, "RecepcionarDpsEnvio", "recepcionarDPS"),
    Op(TMetodo::tmConsultarLote, "", "consultarLoteDps"),
    kConsultarNfse101(TMetodo::tmConsultarNFSePorRps),
    kConsultarNfse101(TMetodo::tmConsultarNFSePorChave),
};

// The national requests stay JSON.
constexpr auto Json = OperacaoJsonNacional;
// A method is listed either here or in the SOAP table of the same layout, not in both. Moving a
// service from one protocol to the other means editing the two tables together.
constexpr TOperacaoRest kOperacoesRest[] = {
    Json(TMetodo::tmConsultarNFSePorRps), Json(TMetodo::tmConsultarNFSePorChave), Json(TMetodo::tmEnviarEvento),
    Json(TMetodo::tmConsultarEvento),     Json(TMetodo::tmConsultarDFe),          Json(TMetodo::tmConsultarParam),
    Json(TMetodo::tmObterDANFSE),
};
// The queries by RPS and by key are absent because kOperacoes101 sends them as SOAP.
constexpr TOperacaoRest kOperacoesRest101[] = {
    Json(TMetodo::tmEnviarEvento), Json(TMetodo::tmConsultarEvento), Json(TMetodo::tmConsultarDFe),
    Json(TMetodo::tmConsultarParam), Json(TMetodo::tmObterDANFSE),
};

// A PDF (the DANFSe) goes on untouched.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// Both environments use the same namespace, so it does not tell production from testing.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceFiorilliAPI,
    .NameSpaceHomologacao = kNameSpaceFiorilliAPI,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
};
// Differs from kCliente only in its two operation tables; the namespaces and the cleaning steps
// are the same.
constexpr TDefinicaoClienteSoap kCliente101{
    .NameSpaceProducao = kNameSpaceFiorilliAPI,
    .NameSpaceHomologacao = kNameSpaceFiorilliAPI,
    .Operacoes = kOperacoes101,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest101,
};

// The replies of the XML operations are the system's; the JSON ones keep
// the national rows.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "NFSe|ListaMensagens|ListaMensagemAlertaRetorno|Protocolo|protocolo"},
    {TServicoNFSe::ConsultaLoteRps, "ListaNfse|ListaMensagens|Situacao"},
};
// The two extra rows exist because these queries answer in XML in this layout. The list is
// "ListaNfse" in the batch reply and "ListaNFSe" in the others, the same spellings the handlers
// pass to LerListaNotas, so keep both places in step.
constexpr TRetornoEsperado kRetornos101[] = {
    {TServicoNFSe::Emitir, "NFSe|ListaMensagens|ListaMensagemAlertaRetorno|Protocolo|protocolo"},
    {TServicoNFSe::ConsultaLoteRps, "ListaNfse|ListaMensagens|Situacao"},
    {TServicoNFSe::ConsultaNFSeporRps, "ListaNFSe|ListaMensagens"},
    {TServicoNFSe::ConsultaNFSe, "ListaNFSe|ListaMensagens"},
};

// Markup inside: a text child's is escaped.
bool TemElementos(TVozuXmlNode* no) { return no->InnerXml().find('<') != std::string::npos; }
// True for digits with at least one that is not zero: "12" and "007" pass, while "", "000", "-3"
// and "1A" do not. The digits are never converted, so a long number cannot overflow.
bool InteiroPositivo(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos &&
         s.find_first_not_of('0') != std::string::npos;
}

// A message of the list element: code, text and correction (with the DPS
// it names); an alert for "L000" codes.
void LerMensagem(TVozuXmlNode* m, TNFSeWebserviceResponse& r) {
  const std::string codigo = Texto(m, "Codigo");
  const std::string texto = Texto(m, "Mensagem");
  // An entry with neither code nor text adds nothing, so an empty list element does not turn a
  // good reply into a failed one.
  if (codigo.empty() && texto.empty()) return;
  // The match is anywhere in the code, not just at its start. An alert stays out of Erros, so the
  // handlers that derive Sucesso from the error count still go on to read the notes.
  TNFSeEventoCollectionItem& e =
      codigo.find("L000") != std::string::npos ? *r.Alertas().New() : *r.Erros().New();
  e.Codigo = codigo;
  e.Descricao = texto;
  e.Correcao = Texto(m, "Correcao") + " " + Texto(m, "IdDPS");
}

}  // namespace

// Joins the tables above into the definition the provider's template takes as its argument. It
// holds the addresses of kCliente and the tables, which is sound because they are constants that
// live as long as the program.
extern const TDefinicaoProvedor kDefinicaoFiorilliAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceFiorilliAPI,
    .Cliente = TTipoClienteNFSe::Misto1,
    .MimeType = "text/xml; charset=utf-8",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_FiorilliAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

// There are no rows here for settings, signing, schemas or message adjustments; the 1.01 class is
// built over the first layout's provider, whose definition has them.
extern const TDefinicaoProvedor kDefinicaoFiorilliAPIPropria101{
    .Cliente = TTipoClienteNFSe::Misto1,
    .MimeType = "text/xml; charset=utf-8",
    .Operacoes = &kCliente101,
    .Escritor = "TNFSeW_FiorilliAPIPropria101",
    .Retornos = kRetornos101,
};

// ======== settings ========

void TVozuNFSeProviderFiorilliAPIPropria::AjustarConfiguracao() {
  TVozuNFSeProviderFiorilliAPIPropriaBase::AjustarConfiguracao();
  // The header of the system's namespace, now that it is set.
  GetConfigMsgDados().Cabecalho = GerarCabecalho("");
}

void TVozuNFSeProviderFiorilliAPIPropria::CarregarURL() {
  TVozuNFSeProviderFiorilliAPIPropriaBase::CarregarURL();
  // Either source is enough to turn signing off, and the result overrides both signing switches in
  // GerarListaDps. The base call comes first because the city's parameters are read there.
  NaoAssinarDps = GetConfigGeral().Params.ValorParametro("Assinar").find("NaoAssinar") != std::string::npos ||
                  GetConfigAssinar().Assinaturas == conv::TAssinaturas::taNaoAssinar;
}

// The qualified call goes straight to TVozuNFSeXProvider and skips whatever the national provider
// in between does to create a client. Calling the direct base instead would bypass this choice.
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderFiorilliAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // The table's rows: the XML operations as SOAP, the others as JSON.
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

// ======== emission ========

bool TVozuNFSeProviderFiorilliAPIPropria::ValidarLoteDps(TNFSeEmiteResponse& r) {
  // A batch of exactly MaxRps notes passes: with a maximum of 50, 50 notes go and 51 give X003.
  // The result looks at the whole error list, so an error recorded before this call also stops the
  // emission.
  const int notas = Componente().NotasFiscais().Count();
  if (notas == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas));
  return r.Erros().Count() == 0;
}

std::string TVozuNFSeProviderFiorilliAPIPropria::DefinirAtributoIdDps() {
  return GetConfigAssinar().AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : std::string("ID");
}

// Works through the notes in component order and appends to ALista. A signing failure ends the
// loop at once; the list may then be partial, but the recorded error keeps EnviarListaDps from
// using it.
void TVozuNFSeProviderFiorilliAPIPropria::GerarListaDps(std::string& ALista, TNFSeEmiteResponse& r,
                                                        const std::string& AAtributoId) {
  const TConfigAssinar& assinar = GetConfigAssinar();
  const TConfigMsgDados& md = GetConfigMsgDados();
  // The send mode decides which signing switch counts: Rps for the two batch modes, RpsGerarNFSe
  // for the automatic and single ones. With Rps on and RpsGerarNFSe off, a batch is signed and a
  // single DPS is not.
  const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono;
  const bool unitario = r.ModoEnvio == TmodoEnvio::meAutomatico || r.ModoEnvio == TmodoEnvio::meUnitario;
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml = fnd::ConverteXMLtoUTF8(nota.GerarXML());
    // Line breaks must go before signing. Removing them afterwards would change the signed
    // content, and its digest would no longer match.
    std::erase(xml, '\r');
    std::erase(xml, '\n');
    // The unsigned text is stored first, so a note that needs no signature still has its XML to
    // save and send.
    nota.XmlRps = xml;
    if (!NaoAssinarDps && ((assinar.Rps && lote) || (assinar.RpsGerarNFSe && unitario))) {
      try {
        // The same Id attribute name goes to DefinirIDSignature and to Assinar, so that the
        // signature's reference and the attribute it points to agree.
        nota.XmlRps = Componente().SSL().Assinar(xml, md.XmlRps.ElementoDoc, md.XmlRps.ElementoInf, "", "",
                                                 DefinirIDSignature(xml, md.XmlRps.ElementoInf, AAtributoId),
                                                 AAtributoId);
      } catch (const std::exception& e) {
        AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
        return;
      }
    }
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    // The declaration is dropped because XML allows it only at the start of a document, and here
    // several DPS may follow one another inside a single element. The saved note keeps its own
    // text.
    ALista += fnd::RemoverDeclaracaoXML(nota.XmlRps);
  }
}

void TVozuNFSeProviderFiorilliAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  if (!ValidarLoteDps(r)) return;
  std::string lista;
  const std::string id = DefinirAtributoIdDps();
  TDFeSSL& ssl = Componente().SSL();
  // Exclusive canonicalization leaves out namespaces declared around a DPS but not used in it, so
  // the signature does not depend on the batch element wrapped around it later. The mode belongs
  // to the shared SSL object, hence its return to the earlier value on both the normal path and
  // the exception path.
  const TSSLC14NMode anterior = ssl.SSLC14NMode();
  ssl.SetSSLC14NMode(TSSLC14NMode::cmC14N_EXCLUSIVE);
  try {
    GerarListaDps(lista, r, id);
  } catch (...) {
    ssl.SetSSLC14NMode(anterior);
    throw;
  }
  ssl.SetSSLC14NMode(anterior);
  EnviarListaDps(r, lista);
}

void TVozuNFSeProviderFiorilliAPIPropria::EnviarListaDps(TNFSeEmiteResponse& r, const std::string& ALista) {
  if (r.Erros().Count() != 0) return;
  TNFSeParamsResponse p;
  // The list has to be in XmlEnvio before the next call, since GerarMsgDadosEmitir reads it from
  // there and writes the wrapped message back to the same place.
  r.SetXmlEnvio(ALista);
  GerarMsgDadosEmitir(r, p);
  // Both are provider state that an earlier operation may have left set, such as an event's path,
  // so they are set again for this request.
  Path.clear();
  Method = "POST";
}

std::string TVozuNFSeProviderFiorilliAPIPropria::DocumentoEmitente(std::string_view APrefixo) const {
  // The digits: a CNPJ typed with its punctuation is still a CNPJ.
  const std::string doc = fnd::OnlyNumber(CNPJEmitente());
  // Punctuation does not count towards the length: "00.000.000/0001-00" leaves 14 digits and gives
  // a CNPJ element. Other lengths give CPF, with no check that there are 11 digits.
  const std::string nome = std::string(APrefixo) + (doc.size() == 14 ? "CNPJ" : "CPF");
  return Elemento(nome, doc);
}

void TVozuNFSeProviderFiorilliAPIPropria::GerarMsgDadosEmitir(TNFSeEmiteResponse& r, TNFSeParamsResponse&) {
  // A single DPS stays as it is; its SOAP operation supplies the "RecepcionarDpsEnvio" element.
  // The other modes get the batch element.
  if (r.ModoEnvio == TmodoEnvio::meUnitario) return;
  const std::string ns(kNameSpaceFiorilliAPI);
  // The old XmlEnvio is read while the argument is being built, before it is replaced, so the list
  // ends up inside the new message. QuantidadeDps comes from the component's count, and
  // GerarListaDps writes one DPS for each of those notes.
  r.SetXmlEnvio("<nfse:LoteDps xmlns:nfse=\"" + ns + "\">" + Elemento("nfse:NumeroLote", r.Lote) +
                ElementoXml("nfse:CNPJ", fnd::OnlyNumber(CNPJEmitente())) +
                Elemento("nfse:IM", InscMunEmitente()) +
                ElementoXml("nfse:QuantidadeDps", std::to_string(Componente().NotasFiscais().Count())) +
                ElementoXml("nfse:ListaDps", r.XmlEnvio()) + "</nfse:LoteDps>");
}

void TVozuNFSeProviderFiorilliAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) { TratarRetornoEmissao(r); }

void TVozuNFSeProviderFiorilliAPIPropria::TratarRetornoEmissao(TNFSeEmiteResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    // The city's messages are read before the note, so its own errors come ahead of an X203. The
    // element name is virtual because layout 1.01 spells it in lower case.
    ProcessarMensagemErros(raiz, r, "ListaMensagens", ElementoMensagem());
    LerRetornoEmissao(raiz, r);
  });
}

void TVozuNFSeProviderFiorilliAPIPropria::LerRetornoEmissao(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& r) {
  r.Data = DataHoraISO(ARaiz, "DataRecebimento");
  // The protocol may come under either spelling; the lower-case one wins when it is filled.
  r.Protocolo = Texto(ARaiz, "protocolo");
  if (r.Protocolo.empty()) r.Protocolo = Texto(ARaiz, "Protocolo");
  r.Situacao = Texto(ARaiz, "Status");
  TVozuXmlNode* nfse = Filho(ARaiz, "NFSe");
  if (nfse == nullptr) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  const std::string xml = nfse->OuterXml();
  TVozuXmlNode* inf = Filho(nfse, "infNFSe");
  TVozuXmlNode* infDps = Filho(Filho(inf, "DPS"), "infDPS");
  // Only the digits of the Id form the key: "NFS123" gives "123". The same value serves as
  // verification code and, when not empty, as file name.
  const std::string chave = fnd::OnlyNumber(Atributo(inf, "Id"));
  r.CodigoVerificacao = chave;
  r.NumeroNota = Texto(inf, "nNFSe");
  // The note's processing time replaces the receipt time read above, but only when the reply has
  // one.
  if (Filho(inf, "dhProc") != nullptr) r.Data = DataHoraISO(inf, "dhProc");
  // From here on XmlRetorno holds the note alone instead of the whole reply.
  r.SetXmlRetorno(xml);
  TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
  resumo.NumeroNota = r.NumeroNota;
  resumo.CodigoVerificacao = chave;
  resumo.NumeroRps = Texto(infDps, "nDPS");
  resumo.SerieRps = Texto(infDps, "serie");
  // The match uses the DPS number alone; the series goes to the summary but plays no part in the
  // search.
  TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(resumo.NumeroRps), xml);
  // The key names the file when the reply has one; only digits go in it.
  SalvarXmlNfse(nota, chave.empty() ? fnd::OnlyNumber(r.NumeroNota) : chave);
  // Copied after the save, so that the summary gets the file name the note has by then.
  resumo.NomeArq = nota.NomeArq;
}

// ======== batch query ========

void TVozuNFSeProviderFiorilliAPIPropria::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  if (r.Protocolo.empty()) {
    AdicionarErro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  // The root declares "fio" itself because this operation is sent without a wrapping element. A
  // missing protocol has already returned above, leaving XmlEnvio untouched.
  r.SetXmlEnvio("<fio:ConsultarLoteDpsEnvio xmlns:fio=\"" + std::string(kNameSpaceFiorilliAPI) + "\">" +
                DocumentoEmitente("fio:") + Elemento("fio:IM", InscMunEmitente()) +
                Elemento("fio:Protocolo", r.Protocolo) + "</fio:ConsultarLoteDpsEnvio>");
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderFiorilliAPIPropria::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, r, "ListaMensagens", "Mensagem");
    r.Situacao = Texto(raiz, "Situacao");
    r.Sucesso = r.Erros().Count() == 0;
    // With errors from the city the list is not looked for, so its absence does not add an X202 to
    // the real cause.
    if (!r.Sucesso) return;
    // The situation from the reply is replaced only when the list has at least one note and all of
    // them were read; otherwise it stays as received.
    if (LerListaNotas(raiz, r, "ListaNfse", {&r.NumeroNota, &r.CodigoVerificacao, &r.NumeroRps, &r.SerieRps}))
      r.Situacao = "4";
  });
}

// Stops at the first note it cannot read. Notes before it keep their summaries and saved files,
// but the result is false. A list with no "NFSe" child also gives X203 and false.
bool TVozuNFSeProviderFiorilliAPIPropria::LerListaNotas(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                        std::string_view ALista, const TCamposNota& c) {
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) {
    AdicionarErro(r, "X202", "Lista de NFSe não encontrada! (" + std::string(ALista) + ")");
    return false;
  }
  bool alguma = false;
  for (TVozuXmlNode* nfse : lista->ChildNodes()) {
    // Other children, such as whitespace text between elements, are passed over and do not count
    // as notes.
    if (nfse->LocalName() != "NFSe") continue;
    alguma = true;
    TVozuXmlNode* inf = Filho(nfse, "infNFSe");
    if (inf == nullptr || !LerNotaRetornada(inf, nfse, r, c)) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return false;
    }
  }
  if (!alguma) AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
  return alguma;
}

bool TVozuNFSeProviderFiorilliAPIPropria::LerNotaRetornada(TVozuXmlNode* AInf, TVozuXmlNode* ANFSe,
                                                           TNFSeWebserviceResponse& r, const TCamposNota& c) {
  const std::string numero = Texto(AInf, "nNFSe");
  const std::string chave = fnd::OnlyNumber(Atributo(AInf, "Id"));
  // The declaration may come under either of two names, and the second is tried only without the
  // first. This check precedes any change to the response, so an unreadable note leaves no summary
  // behind.
  TVozuXmlNode* declaracao = Filho(AInf, "DeclaracaoPrestacaoServico");
  if (declaracao == nullptr) declaracao = Filho(AInf, "Rps");
  TVozuXmlNode* infDecl = Filho(declaracao, "InfDeclaracaoPrestacaoServico");
  if (infDecl == nullptr) return false;
  TVozuXmlNode* id = Filho(Filho(infDecl, "Rps"), "IdentificacaoRps");
  const std::string rps = Texto(id, "Numero");
  const std::string serie = Texto(id, "Serie");

  // Each note gets its own summary, while the fields behind the pointers are overwritten every
  // time. For notes 10 and 11, Resumos has both and NumeroNota ends as "11".
  TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
  resumo.NumeroNota = numero;
  resumo.Data = DataHoraISO(AInf, "dhProc");
  resumo.CodigoVerificacao = chave;
  resumo.NumeroRps = rps;
  resumo.SerieRps = serie;
  *c.NumeroNota = numero;
  *c.Chave = chave;
  *c.NumeroRps = rps;
  *c.SerieRps = serie;

  TNotasFiscais& notas = Componente().NotasFiscais();
  // A usable RPS number is the first choice for finding the component's note. When it is empty,
  // zero or not made of digits, the note number is used: "15" searches by RPS, "0" by NFSe.
  TNotaFiscal* achada = InteiroPositivo(rps) ? notas.FindByRps(rps) : notas.FindByNFSe(numero);
  TNotaFiscal& nota = CarregarXmlNfse(achada, *ANFSe);
  SalvarXmlNfse(nota, chave.empty() ? fnd::OnlyNumber(numero) : chave);
  resumo.NomeArq = nota.NomeArq;
  resumo.Link = nota.NFSe().Link;
  // Like the number fields, the response's link ends up being that of the last note read.
  r.Link = resumo.Link;
  return true;
}

// ======== messages ========

void TVozuNFSeProviderFiorilliAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  // The list may hold several message elements or be the message itself, and both forms are
  // accepted. Without the element nothing is recorded, which the handlers take as a reply free of
  // errors.
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    bool alguma = false;
    for (TVozuXmlNode* m : lista->ChildNodes()) {
      // A message is an element of its own: the list that is itself the
      // message has a text child of that name.
      if (m->LocalName() != AMensagem || !TemElementos(m)) continue;
      alguma = true;
      LerMensagem(m, r);
    }
    // No child was a message of its own, so the code and text are looked for directly in the list
    // element.
    if (!alguma) LerMensagem(lista, r);
  }
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno")) {
    bool alguma = false;
    // These alerts use lower-case field names, unlike LerMensagem, and need a text: an alert with
    // only a code is dropped here, while LerMensagem would keep it.
    auto ler = [&](TVozuXmlNode* m) {
      const std::string texto = Texto(m, "mensagem");
      if (texto.empty()) return;
      TNFSeEventoCollectionItem& e = *r.Alertas().New();
      e.Codigo = Texto(m, "codigo");
      e.Descricao = texto;
      e.Correcao = Texto(m, "correcao");
    };
    for (TVozuXmlNode* m : alertas->ChildNodes()) {
      if (m->LocalName() != AMensagem || !TemElementos(m)) continue;
      alguma = true;
      ler(m);
    }
    if (!alguma) ler(alertas);
  }
}

// ======== events ========

void TVozuNFSeProviderFiorilliAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  // The formats and the version are changed before the base prepares the event, so that it works
  // with the JSON values. They are shared settings, and the guard in EnviarEvento undoes them; the
  // namespace concerns the event's message alone and stays.
  TConfigGeral& g = GetConfigGeral();
  g.FormatoEnvio = g.FormatoRetorno = g.FormatoEnvioSoap = g.FormatoRetornoSoap = TFormatoArquivo::tfaJson;
  GetConfigMsgDados().EnviarEvento.NameSpace = std::string(kNameSpaceNFSeNacional);
  GetConfigWebServices().VersaoAtributo = "1.01";
  TVozuNFSeProviderFiorilliAPIPropriaBase::PrepararEnviarEvento(r);
}

void TVozuNFSeProviderFiorilliAPIPropria::EnviarEvento() {
  // What the other runs read stays theirs: the formats and the version
  // return to their values from before the event, whatever happens.
  TConfigGeral& g = GetConfigGeral();
  TConfigWebServices& ws = GetConfigWebServices();
  // The destructor restores the values on a normal return and on an exception alike. The object is
  // filled by position and the four formats share one type, so reordering these members without
  // the initializer would swap values with no compile error.
  struct TRestaurar {
    TConfigGeral& g;
    TConfigWebServices& ws;
    TFormatoArquivo envio, retorno, envioSoap, retornoSoap;
    std::string versao;
    ~TRestaurar() {
      g.FormatoEnvio = envio;
      g.FormatoRetorno = retorno;
      g.FormatoEnvioSoap = envioSoap;
      g.FormatoRetornoSoap = retornoSoap;
      ws.VersaoAtributo = versao;
    }
  } restaurar{g, ws, g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap, ws.VersaoAtributo};
  // Must run after the guard has copied the old values, because PrepararEnviarEvento overwrites
  // them.
  TVozuNFSeProviderFiorilliAPIPropriaBase::EnviarEvento();
}

// ======== 1.01 ========

void TVozuNFSeProviderFiorilliAPIPropria101::PrepararEmitir(TNFSeEmiteResponse& r) {
  // The component's canonicalization, as it is.
  if (!ValidarLoteDps(r)) return;
  // Unlike the first layout, no canonicalization mode is set here, so the signatures depend on
  // what the component has configured.
  std::string lista;
  GerarListaDps(lista, r, DefinirAtributoIdDps());
  EnviarListaDps(r, lista);
}

void TVozuNFSeProviderFiorilliAPIPropria101::TratarRetornoEmitir(TNFSeEmiteResponse& r) { TratarRetornoEmissao(r); }

void TVozuNFSeProviderFiorilliAPIPropria101::ConsultaNfse(TNFSeWebserviceResponse& r, const std::string& AConteudo) {
  // The content arrives as finished elements that already use the "fio" prefix, which is declared
  // only on this root.
  r.SetXmlEnvio("<fio:ConsultarNfseEnvio xmlns:fio=\"" + std::string(kNameSpaceFiorilliAPI) + "\">" + AConteudo +
                "</fio:ConsultarNfseEnvio>");
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderFiorilliAPIPropria101::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  if (r.idDps.empty() && r.NumRPS.empty()) {
    AdicionarErro(r, "X126", "Chave da DPS não informada.");
    return;
  }
  if (r.NumRPS.empty() && r.Serie.empty()) {
    AdicionarErro(r, "X102", "Número do RPS/DPS não informado.");
    AdicionarErro(r, "X103", "Série do Rps não informada.");
    return;
  }
  const std::string im = Elemento("fio:IM", InscMunEmitente());
  // A DPS id takes precedence over number and series, and then the emitter's document is left out.
  // Without it, the document, the IM and whichever of the two values is filled identify the DPS.
  if (!r.idDps.empty()) return ConsultaNfse(r, im + Elemento("fio:IdDPS", r.idDps));
  std::string conteudo = DocumentoEmitente("fio:") + im;
  if (!r.NumRPS.empty()) conteudo += Elemento("fio:NumeroDPS", r.NumRPS);
  if (!r.Serie.empty()) conteudo += Elemento("fio:SerieDPS", r.Serie);
  ConsultaNfse(r, conteudo);
}

void TVozuNFSeProviderFiorilliAPIPropria101::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  const std::string& chave = r.InfConsultaNFSe().ChaveNFSe;
  if (chave.empty()) {
    AdicionarErro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  // Selects the method that kOperacoes101 maps to "consultarNfse".
  r.Metodo = TMetodo::tmConsultarNFSePorChave;
  ConsultaNfse(r, Elemento("fio:IM", InscMunEmitente()) +
                      Elemento("fio:ChaveNFSe", chave));
}

void TVozuNFSeProviderFiorilliAPIPropria101::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, r, "ListaMensagens", "mensagem");
    r.Sucesso = r.Erros().Count() == 0;
    // NumRPS and Serie held the query's input; after a note is read they hold what the reply says,
    // even if that is empty.
    if (r.Sucesso) LerListaNotas(raiz, r, "ListaNFSe", {&r.NumeroNota, &r.CodVerificacao, &r.NumRPS, &r.Serie});
  });
}

void TVozuNFSeProviderFiorilliAPIPropria101::TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, r, "ListaMensagens", "mensagem");
    r.Sucesso = r.Erros().Count() == 0;
    // This response class has no separate field for the key among those passed, so IdNota receives
    // it. As in the other queries, the notes are read only when the city reported no error.
    if (r.Sucesso)
      LerListaNotas(raiz, r, "ListaNFSe", {&r.NumeroNota, &r.IdNota, &r.NumeroRps, &r.SerieRps});
  });
}

}  // namespace vero::documents::nfse
