#include "documents/nfse/providers/AssessorPublico/AssessorPublicoProvider.h"

#include <string_view>
#include <vector>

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
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\r\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
};
constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Inteiro, Membro<&M::ConsultaLoteComNumeroLote>(), "1"),
};

// "Nfse.Execute" with the operation's number, the user and the password's
// digest before the document, escaped whole (the service reads the
// element's text, so an entity of the document must survive one decoding).
#define VERO_ASSESSOR_OP(m, numero)                                                                               \
  TOperacaoSoap {                                                                                                 \
    .Metodo = m, .Operacao = "Nfse.Execute", .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,         \
    .ArgMensagem = "nfse:Webxml", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto,                   \
    .TextoAcao = "nfseaction/ANFSE.Execute",                                                                      \
    .Antes = "<nfse:Operacao>" numero "</nfse:Operacao><nfse:Usuario>{Usuario}</nfse:Usuario>"                    \
             "<nfse:Senha>{Senha|md5}</nfse:Senha>"                                                               \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_ASSESSOR_OP(TMetodo::tmRecepcionar, "1"),
    VERO_ASSESSOR_OP(TMetodo::tmCancelarNFSe, "2"),
    VERO_ASSESSOR_OP(TMetodo::tmConsultarLote, "3"),
    VERO_ASSESSOR_OP(TMetodo::tmConsultarNFSe, "4"),
};
#undef VERO_ASSESSOR_OP
// The answer document comes escaped in "Mensagem".
constexpr auto kLimpeza = LimpezaPadraoCom({{TPassoLimpeza::LimparTextoRetorno}});
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "nfse",
    .NameSpaceHomologacao = "nfse",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// The answer's "Mensagem"; a reply without it cannot be read.
TVozuXmlNode* Mensagem(TVozuXmlNode* ARaiz) {
  TVozuXmlNode* mensagem = Filho(ARaiz, "Mensagem");
  if (mensagem == nullptr) throw vero::rtl::Exception("Resposta sem o elemento Mensagem.");
  return mensagem;
}

// Characters AInicio (from 1) on, at most ATamanho of them.
std::string Trecho(const std::string& ATexto, size_t AInicio, size_t ATamanho) {
  return AInicio > ATexto.size() ? std::string() : ATexto.substr(AInicio - 1, ATamanho);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAssessorPublico{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_AssessorPublico",
    .Leitor = "TNFSeR_AssessorPublico",
};

std::string TVozuNFSeProviderAssessorPublico::Inscricao() const {
  const std::string& imobiliario = Componente().Configuracoes().Geral().Emitente().CodigoImobiliario;
  return imobiliario.empty() ? InscMunEmitente() : imobiliario;
}

std::string TVozuNFSeProviderAssessorPublico::PrepararRpsParaLote(const std::string& AXml) {
  return "<NOTA>" + fnd::SeparaDados(AXml, "NOTA") + "</NOTA>";
}

void TVozuNFSeProviderAssessorPublico::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta,
                                                          TNFSeParamsResponse& AParams) {
  // Written day first: the month at characters 4 and 5, the year at 7 to
  // 10; a date that is no number there stops the emission.
  const std::string data = fnd::SeparaDados(AParams.Xml, "DATAEMISSAO");
  const int mes = vero::rtl::StrToInt(Trecho(data, 4, 2));
  const int ano = vero::rtl::StrToInt(Trecho(data, 7, 4));
  AResposta.SetXmlEnvio("<NFSE><IDENTIFICACAO><MESCOMP>" + fnd::Poem_Zeros(mes, 2) + "</MESCOMP><ANOCOMP>" +
                        fnd::Poem_Zeros(ano, 4) + "</ANOCOMP>" + Elemento("INSCRICAO", Inscricao()) +
                        "<VERSAO>1.00</VERSAO></IDENTIFICACAO><NOTAS>" + AParams.Xml + "</NOTAS></NFSE>");
}

void TVozuNFSeProviderAssessorPublico::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                             const std::string& ALista,
                                                             const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ALista.empty() ? nullptr : Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Descricao = Texto(item, "ERRO");
  }
}

void TVozuNFSeProviderAssessorPublico::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* mensagem = Mensagem(raiz);
  if (AResposta.XmlRetorno().find("<INCONSISTENCIA>") != std::string::npos)
    ProcessarMensagemErros(mensagem, AResposta, "NFSE", "INCONSISTENCIA");
  else
    AResposta.Protocolo = vero::rtl::Trim(mensagem->Content());
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

std::string TVozuNFSeProviderAssessorPublico::Identificacao(const std::string& ALote, const std::string& AMais) const {
  return "<NFSE><IDENTIFICACAO>" + Elemento("INSCRICAO", Inscricao()) + Elemento("LOTE", ALote) + AMais +
         "</IDENTIFICACAO></NFSE>";
}

void TVozuNFSeProviderAssessorPublico::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) return AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
  AResposta.SetXmlEnvio(Identificacao(AResposta.Lote, ""));
}

void TVozuNFSeProviderAssessorPublico::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.NumeroLote.empty()) return AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
  if (inf.NumeroIniNFSe.empty()) return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(Identificacao(inf.NumeroLote, Elemento("SEQUENCIA", inf.NumeroIniNFSe)));
}

void TVozuNFSeProviderAssessorPublico::LerNotas(TNFSeWebserviceResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* mensagem = Mensagem(raiz);
  ProcessarMensagemErros(mensagem, AResposta, "NFSE", "INCONSISTENCIA");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  CarregarNotasPorNumero(AResposta, Filho(mensagem, "NFSE"), "NOTA", "COD");
}

void TVozuNFSeProviderAssessorPublico::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderAssessorPublico::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderAssessorPublico::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroRps == 0) return AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (inf.NumeroLote.empty()) return AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
  if (inf.MotCancelamento.empty()) return AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  // The note is named by its batch and sequence, not by its number.
  AResposta.SetXmlEnvio(Identificacao(inf.NumeroLote, Elemento("SEQUENCIA", std::to_string(inf.NumeroRps)) +
                                                          Elemento("OBSERVACAO", inf.MotCancelamento)));
}

void TVozuNFSeProviderAssessorPublico::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* no = Filho(raiz, "Mensagem");
  if (no == nullptr) no = raiz;
  TVozuXmlNode* nfse = Filho(no, "NFSE");
  if (nfse == nullptr) return;
  ProcessarMensagemErros(nfse, AResposta, "", "INCONSISTENCIA");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

}  // namespace vero::documents::nfse
