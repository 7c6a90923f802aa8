#include "documents/nfse/providers/SigCorp/SigCorpProvider.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;

namespace pv = provedor;
namespace pn = padraonacional_interno;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using conv::TMetodo;
using vero::foundation::TVozuJSONObject;

// The system's operation names and answer elements; the range query is
// "ConsultarNfseFaixa".
#define VERO_SIGCORP_OPERACOES(X)                                                                                  \
  X(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta")                                         \
  X(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta")                 \
  X(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta")                                                            \
  X(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta")                                      \
  X(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta")                             \
  X(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta")                          \
  X(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta") \
  X(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta")     \
  X(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta")                                               \
  X(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta")

// The message alone in a CDATA "xml", no header; the answer in "<op>Result"
// of "<op>Response".
#define VERO_SIGCORP_CDATA(m, op, resposta)                                                                 \
  TOperacaoSoap{.Metodo = m, .Operacao = op, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,     \
                .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA,                                       \
                .Acao = TFormaAcao::SoapActionOuNameSpaceCardinal, .Resposta1 = op "Result", .Resposta2 = resposta},
constexpr TOperacaoSoap kOperacoesCDATA[] = {VERO_SIGCORP_OPERACOES(VERO_SIGCORP_CDATA)};
#undef VERO_SIGCORP_CDATA

// "SubVersao" 1: the standard wrapper under "<op>Request"; the answer in
// "outputXML" of "<op>Response" (the body element, where the walk starts).
#define VERO_SIGCORP_REQUEST(m, op, resposta)                                                                     \
  TOperacaoSoap{.Metodo = m, .Operacao = op, .Sufixo = "Request", .Prefixo = "ws",                                \
                .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg",                         \
                .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada,                                 \
                .Acao = TFormaAcao::SoapActionOuNameSpaceCardinal, .Resposta1 = "outputXML", .Resposta2 = resposta},
constexpr TOperacaoSoap kOperacoesRequest[] = {VERO_SIGCORP_OPERACOES(VERO_SIGCORP_REQUEST)};
#undef VERO_SIGCORP_REQUEST
#undef VERO_SIGCORP_OPERACOES

// The DANFSe: a GET of the path its request set, no body, the reply whole.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmObterDANFSE, .Path = "{Path}", .MetodoHTTP = "GET", .MimeType = "application/json",
     .Corpo = TCorpoRest::Nenhum},
};
// A PDF passes as it came.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoesCDATA,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
    .OperacoesRest = kOperacoesRest,
    .ParametroOperacoes = "SubVersao",
    .ValorParametroOperacoes = 1,
    .OperacoesDoParametro = kOperacoesRequest,
};

constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<G> kGeral204[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas204[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};
constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

constexpr std::string_view kNaoRetornado = "Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.";

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// A child the reading cannot go on without.
TVozuXmlNode* FilhoExigido(TVozuXmlNode* no, std::string_view nome) {
  TVozuXmlNode* f = Filho(no, nome);
  if (f == nullptr) throw std::runtime_error("Elemento " + std::string(nome) + " não encontrado.");
  return f;
}
std::string Texto(TVozuXmlNode* no, std::string_view nome) {
  TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? std::string() : f->Content();
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSigCorp203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    .Versoes = kVersoes203,
    .Cliente = TTipoClienteNFSe::Misto1,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SigCorp203",
    .Leitor = "TNFSeR_SigCorp203",
    .CabecalhoPadrao = true,
};

extern const TDefinicaoProvedor kDefinicaoSigCorp204{
    .Geral = kGeral204,
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Schemas = kSchemas204,
    .Versoes = kVersoes204,
    .Cliente = TTipoClienteNFSe::Misto1,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SigCorp204",
    .Leitor = "TNFSeR_SigCorp204",
    .CabecalhoPadrao = true,
};

// ======== DANFSe ========

template <const TDefinicaoProvedor& D>
void TVozuNFSeProviderSigCorpBase<D>::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (AMetodo == TMetodo::tmObterDANFSE) return;
  TBase::ValidarSchema(AResposta, AMetodo);
}

template <const TDefinicaoProvedor& D>
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderSigCorpBase<D>::CriarServiceClient(TMetodo AMetodo) {
  // The SOAP operations post to the address itself.
  if (AMetodo != TMetodo::tmObterDANFSE) {
    this->Path.clear();
    this->Method.clear();
  }
  return TBase::CriarServiceClient(AMetodo);
}

template <const TDefinicaoProvedor& D>
void TVozuNFSeProviderSigCorpBase<D>::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return PrepararObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TBase::Preparar(AServico, AResposta);
}

template <const TDefinicaoProvedor& D>
void TVozuNFSeProviderSigCorpBase<D>::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return TratarRetornoObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TBase::TratarRetorno(AServico, AResposta);
}

