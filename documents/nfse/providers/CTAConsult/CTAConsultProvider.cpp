/*
 * Issues one NFS-e per call and cancels one, building each XML message and reading back its SOAP
 * answer. The constant tables feed the definition the base class works from: defaults, schemas,
 * the two operations and the answer element each must bring. CarregarURL fixes the namespace and
 * the header for the current environment, and the message builders ask for the same namespace when
 * they run. Preparation stops at the first missing value with an error; the answer side copies the
 * fields it finds into the response and then adds the errors listed.
 */
#include "documents/nfse/providers/CTAConsult/CTAConsultProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/CTAConsult/CTAConsultCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using M = TConfigMsgDados;
using SC = TConfigSchemas;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Inteiro, Membro<&M::ConsultaLoteComNumeroLote>(), "1"),
};
// Every other message is no service of the system.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::GerarNFSe>(), "RecepcaoNFSe_v1.00.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "CancelamentoNFSe_v1.00.xsd"),
};

// "executar" with the header and the message as text in "arg0" and "arg1".
// Escaped whole: with their tags alone escaped, a "&" or "<" of the token
// would reach the system as markup.
constexpr TOperacaoSoap kOperacoes[] = {
    {.Metodo = TMetodo::tmGerar, .Operacao = "executar", .Prefixo = "wsn", .NameSpace = TLocalNameSpace::NoEnvelope,
     .ArgCabecalho = "arg0", .ArgMensagem = "arg1", .Forma = TFormaMensagem::Escapada, .Resposta1 = "return",
     .Resposta2 = "retornoNfseLote"},
    {.Metodo = TMetodo::tmCancelarNFSe, .Operacao = "executar", .Prefixo = "wsn",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "arg0", .ArgMensagem = "arg1",
     .Forma = TFormaMensagem::Escapada, .Resposta1 = "return", .Resposta2 = "retornoCancelamentoNfseLote",
     .TrocaCabecalhoDe = "cabecalhoNfseLote", .TrocaCabecalhoPara = "cabecalhoCancelamentoNfseLote"},
};
constexpr auto kLimpeza =
    LimpezaPadraoCom({{TPassoLimpeza::LimparTextoRetorno}, {TPassoLimpeza::RemoverPrefixosDesnecessarios}});
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    // The operation's namespace is the city's.
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
    // The token goes inside the message.
    .SegredosNaMensagem = true,
};
// A reply without its answer element is no answer.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "retornoNfseLote"},
    {TServicoNFSe::CancelaNFSe, "retornoCancelamentoNfseLote"},
};

// A plain function pointer, callable here without an object because AdicionarErro is static. A
// pointer carries no default arguments, so each call passes the response, the code and the text.
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// The "T" is joined between two format calls, giving for example "2024-03-05T14:07:09", with
// neither fractions nor a time zone. In these patterns "mm" is the month and "nn" the minutes.
std::string DataHora(vero::rtl::TDateTime d) {
  return vero::rtl::FormatDateTime("yyyy-mm-dd", d) + "T" + vero::rtl::FormatDateTime("hh:nn:ss", d);
}

}  // namespace

// The header passes this object as a template argument, so it needs external linkage, which a
// namespace-scope const lacks unless it is declared extern.
extern const TDefinicaoProvedor kDefinicaoCTAConsult{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Schema = kSchemaNaoImplementado,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_CTAConsult",
    .Leitor = "TNFSeR_CTAConsult",
    .Tabelas = ctaconsult::kTabelas,
    .Retornos = kRetornos,
};

// Reads the configuration at each call, so a changed environment shows at once. Homologation is
// the case tested for; any other value takes the production namespace.
std::string TVozuNFSeProviderCTAConsult::NameSpaceMensagens() {
  const TConfigWebServices& ws = GetConfigWebServices();
  const bool homologacao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  return homologacao ? ws.Homologacao.XMLNameSpace : ws.Producao.XMLNameSpace;
}

// The base runs first, then the namespace is set and the header text built from the environment as
// it is now. The header stays as stored while the messages fetch their namespace anew, so after a
// change of environment this has to run again, or header and message would name different ones.
// Production writes "1" in "ambiente", homologation "2".
void TVozuNFSeProviderCTAConsult::CarregarURL() {
  TVozuNFSeProviderCTAConsultBase::CarregarURL();
  const std::string ns = NameSpaceMensagens();
  SetXmlNameSpace(ns);
  const bool producao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  GetConfigMsgDados().Cabecalho = "<cabecalhoNfseLote xmlns=\"" + fnd::EscaparTextoXml(ns) +
                                  "\"><versao>1.00</versao><ambiente>" + (producao ? "1" : "2") +
                                  "</ambiente></cabecalhoNfseLote>";
}

