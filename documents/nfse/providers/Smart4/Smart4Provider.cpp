#include "documents/nfse/providers/Smart4/Smart4Provider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using M = TConfigMsgDados;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\r\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    // The system has no NFS-e query to follow a cancellation with.
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
};
constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Inteiro, Membro<&M::ConsultaLoteComNumeroLote>(), "1"),
};

// "ExecuteRequest" with the operation's number, the user and the
// password's digest before the escaped document; no action.
#define VERO_SMART4_OP(m, numero)                                                                          \
  TOperacaoSoap {                                                                                          \
    .Metodo = m, .Operacao = "ExecuteRequest", .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope, \
    .ArgMensagem = "nfse:Webxml", .Forma = TFormaMensagem::Escapada,                                       \
    .Antes = "<nfse:Operacao>" numero "</nfse:Operacao><nfse:Usuario>{Usuario}</nfse:Usuario>"             \
             "<nfse:Senha>{Senha|md5}</nfse:Senha>"                                                        \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_SMART4_OP(TMetodo::tmRecepcionarSincrono, "1"),
    VERO_SMART4_OP(TMetodo::tmCancelarNFSe, "2"),
    VERO_SMART4_OP(TMetodo::tmConsultarLote, "3"),
    VERO_SMART4_OP(TMetodo::tmConsultarNFSePorRps, "3"),
};
#undef VERO_SMART4_OP
constexpr auto kLimpeza = LimpezaPadraoCom({{TPassoLimpeza::LimparTextoRetorno}});
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    // The service namespace is the city's.
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

constexpr std::string_view kInconsistencia = "<INCONSISTENCIA>";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSmart4{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Smart4",
    .Leitor = "TNFSeR_Smart4",
};

std::string TVozuNFSeProviderSmart4::PrepararRpsParaLote(const std::string& AXml) {
  return "<NOTA>" + fnd::SeparaDados(AXml, "NOTA") + "</NOTA>";
}

void TVozuNFSeProviderSmart4::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  // Written day first: the month at characters 4 and 5, the year at 7 to 10.
  const std::string data = fnd::SeparaDados(AParams.Xml, "DATAEMISSAO");
  const int mes = vero::rtl::StrToInt(data.size() >= 5 ? data.substr(3, 2) : data);
  const int ano = vero::rtl::StrToInt(data.size() >= 10 ? data.substr(6, 4) : data);
  AResposta.SetXmlEnvio("<NFSE><IDENTIFICACAO>" + Elemento("MESCOMP", fnd::Poem_Zeros(mes, 2)) +
                        Elemento("ANOCOMP", fnd::Poem_Zeros(ano, 4)) + Elemento("INSCRICAO", InscMunEmitente()) +
                        "<VERSAO>1.00</VERSAO></IDENTIFICACAO><NOTAS>" + AParams.Xml + "</NOTAS></NFSE>");
}

void TVozuNFSeProviderSmart4::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  const std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal(AMensagem);
  for (const TVozuXmlNode* item : itens) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Descricao = Texto(item, "ERRO");
  }
  if (itens.empty()) Erro(AResposta, "", Texto(ARaiz, ALista));
}

TVozuXmlNode* TVozuNFSeProviderSmart4::Mensagem(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* mensagem = Filho(ARaiz, "Mensagem");
  if (mensagem == nullptr) throw vero::rtl::Exception("Resposta sem o elemento Mensagem.");
  // Only an answer that lists inconsistencies is read for errors: one with
  // the notes or a confirmation is none.
  if (AResposta.XmlRetorno().find(kInconsistencia) != std::string::npos)
    ProcessarMensagemErros(mensagem, AResposta, "NFSE", "INCONSISTENCIA");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return mensagem;
}

void TVozuNFSeProviderSmart4::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  const TVozuXmlNode* mensagem = Mensagem(raiz, AResposta);
  if (AResposta.XmlRetorno().find(kInconsistencia) == std::string::npos)
    AResposta.Protocolo = vero::rtl::Trim(mensagem->Content());
}

std::string TVozuNFSeProviderSmart4::Identificacao(const std::string& ALote, const std::string& AMais) {
  return "<NFSE><IDENTIFICACAO>" + Elemento("INSCRICAO", InscMunEmitente()) + Elemento("LOTE", ALote) + AMais +
         "</IDENTIFICACAO></NFSE>";
}

void TVozuNFSeProviderSmart4::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) return Erro(AResposta, "X111", "Número do Lote não informado.");
  AResposta.SetXmlEnvio(Identificacao(AResposta.Lote, ""));
}

void TVozuNFSeProviderSmart4::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) return Erro(AResposta, "X111", "Número do Lote não informado.");
  if (AResposta.NumRPS.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  AResposta.SetXmlEnvio(Identificacao(AResposta.Lote, Elemento("RPS", AResposta.NumRPS)));
}

void TVozuNFSeProviderSmart4::LerNotas(TNFSeWebserviceResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  CarregarNotasPorNumero(AResposta, Filho(Mensagem(raiz, AResposta), "NFSE"), "NOTA", "COD");
}

void TVozuNFSeProviderSmart4::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderSmart4::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderSmart4::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroRps == 0) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (inf.NumeroLote.empty()) return Erro(AResposta, "X111", "Número do Lote não informado.");
  AResposta.SetXmlEnvio(Identificacao(inf.NumeroLote, Elemento("RPS", std::to_string(inf.NumeroRps))));
}

void TVozuNFSeProviderSmart4::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr || Filho(raiz, "Mensagem") == nullptr) return;
  Mensagem(raiz, AResposta);
}

}  // namespace vero::documents::nfse