template <const TDefinicaoProvedor& D>
void TVozuNFSeProviderSigCorpBase<D>::PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) {
  // The key becomes a path and a file name.
  if (r.ChaveNFSe.empty() || !TVozuNFSeXProvider::NomeDeArquivoSeguro(r.ChaveNFSe)) {
    Erro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  this->Path = "/danfse/" + r.ChaveNFSe;
  r.Metodo = TMetodo::tmObterDANFSE;
  r.SetXmlEnvio(this->Path);
  this->Method = "GET";
}

template <const TDefinicaoProvedor& D>
void TVozuNFSeProviderSigCorpBase<D>::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r) {
  const std::string resposta = r.XmlRetorno();
  if (resposta.empty()) {
    Erro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  if (resposta.find("\"title\":\"Not Found\",\"status\":404") != std::string::npos) {
    Erro(r, "X214", kNaoRetornado);
    return;
  }
  try {
    if (vero::foundation::ConteudoEhPDF(resposta)) {
      r.Sucesso = true;
      r.ArquivoSalvo = this->SalvarPDFNfse(r.ChaveNFSe, resposta);
      return;
    }
    std::unique_ptr<TVozuJSONObject> o = TVozuJSONObject::Parse(resposta);
    pn::LerMensagensJson(*o, r, "Erros");
    // A JSON answer without errors brings no document to save.
    if (r.Erros().Count() == 0) Erro(r, "X214", kNaoRetornado);
    r.Sucesso = r.Erros().Count() == 0;
  } catch (const std::exception& e) {
    Erro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    r.Sucesso = false;
  }
}

template class TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp203>;
template class TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp204>;

// ======== 2.03 ========

void TVozuNFSeProviderSigCorp203::CarregarURL() {
  TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp203>::CarregarURL();
  const TVozuNFSeXConfigParams& p = GetConfigGeral().Params;
  FormatoDataRecebimento = TFormatoCampo::fcDataEUA;
  // Month first wins when a city names both orders of one group.
  FormatoDataHora = TFormatoCampo::fcDataHora;
  if (p.ParamTemValor("FormatoData", "CancDDMMAAAA")) FormatoDataHora = TFormatoCampo::fcDataBr;
  if (p.ParamTemValor("FormatoData", "CancMMDDAAAA")) FormatoDataHora = TFormatoCampo::fcDataEUA;
  FormatoDataEmissao = TFormatoCampo::fcDataHora;
  if (p.ParamTemValor("FormatoData", "NFSeDDMMAAAA")) FormatoDataEmissao = TFormatoCampo::fcDataBr;
  if (p.ParamTemValor("FormatoData", "NFSeMMDDAAAA")) FormatoDataEmissao = TFormatoCampo::fcDataEUA;
}

void TVozuNFSeProviderSigCorp203::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  TRetCancelamento& ret = AResposta.RetCancelamento();
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    if (doc.Root() == nullptr) throw std::runtime_error("Retorno não é um XML.");
    ProcessarMensagemErros(doc.Root(), AResposta);
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    TVozuXmlNode* retCanc = Filho(doc.Root(), "RetCancelamento");
    if (retCanc == nullptr) {
      Erro(AResposta, "X209", "Retorno do Cancelamento não encontrado.");
      return;
    }
    TVozuXmlNode* nfseCanc = Filho(retCanc, "NfseCancelamento");
    if (nfseCanc == nullptr) {
      Erro(AResposta, "X210", "Nfse do Cancelamento não encontrada.");
      return;
    }
    TVozuXmlNode* conf = Filho(FilhoExigido(nfseCanc, "Cancelamento"), "Confirmacao");
    if (conf == nullptr) {
      Erro(AResposta, "X204", "Confirmação do Cancelamento não encontrada.");
      return;
    }
    const TVozuNFSeXConfigParams& p = GetConfigGeral().Params;
    std::string formato = "YYYY/MM/DD";
    if (p.ParamTemValor("FormatoData", "CancDDMMAAAA")) formato = "DD/MM/YYYY";
    if (p.ParamTemValor("FormatoData", "CancMMDDAAAA")) formato = "MM/DD/YYYY";
    ret.DataHora = vero::foundation::TextoParaDataFormato(Texto(conf, "DataHoraCancelamento"), formato);

    const std::string& id = GetConfigGeral().NomeAtributoId;
    TVozuXmlNode* inf = FilhoExigido(FilhoExigido(conf, "Pedido"), "InfPedidoCancelamento");
    TPedidoCancelamento& pedido = ret.Pedido();
    pedido.InfID.ID = pn::Atributo(inf, id.empty() ? "ID" : id);
    pedido.CodCancel = Texto(inf, "CodigoCancelamento");
    TVozuXmlNode* ident = FilhoExigido(inf, "IdentificacaoNfse");
    pedido.IdentificacaoNfse.NumeroNFSe = Texto(ident, "Numero");
    pedido.IdentificacaoNfse.CNPJ = Texto(ident, "Cnpj");
    pedido.IdentificacaoNfse.InscricaoMunicipal = Texto(ident, "InscricaoMunicipal");
    pedido.IdentificacaoNfse.CodigoMunicipio = Texto(ident, "CodigoMunicipio");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
    AResposta.Sucesso = false;
  }
}

}  // namespace vero::documents::nfse