// Looks a value up in the provider's own table and returns the text of the same row, so ttImune,
// found at index 1, gives "2 - Imune". A value without a row, or a row without a text, gives an
// empty string.
std::string TVozuNFSeProviderCTAConsult::TributacaoDescricao(TTributacao t) const {
  const TTabelaCodigos& tb = TabelaCodigos(TConversaoNFSe::Tributacao);
  // Walks from the last row to the first, so the last of equal values would win. The test compares
  // before it decrements: with 9 rows i runs from 8 down to 0, and an empty table is never entered
  // although size_t cannot go negative.
  for (size_t i = tb.Valores.size(); i-- > 0;)
    if (tb.Valores[i] == static_cast<int>(t)) return i < tb.Descricoes.size() ? std::string(tb.Descricoes[i]) : "";
  return {};
}

void TVozuNFSeProviderCTAConsult::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  // One note a call, and still under a batch number.
  if (AResposta.Lote.empty() || !NomeDeArquivoSeguro(AResposta.Lote))
    return Erro(AResposta, "X111", "Número do Lote não informado.");
  // Reached only with a usable batch number: one that cannot serve as a file name ends above with
  // the same X111 as an empty one, before the base builds anything.
  TVozuNFSeProviderCTAConsultBase::PrepararEmitir(AResposta);
}

// The record's own tags are dropped because GerarMsgDadosEmitir places this content directly
// inside "nfseLote".
std::string TVozuNFSeProviderCTAConsult::PrepararRpsParaLote(const std::string& AXml) {
  return fnd::SeparaDados(AXml, "nfse");
}

// The configuration holds the city's IBGE code while the messages carry the TOM code, so the
// conversion happens at each use.
std::string TVozuNFSeProviderCTAConsult::CodigoMunicipioTOM() {
  return VozuNFSeXConversao::CodIBGEToCodTOM(Componente().Configuracoes().Geral().CodigoMunicipio());
}

// "dtEmissao" is the moment the message is built, unlike the cancellation, which sends the note's
// own date. AParams.Xml is already markup and goes in as it stands, after the token block.
void TVozuNFSeProviderCTAConsult::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  const std::string& token = Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz;
  AResposta.SetXmlEnvio("<nfseLote xmlns=\"" + fnd::EscaparTextoXml(NameSpaceMensagens()) + "\">" +
                        Elemento("codigoMunicipio", CodigoMunicipioTOM()) + Elemento("dtEmissao", DataHora(Agora())) +
                        Elemento("notaIntermediada", "2") + "<autenticacao>" + Elemento("token", token) +
                        "</autenticacao>" + AParams.Xml + "</nfseLote>");
}

// Each check returns at once, so a request lacking both number and key reports X108 alone, and no
// message is set. An issue date of 0 counts as not given.
void TVozuNFSeProviderCTAConsult::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.ChaveNFSe.empty()) return Erro(AResposta, "X118", "Chave da NFSe não informada.");
  if (inf.DataEmissaoNFSe == 0) return Erro(AResposta, "X122", "Data Emissão da NFSe não informada.");
  const std::string& token = Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz;
  // "dtEmissao" here is the issue date of the note being cancelled, sent with its number and key.
  AResposta.SetXmlEnvio("<cancelamentoNfseLote xmlns=\"" + fnd::EscaparTextoXml(NameSpaceMensagens()) + "\">" +
                        Elemento("codigoMunicipio", CodigoMunicipioTOM()) +
                        Elemento("dtEmissao", DataHora(inf.DataEmissaoNFSe)) + "<autenticacao>" +
                        Elemento("token", token) + "</autenticacao>" + Elemento("numeroNota", inf.NumeroNFSe) +
                        Elemento("chaveSeguranca", inf.ChaveNFSe) + "</cancelamentoNfseLote>");
}

void TVozuNFSeProviderCTAConsult::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                         const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  // With no list child the errors are looked for directly under the root, so an "erro" outside
  // "erros" is still reported. When neither place has one, nothing is added.
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem))
    Erro(AResposta, Texto(item, "codigo"), Texto(item, "descricao"));
}

void TVozuNFSeProviderCTAConsult::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  // The node points into doc, which therefore has to live until the last field is read. With no
  // root the response fields stay as they were.
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Protocolo = Texto(raiz, "protocolo");
  AResposta.Situacao = Texto(raiz, "codigoStatus");
  AResposta.NumeroNota = Texto(raiz, "numeroNota");
  AResposta.Link = Texto(raiz, "linkPdfNota");
  AResposta.CodigoVerificacao = Texto(raiz, "chaveSeguranca");
  // Comes after the fields are copied, so a refused note keeps its protocol and status next to the
  // errors.
  ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
}

void TVozuNFSeProviderCTAConsult::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Protocolo = Texto(raiz, "protocolo");
  // The status is kept as the text received, without being interpreted here.
  AResposta.Situacao = Texto(raiz, "codigoStatus");
  ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
}

}  // namespace vero::documents::nfse
